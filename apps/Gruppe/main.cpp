#include "group_main.h"

#include "uikit/programframe.h"

int main(int argc, char* argv[])
{
    ProgramSetup setup;
    setup.title = Tgruppe_haupt::kCaption;
    setup.helpFolder = QStringLiteral("Gruppe");
    setup.instances = ProgramSetup::Instances::Single;
    setup.settingsAtExit = ProgramSetup::SettingsAtExit::Never;
    setup.createMainWindow = [](const QString& base, SuiteStart& start) {
        return std::make_unique<Tgruppe_haupt>(base, start.routes);
    };
    return runProgram(argc, argv, setup);
}

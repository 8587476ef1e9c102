#include "group_main.h"

#include "uikit/programframe.h"

int main(int argc, char* argv[])
{
    ProgramSpec spec;
    spec.title = Tgruppe_haupt::kCaption;
    spec.helpFolder = QStringLiteral("Gruppe");
    spec.instances = ProgramSpec::Instances::Single;
    spec.settingsAtExit = ProgramSpec::SettingsAtExit::Never;
    spec.createMainWindow = [](const QString& base, SuiteStart& start) {
        return std::make_unique<Tgruppe_haupt>(base, start.routes);
    };
    return runProgram(argc, argv, spec);
}

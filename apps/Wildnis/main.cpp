#include "wildnis_main.h"

#include "uikit/programframe.h"

int main(int argc, char* argv[])
{
    ProgramSetup setup;
    setup.title = Twildnis_haupt::kCaption;
    setup.helpFolder = QStringLiteral("Wildnis");
    // Several copies may run; the first still comes forward when another program's hotkey asks.
    setup.instances = ProgramSetup::Instances::Several;
    setup.settingsAtExit = ProgramSetup::SettingsAtExit::Never;
    setup.reactsToHotkeys = false;
    setup.createMainWindow = [](const QString& base, SuiteStart& start) {
        return std::make_unique<Twildnis_haupt>(base, start);
    };
    return runProgram(argc, argv, setup);
}

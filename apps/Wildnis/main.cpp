#include "wildnis_main.h"

#include "uikit/programframe.h"

int main(int argc, char* argv[])
{
    ProgramSpec spec;
    spec.title = Twildnis_haupt::kCaption;
    spec.helpFolder = QStringLiteral("Wildnis");
    // Several copies may run; the first still comes forward when another program's hotkey asks.
    spec.instances = ProgramSpec::Instances::Several;
    spec.settingsAtExit = ProgramSpec::SettingsAtExit::Never;
    spec.reactsToHotkeys = false;
    spec.createMainWindow = [](const QString& base, SuiteStart& start) {
        return std::make_unique<Twildnis_haupt>(base, start);
    };
    return runProgram(argc, argv, spec);
}

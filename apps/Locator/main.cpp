#include "locator_main.h"

#include "uikit/programframe.h"

int main(int argc, char* argv[])
{
    ProgramSpec spec;
    spec.title = QStringLiteral("VelkLocator");
    spec.helpFolder = QStringLiteral("Locator");
    spec.instances = ProgramSpec::Instances::Single;
    spec.settingsAtExit = ProgramSpec::SettingsAtExit::Write;
    spec.createMainWindow = [](const QString& base, SuiteStart& start) {
        return std::make_unique<Tlocator_haupt>(base, start);
    };
    return runProgram(argc, argv, spec);
}

/*
 * Starts Locator as a single-instance program that writes the suite settings at exit; runProgram
 * calls the factory with the base folder and suite start to create the window.
 */
#include "locator_main.h"

#include "uikit/programframe.h"

int main(int argc, char* argv[])
{
    ProgramSetup setup;
    setup.title = QStringLiteral("VelkLocator");
    setup.helpFolder = QStringLiteral("Locator");
    setup.instances = ProgramSetup::Instances::Single;
    setup.settingsAtExit = ProgramSetup::SettingsAtExit::Write;
    setup.createMainWindow = [](const QString& base, SuiteStart& start) {
        return std::make_unique<Tlocator_haupt>(base, start);
    };
    return runProgram(argc, argv, setup);
}

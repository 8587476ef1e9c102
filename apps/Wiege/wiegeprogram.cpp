/*
 * Fills the program frame's setup for Wiege: the window is a Tmenu built from the base folder, the
 * suite start and the command line, and a raise request goes to that menu.
 */
#include "wiegeprogram.h"

#include "menu.h"

ProgramSetup wiegeProgram(const QStringList& arguments)
{
    ProgramSetup setup;
    setup.title = Tmenu::kTitle;
    setup.helpFolder = QStringLiteral("Wiege");
    setup.instances = ProgramSetup::Instances::Several;
    setup.settingsAtExit = ProgramSetup::SettingsAtExit::Write;
    setup.settingsScope = SettingsScope::HeroGenerator;
    setup.remembersPosition = false;
    setup.reactsToHotkeys = false;
    setup.createMainWindow = [arguments](const QString& base, SuiteStart& start) {
        return std::unique_ptr<QWidget>(std::make_unique<Tmenu>(base, start, arguments));
    };
    // The cast relies on menu being the widget createMainWindow returned, which is always a Tmenu.
    setup.bringToFront = [](QWidget* menu) { static_cast<Tmenu*>(menu)->bringToFront(); };
    return setup;
}

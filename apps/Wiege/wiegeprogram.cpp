#include "wiegeprogram.h"

#include "menu.h"

ProgramSpec wiegeProgram(const QStringList& arguments)
{
    ProgramSpec spec;
    spec.title = Tmenu::kTitle;
    spec.helpFolder = QStringLiteral("Wiege");
    spec.instances = ProgramSpec::Instances::Several;
    spec.settingsAtExit = ProgramSpec::SettingsAtExit::Write;
    spec.settingsScope = SettingsScope::HeroGenerator;
    spec.remembersPosition = false;
    spec.reactsToHotkeys = false;
    spec.createMainWindow = [arguments](const QString& base, SuiteStart& start) {
        return std::unique_ptr<QWidget>(std::make_unique<Tmenu>(base, start, arguments));
    };
    spec.bringToFront = [](QWidget* menu) { static_cast<Tmenu*>(menu)->bringToFront(); };
    return spec;
}

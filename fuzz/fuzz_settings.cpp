// VelkSuite.ini: what is read is written back, and the written file reads and writes again to
// the same bytes; a window position written into it reads back as written.
#include "common/settings.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The settings are always read from and written to the base folder's file.
    const QString path = Fuzz::inputFile(QStringLiteral("VelkSuite.ini"), data, size);
    Fuzz::checkRoundTrip(
        path, path,
        [](const QString&) {
            return std::optional(loadSuiteSettings(Fuzz::base(), SettingsScope::HeroGenerator));
        },
        [](const SuiteSettings& settings, const QString&) {
            return saveSuiteSettings(settings, SettingsScope::HeroGenerator).ok();
        });

    const QString caption = QStringLiteral("VelkMetrik");
    const QPoint position = loadWindowPosition(Fuzz::base(), caption);
    Fuzz::check(saveWindowPosition(Fuzz::base(), caption, position).ok(), "save window position");
    Fuzz::check(loadWindowPosition(Fuzz::base(), caption) == position,
                "window position read back as written");
    return 0;
}

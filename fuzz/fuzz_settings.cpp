// VelkSuite.ini: what is read is written back, and the written file reads and writes again to
// the same bytes; a window position written into it reads back as written.
#include "common/settings.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList input = Fuzz::lines(data, size);
    // Keys are set in place, so every write goes into the file as the previous one left it.
    QStringList file = input;
    Fuzz::checkRoundTrip(
        input,
        [&](const QStringList& lines) {
            return std::optional(
                suiteSettingsFromLines(lines, Fuzz::kBase, SettingsScope::HeroGenerator));
        },
        [&](const SuiteSettings& settings) {
            const QStringList written =
                suiteSettingsLines(file, settings, SettingsScope::HeroGenerator);
            file = Fuzz::lines(TextFile::encodeLines(written));
            return written;
        });

    // A program that changed only the date merges only that into the file: every other key
    // reads back as the file had it. (The file as written once: what Windows-1252 cannot hold
    // is lost on any write, not only on this one.)
    const QStringList disk = Fuzz::lines(TextFile::encodeLines(input));
    const SuiteSettings onDisk =
        suiteSettingsFromLines(disk, Fuzz::kBase, SettingsScope::HeroGenerator);
    SuiteSettings atStart;
    atStart.pfade.basis = onDisk.pfade.basis;
    SuiteSettings changed = atStart;
    changed.date = {7, 3, -12};
    const SuiteSettings merged =
        suiteSettingsFromLines(Fuzz::lines(TextFile::encodeLines(changedSuiteSettingsLines(
                                   disk, changed, atStart, SettingsScope::HeroGenerator))),
                               Fuzz::kBase, SettingsScope::HeroGenerator);
    Fuzz::check(merged.date == changed.date, "changed key merged");
    Fuzz::check(merged.travelLandscape == onDisk.travelLandscape &&
                    merged.region == onDisk.region && merged.pfade.daten == onDisk.pfade.daten &&
                    merged.print.templateName == onDisk.print.templateName &&
                    merged.print.firstStart == onDisk.print.firstStart,
                "unchanged keys kept as the file had them");

    const QString caption = QStringLiteral("VelkMetrik");
    const QPoint position = windowPositionFromLines(file, caption);
    const QByteArray written = TextFile::encodeLines(windowPositionLines(file, caption, position));
    Fuzz::check(windowPositionFromLines(Fuzz::lines(written), caption) == position,
                "window position read back as written");
    return 0;
}

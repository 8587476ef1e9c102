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

    const QString caption = QStringLiteral("VelkMetrik");
    const QPoint position = windowPositionFromLines(file, caption);
    const QByteArray written = TextFile::encodeLines(windowPositionLines(file, caption, position));
    Fuzz::check(windowPositionFromLines(Fuzz::lines(written), caption) == position,
                "window position read back as written");
    return 0;
}

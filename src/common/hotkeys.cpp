/*
 * Reads the hotkey table from tasten.def as three-line records and matches key presses against its
 * bindings. hotkeysFromLines builds each binding with hotkeyKeyOfLine and hotkeyModifiersOfLine.
 * readHotkeys adds the file's read outcome, and hotkeyMatches compares a binding with a pressed
 * key and its modifiers.
 */
#include "common/hotkeys.h"

#include "common/paths.h"
#include "common/textfile.h"

namespace {

// Only these three modifiers take part in a match. Any other bits are masked off on both the
// binding's and the pressed side.
constexpr Qt::KeyboardModifiers kHotkeyModifierMask =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

} // namespace

QString hotkeyFilePath(const QString& base)
{
    return suitePath(base, QString(), QStringLiteral("tasten.def"));
}

int hotkeyKeyOfLine(const QString& line)
{
    if (line.isEmpty())
        return 0;
    const QString name = line.trimmed().toUpper();
    for (int n = 1; n <= 12; ++n) {
        // The trimmed, upper-cased line is compared, so " f3" gives Qt::Key_F1 + 2. "F13" matches
        // no function key and falls through to its first character.
        if (name == u'F' + QString::number(n))
            return Qt::Key_F1 + (n - 1);
    }
    // Any other line gives its untrimmed first character, so " x" gives the code of the space.
    return line.at(0).unicode();
}

Qt::KeyboardModifiers hotkeyModifiersOfLine(const QString& line)
{
    Qt::KeyboardModifiers modifiers;
    if (line.contains(QLatin1String("STRG"), Qt::CaseInsensitive))
        modifiers |= Qt::ControlModifier;
    if (line.contains(QLatin1String("SHIFT"), Qt::CaseInsensitive))
        modifiers |= Qt::ShiftModifier;
    if (line.contains(QLatin1String("ALT"), Qt::CaseInsensitive))
        modifiers |= Qt::AltModifier;
    return modifiers;
}

QList<ttaste> loadHotkeys(const QString& base)
{
    return readHotkeys(base).value;
}

Loaded<QList<ttaste>> readHotkeys(const QString& base)
{
    const TextFile::FileLines file = TextFile::readFileLines(hotkeyFilePath(base));
    return {hotkeysFromLines(file.lines), file.outcome};
}

QList<ttaste> hotkeysFromLines(const QStringList& lines)
{
    QList<ttaste> bindings;
    LineReader reader(lines);
    // Each pass consumes exactly three lines, whatever they hold, so one missing line in the file
    // shifts every later record.
    while (!reader.atEnd() && bindings.size() < kMaxHotkeys) {
        ttaste binding;
        const QString keyLine = reader.textLine();
        binding.key = hotkeyKeyOfLine(keyLine);
        binding.keyName = keyLine.toUpper();
        binding.modifiers = hotkeyModifiersOfLine(reader.textLine());
        binding.program = reader.textLine().trimmed();
        bindings.append(binding);
    }
    return bindings;
}

bool hotkeyMatches(const ttaste& binding, int key, Qt::KeyboardModifiers modifiers)
{
    return binding.key != 0 && binding.key == key &&
           (binding.modifiers & kHotkeyModifierMask) == (modifiers & kHotkeyModifierMask);
}

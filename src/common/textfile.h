#pragma once

#include "common/outcome.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Every data file of the suite goes through this unit: Windows-1252 (or UTF-8) in,
// Windows-1252 with CR LF out, and the line rules that the formats share.
namespace TextFile {

QString decodeWindows1252(const QByteArray& bytes);
// Characters without a Windows-1252 byte become '?'.
QByteArray encodeWindows1252(const QString& text);
// UTF-8 when the bytes start with a BOM or are valid UTF-8 holding multi-byte sequences,
// Windows-1252 otherwise.
QString decode(const QByteArray& bytes);

// Lines split at CR LF or LF; a last line without a line end still counts.
QStringList splitLines(const QString& text);

// nullopt when the file cannot be read.
std::optional<QStringList> readLines(const QString& path);

// A file's lines, with a missing file told apart from one that is there but cannot be read:
// a missing file is ok with no lines; one that cannot be opened is an error naming it as
// shownPath (the platform path when empty). Only an error must stop a caller from writing
// its list over the file.
struct FileLines {
    QStringList lines;
    bool missing = false;
    Outcome outcome;
};
FileLines readFileLines(const QString& path, const QString& shownPath = {});
// "Die Datei \"shownPath\" kann nicht gelesen werden: reason"
Outcome unreadableFile(const QString& shownPath, const QString& reason);

// The temporary copies an atomic save leaves beside path when the program is killed between
// writing the copy and putting it in place: "<name>.XXXXXX" with six letters of both cases.
// Names that read like a word ("backup", "Kopien") are never taken for one.
QStringList leftoverCopies(const QString& path);
// The file bytes of the lines: each followed by CR LF, in Windows-1252. Where those bytes
// would read back as UTF-8 (rare text such as "Ã¤"), UTF-8 with a byte-order mark instead,
// so every written file reads back exactly as written.
QByteArray encodeLines(const QStringList& lines);
// encodeLines written atomically: on failure the old file stays, and the error says why.
// A saved file takes the leftover copies of earlier saves beside it away.
Outcome writeLines(const QString& path, const QStringList& lines);
Outcome writeBytes(const QString& path, const QByteArray& bytes);

// Leading-number rule: the longest prefix of '-' and digits is converted (0 if it is no valid
// 32-bit integer); the prefix and the one character after it are removed from text.
int takeLeadingNumber(QString& text);
// A line of integers separated by one character each; missing numbers are 0.
QList<int> numberList(const QString& line, int count);
QString numberListLine(const QList<int>& values, bool trailingBlank);

// Decimal integer after optional blanks, with optional sign; the rest of the text is ignored.
// nullopt when no digits come first or the number does not fit 32 bits.
std::optional<int> leadingInteger(const QString& text);
// The whole text (blanks around allowed) as a 32-bit integer.
std::optional<int> parseInteger(const QString& text);
// Whether the text is a whole number that parseInteger() refuses only for its size.
bool integerTooLarge(const QString& text);

inline QString boolText(bool value)
{
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

// Real numbers are written and read with a decimal comma, whatever the process locale.
QString realToText(double value, int significantDigits = 10);
std::optional<double> textToReal(const QString& text);

} // namespace TextFile

// Reads a list of lines by the shared line rules. Past the end, text lines are empty,
// integer lines 0 and boolean lines true (a file that ends early reads as empty lines).
class LineReader {
public:
    explicit LineReader(QStringList lines) : m_lines(std::move(lines)) {}

    bool atEnd() const { return m_pos >= m_lines.size(); }
    // True when nothing but blank lines remain.
    bool onlyBlankLeft() const;
    int position() const { return m_pos; }
    // Skips blank and empty lines; false when no line is left.
    bool skipBlankLines();

    QString textLine();
    // Skips blank and empty lines, then reads a leading integer; nullopt when the line does
    // not start with a number. Past the end: 0.
    std::optional<int> intLine();
    QList<int> numberListLine(int count) { return TextFile::numberList(textLine(), count); }
    // Anything but exactly "FALSE" is true.
    bool boolLine() { return textLine() != QLatin1String("FALSE"); }

private:
    QStringList m_lines;
    qsizetype m_pos = 0;
};

// Collects lines for writing in the formats' line rules.
class LineWriter {
public:
    void text(const QString& line) { m_lines << line; }
    void integer(int value) { m_lines << QString::number(value); }
    void boolean(bool value) { m_lines << TextFile::boolText(value); }
    void numbers(const QList<int>& values, bool trailingBlank)
    {
        m_lines << TextFile::numberListLine(values, trailingBlank);
    }
    const QStringList& lines() const { return m_lines; }
    Outcome save(const QString& path) const { return TextFile::writeLines(path, m_lines); }

private:
    QStringList m_lines;
};

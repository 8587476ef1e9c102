/*
 * Reads and writes the suite's text files and parses the number forms inside them. Reading picks
 * UTF-8 when the bytes start with a byte-order mark or hold valid multi-byte UTF-8, and
 * Windows-1252 otherwise, then splits the text into lines. Writing encodes Windows-1252 with CR LF
 * and switches to marked UTF-8 only when the plain bytes would read back differently. Writes go
 * through QSaveFile, and leftover temporary copies are removed after a commit. LineReader walks a
 * list of lines by position for the file parsers.
 */
#include "common/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <array>
#include <cmath>

namespace {

// 0x80..0x9F of Windows-1252. The five bytes it leaves unassigned map to the C1 control
// with the same number, so every byte survives a read and a write.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

const QByteArray kBom("\xEF\xBB\xBF");

// True only when the whole input is valid UTF-8 and at least one character takes more than one
// byte. Pure ASCII gives false, as does any invalid sequence such as a lone 0xE4.
bool hasMultiByteUtf8(const QByteArray& bytes)
{
    bool multiByte = false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = p[i];
        int follow = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            follow = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            follow = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            follow = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The sequence needs bytes i through i + follow, so a leading byte too close to the end is
        // invalid.
        if (i + follow >= n)
            return false;
        for (int k = 1; k <= follow; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        // Example: C0 80 decodes to 0, below the two-byte minimum 0x80, so it is rejected as
        // overlong.
        if (cp < kMin[follow] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        multiByte = true;
        i += follow + 1;
    }
    return multiByte;
}

} // namespace

namespace TextFile {

QString decodeWindows1252(const QByteArray& bytes)
{
    QString out;
    out.resize(bytes.size());
    QChar* d = out.data();
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = 0, n = bytes.size(); i < n; ++i) {
        const unsigned char b = p[i];
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHighTable[b - 0x80]) : QChar(b);
    }
    return out;
}

QByteArray encodeWindows1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(static_cast<char>(u));
            continue;
        }
        char byte = '?';
        // Characters outside the direct ranges are searched for in the table; anything still
        // unmatched becomes '?'.
        for (std::size_t k = 0; k < kHighTable.size(); ++k) {
            if (kHighTable[k] == u) {
                byte = static_cast<char>(0x80 + k);
                break;
            }
        }
        out.append(byte);
    }
    return out;
}

QString decode(const QByteArray& bytes)
{
    // Skips the three mark bytes so the mark does not end up in the first line.
    if (bytes.startsWith(kBom))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    // Windows-1252 text whose high bytes happen to form valid UTF-8 is read as UTF-8, for example
    // bytes C3 A4; encodeLines keeps such files from being written.
    if (hasMultiByteUtf8(bytes))
        return QString::fromUtf8(bytes);
    return decodeWindows1252(bytes);
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const QChar* p = text.constData();
    const qsizetype n = text.size();
    // Lines end at LF, and one CR before it is dropped: "a\r\nb\n" gives "a" and "b". Text after
    // the last LF becomes a last line, and an empty text gives no lines.
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] != u'\n')
            continue;
        qsizetype end = i;
        if (end > start && p[end - 1] == u'\r')
            --end;
        lines << text.mid(start, end - start);
        start = i + 1;
    }
    if (start < n)
        lines << text.mid(start);
    return lines;
}

std::optional<QStringList> readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return splitLines(decode(file.readAll()));
}

FileLines readFileLines(const QString& path, const QString& shownPath)
{
    FileLines result;
    QFile file(path);
    // A missing file is only flagged, with empty lines; it is not reported as an error, so saves
    // can create it.
    if (!QFileInfo::exists(path)) {
        result.missing = true;
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.outcome = unreadableFile(
            shownPath.isEmpty() ? QDir::toNativeSeparators(path) : shownPath, file.errorString());
        return result;
    }
    result.lines = splitLines(decode(file.readAll()));
    return result;
}

Outcome unreadableFile(const QString& shownPath, const QString& reason)
{
    return Outcome::wordedFailure(
        QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2").arg(shownPath, reason),
        shownPath);
}

// Finds temporary copies that QSaveFile left beside the file: its name, a dot and six letters.
QStringList leftoverCopies(const QString& path)
{
    const QFileInfo target(path);
    const QString prefix = target.fileName() + u'.';
    QStringList found;
    const QDir folder = target.absoluteDir();
    for (const QFileInfo& candidate :
         folder.entryInfoList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden)) {
        const QString name = candidate.fileName();
        // The glob also matches digits and other characters, so length, prefix and letters are
        // checked again; symbolic links are never removed.
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix) || candidate.isSymLink())
            continue;
        const QStringView tail = QStringView(name).right(6);
        int upper = 0;
        int lower = 0;
        for (const QChar c : tail) {
            upper += c >= u'A' && c <= u'Z';
            lower += c >= u'a' && c <= u'z';
        }
        // Qt draws each of the six letters from both cases; a word a user gave a copy has one
        // case, or a capital first.
        const bool capitalised = upper == 1 && tail[0].isUpper();
        // Example for "VelkSuite.ini": ".aBcDeF" matches, while ".backup", ".BACKUP" and ".Backup"
        // are kept as copies a user made.
        if (upper + lower == 6 && upper > 0 && lower > 0 && !capitalised)
            found << candidate.filePath();
    }
    return found;
}

Outcome writeBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    const auto failed = [&] {
        const QString shown = QDir::toNativeSeparators(path);
        return Outcome::wordedFailure(
            QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
                .arg(shown, file.errorString()),
            shown);
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed();
    // QSaveFile commits even when the flush inside commit() fails (a full disk): flush first.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // The message is built before cancelWriting, so it carries the failed write's error text.
        const Outcome result = failed();
        file.cancelWriting();
        return result;
    }
    if (!file.commit())
        return failed();
    // A save that was killed before it could put its copy in place left it beside the file.
    for (const QString& leftover : leftoverCopies(path))
        QFile::remove(leftover);
    return Outcome::success();
}

QByteArray encodeLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += encodeWindows1252(line);
        bytes += "\r\n";
    }
    // Example: the line "Ã¤" encodes to C3 A4, which decode would read back as "ä". Such text is
    // written as the mark plus UTF-8 instead, so it reads back unchanged.
    if (!bytes.startsWith(kBom) && !hasMultiByteUtf8(bytes))
        return bytes;
    // The same text (with the same '?' for what Windows-1252 lacks), in the form the reader
    // cannot mistake.
    return kBom + decodeWindows1252(bytes).toUtf8();
}

Outcome writeLines(const QString& path, const QStringList& lines)
{
    return writeBytes(path, encodeLines(lines));
}

int takeLeadingNumber(QString& text)
{
    qsizetype len = 0;
    // Takes a run of '-' and digits, then drops it and one separator after it. "12 34" gives 12
    // and leaves "34"; "x5" gives 0 and leaves "5"; a malformed or overflowing run such as "--3"
    // gives 0.
    while (len < text.size() && (text[len] == u'-' || (text[len] >= u'0' && text[len] <= u'9')))
        ++len;
    bool ok = false;
    const int value = QStringView(text).left(len).toInt(&ok);
    text.remove(0, std::min(len + 1, text.size()));
    return ok ? value : 0;
}

QList<int> numberList(const QString& line, int count)
{
    QList<int> values;
    values.reserve(count);
    QString rest = line;
    // Missing numbers come out as 0, so the list always has count entries.
    for (int i = 0; i < count; ++i)
        values << takeLeadingNumber(rest);
    return values;
}

QString numberListLine(const QList<int>& values, bool trailingBlank)
{
    QStringList parts;
    parts.reserve(values.size());
    for (int v : values)
        parts << QString::number(v);
    QString line = parts.join(u' ');
    if (trailingBlank && !values.isEmpty())
        line += u' ';
    return line;
}

std::optional<int> leadingInteger(const QString& text)
{
    // Leading blanks and tabs and a sign are allowed, then at least one digit is required, and
    // text after the digits is ignored. "  -12abc" gives -12, while "+" or an overflowing number
    // gives nullopt.
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    const qsizetype digits = i;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
        ++i;
    if (i == digits)
        return std::nullopt;
    bool ok = false;
    const int value = QStringView(text).mid(start, i - start).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<int> parseInteger(const QString& text)
{
    bool ok = false;
    // Unlike leadingInteger, the whole trimmed text must be a number, so "12abc" gives nullopt.
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

bool integerTooLarge(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[+-]?\\d+$"));
    const QString t = text.trimmed();
    // Only a well-formed integer that still fails to parse counts, so "99999999999" is true and
    // "abc" is false.
    return digits.match(t).hasMatch() && !parseInteger(t);
}

QString realToText(double value, int significantDigits)
{
    QString text = QString::number(value, 'g', significantDigits);
    text.replace(u'.', u',');
    return text;
}

std::optional<double> textToReal(const QString& text)
{
    QString t = text.trimmed();
    // A decimal point is rejected, so "2.5" never passes; after the comma is swapped, "2,5" gives
    // 2.5. Non-finite results are refused.
    if (t.isEmpty() || t.contains(u'.'))
        return std::nullopt;
    t.replace(u',', u'.');
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace TextFile

bool LineReader::onlyBlankLeft() const
{
    for (qsizetype i = m_pos; i < m_lines.size(); ++i) {
        if (!m_lines[i].trimmed().isEmpty())
            return false;
    }
    return true;
}

QString LineReader::textLine()
{
    // An empty result may mean either an empty line or the end of the lines.
    return atEnd() ? QString() : m_lines[m_pos++];
}

bool LineReader::skipBlankLines()
{
    // Whitespace-only lines count as blank; the result says whether a line is left to read.
    while (!atEnd() && m_lines[m_pos].trimmed().isEmpty())
        ++m_pos;
    return !atEnd();
}

std::optional<int> LineReader::intLine()
{
    // With only blank lines left the result is 0, not nullopt; otherwise the line is consumed even
    // when it holds no integer.
    if (!skipBlankLines())
        return 0;
    return TextFile::leadingInteger(m_lines[m_pos++]);
}

/*
 * Turns the text lines of the world files into region codes and point lists. splitBracket
 * separates a line's bracketed region codes from the rest of it. integerPoints reads outlines in
 * map pixels. townPoints reads town world points, either as decimal numbers or through letterCode;
 * letterCodeOf is its inverse and produces the same six-character codes for writing.
 */
#include "geolines.h"

#include "common/textfile.h"

#include <cmath>

namespace GeoLines {

Bracket splitBracket(const QString& line)
{
    const qsizetype open = line.indexOf(u'[');
    if (open < 0)
        return {line, QString()};
    Bracket b;
    // The codes run from after "[" to before the line's last character: for "Au [GA TB]" they
    // become " GA TB" and the rest "Au ".
    const qsizetype codesLength = line.size() - 1 - (open + 1);
    b.regionCodes = u' ' + (codesLength > 0 ? line.mid(open + 1, codesLength) : QString());
    b.rest = line;
    const qsizetype close = line.indexOf(u']', open);
    if (close >= 0)
        b.rest.remove(open, close - open + 1);
    return b;
}

QList<QPointF> integerPoints(const QString& line)
{
    QList<QPointF> points;
    QStringView rest(line);
    while (!rest.isEmpty()) {
        const qsizetype comma = rest.indexOf(u',');
        std::optional<int> x, y;
        // "10,20 30,40" gives (10,20) and then (30,40); a piece without a comma sets neither
        // value, so it ends as (0, 0).
        if (comma >= 0) {
            x = TextFile::parseInteger(rest.left(comma).toString());
            rest = rest.mid(comma + 1);
            // A blank ends y when the rest has one; otherwise the next comma does, so "1,2,3,4"
            // reads as (1,2) and then (3,4).
            qsizetype end = rest.indexOf(u' ');
            if (end < 0)
                end = rest.indexOf(u',');
            const QStringView yText = end < 0 ? rest : rest.left(end);
            rest = end < 0 ? QStringView() : rest.mid(end + 1);
            y = TextFile::parseInteger(yText.toString());
        }
        if (!x || !y) {
            points.append(QPointF(0, 0));
            break;
        }
        points.append(QPointF(*x, *y));
    }
    return points;
}

namespace {

int baseOf(uchar first)
{
    // Bytes whose value modulo 3 is 0, 1 or 2 give bases 19, 22 and 25; "A" (65) gives 25.
    return (first % 3) * 3 + 19;
}

} // namespace

std::optional<double> letterCode(const QString& text)
{
    if (text.size() != 6)
        return std::nullopt;
    const QByteArray bytes = TextFile::encodeWindows1252(text);
    const int base = baseOf(uchar(bytes[0]));
    double sum = 0;
    for (int i = 1; i < 6; ++i)
        sum = sum * base + (int(uchar(bytes[i])) - 65);
    return sum / 10 - 5000;
}

std::optional<QString> letterCodeOf(double value, QChar first)
{
    // Only ASCII is accepted here, because its byte equals its code point, so baseOf sees the same
    // byte that letterCode later reads.
    if (first.unicode() > 0x7f)
        return std::nullopt;
    const int base = baseOf(uchar(first.unicode()));
    // This bound keeps the llround below within long long before the range check runs.
    if (!std::isfinite(value) || std::abs(value) > 1e9)
        return std::nullopt;
    // This inverts letterCode: -4999.9 becomes n = 1, and n must stay below base^5 to fit five
    // digits.
    long long n = std::llround((value + 5000) * 10);
    if (n < 0 || n >= static_cast<long long>(std::pow(base, 5)))
        return std::nullopt;
    QString digits(5, u'A');
    for (int i = 4; i >= 0; --i) {
        digits[i] = QChar(u'A' + int(n % base));
        n /= base;
    }
    return first + digits;
}

QList<QPointF> townPoints(const QString& line)
{
    QString text = line;
    // Both decimal marks reach textToReal as ",".
    text.replace(u'.', u',');
    QList<QPointF> points;
    QStringView rest(text);
    while (!rest.isEmpty()) {
        const QChar c = rest[0];
        // The first character of a point decides how both of its numbers are read.
        const bool letters = !(c == u'-' || (c >= u'0' && c <= u'9'));
        std::optional<double> x, y;
        const qsizetype blank = rest.indexOf(u' ');
        if (blank >= 0) {
            const QString xText = rest.left(blank).toString();
            rest = rest.mid(blank + 1);
            const qsizetype end = rest.indexOf(u' ');
            const QString yText = (end < 0 ? rest : rest.left(end)).toString();
            rest = end < 0 ? QStringView() : rest.mid(end + 1);
            x = letters ? letterCode(xText) : TextFile::textToReal(xText);
            y = letters ? letterCode(yText) : TextFile::textToReal(yText);
        }
        if (!x || !y) {
            points.append(QPointF(0, 0));
            break;
        }
        points.append(QPointF(*x, *y));
    }
    return points;
}

} // namespace GeoLines

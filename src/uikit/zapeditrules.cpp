#include "uikit/zapeditrules.h"

#include "common/random.h"
#include "common/textfile.h"

namespace ZapEditRules {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Raised to min, then lowered to max: with min above max the upper bound wins.
template <typename T> T withinBounds(T value, int min, int max)
{
    if (value < min)
        value = min;
    if (value > max)
        value = max;
    return value;
}
} // namespace

bool isValidInteger(const QString& text, int min, int max, bool limited)
{
    const auto value = TextFile::parseInteger(text);
    return value && (!limited || (*value >= min && *value <= max));
}

bool isValidReal(const QString& text, int min, int max, bool limited)
{
    const auto value = TextFile::textToReal(text);
    return value && (!limited || (*value >= min && *value <= max));
}

bool isValidDice(const QString& text)
{
    return text.isEmpty() || isDiceExpression(text);
}

QString correctedInteger(const QString& text, int min, int max)
{
    return QString::number(withinBounds(TextFile::parseInteger(text).value_or(0), min, max));
}

QString correctedReal(const QString& text, int min, int max)
{
    return TextFile::realToText(withinBounds(TextFile::textToReal(text).value_or(0.0), min, max),
                                10);
}

QString correctedDice(const QString& text)
{
    QString t;
    for (const QChar c : text) {
        if (isDigit(c) || c == u'W' || isDiceOperator(c))
            t += c;
    }
    qsizetype first = 0;
    while (first < t.size() && isDiceOperator(t[first]))
        ++first;
    qsizetype last = t.size();
    while (last > first && isDiceOperator(t[last - 1]))
        --last;
    t = t.mid(first, last - first);

    while (t.contains(u"WW"))
        t.remove(t.indexOf(u"WW"), 1);

    // A die whose sides run straight into the next die: "W6W8" means "W6+W8". The positions
    // come from the text as it was before any insertion.
    QList<qsizetype> inserts;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] != u'W')
            continue;
        qsizetype j = i + 1;
        while (j < t.size() && isDigit(t[j]))
            ++j;
        if (j > i + 1 && j < t.size() && t[j] == u'W')
            inserts << j;
    }
    for (qsizetype k = inserts.size() - 1; k >= 0; --k)
        t.insert(inserts[k], u'+');

    // Operators typed twice would leave the text as wrong as before; the first one counts.
    QString result;
    for (const QChar c : t) {
        if (isDiceOperator(c) && !result.isEmpty() && isDiceOperator(result.back()))
            continue;
        result += c;
    }
    return result;
}

} // namespace ZapEditRules

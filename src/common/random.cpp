#include "common/random.h"

#include <QDateTime>

#include <limits>

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;

bool isOperator(QChar c)
{
    return c == u'+' || c == u'-' || c == u'*';
}

bool fitsInt(qint64 v)
{
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}
} // namespace

void RandomSource::seedRandom(std::uint32_t seed)
{
    m_state = 0;
    next();
    m_state += seed;
    next();
}

void RandomSource::seedFromClock()
{
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    seedRandom(static_cast<std::uint32_t>(ms ^ (ms >> 32)));
}

std::uint32_t RandomSource::next()
{
    const std::uint64_t old = m_state;
    m_state = old * kMultiplier + kIncrement;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rot = static_cast<std::uint32_t>(old >> 59U);
    return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
}

int RandomSource::draw(int n)
{
    if (n <= 0)
        return 0;
    return static_cast<int>((static_cast<std::uint64_t>(next()) * static_cast<std::uint32_t>(n)) >>
                            32U);
}

int ScriptedRandom::draw(int n)
{
    const int value = m_used < m_draws.size() ? m_draws[m_used] : m_fallback;
    ++m_used;
    if (n <= 0)
        return 0;
    const int reduced = value % n;
    return reduced < 0 ? reduced + n : reduced;
}

int rollDie(RandomSource& rng, int n)
{
    return n <= 0 ? 1 : rng.draw(n) + 1;
}

bool isDiceExpression(const QString& text)
{
    if (text.isEmpty())
        return false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        const bool digit = c >= u'0' && c <= u'9';
        if (!digit && c != u'W' && !isOperator(c))
            return false;
        if (isOperator(c) && (i == 0 || i == n - 1 || isOperator(text[i - 1])))
            return false;
        if (c == u'W' && i > 0 && text[i - 1] == u'W')
            return false;
        if (c == u'W') {
            // After the die's sides the next character must not open another die.
            qsizetype j = i + 1;
            while (j < n && text[j] >= u'0' && text[j] <= u'9')
                ++j;
            if (j < n && j > i + 1 && text[j] == u'W')
                return false;
        }
    }
    return true;
}

std::optional<int> rollDiceTerm(RandomSource& rng, const QString& term)
{
    const qsizetype w = term.indexOf(u'W');
    bool ok = false;
    if (w < 0) {
        const int value = term.toInt(&ok);
        return ok ? std::optional<int>(value) : std::nullopt;
    }
    const QString countText = term.left(w);
    const QString sidesText = term.mid(w + 1);
    const int count = countText.isEmpty() ? 1 : countText.toInt(&ok);
    if (!countText.isEmpty() && !ok)
        return std::nullopt;
    const int sides = sidesText.isEmpty() ? 6 : sidesText.toInt(&ok);
    if (!sidesText.isEmpty() && !ok)
        return std::nullopt;
    if (count > kMaxDicePerTerm)
        return std::nullopt;
    qint64 sum = 0;
    for (int i = 0; i < count; ++i)
        sum += rollDie(rng, sides);
    if (!fitsInt(sum))
        return std::nullopt;
    return static_cast<int>(sum);
}

std::optional<int> rollDice(RandomSource& rng, const QString& text)
{
    if (!isDiceExpression(text))
        return 0;
    // Sums and differences of products, left to right; every die rolled once in text order.
    qint64 total = 0;
    qint64 product = 1;
    int sign = 1;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && !isOperator(text[i]))
            continue;
        const auto term = rollDiceTerm(rng, text.mid(start, i - start));
        if (!term)
            return std::nullopt;
        product *= *term;
        if (!fitsInt(product))
            return std::nullopt;
        const QChar op = i < n ? text[i] : QChar(u'+');
        if (op != u'*') {
            total += sign * product;
            if (!fitsInt(total))
                return std::nullopt;
            product = 1;
            sign = op == u'-' ? -1 : 1;
        }
        start = i + 1;
    }
    return static_cast<int>(total);
}

/*
 * Supplies random numbers and dice rolls. RandomSource steps a 64-bit state by multiply-and-add
 * and permutes the old state into a 32-bit value, which draw scales to 0..n-1. ScriptedRandom
 * replays given values instead. rollDice checks a dice text such as "2W6+3", parses every term and
 * checks the limits, then rolls in text order, multiplying before adding.
 */
#include "common/random.h"

#include <QDateTime>
#include <QVarLengthArray>

#include <limits>

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;

bool fitsInt(qint64 v)
{
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}
} // namespace

void RandomSource::seedRandom(std::uint32_t seed)
{
    // Stepping from zero, adding the seed and stepping again makes each seed give one fixed
    // sequence.
    m_state = 0;
    next();
    m_state += seed;
    next();
}

void RandomSource::seedFromClock()
{
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    // Folds the high bits of the milliseconds into the 32-bit seed.
    seedRandom(static_cast<std::uint32_t>(ms ^ (ms >> 32)));
}

std::uint32_t RandomSource::next()
{
    const std::uint64_t old = m_state;
    m_state = old * kMultiplier + kIncrement;
    // The output comes from the old state, before the step, and its top five bits choose the
    // rotation.
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rot = static_cast<std::uint32_t>(old >> 59U);
    return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
}

int RandomSource::draw(int n)
{
    if (n <= 0)
        return 0;
    // Takes the high 32 bits of value × n instead of a remainder: next() = 2^31 with n = 6 gives
    // 3.
    return static_cast<int>((static_cast<std::uint64_t>(next()) * static_cast<std::uint32_t>(n)) >>
                            32U);
}

int ScriptedRandom::draw(int n)
{
    // Each call uses up one scripted value, even when n <= 0. Past the end of the list, m_fallback
    // is used.
    const int value = m_used < m_draws.size() ? m_draws[m_used] : m_fallback;
    ++m_used;
    if (n <= 0)
        return 0;
    const int reduced = value % n;
    // A negative value wraps into range: -1 with n = 6 gives 5.
    return reduced < 0 ? reduced + n : reduced;
}

int rollDie(RandomSource& rng, int n)
{
    // A die with no sides shows 1 and draws nothing.
    return n <= 0 ? 1 : rng.draw(n) + 1;
}

bool isDiceOperator(QChar c)
{
    return c == u'+' || c == u'-' || c == u'*';
}

bool isDiceExpression(const QString& text)
{
    if (text.isEmpty())
        return false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        const bool digit = c >= u'0' && c <= u'9';
        if (!digit && c != u'W' && !isDiceOperator(c))
            return false;
        // An operator may not open or close the text or follow another operator, so "+2", "2W6-"
        // and "2+-3" are refused.
        if (isDiceOperator(c) && (i == 0 || i == n - 1 || isDiceOperator(text[i - 1])))
            return false;
        if (c == u'W' && i > 0 && text[i - 1] == u'W')
            return false;
        if (c == u'W') {
            // After the die's sides the next character must not open another die.
            qsizetype j = i + 1;
            while (j < n && text[j] >= u'0' && text[j] <= u'9')
                ++j;
            // This refuses "W6W8" and "2W10W6", while "2W+W" is still allowed.
            if (j < n && j > i + 1 && text[j] == u'W')
                return false;
        }
    }
    return true;
}

namespace {

struct Term {
    int count = 0; // dice to roll; 0 for a number
    int sides = 0;
    int number = 0;
};

std::optional<Term> parseTerm(QStringView term)
{
    const qsizetype w = term.indexOf(u'W');
    bool ok = false;
    if (w < 0) {
        const int number = term.toInt(&ok);
        return ok ? std::optional<Term>(Term{0, 0, number}) : std::nullopt;
    }
    const QStringView countText = term.left(w);
    const QStringView sidesText = term.mid(w + 1);
    Term t;
    // An empty count means one die and empty sides mean six: "W" is 1W6 and "3W" is 3W6.
    t.count = countText.isEmpty() ? 1 : countText.toInt(&ok);
    if (!countText.isEmpty() && !ok)
        return std::nullopt;
    t.sides = sidesText.isEmpty() ? 6 : sidesText.toInt(&ok);
    if (!sidesText.isEmpty() && !ok)
        return std::nullopt;
    return t;
}

std::optional<int> rollTerm(RandomSource& rng, const Term& term)
{
    if (term.count == 0)
        return term.number;
    qint64 sum = 0;
    for (int i = 0; i < term.count; ++i)
        sum += rollDie(rng, term.sides);
    if (!fitsInt(sum))
        return std::nullopt;
    return static_cast<int>(sum);
}

} // namespace

std::optional<int> rollDiceTerm(RandomSource& rng, const QString& term)
{
    const auto parsed = parseTerm(term);
    // A text with an operator fails here, because toInt cannot read "6+1" as sides.
    if (!parsed || parsed->count > kMaxDicePerTerm)
        return std::nullopt;
    return rollTerm(rng, *parsed);
}

std::optional<int> rollDice(RandomSource& rng, const QString& text)
{
    // A text that is no dice expression gives 0, not nullopt.
    if (!isDiceExpression(text))
        return 0;
    // Every term is read and the bounds checked before the first die is rolled.
    QVarLengthArray<Term, 8> terms;
    QVarLengthArray<QChar, 8> operators; // the operator after each term but the last
    qint64 dice = 0;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && !isDiceOperator(text[i]))
            continue;
        // The check runs before the term is added, so at most kMaxTermsPerExpression terms are
        // accepted.
        if (terms.size() == kMaxTermsPerExpression)
            return std::nullopt;
        const auto term = parseTerm(QStringView(text).mid(start, i - start));
        if (!term)
            return std::nullopt;
        dice += term->count;
        if (dice > kMaxDicePerExpression)
            return std::nullopt;
        terms.append(*term);
        if (i < n)
            operators.append(text[i]);
        start = i + 1;
    }

    // Sums and differences of products, left to right; every die rolled once in text order.
    qint64 total = 0;
    qint64 product = 1;
    int sign = 1;
    for (qsizetype k = 0; k < terms.size(); ++k) {
        const auto value = rollTerm(rng, terms[k]);
        if (!value)
            return std::nullopt;
        product *= *value;
        if (!fitsInt(product))
            return std::nullopt;
        // For "2*3+1W6-4", the product 6 is added at "+", the die's roll r is added at "-", and 4
        // is subtracted at the end, giving 2 + r.
        const QChar op = k < operators.size() ? operators[k] : QChar(u'+');
        if (op != u'*') {
            total += sign * product;
            if (!fitsInt(total))
                return std::nullopt;
            product = 1;
            sign = op == u'-' ? -1 : 1;
        }
    }
    return static_cast<int>(total);
}

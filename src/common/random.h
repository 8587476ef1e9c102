#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// The suite's random source: PCG32 (XSH RR) with multiply-shift range reduction, so one seed
// gives the same draws with every compiler and platform.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed = 0) { seedRandom(seed); }
    virtual ~RandomSource() = default;

    void seedRandom(std::uint32_t seed);
    // A seed taken from the clock, for the programs that start with a new sequence each run.
    void seedFromClock();
    // Uniform in 0..n-1; 0 when n <= 0.
    virtual int draw(int n);

protected:
    std::uint32_t next();

private:
    std::uint64_t m_state = 0;
};

// Returns the given draws in order (each reduced into its range), then the fallback draw.
// Tests use it to make rule outcomes exact.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(QList<int> draws, int fallback = 0)
        : m_draws(std::move(draws)), m_fallback(fallback)
    {
    }
    int draw(int n) override;
    int drawsUsed() const { return m_used; }

private:
    QList<int> m_draws;
    int m_fallback;
    int m_used = 0;
};

// Passes draws on to another source and counts them, so that a loop can stop at a number of
// dice.
class CountingRandom : public RandomSource {
public:
    explicit CountingRandom(RandomSource& source) : m_source(source) {}
    int draw(int n) override
    {
        ++m_draws;
        return m_source.draw(n);
    }
    qint64 draws() const { return m_draws; }

private:
    RandomSource& m_source;
    qint64 m_draws = 0;
};

// 1..n; 1 for n <= 0.
int rollDie(RandomSource& rng, int n);

// "+", "-" and "*", the operators of a dice expression.
bool isDiceOperator(QChar c);
bool isDiceExpression(const QString& text);

// What one expression may roll as a whole, so that any text from a file is evaluated in well
// under a millisecond: at most this many dice over all its terms, and this many terms.
inline constexpr int kMaxDicePerExpression = 100000;
inline constexpr int kMaxTermsPerExpression = 1000;
// No term can roll more dice than the whole expression.
inline constexpr int kMaxDicePerTerm = kMaxDicePerExpression;

// One term without operators: a number, or count "W" sides. nullopt when a number does not
// fit a 32-bit signed integer or the count of dice exceeds kMaxDicePerTerm.
std::optional<int> rollDiceTerm(RandomSource& rng, const QString& term);
// The rolled value; 0 for an invalid expression; nullopt on a conversion error: a number or
// the result that does not fit a 32-bit signed integer, or an expression beyond the bounds
// above. An expression beyond the bounds rolls no die at all.
std::optional<int> rollDice(RandomSource& rng, const QString& text);

#include "hero/levelup.h"

#include "common/numbers.h"
#include "hero/combatvalues.h"
#include "hero/derivedvalues.h"
#include "hero/increaserolls.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kRitualIndex = kRitualGroup - 1;
constexpr int kLastSearchedIndex = Talents::kSpecialGroup - 1; // the talent search ends there
constexpr int kFailedSearchLimit = 6;
constexpr int kStartPositions = 20; // the talent and ritual searches start at Random(20) + 1
// The highest value the automatic level-up still prefers.
constexpr int kPreferredUpTo = 17;
// No roll of 3W6 exceeds 18, so the automatic level-up raises nothing beyond it.
constexpr int kRiseStopsAt = 18;

// Bounds of the automatic level-up. Its loops are driven by values from files (pools, open
// increases and tries, talent and spell values, growth dice); these bounds keep any file to a
// few milliseconds, and the values the screens and generators give never reach them:
// - no screen or generator gives a talent or spell a value below -20, so nothing they made
//   rises more than 38 times before it stops at 18; a value far below rises 38 times;
constexpr int kLowestValue = -20;
constexpr int kMostRises = kRiseStopsAt - kLowestValue;
// - the program fills a pool with at most 30 levels of 100 increases (the instant hero's and
//   the editors' limits); a pool spends at most thirty times that, even when nothing rises;
constexpr int kMostSpentPerPool = 100000;
// - growth dice roll a few dice per level; LE and AE each roll at most as many dice in one
//   level-up as a single dice term may roll, and the levels after that add nothing.
constexpr int kMostGrowthDice = kMaxDicePerTerm;

struct TalentPos {
    int group = 0; // 0-based
    int index = 0; // 0-based; -1 before the first talent of the group
    int key() const { return group * kTalentsPerGroup + index; }
};

// The talents the automatic level-up raises, in search order: per group the q best values up
// to 17 (3 in groups 1 and 7, else a third of the group, at least 1).
QList<TalentPos> preferredTalents(const THeldentyp& h)
{
    QList<TalentPos> preferred;
    for (int gi = 0; gi < kTalentGroups; ++gi) {
        const QList<TTalent>& talents = h.talentGroups[std::size_t(gi)].talents;
        const int n = int(talents.size());
        if (n == 0)
            continue;
        const bool fixedThree = gi + 1 == Talents::kCombatGroup || gi + 1 == Talents::kGiftsGroup;
        const int q = fixedThree ? 3 : std::max(n / 3, 1);
        QList<int> candidates;
        for (int k = 0; k < n; ++k) {
            if (talents[k].value <= kPreferredUpTo)
                candidates << k;
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [&talents](int a, int b) { return talents[a].value > talents[b].value; });
        candidates.resize(std::min<qsizetype>(q, candidates.size()));
        std::sort(candidates.begin(), candidates.end());
        for (int k : candidates)
            preferred << TalentPos{gi, k};
    }
    return preferred;
}

// The cyclic search of the level-up: the eligible talent that follows `current` among the
// candidates (in search order), the current one itself excluded.
template <typename Eligible>
std::optional<TalentPos> searchAfter(const QList<TalentPos>& candidates, TalentPos current,
                                     Eligible eligible)
{
    std::optional<TalentPos> wrapped;
    for (const TalentPos& p : candidates) {
        if (p.key() == current.key() || !eligible(p))
            continue;
        if (p.key() > current.key())
            return p;
        if (!wrapped)
            wrapped = p;
    }
    return wrapped;
}

// The cyclic search of the level-up over groups firstGroup..lastGroup (0-based): each found
// talent is rolled up to `tries` times, each roll paid from the pool, until the pool is spent
// or the sixth search failed (or the bounds above end it).
void spendIncreases(THeldentyp& h, const QList<TalentPos>& preferred, RandomSource& rng, int& pool,
                    TalentPos current, int firstGroup, int lastGroup, int tries)
{
    QList<TalentPos> candidates;
    for (const TalentPos& p : preferred) {
        if (p.group >= firstGroup && p.group <= lastGroup)
            candidates << p;
    }
    std::array<int, kTalentGroups * kTalentsPerGroup> rises{};
    const auto eligible = [&](TalentPos p) {
        const TTalent& t = h.talentGroups[std::size_t(p.group)].talents[p.index];
        return t.value < kRiseStopsAt && t.increasesLeft > 0 &&
               rises[std::size_t(p.key())] < kMostRises;
    };
    int failed = 0;
    int spent = 0;
    while (pool > 0 && spent < kMostSpentPerPool) {
        const auto found = searchAfter(candidates, current, eligible);
        if (!found) {
            current = TalentPos{firstGroup, -1};
            if (++failed >= kFailedSearchLimit)
                pool = 0;
            continue;
        }
        current = *found;
        for (int t = 0; t < tries; ++t) {
            addSaturated(pool, -1);
            ++spent;
            if (rollTalentIncrease(h, current.group + 1, current.index + 1, rng)) {
                ++rises[std::size_t(current.key())];
                break;
            }
        }
    }
}

void spendTalentIncreases(THeldentyp& h, const QList<TalentPos>& preferred, RandomSource& rng)
{
    TalentPos start;
    start.group = rng.draw(kLastSearchedIndex + 1);
    start.index = rng.draw(kStartPositions);
    spendIncreases(h, preferred, rng, h.talentIncreasesLeft, start, 0, kLastSearchedIndex,
                   kTriesPerIncrease);
}

void spendRitualIncreases(THeldentyp& h, const QList<TalentPos>& preferred, RandomSource& rng)
{
    const TalentPos start{kRitualIndex, rng.draw(kStartPositions)};
    spendIncreases(h, preferred, rng, h.ritualIncreasesLeft, start, kRitualIndex, kRitualIndex, 1);
}

void spendSpellIncreases(THeldentyp& h, RandomSource& rng)
{
    // A spell is drawn whether it can still rise or not; once none can (a value of 18 never
    // rises again and the counters are reset after the level-up), the rest of a pool changes
    // nothing.
    const int n = int(h.spells.size());
    QList<int> rises(n, 0);
    const auto canRise = [&](int i) {
        return h.spells[i].value < kRiseStopsAt && rises[i] < kMostRises;
    };
    int rising = 0;
    for (int i = 0; i < n; ++i)
        rising += canRise(i) ? 1 : 0;
    int spent = 0;
    while (h.spellIncreasesLeft > 0 && rising > 0 && spent < kMostSpentPerPool) {
        const int index = rng.draw(n);
        // A spell that rose as often as any spell can is not rolled again.
        if (rises[index] < kMostRises && rollSpellIncrease(h, index, rng)) {
            ++rises[index];
            if (!canRise(index))
                --rising;
        }
        --h.spellIncreasesLeft;
        ++spent;
    }
}

void grantIncreases(THeldentyp& h, int n)
{
    for (TTalentgruppe& g : h.talentGroups) {
        for (TTalent& t : g.talents)
            addSaturated(t.increasesLeft, qint64(n) * t.increasesPerLevel);
    }
    for (Tzauber& s : h.spells)
        addSaturated(s.increasesLeft, qint64(n) * s.increasesPerLevel);
    addSaturated(h.talentIncreasesLeft, qint64(n) * h.talentIncreasesPerLevel);
    addSaturated(h.spellIncreasesLeft, qint64(n) * h.spellIncreasesPerLevel);
    addSaturated(h.ritualIncreasesLeft, qint64(n) * h.ritualIncreasesPerLevel);
}

void growEnergies(THeldentyp& h, int n, RandomSource& rng)
{
    qint64 lifeGain = rollGrowthDice(h.leGrowthDice, n, rng);
    qint64 astralGain = 0;
    if (h.leAeSeparate) {
        astralGain = rollGrowthDice(h.aeGrowthDice, n, rng);
    } else if (h.ae > 0) {
        lifeGain = saturatedInt(lifeGain);
        const int d = rollDie(rng, 5);
        astralGain = roundHalfEven(d * lifeGain, 10);
        lifeGain -= astralGain;
    }
    addSaturated(h.ae, astralGain);
    addSaturated(h.le, lifeGain);
}

void convertSpellIncreases(THeldentyp& h, int n, RandomSource& rng)
{
    for (int k = 0; k < n; ++k) {
        if (rollDie(rng, 10) < 10 && h.spellIncreasesLeft > 10) {
            h.spellIncreasesLeft -= 10;
            addSaturated(h.ae, rollDie(rng, 6) + 2);
        }
    }
}

void raiseAttributes(THeldentyp& h, int n, RandomSource& rng)
{
    for (int k = 0; k < n; ++k) {
        int attribute = 0;
        if (h.ae > 0) {
            attribute = rollDie(rng, 5) - 1; // MU, KL, IN, CH, FF
            if (rollDie(rng, 10) == 1)
                attribute = rollDie(rng, 2) + 4; // GE, KK
        } else {
            attribute = (rollDie(rng, 4) + 3) % 7; // FF, GE, KK, MU
            if (rollDie(rng, 10) == 1)
                attribute = rollDie(rng, 3); // KL, IN, CH
        }
        addSaturated(h.attributes[std::size_t(attribute)], 1);

        int& bad = h.badQualities[std::size_t(rollDie(rng, 7) - 1)];
        bool lowered = false;
        for (int roll = 0; roll < 3; ++roll)
            lowered = (rollDie(rng, 20) <= bad) || lowered;
        if (lowered)
            addSaturated(bad, -1);
    }
}

} // namespace

qint64 rollGrowthDice(const QString& dice, int times, RandomSource& rng)
{
    CountingRandom counted(rng);
    qint64 sum = 0;
    for (int k = 0; k < times && counted.draws() < kMostGrowthDice; ++k)
        sum += rollDice(counted, dice).value_or(0);
    return sum;
}

void levelUp(THeldentyp& h, int levels, RandomSource& rng)
{
    if (levels >= 1) {
        // No hero gains more levels than the most adventure points give.
        static const int mostLevels = levelForAp(kIntMax);
        levels = std::min(levels, mostLevels);
        grantIncreases(h, levels);
        growEnergies(h, levels, rng);
        if (h.mageType)
            convertSpellIncreases(h, levels, rng);
        raiseAttributes(h, levels, rng);
    }
    const QList<TalentPos> preferred = preferredTalents(h);
    spendTalentIncreases(h, preferred, rng);
    spendRitualIncreases(h, preferred, rng);
    spendSpellIncreases(h, rng);
    resetIncreaseState(h);
    recomputeCombatValues(h);
}

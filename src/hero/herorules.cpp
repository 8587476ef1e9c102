#include "hero/herorules.h"

#include "common/numbers.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kRitualIndex = kRitualGroup - 1;
constexpr int kLastSearchedIndex = Talents::kSpecialGroup - 1; // the talent search ends there
constexpr int kFailedSearchLimit = 6;
constexpr int kTriesPerIncrease = 3;
constexpr int kStartPositions = 20; // the talent and ritual searches start at Random(20) + 1
// Talent value from which an increase is rolled with three dice, and the highest value the
// automatic level-up still prefers.
constexpr int kThreeDiceFrom = 10;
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

void add(int& field, qint64 delta)
{
    field = saturatedInt(qint64(field) + delta);
}

// num / den rounded to the nearest integer, halves to the even neighbour; den > 0.
qint64 roundHalfEven(qint64 num, qint64 den)
{
    const qint64 q = floorDiv(num, den);
    const qint64 twiceRest = 2 * (num - q * den);
    if (twiceRest > den || (twiceRest == den && q % 2 != 0))
        return q + 1;
    return q;
}

qint64 attr(const THeldentyp& h, Attribute a)
{
    return h.attributes[std::size_t(a)];
}

// The value of a combat talent, 0 when the group does not hold that position.
qint64 combatValue(const THeldentyp& h, int position)
{
    return h.talentValue({Talents::kCombatGroup, position});
}

enum class CombatRule { Split, SpecialSplit, Reasoned, Ranged };

CombatRule combatRule(int position)
{
    if (position == Talents::kWrestling)
        return CombatRule::SpecialSplit;
    if (position == Talents::kLanceRiding)
        return CombatRule::Reasoned;
    if (position >= Talents::kFirstRanged)
        return CombatRule::Ranged;
    return CombatRule::Split;
}

// Sets attack (and parry where the position splits) of one combat position the group holds.
void setCombatValues(THeldentyp& h, int position)
{
    const auto i = std::size_t(position - 1);
    const qint64 v = combatValue(h, position);
    switch (combatRule(position)) {
    case CombatRule::Split: {
        // The larger half goes to attack for positive values.
        const qint64 half = v >= 0 ? v - v / 2 : v / 2;
        h.attackValues[i] = saturatedInt(attackBase(h) + half);
        h.parryValues[i] = saturatedInt(parryBase(h) + v - half);
        break;
    }
    case CombatRule::SpecialSplit: {
        const qint64 c = std::clamp<qint64>(v, 0, 14);
        h.attackValues[i] = saturatedInt(c - c / 2 - 7);
        h.parryValues[i] = saturatedInt(c / 2 - 7);
        break;
    }
    case CombatRule::Reasoned:
        h.attackValues[i] = saturatedInt((attr(h, KL) + attr(h, GE) + attr(h, KK)) / 5 + v);
        break;
    case CombatRule::Ranged:
        h.attackValues[i] = saturatedInt(rangedBase(h) + v);
        break;
    }
}

int rollIncreaseDice(RandomSource& rng, int value)
{
    const int dice = value >= kThreeDiceFrom ? 3 : 2;
    int sum = 0;
    for (int k = 0; k < dice; ++k)
        sum += rollDie(rng, 6);
    return sum;
}

// The shared increase rule on one value and its counters; true on success.
bool rollIncrease(int& value, int& increasesLeft, int increasesPerLevel, int& triesLeft,
                  RandomSource& rng)
{
    if (rollIncreaseDice(rng, value) > value) {
        ++value; // the roll exceeded it, so it is below the largest int
        add(increasesLeft, -1);
        triesLeft = increasesLeft > 0 ? kTriesPerIncrease : 0;
        return true;
    }
    add(triesLeft, -1);
    // A counter that is already spent counts as run out, too.
    if (triesLeft <= 0) {
        add(increasesLeft, -1);
        if (increasesPerLevel != 0) {
            const qint64 step =
                increasesPerLevel < 0 ? -qint64(increasesPerLevel) : qint64(increasesPerLevel);
            increasesLeft = saturatedInt(increasesLeft - floorMod(increasesLeft, step));
        }
        triesLeft = increasesLeft > 0 ? kTriesPerIncrease : 0;
    }
    return false;
}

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
            add(pool, -1);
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
            add(t.increasesLeft, qint64(n) * t.increasesPerLevel);
    }
    for (Tzauber& s : h.spells)
        add(s.increasesLeft, qint64(n) * s.increasesPerLevel);
    add(h.talentIncreasesLeft, qint64(n) * h.talentIncreasesPerLevel);
    add(h.spellIncreasesLeft, qint64(n) * h.spellIncreasesPerLevel);
    add(h.ritualIncreasesLeft, qint64(n) * h.ritualIncreasesPerLevel);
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
    add(h.ae, astralGain);
    add(h.le, lifeGain);
}

void convertSpellIncreases(THeldentyp& h, int n, RandomSource& rng)
{
    for (int k = 0; k < n; ++k) {
        if (rollDie(rng, 10) < 10 && h.spellIncreasesLeft > 10) {
            h.spellIncreasesLeft -= 10;
            add(h.ae, rollDie(rng, 6) + 2);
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
        add(h.attributes[std::size_t(attribute)], 1);

        int& bad = h.badQualities[std::size_t(rollDie(rng, 7) - 1)];
        bool lowered = false;
        for (int roll = 0; roll < 3; ++roll)
            lowered = (rollDie(rng, 20) <= bad) || lowered;
        if (lowered)
            add(bad, -1);
    }
}

} // namespace

int endurance(const THeldentyp& h)
{
    return saturatedInt(qint64(h.le) + attr(h, KK));
}

int magicResistance(const THeldentyp& h)
{
    return saturatedInt((attr(h, MU) + attr(h, KL) + h.level) / 3 - 2 * qint64(h.badQualities[AG]) +
                        h.mrBonus);
}

int attackBase(const THeldentyp& h)
{
    return saturatedInt(roundHalfEven(attr(h, MU) + attr(h, GE) + attr(h, KK), 5));
}

int parryBase(const THeldentyp& h)
{
    return saturatedInt(roundHalfEven(attr(h, IN) + attr(h, GE) + attr(h, KK), 5));
}

int rangedBase(const THeldentyp& h)
{
    return saturatedInt((attr(h, IN) + attr(h, FF) + attr(h, KK)) / 4);
}

int dodgeBase(const THeldentyp& h)
{
    return saturatedInt((attr(h, MU) + attr(h, IN) + attr(h, GE)) / 4);
}

int armourProtection(const THeldentyp& h)
{
    qint64 sum = 0;
    for (const Truestung& a : h.armours)
        sum += a.protection;
    return saturatedInt(sum);
}

int armourEncumbrance(const THeldentyp& h)
{
    qint64 sum = 0;
    for (const Truestung& a : h.armours)
        sum += a.encumbrance;
    return saturatedInt(sum - h.beReduction);
}

int carryingCapacity(const THeldentyp& h)
{
    return saturatedInt(attr(h, KK) * 50);
}

int valueMf(const THeldentyp& h)
{
    using namespace Talents;
    qint64 value = (qint64(h.talentValue(kWildernessLife)) + h.talentValue(kTracking) +
                    h.talentValue(kTrapping)) /
                   4;
    const qint64 extra = h.talentValue(kAnimalLore);
    if (extra > 10)
        value += (extra - 10) / 2;
    return saturatedInt(value);
}

int valueMp(const THeldentyp& h)
{
    using namespace Talents;
    const qint64 base = (qint64(h.talentValue(kWildernessLife)) + h.talentValue(kTracking) +
                         h.talentValue(kSneaking)) /
                        4;
    qint64 bonus = 0;
    const std::pair<int, int> weaponBonuses[] = {
        {kShooting, 2}, {kThrowing, 3}, {kSpearsAndStaves, 3}};
    for (const auto& [position, divisor] : weaponBonuses) {
        const qint64 v = combatValue(h, position);
        if (v > 10)
            bonus = std::max(bonus, (v - 10) / divisor);
    }
    return saturatedInt(base + bonus);
}

int nextLevelAp(const THeldentyp& h)
{
    // Far beyond any level a hero reaches, the product would not fit even 64 bits.
    const double ap = 50.0 * h.level * (h.level + 1.0);
    return int(std::clamp(ap, double(kIntMin), double(kIntMax)));
}

int levelForAp(int ap)
{
    int level = 1;
    qint64 rest = ap;
    while (100 * qint64(level) <= rest) {
        rest -= 100 * qint64(level);
        ++level;
    }
    return level;
}

QString fameOf(int level)
{
    if (level >= 21 && level <= 99)
        return QStringLiteral("übermenschlich");
    if (level >= 18 && level <= 20)
        return QStringLiteral("legendär");
    if (level >= 15 && level <= 17)
        return QStringLiteral("berühmt");
    if (level >= 10 && level <= 14)
        return QStringLiteral("geachtet");
    if (level >= 7 && level <= 9)
        return QStringLiteral("respektabel");
    if (level >= 5 && level <= 6)
        return QStringLiteral("vielversprechend");
    return QStringLiteral("unbekannt");
}

void recomputeCombatValues(THeldentyp& h)
{
    const int n = std::min(h.group(Talents::kCombatGroup).count(), Talents::kLastCombatPosition);
    for (int position = 1; position <= n; ++position)
        setCombatValues(h, position);
}

void adjustCombatForAttributes(THeldentyp& h, int oldAttackBase, int oldParryBase)
{
    const qint64 attackShift = qint64(attackBase(h)) - oldAttackBase;
    const qint64 parryShift = qint64(parryBase(h)) - oldParryBase;
    const int n = std::min(h.group(Talents::kCombatGroup).count(), Talents::kLastCombatPosition);
    for (int position = 1; position <= n; ++position) {
        const auto i = std::size_t(position - 1);
        switch (combatRule(position)) {
        case CombatRule::Split:
            add(h.attackValues[i], attackShift);
            add(h.parryValues[i], parryShift);
            break;
        case CombatRule::SpecialSplit:
            break;
        case CombatRule::Reasoned:
        case CombatRule::Ranged:
            setCombatValues(h, position);
            break;
        }
    }
}

bool rollTalentIncrease(THeldentyp& h, int group, int position, RandomSource& rng)
{
    TTalent* t = h.talentAt({group, position});
    if (!t || !rollIncrease(t->value, t->increasesLeft, t->increasesPerLevel, t->triesLeft, rng))
        return false;
    if (group == Talents::kCombatGroup && position <= Talents::kLastCombatPosition) {
        const auto i = std::size_t(position - 1);
        if (combatRule(position) == CombatRule::Split) {
            int& lower =
                h.attackValues[i] <= h.parryValues[i] ? h.attackValues[i] : h.parryValues[i];
            add(lower, 1);
        } else {
            setCombatValues(h, position);
        }
    }
    return true;
}

bool rollSpellIncrease(THeldentyp& h, int spellIndex, RandomSource& rng)
{
    if (spellIndex < 0 || spellIndex >= h.spells.size())
        return false;
    Tzauber& s = h.spells[spellIndex];
    return rollIncrease(s.value, s.increasesLeft, s.increasesPerLevel, s.triesLeft, rng);
}

void resetIncreaseState(THeldentyp& h)
{
    h.ritualIncreasesLeft = 0;
    h.talentIncreasesLeft = 0;
    h.spellIncreasesLeft = 0;
    h.pendingAttributeIncreases = 0;
    h.pendingBadQualityReductions = 0;
    h.pendingEnergyRolls = 0;
    h.pendingAstralConversions = 0;
    for (TTalentgruppe& g : h.talentGroups) {
        for (TTalent& t : g.talents) {
            t.increasesLeft = 0;
            t.triesLeft = 0;
        }
    }
    for (Tzauber& s : h.spells) {
        s.increasesLeft = 0;
        s.triesLeft = 0;
    }
}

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

QStringList languageList(const THeldentyp& h, bool rare)
{
    const QString motherTongue = h.languages.isEmpty() ? QString() : h.languages.first().name;
    QStringList list;
    if (h.attributes[FF] > 11)
        list << QStringLiteral("Atak 3");
    if (rare)
        list << QStringLiteral("Drachisch 5");
    list << QStringLiteral("Echsisch 6");
    if (rare)
        list << QStringLiteral("Füchsisch 1");
    list << QStringLiteral("Garethi 4") << QStringLiteral("Goblinisch 1")
         << QStringLiteral("Isdira 5") << QStringLiteral("Koboldisch 4")
         << QStringLiteral("Nivesisch 3") << QStringLiteral("Norbardisch (Alaanii) 6")
         << QStringLiteral("Mohisch 2") << QStringLiteral("Orkisch/Ogrisch 1")
         << QStringLiteral("Rogolan 3") << QStringLiteral("Thorwalsch 4")
         << QStringLiteral("Trollisch 3") << QStringLiteral("Tulamidisch (Novadisch) 4")
         << QStringLiteral("Zelemja (Selemisch) 6");
    if (!rare)
        return list;
    const auto pick = [&motherTongue](const char16_t* tongue, const char16_t* near,
                                      const char16_t* far) {
        return QString::fromUtf16(motherTongue == QString::fromUtf16(tongue) ? near : far);
    };
    list << QStringLiteral("Zhayad 4") << QStringLiteral("*Alt-Güldenländisch 4")
         << pick(u"Isdira", u"*Altelfisch 3", u"*Altelfisch 7")
         << pick(u"Garethi", u"*Bosparano 2", u"*Bosparano 5")
         << pick(u"Rogolan", u"*Angram 1", u"*Angram 4")
         << pick(u"Tulamidisch (Novadisch)", u"*Ur-Tulamidya 3", u"*Ur-Tulamidya 5");
    return list;
}

QStringList motherTongueChoices(const THeldentyp& h)
{
    QStringList choices = languageList(h, false);
    for (QString& text : choices)
        text.chop(2); // the blank and the complexity digit
    return choices;
}

void superstitionNotes(THeldentyp& h, RandomSource& rng)
{
    static constexpr int kKnown = 20;
    // A broken random source must not hang the caller.
    static constexpr int kMaxDraws = 100000;
    h.notes.clear();
    const int wanted = std::min(h.badQualities[AG], kKnown);
    if (wanted <= 0)
        return;
    const auto sixSided = [&rng](std::initializer_list<const char16_t*> bySix) {
        return QString::fromUtf16(bySix.begin()[rollDie(rng, 6) - 1]);
    };
    QStringList drawn;
    for (int k = 0; k < kMaxDraws && drawn.size() < wanted; ++k) {
        const int roll = rollDie(rng, 20);
        QString text;
        if (roll <= 4)
            text = QStringLiteral("Talismane");
        else if (roll <= 7)
            text = QStringLiteral("magische Zahlen");
        else if (roll == 8)
            text = QStringLiteral("rote Haare");
        else if (roll <= 13)
            text = sixSided({u"Thorwaler", u"Mohas", u"Zwerge", u"Elfen", u"Elfen", u"Kobolde"});
        else if (roll <= 16)
            text =
                sixSided({u"Katzen", u"Katzen", u"Rabenvögel", u"Kröten", u"Schlangen", u"Flöhe"});
        else if (roll == 17)
            text = QStringLiteral("Bäume");
        else if (roll == 18)
            text = sixSided({u"Waffen", u"Ankunft", u"Ankunft", u"Ankunft", u"Hausbau, Stapellauf",
                             u"Hausbau, Stapellauf"});
        else
            text = sixSided(
                {u"Magie", u"Magie", u"Hexerei", u"Hexerei", u"Hexerei", u"Sternschnuppen"});
        if (!drawn.contains(text))
            drawn << text;
    }
    h.notes << QStringLiteral("Aberglauben: ") + drawn.join(QStringLiteral(", "));
}

void chooseWeapons(THeldentyp& h, const QList<Twaffe>& catalog, RandomSource& rng)
{
    h.weapons.clear();
    int firstPick = 0;
    for (int round = 0; round < 2; ++round) {
        int pick = 0;
        qint64 best = 0;
        // Positions 1 to 4 are unarmed or defensive talents: no weapon to choose.
        for (int position = 5; position <= Talents::kLastCombatPosition; ++position) {
            const qint64 v = combatValue(h, position);
            if (position != firstPick && v > best) {
                best = v;
                pick = position;
            }
        }
        if (pick == 0)
            return;
        firstPick = pick;
        if (!isMeleeWeaponCategory(pick) || catalog.isEmpty())
            continue;
        const int size = int(std::min<qsizetype>(catalog.size(), kIntMax));
        const qsizetype start = rng.draw(size);
        for (qsizetype step = 1; step < size; ++step) {
            const Twaffe& w = catalog[(start + step) % size];
            if (w.talent == pick - 1) {
                appendWeapon(h, w); // two picks at most: always room
                break;
            }
        }
    }
}

int languageComplexity(const THeldentyp& h, const QString& name)
{
    const QStringList list = languageList(h, true);
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        if (it->contains(name))
            return it->back().digitValue();
    }
    return 0;
}

namespace {

// The part of the armour encumbrance a combat position does not suffer; nullopt for
// positions that suffer none at all.
std::optional<int> encumbranceAllowance(int position)
{
    switch (position) {
    case 1:
    case 2:
    case 3:
    case 4:
        return 0;
    case 5:
    case 7:
    case 15:
        return 3;
    case 6:
    case 14:
        return 1;
    case 9:
    case 11:
    case 12:
    case 13:
    case 16:
        return 2;
    default:
        return std::nullopt;
    }
}

int encumbranceWith(const THeldentyp& h, std::optional<int> allowance)
{
    if (!allowance)
        return 0;
    return saturatedInt(std::max<qint64>(0, qint64(armourEncumbrance(h)) - *allowance));
}

} // namespace

QString encumbranceLabel(int position)
{
    if (position < 1 || position > Talents::kLastCombatPosition)
        return {};
    const std::optional<int> allowance = encumbranceAllowance(position);
    if (!allowance)
        return QStringLiteral("ohne BE");
    return *allowance == 0 ? QStringLiteral("BE") : QStringLiteral("BE-%1").arg(*allowance);
}

int weaponEncumbrance(const THeldentyp& h, int position)
{
    return encumbranceWith(h, encumbranceAllowance(position));
}

int combatListEncumbrance(const THeldentyp& h, int position)
{
    return encumbranceWith(h, position == Talents::kThrowing ? std::optional<int>(3)
                                                             : encumbranceAllowance(position));
}

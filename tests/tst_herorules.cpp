/*
 * Checks the hero rules with Qt Test's data-driven slots: each _data slot builds named rows, and
 * its partner fetches them, builds a hero, runs one rule and compares fields. plainHero and
 * fillGroup make heroes whose only random draws come from the rule under test. ScriptedRandom
 * supplies die results minus 1, answers every draw past the script with its second argument, and
 * lets drawsUsed prove how many draws a rule took. DrawLimit wraps the seeded RandomSource for
 * heroes loaded from fixture files, turning an endless level-up into a thrown Exceeded. Some tests
 * cross-check one rule against another, such as a level-up against recomputeCombatValues.
 */
#include "herotestdata.h"

#include "common/calendar.h"
#include "common/paths.h"
#include "hero/combatvalues.h"
#include "hero/derivedvalues.h"
#include "hero/herojson.h"
#include "hero/increaserolls.h"
#include "hero/languages.h"
#include "hero/levelup.h"
#include "hero/superstition.h"
#include "hero/weaponchoice.h"

#include <QSet>
#include <QTest>

#include <memory>

using Derived = int (*)(const THeldentyp&);
// Registering the function-pointer type lets it be a QTest column, so one derivedValues slot runs
// a different rule per row.
Q_DECLARE_METATYPE(Derived)

namespace {

using Attributes = QList<int>;

// VELK_SOURCE_DIR is a string literal joined to the path at compile time, so fixtures are read
// from the source tree.
const QString kFixtures = QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/");

// A seeded source that gives up after a number of draws, so that a rule looping on file values
// fails the test at once instead of running for minutes. With `ones` every die shows 1.
class DrawLimit : public RandomSource {
public:
    // Thrown from draw() to unwind out of the rule at once. levelUpOfHostileFiles catches it and
    // fails the row.
    struct Exceeded {};
    DrawLimit(qint64 limit, bool ones) : RandomSource(7), m_limit(limit), m_ones(ones) {}
    int draw(int n) override
    {
        // The counter rises before the check, so exactly limit draws succeed and the next one
        // throws.
        if (++m_used > m_limit)
            throw Exceeded{};
        // Draws are die results minus 1, so 0 makes every die show 1, whatever its size n.
        return m_ones ? 0 : RandomSource::draw(n);
    }

private:
    qint64 m_limit;
    bool m_ones;
    qint64 m_used = 0;
};

// A hero without talents, spells or energy dice draws, so each rule test scripts exactly the
// draws of the rule it looks at.
std::unique_ptr<THeldentyp> plainHero()
{
    auto h = std::make_unique<THeldentyp>();
    // In the order MU KL IN CH FF GE KK. KL + GE + KK = 39, and 39 div 5 = 7 is the figure the
    // combat rows use.
    h->attributes = {12, 11, 17, 10, 13, 14, 14};
    h->leGrowthDice = QStringLiteral("0");
    h->aeGrowthDice = QStringLiteral("0");
    h->leAeSeparate = true;
    h->le = 30;
    h->level = 1;
    return h;
}

// One group filled with the given values, each talent with one open increase.
void fillGroup(THeldentyp& h, int group, const QList<int>& values)
{
    TTalentgruppe& g = h.group(group);
    // Clearing first makes the group hold exactly the given values, in order.
    g.talents.clear();
    for (int value : values)
        g.talents << TTalent{u"T"_qs, value, 1, 1, 3};
}

QList<int> groupValues(const THeldentyp& h, int group)
{
    QList<int> values;
    for (const TTalent& t : h.group(group).talents)
        values << t.value;
    return values;
}

} // namespace

class TstHeroRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void increaseRoll_data();
    void increaseRoll();
    void combatValues_data();
    void combatValues();
    void increaseMovesCombatValues_data();
    void increaseMovesCombatValues();
    void derivedValues_data();
    void derivedValues();
    void levelForAp_data();
    void levelForAp();
    void fameOf_data();
    void fameOf();
    void levelUpEnergies_data();
    void levelUpEnergies();
    void levelUpAttributes_data();
    void levelUpAttributes();
    void levelUpAstralConversion_data();
    void levelUpAstralConversion();
    void levelUpRaisesPreferredTalents_data();
    void levelUpRaisesPreferredTalents();
    void levelUpSearchesCyclically_data();
    void levelUpSearchesCyclically();
    void levelUpGivesUpAfterSixFailedSearches();
    void levelUpSpendsSpellIncreases();
    void levelUpEndsWithResetState();
    void levelUpOfHostileFiles_data();
    void levelUpOfHostileFiles();
    void languageList_data();
    void languageList();
    void superstitions_data();
    void superstitions();
    void superstitionsAtMostTwenty();
    void chooseWeapons_data();
    void chooseWeapons();
    void eyeColour_data();
    void eyeColour();
    void requirementCodes_data();
    void requirementCodes();
    void dieTableRuns();
    void heroFileName_data();
    void heroFileName();
    void newHeroFromDefaultType();
    void newHeroTakesScriptedRolls_data();
    void newHeroTakesScriptedRolls();
    void recomputeAge_data();
    void recomputeAge();
};

void TstHeroRules::increaseRoll_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("perLevel");
    QTest::addColumn<int>("tries");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<bool>("rose");
    QTest::addColumn<int>("newValue");
    QTest::addColumn<int>("newLeft");
    QTest::addColumn<int>("newTries");
    QTest::addColumn<int>("drawsUsed");

    // Draws are die results minus 1.
    QTest::newRow("9: 2W6 of 10 succeeds")
        << 9 << 2 << 1 << 3 << QList<int>{4, 4} << true << 10 << 1 << 3 << 2;
    QTest::newRow("9: 2W6 of 9 fails")
        << 9 << 2 << 1 << 3 << QList<int>{3, 4} << false << 9 << 2 << 2 << 2;
    // 4 + 4 + 5 = 13 beats 10. A success uses one increase and refills the tries to 3.
    QTest::newRow("10: 3W6") << 10 << 2 << 1 << 3 << QList<int>{3, 3, 4} << true << 11 << 1 << 3
                             << 3;
    QTest::newRow("10: 3W6 of 10 fails")
        << 10 << 2 << 1 << 3 << QList<int>{2, 2, 3} << false << 10 << 2 << 2 << 3;
    // 6 + 6 + 6 = 18 beats 17. With the last increase used, the tries drop to 0 too.
    QTest::newRow("17: only 18 helps")
        << 17 << 1 << 1 << 3 << QList<int>{5, 5, 5} << true << 18 << 0 << 0 << 3;
    // 1 + 1 = 2 beats −3, so a negative value rises even on the lowest roll.
    QTest::newRow("negative value")
        << -3 << 1 << 1 << 2 << QList<int>{0, 0} << true << -2 << 0 << 0 << 2;
    // When the last try fails, the open increases fall to the next lower multiple of the per-level
    // count: 5 of 2 → 4, 4 of 3 → 3, 6 of 3 → 3. The tries refill to 3.
    QTest::newRow("last try: 5 of 2 → 4")
        << 5 << 5 << 2 << 1 << QList<int>{0, 0} << false << 5 << 4 << 3 << 2;
    QTest::newRow("last try: 4 of 3 → 3")
        << 5 << 4 << 3 << 1 << QList<int>{0, 0} << false << 5 << 3 << 3 << 2;
    QTest::newRow("last try: 6 of 3 → 3")
        << 5 << 6 << 3 << 1 << QList<int>{0, 0} << false << 5 << 3 << 3 << 2;
    // With a per-level count of 0, the increases just drop by one: 5 → 4.
    QTest::newRow("last try, no rounding by 0")
        << 5 << 5 << 0 << 1 << QList<int>{0, 0} << false << 5 << 4 << 3 << 2;
    // 1 → 0 leaves no increase, so the tries stay at 0.
    QTest::newRow("last try of last increase")
        << 5 << 1 << 1 << 1 << QList<int>{0, 0} << false << 5 << 0 << 0 << 2;
    // Tries already at 0 act as a failed last try: 3 → 2 increases, tries back to 3.
    QTest::newRow("spent counter counts as run out")
        << 5 << 3 << 1 << 0 << QList<int>{0, 0} << false << 5 << 2 << 3 << 2;
}

void TstHeroRules::increaseRoll()
{
    QFETCH(int, value);
    QFETCH(int, left);
    QFETCH(int, perLevel);
    QFETCH(int, tries);
    QFETCH(QList<int>, draws);
    QFETCH(bool, rose);
    QFETCH(int, newValue);
    QFETCH(int, newLeft);
    QFETCH(int, newTries);
    QFETCH(int, drawsUsed);

    // The same rule for a talent and for a spell.
    auto h = plainHero();
    // The talent sits at 1-based position 2 behind a dummy. The spell sits at 0-based index 1,
    // because talents are addressed by position and spells by index.
    fillGroup(*h, 3, {0, value});
    TTalentgruppe& g = h->group(3);
    TTalent& t = g.talents[1];
    t.increasesLeft = left;
    t.increasesPerLevel = perLevel;
    t.triesLeft = tries;
    // Spell fields run value, per level, increases left, tries, so the spell starts like the
    // talent.
    h->spells = {Tzauber{}, {u"Funke"_qs, {}, {}, value, perLevel, left, tries}};

    ScriptedRandom talentRng(draws, 99);
    QCOMPARE(rollTalentIncrease(*h, 3, 2, talentRng), rose);
    QCOMPARE(t.value, newValue);
    QCOMPARE(t.increasesLeft, newLeft);
    QCOMPARE(t.triesLeft, newTries);
    QCOMPARE(talentRng.drawsUsed(), drawsUsed);

    // A fresh source over the same script gives the spell the same dice as the talent.
    ScriptedRandom spellRng(draws, 99);
    QCOMPARE(rollSpellIncrease(*h, 1, spellRng), rose);
    QCOMPARE(h->spells[1].value, newValue);
    QCOMPARE(h->spells[1].increasesLeft, newLeft);
    QCOMPARE(h->spells[1].triesLeft, newTries);

    ScriptedRandom none({});
    // Position 3 and index 2 lie past the end. Both rolls refuse, and the empty script proves no
    // draw was taken.
    QVERIFY(!rollTalentIncrease(*h, 3, 3, none));
    QVERIFY(!rollSpellIncrease(*h, 2, none));
    QCOMPARE(none.drawsUsed(), 0);
}

void TstHeroRules::combatValues_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("attack");
    QTest::addColumn<int>("parry");

    // Attack base 8, parry base 9, ranged base 11, (KL+GE+KK) div 5 = 7; parry 99 = unchanged.
    QTest::newRow("split 7") << 5 << 7 << 12 << 12;
    QTest::newRow("split -3") << 5 << -3 << 7 << 7;
    QTest::newRow("split odd positive") << 12 << 1 << 9 << 9;
    QTest::newRow("split 0") << 1 << 0 << 8 << 9;
    QTest::newRow("special 20") << 8 << 20 << 0 << 0;
    QTest::newRow("special 5") << 8 << 5 << -4 << -5;
    QTest::newRow("special negative") << 8 << -2 << -7 << -7;
    // Position 17 adds the value to 7, so 7 + 4 = 11. Positions 18 to 20 add it to the ranged base
    // 11, giving 14, 11 and 9, and leave the parry at the test's 99.
    QTest::newRow("reasoned 17") << 17 << 4 << 11 << 99;
    QTest::newRow("shooting 18") << 18 << 3 << 14 << 99;
    QTest::newRow("throwing 19") << 19 << 0 << 11 << 99;
    QTest::newRow("slings 20") << 20 << -2 << 9 << 99;
}

void TstHeroRules::combatValues()
{
    QFETCH(int, position);
    QFETCH(int, value);
    QFETCH(int, attack);
    QFETCH(int, parry);

    auto h = plainHero();
    // All twenty positions exist with value 0, so only the chosen one differs. The 99 fill shows
    // which values the recompute leaves alone.
    fillGroup(*h, 1, QList<int>(20, 0));
    h->group(1).talents[position - 1].value = value;
    h->attackValues.fill(99);
    h->parryValues.fill(99);
    recomputeCombatValues(*h);
    QCOMPARE(h->attackValues[std::size_t(position - 1)], attack);
    QCOMPARE(h->parryValues[std::size_t(position - 1)], parry);

    // Positions the group does not hold stay as they are.
    h->group(1).talents.resize(position - 1);
    h->attackValues.fill(99);
    recomputeCombatValues(*h);
    QCOMPARE(h->attackValues[std::size_t(position - 1)], 99);
}

void TstHeroRules::increaseMovesCombatValues_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("attack");
    QTest::addColumn<int>("parry");
    QTest::addColumn<int>("newAttack");
    QTest::addColumn<int>("newParry");

    // Dice of 6 and 6 lift value 4 to 5. On split positions the point goes to the lower of attack
    // and parry, and to attack on a tie: 10/10 → 11/10, 12/10 → 12/11, 3/10 → 4/10.
    QTest::newRow("split: equal raises attack") << 5 << 10 << 10 << 11 << 10;
    QTest::newRow("split: lower parry rises") << 12 << 12 << 10 << 12 << 11;
    QTest::newRow("split: lower attack rises") << 16 << 3 << 10 << 4 << 10;
    // Recomputed from the new value 5: special split, (KL+GE+KK) div 5 + 5, ranged base + 5.
    QTest::newRow("special recomputed") << 8 << 40 << 40 << -4 << -5;
    QTest::newRow("reasoned recomputed") << 17 << 40 << 40 << 12 << 40;
    QTest::newRow("ranged recomputed") << 19 << 40 << 40 << 16 << 40;
}

void TstHeroRules::increaseMovesCombatValues()
{
    QFETCH(int, position);
    QFETCH(int, attack);
    QFETCH(int, parry);
    QFETCH(int, newAttack);
    QFETCH(int, newParry);

    auto h = plainHero();
    fillGroup(*h, 1, QList<int>(20, 4));
    const auto i = std::size_t(position - 1);
    h->attackValues[i] = attack;
    h->parryValues[i] = parry;
    // Two dice are enough, since value 4 rolls 2W6.
    ScriptedRandom rng({5, 5});
    QVERIFY(rollTalentIncrease(*h, 1, position, rng));
    QCOMPARE(h->attackValues[i], newAttack);
    QCOMPARE(h->parryValues[i], newParry);
}

void TstHeroRules::derivedValues_data()
{
    QTest::addColumn<bool>("odd");
    QTest::addColumn<Derived>("rule");
    QTest::addColumn<int>("expected");

    // Ordinary hero: MU 12 KL 11 IN 17 CH 10 FF 13 GE 14 KK 14, AG 3, level 4, LE 30, MR bonus
    // -2, armour RS 2+3 and BE 1+2 with BE reduction 1.
    QTest::newRow("endurance") << false << Derived(endurance) << 44;
    QTest::newRow("magic resistance") << false << Derived(magicResistance) << 1;
    QTest::newRow("attack base") << false << Derived(attackBase) << 8;
    QTest::newRow("parry base") << false << Derived(parryBase) << 9;
    QTest::newRow("ranged base") << false << Derived(rangedBase) << 11;
    QTest::newRow("dodge base") << false << Derived(dodgeBase) << 10;
    QTest::newRow("armour protection") << false << Derived(armourProtection) << 5;
    QTest::newRow("armour encumbrance") << false << Derived(armourEncumbrance) << 2;
    QTest::newRow("carrying capacity") << false << Derived(carryingCapacity) << 700;
    QTest::newRow("MF with bonus") << false << Derived(valueMf) << 9;
    QTest::newRow("MP with best weapon bonus") << false << Derived(valueMp) << 10;
    QTest::newRow("next level") << false << Derived(nextLevelAp) << 1000;

    // Odd hero: MU -7 KL 0 IN -2 CH 0 FF 1 GE 3 KK 2, level 0, no armour, BE reduction 2,
    // groups 4 and 1 hold no talents.
    QTest::newRow("odd: division truncates") << true << Derived(magicResistance) << -2;
    QTest::newRow("odd: dodge truncates") << true << Derived(dodgeBase) << -1;
    QTest::newRow("odd: attack rounds -0.4") << true << Derived(attackBase) << 0;
    QTest::newRow("odd: parry rounds 0.6") << true << Derived(parryBase) << 1;
    // With no armour, the reduction 2 still subtracts: 0 − 2 = −2.
    QTest::newRow("odd: encumbrance below 0") << true << Derived(armourEncumbrance) << -2;
    QTest::newRow("odd: missing talents count 0") << true << Derived(valueMf) << 0;
    QTest::newRow("odd: missing weapon talents") << true << Derived(valueMp) << 0;
    QTest::newRow("odd: next level of 0") << true << Derived(nextLevelAp) << 0;
}

void TstHeroRules::derivedValues()
{
    QFETCH(bool, odd);
    QFETCH(Derived, rule);
    QFETCH(int, expected);

    auto h = plainHero();
    // The odd hero keeps plainHero's empty groups and missing armour, which the missing-talents
    // rows rely on.
    if (!odd) {
        h->badQualities[AG] = 3;
        h->level = 4;
        h->mrBonus = -2;
        h->armours = {{u"Wams"_qs, 2, 1, 100}, {u"Helm"_qs, 3, 2, 60}};
        h->beReduction = 1;
        fillGroup(*h, 4, {10, 8, 0, 0, 0, 0, 14, 0, 12});
        fillGroup(*h, 2, {0, 0, 0, 0, 0, 0, 6});
        QList<int> combat(20, 0);
        combat[12] = 14; // (14 - 10) div 3 = 1
        combat[17] = 15; // (15 - 10) div 2 = 2
        combat[18] = 20; // (20 - 10) div 3 = 3
        fillGroup(*h, 1, combat);
    } else {
        h->attributes = {-7, 0, -2, 0, 1, 3, 2};
        h->level = 0;
        h->beReduction = 2;
    }
    QCOMPARE(rule(*h), expected);
}

void TstHeroRules::levelForAp_data()
{
    QTest::addColumn<int>("ap");
    QTest::addColumn<int>("level");
    // The rows fit 50·n·(n−1) AP for level n. The largest int still reaches 6554, since
    // 50·6554·6553 = 2,147,418,100 lies below it and 50·6555·6554 lies above.
    QTest::newRow("99") << 99 << 1;
    QTest::newRow("100") << 100 << 2;
    QTest::newRow("299") << 299 << 2;
    QTest::newRow("300") << 300 << 3;
    QTest::newRow("600") << 600 << 4;
    // Negative AP give the lowest level, 1.
    QTest::newRow("negative") << -500 << 1;
    QTest::newRow("largest") << std::numeric_limits<int>::max() << 6554;
}

void TstHeroRules::levelForAp()
{
    QFETCH(int, ap);
    QFETCH(int, level);
    QCOMPARE(::levelForAp(ap), level);
}

void TstHeroRules::fameOf_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("fame");
    // The pairs mark both ends of each band. Levels below 5, and the level 100, give "unbekannt".
    const std::pair<int, const char*> rows[] = {
        {-1, "unbekannt"},       {0, "unbekannt"},        {4, "unbekannt"},
        {5, "vielversprechend"}, {6, "vielversprechend"}, {7, "respektabel"},
        {9, "respektabel"},      {10, "geachtet"},        {14, "geachtet"},
        {15, "berühmt"},         {17, "berühmt"},         {18, "legendär"},
        {20, "legendär"},        {21, "übermenschlich"},  {99, "übermenschlich"},
        {100, "unbekannt"}};
    for (const auto& [level, fame] : rows)
        QTest::addRow("%d", level) << level << QString::fromUtf8(fame);
}

void TstHeroRules::fameOf()
{
    QFETCH(int, level);
    QFETCH(QString, fame);
    QCOMPARE(::fameOf(level), fame);
}

void TstHeroRules::levelUpEnergies_data()
{
    QTest::addColumn<int>("levels");
    QTest::addColumn<bool>("separate");
    QTest::addColumn<int>("ae");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<int>("newAe");
    QTest::addColumn<int>("newLe");

    // LE dice "5" and AE dice "4" roll without draws; the first draw is d - 1.
    QTest::newRow("d=1: half rounds to even 0") << 1 << false << 10 << QList<int>{0} << 10 << 35;
    QTest::newRow("d=3: 1.5 rounds to 2") << 1 << false << 10 << QList<int>{2} << 12 << 33;
    QTest::newRow("d=5: 2.5 rounds to 2") << 1 << false << 10 << QList<int>{4} << 12 << 33;
    QTest::newRow("two levels, d=4") << 2 << false << 10 << QList<int>{3} << 14 << 36;
    // Without astral energy, all 5 go to LE and no draw is taken.
    QTest::newRow("no astral energy") << 1 << false << 0 << QList<int>{} << 0 << 35;
    // Separate dice add both fixed values per level: AE 10 + 4 + 4 = 18, LE 30 + 5 + 5 = 40.
    QTest::newRow("separate dice") << 2 << true << 10 << QList<int>{} << 18 << 40;
    // With zero levels nothing is rolled, so the scripted 4 changes no energy.
    QTest::newRow("no levels") << 0 << false << 10 << QList<int>{4} << 10 << 30;
}

void TstHeroRules::levelUpEnergies()
{
    QFETCH(int, levels);
    QFETCH(bool, separate);
    QFETCH(int, ae);
    QFETCH(QList<int>, draws);
    QFETCH(int, newAe);
    QFETCH(int, newLe);

    auto h = plainHero();
    h->leGrowthDice = QStringLiteral("5");
    h->aeGrowthDice = QStringLiteral("4");
    h->leAeSeparate = separate;
    h->ae = ae;
    // Draws past the script give 19, which shows 20 on a W20.
    ScriptedRandom rng(draws, 19); // later draws: attributes, bad qualities
    levelUp(*h, levels, rng);
    QCOMPARE(h->ae, newAe);
    QCOMPARE(h->le, newLe);
}

void TstHeroRules::levelUpAttributes_data()
{
    QTest::addColumn<int>("ae");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<int>("raised");
    QTest::addColumn<int>("badQuality");
    QTest::addColumn<bool>("badFalls");

    // Draws: attribute die, W10, [second die], W7 for the bad quality, three W20.
    QTest::newRow("magic: W5 3 is IN")
        << 10 << QList<int>{2, 1, 0, 0, 19, 19} << int(IN) << int(AG) << true;
    QTest::newRow("magic: W10 1, W2 2 is KK")
        << 10 << QList<int>{2, 0, 1, 1, 19, 19, 19} << int(KK) << int(HA) << false;
    QTest::newRow("magic: W10 1, W2 1 is GE")
        << 10 << QList<int>{4, 0, 0, 6, 19, 19, 4} << int(GE) << int(JZ) << true;
    QTest::newRow("mundane: W4 4 is MU")
        << 0 << QList<int>{3, 1, 3, 5, 5, 5} << int(MU) << int(TA) << false;
    QTest::newRow("mundane: W4 1 is FF")
        << 0 << QList<int>{0, 9, 2, 19, 3, 19} << int(FF) << int(RA) << true;
    QTest::newRow("mundane: W10 1, W3 3 is CH")
        << 0 << QList<int>{1, 0, 2, 5, 4, 19, 19} << int(CH) << int(GG) << true;
}

void TstHeroRules::levelUpAttributes()
{
    QFETCH(int, ae);
    QFETCH(QList<int>, draws);
    QFETCH(int, raised);
    QFETCH(int, badQuality);
    QFETCH(bool, badFalls);

    auto h = plainHero();
    h->ae = ae;
    h->badQualities = {5, 5, 5, 5, 5, 5, 5};
    const auto attributes = h->attributes;
    ScriptedRandom rng(draws, 19);
    levelUp(*h, 1, rng);
    for (int a = 0; a < kAttributeCount; ++a)
        QCOMPARE(h->attributes[std::size_t(a)], attributes[std::size_t(a)] + (a == raised ? 1 : 0));
    for (int b = 0; b < kBadQualityCount; ++b)
        QCOMPARE(h->badQualities[std::size_t(b)], b == badQuality && badFalls ? 4 : 5);
    // All three W20 are rolled, then the talent and ritual starts are drawn.
    QCOMPARE(rng.drawsUsed(), draws.size() + 3);
}

void TstHeroRules::levelUpAstralConversion_data()
{
    QTest::addColumn<int>("spellIncreases");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<int>("gain");

    // A W10 of 9 passes, and a W6 of 4 plus 2 gives 6 AE, the same W6+2 as the page's conversion.
    // A W10 of 10 fails, and 10 spell increases per level bring no conversion.
    QTest::newRow("W10 9 converts") << 25 << QList<int>{8, 3} << 6;
    QTest::newRow("W10 10 does not") << 25 << QList<int>{9} << 0;
    QTest::newRow("10 increases are not enough") << 10 << QList<int>{0} << 0;
}

void TstHeroRules::levelUpAstralConversion()
{
    QFETCH(int, spellIncreases);
    QFETCH(QList<int>, draws);
    QFETCH(int, gain);

    auto h = plainHero();
    h->mageType = true;
    h->ae = 10;
    h->spellIncreasesPerLevel = spellIncreases;
    // The conversion draws come first. The appended ones feed the attribute and bad-quality steps
    // that follow.
    ScriptedRandom rng(draws + QList<int>{4, 1, 0, 19, 19, 19}, 19);
    levelUp(*h, 1, rng);
    QCOMPARE(h->ae, 10 + gain);
}

void TstHeroRules::levelUpRaisesPreferredTalents_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QList<int>>("after");

    // In each group only the highest values up to 17 rise, a number that depends on the group,
    // with ties going to the earlier position. Here both 17s rise while 18 and 20 stay; combat
    // raises 9, 9 and 17; group 4 raises its single 6.
    QTest::newRow("two of seven, ties by position")
        << 2 << QList<int>{17, 18, 5, 17, 12, 3, 20} << QList<int>{18, 18, 5, 18, 12, 3, 20};
    QTest::newRow("combat talents: three")
        << 1 << QList<int>{5, 9, 9, 2, 17, 18} << QList<int>{5, 10, 10, 2, 18, 18};
    QTest::newRow("group 7: three of three") << 7 << QList<int>{1, 2, 3} << QList<int>{2, 3, 4};
    QTest::newRow("at least one") << 4 << QList<int>{4, 6} << QList<int>{4, 7};
    QTest::newRow("special talents")
        << 8 << QList<int>{0, 1, 2, 3, 4, 5} << QList<int>{0, 1, 2, 3, 5, 6};
    QTest::newRow("rituals") << 9 << QList<int>{3, 8, 8, 1} << QList<int>{3, 9, 8, 1};
    QTest::newRow("nothing up to 17") << 3 << QList<int>{18, 19, 25} << QList<int>{18, 19, 25};
}

void TstHeroRules::levelUpRaisesPreferredTalents()
{
    QFETCH(int, group);
    QFETCH(QList<int>, values);
    QFETCH(QList<int>, after);

    auto h = plainHero();
    fillGroup(*h, group, values);
    // Large pools let every preferred talent use its one open increase.
    h->talentIncreasesLeft = 100;
    h->ritualIncreasesLeft = 100;
    ScriptedRandom rng({}, 5); // every die shows 6: each roll succeeds
    // Zero levels grant nothing new, so levelUp only spends the pools set above.
    levelUp(*h, 0, rng);
    QCOMPARE(groupValues(*h, group), after);
}

void TstHeroRules::levelUpSearchesCyclically_data()
{
    QTest::addColumn<int>("startGroup");
    QTest::addColumn<int>("startPosition");
    QTest::addColumn<int>("raisedGroup");
    QTest::addColumn<int>("raisedPosition");

    // Preferred: group 1 positions 1-3, group 3 position 1. One increase to spend.
    QTest::newRow("the start itself is skipped") << 1 << 1 << 1 << 2;
    QTest::newRow("on to the next group") << 1 << 3 << 3 << 1;
    // A start at group 3 passes the groups up to 8, then wraps to group 1.
    QTest::newRow("from group 8 back to group 1") << 3 << 1 << 1 << 1;
    QTest::newRow("start behind the last talent") << 5 << 20 << 1 << 1;
    QTest::newRow("start beyond a group's talents") << 1 << 20 << 3 << 1;
    QTest::newRow("start in an empty group") << 2 << 1 << 3 << 1;
}

void TstHeroRules::levelUpSearchesCyclically()
{
    QFETCH(int, startGroup);
    QFETCH(int, startPosition);
    QFETCH(int, raisedGroup);
    QFETCH(int, raisedPosition);

    auto h = plainHero();
    fillGroup(*h, 1, {0, 0, 0});
    fillGroup(*h, 3, {0, 0, 0});
    h->talentIncreasesLeft = 1;
    // The first two draws pick the start group and position, each value minus 1. All later dice
    // show 6, so the one increase succeeds at the first talent found.
    ScriptedRandom rng({startGroup - 1, startPosition - 1}, 5);
    levelUp(*h, 0, rng);
    for (int g : {1, 3}) {
        for (int p = 1; p <= 3; ++p) {
            const bool raised = g == raisedGroup && p == raisedPosition;
            QCOMPARE(h->group(g).talents[p - 1].value, raised ? 1 : 0);
        }
    }
}

void TstHeroRules::levelUpGivesUpAfterSixFailedSearches()
{
    // The only eligible talent is where the search starts: each search from it fails, each
    // search from before group 1 finds it and rolls three times (all failing). The sixth
    // failed search ends the spending although many increases are left.
    auto h = plainHero();
    fillGroup(*h, 1, {5});
    // Each failed third try drops the 50 open increases by one, since the per-level count is 0, so
    // the talent stays eligible through all five finds.
    h->group(1).talents[0].increasesLeft = 50;
    h->group(1).talents[0].increasesPerLevel = 0;
    h->talentIncreasesLeft = 100;
    ScriptedRandom rng({0, 0}, 0); // start at group 1 position 1; every die shows 1
    levelUp(*h, 0, rng);
    // 2 start draws, 5 finds of 3 rolls with 2 dice, 1 draw for the ritual start.
    QCOMPARE(rng.drawsUsed(), 2 + 5 * 3 * 2 + 1);
    QCOMPARE(h->group(1).talents[0].value, 5);

    // Nothing to raise at all: the spending still ends.
    auto empty = plainHero();
    empty->talentIncreasesLeft = 1000;
    empty->ritualIncreasesLeft = 1000;
    ScriptedRandom rng2({}, 0);
    levelUp(*empty, 0, rng2);
    // Only the two talent-start draws and the one ritual-start draw are taken.
    QCOMPARE(rng2.drawsUsed(), 3);
}

void TstHeroRules::levelUpSpendsSpellIncreases()
{
    auto h = plainHero();
    h->spells = {{u"Funke"_qs, {}, {}, -5, 1, 1, 3}, {u"Nebel"_qs, {}, {}, 0, 1, 1, 3}};
    h->spellIncreasesLeft = 3;
    // Talent and ritual starts, then per increase the spell and two dice.
    ScriptedRandom rng({0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0}, 0);
    levelUp(*h, 0, rng);
    // Funke at −5 needs only 1 + 1 = 2 to rise.
    QCOMPARE(h->spells[0].value, -4);
    QCOMPARE(h->spells[1].value, 2);
    QCOMPARE(rng.drawsUsed(), 12);

    // A huge pool ends once no spell can rise any more: here after the first spell's 18.
    h->spells[0].value = 17;
    h->spells[1].value = 18;
    h->spellIncreasesLeft = std::numeric_limits<int>::max();
    // After the three start draws, spell 0 is picked and its 6 + 6 + 6 = 18 beats 17. With both
    // spells at 18, spending stops without another draw: 3 + 1 + 3 = 7.
    ScriptedRandom sixes({0, 0, 0, 0, 5, 5, 5}, 1);
    levelUp(*h, 0, sixes);
    QCOMPARE(h->spells[0].value, 18);
    QCOMPARE(sixes.drawsUsed(), 7);
}

void TstHeroRules::levelUpEndsWithResetState()
{
    const TTalente cat = HeroTestData::catalog();
    auto h = std::make_unique<THeldentyp>(HeroTestData::fullHero(cat));
    // A real seeded source over a full hero, so every part of a level-up runs.
    RandomSource rng(11);
    levelUp(*h, 3, rng);
    QCOMPARE(h->talentIncreasesLeft, 0);
    QCOMPARE(h->spellIncreasesLeft, 0);
    QCOMPARE(h->ritualIncreasesLeft, 0);
    QCOMPARE(h->pendingEnergyRolls, 0);
    for (const TTalentgruppe& g : h->talentGroups) {
        for (const TTalent& t : g.talents) {
            QCOMPARE(t.increasesLeft, 0);
            QCOMPARE(t.triesLeft, 0);
        }
    }
    // Recomputing a copy must leave the combat values unchanged, so level-up keeps them as
    // recomputeCombatValues would give.
    auto recomputed = std::make_unique<THeldentyp>(*h);
    recomputeCombatValues(*recomputed);
    QVERIFY(recomputed->attackValues == h->attackValues);
    QVERIFY(recomputed->parryValues == h->parryValues);
}

void TstHeroRules::levelUpOfHostileFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("levels");
    QTest::addColumn<bool>("ones"); // every die shows 1: no roll ever succeeds
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("expected");

    // Values of -2147483647 with 2147483647 open increases, tries and pools: each roll
    // succeeds, and a value rises as far as one from the lowest value a screen gives (-20)
    // can rise before it stops at 18.
    const char* far = "hero/far-below/held.h42";
    QTest::newRow("far below: talent")
        << far << 1 << false << "talentGroups/0/talents/2/value" << -2147483647 + 38;
    QTest::newRow("far below: ritual")
        << far << 1 << false << "talentGroups/8/talents/1/value" << -2147483647 + 38;
    QTest::newRow("far below: spell") << far << 1 << false << "spells/2/value" << -2147483647 + 38;
    // Values at 17 that never rise, with endless tries: the pools are cut.
    const char* stuck = "hero/never-rising/held.h42";
    QTest::newRow("never rising: talent")
        << stuck << 1 << true << "talentGroups/0/talents/0/value" << 17;
    QTest::newRow("never rising: spell") << stuck << 1 << true << "spells/0/value" << 17;
    // Growth dice of 100000 dice each, rolled for 29 levels.
    QTest::newRow("huge growth dice")
        << "hero/huge-growth-dice/held.h42" << 29 << false << "talentIncreasesLeft" << 0;
    // The level count is the largest int, yet the pools must end empty.
    QTest::newRow("more levels than any hero has")
        << "hero/valid/held.h42" << std::numeric_limits<int>::max() << false
        << "talentIncreasesLeft" << 0;
}

void TstHeroRules::levelUpOfHostileFiles()
{
    QFETCH(QString, file);
    QFETCH(int, levels);
    QFETCH(bool, ones);
    QFETCH(QString, field);
    QFETCH(int, expected);

    const TTalente cat = HeroTestData::catalog();
    auto h = std::make_unique<THeldentyp>();
    const Outcome read = loadHero(*h, kFixtures + file, cat);
    QVERIFY2(read.ok(), qPrintable(read.error().text));
    // A level-up of any file stays far below two million draws.
    DrawLimit rng(2'000'000, ones);
    try {
        levelUp(*h, levels, rng);
    } catch (const DrawLimit::Exceeded&) {
        QFAIL("the level-up drew more than two million times");
    }
    // The result is read back through heroToJson by a slash path, so any stored field can be
    // checked by name.
    QCOMPARE(HeroTestData::fieldAt(heroToJson(*h), field).toInt(), expected);
}

void TstHeroRules::languageList_data()
{
    QTest::addColumn<int>("ff");
    QTest::addColumn<bool>("rare");
    QTest::addColumn<QString>("motherTongue");
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("contains"); // in list order
    QTest::addColumn<QStringList>("lacks");

    // Atak appears from FF 12 on, which grows the list from 14 to 15 entries.
    QTest::newRow("FF 11: no Atak") << 11 << false << u"Garethi"_qs << 14
                                    << QStringList{u"Echsisch 6"_qs, u"Zelemja (Selemisch) 6"_qs}
                                    << QStringList{u"Atak 3"_qs, u"Zhayad 4"_qs};
    QTest::newRow("FF 12: Atak") << 12 << false << u"Garethi"_qs << 15 << QStringList{u"Atak 3"_qs}
                                 << QStringList{u"Drachisch 5"_qs};
    // The mother tongue changes rare entries: Isdira gives *Altelfisch 3 instead of 7, Garethi
    // gives *Bosparano 2 instead of 5, and Tulamidisch gives *Ur-Tulamidya 3 instead of 5.
    QTest::newRow("rare, Isdira") << 11 << true << u"Isdira"_qs << 22
                                  << QStringList{u"Drachisch 5"_qs, u"Füchsisch 1"_qs,
                                                 u"*Altelfisch 3"_qs, u"*Bosparano 5"_qs}
                                  << QStringList{u"*Altelfisch 7"_qs};
    QTest::newRow("rare, Garethi")
        << 11 << true << u"Garethi"_qs << 22
        << QStringList{u"*Altelfisch 7"_qs, u"*Bosparano 2"_qs, u"*Angram 4"_qs}
        << QStringList{u"*Bosparano 5"_qs};
    QTest::newRow("rare, Rogolan: the whole list in order")
        << 13 << true << u"Rogolan"_qs << 23
        << QStringList{u"Atak 3"_qs,
                       u"Drachisch 5"_qs,
                       u"Echsisch 6"_qs,
                       u"Füchsisch 1"_qs,
                       u"Garethi 4"_qs,
                       u"Goblinisch 1"_qs,
                       u"Isdira 5"_qs,
                       u"Koboldisch 4"_qs,
                       u"Nivesisch 3"_qs,
                       u"Norbardisch (Alaanii) 6"_qs,
                       u"Mohisch 2"_qs,
                       u"Orkisch/Ogrisch 1"_qs,
                       u"Rogolan 3"_qs,
                       u"Thorwalsch 4"_qs,
                       u"Trollisch 3"_qs,
                       u"Tulamidisch (Novadisch) 4"_qs,
                       u"Zelemja (Selemisch) 6"_qs,
                       u"Zhayad 4"_qs,
                       u"*Alt-Güldenländisch 4"_qs,
                       u"*Altelfisch 7"_qs,
                       u"*Bosparano 5"_qs,
                       u"*Angram 1"_qs,
                       u"*Ur-Tulamidya 5"_qs}
        << QStringList{};
    QTest::newRow("rare, Tulamidisch") << 11 << true << u"Tulamidisch (Novadisch)"_qs << 22
                                       << QStringList{u"*Ur-Tulamidya 3"_qs} << QStringList{};
    QTest::newRow("rare, no language")
        << 11 << true << QString() << 22 << QStringList{u"*Altelfisch 7"_qs, u"*Bosparano 5"_qs}
        << QStringList{};
}

void TstHeroRules::languageList()
{
    QFETCH(int, ff);
    QFETCH(bool, rare);
    QFETCH(QString, motherTongue);
    QFETCH(int, size);
    QFETCH(QStringList, contains);
    QFETCH(QStringList, lacks);

    auto h = plainHero();
    h->attributes[FF] = ff;
    if (!motherTongue.isEmpty()) {
        h->languages = {{motherTongue, 5}};
    }
    const QStringList list = ::languageList(*h, rare);
    QCOMPARE(list.size(), size);
    // The expected texts appear, and in the order given.
    qsizetype previous = -1;
    for (const QString& text : contains) {
        const qsizetype at = list.indexOf(text);
        QVERIFY2(at > previous, qPrintable(text));
        previous = at;
    }
    for (const QString& text : lacks)
        QVERIFY2(!list.contains(text), qPrintable(text));
    // Each text ends with a blank and its complexity digit.
    for (const QString& text : list)
        QVERIFY(text.size() > 2 && text.at(text.size() - 2) == u' ' && text.back().isDigit());
}

void TstHeroRules::superstitions_data()
{
    QTest::addColumn<int>("ag");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QStringList>("notes");

    QTest::newRow("AG 0: no line") << 0 << QList<int>{} << QStringList{};
    QTest::newRow("negative AG") << -2 << QList<int>{} << QStringList{};
    // W20 1 Talismane, again Talismane (drawn anew), W20 9 with W6 4 Elfen.
    QTest::newRow("repeat drawn again")
        << 2 << QList<int>{0, 3, 8, 3} << QStringList{u"Aberglauben: Talismane, Elfen"_qs};
    QTest::newRow("six-sided tables")
        << 4 << QList<int>{13, 1, 17, 4, 19, 5, 17, 0}
        << QStringList{u"Aberglauben: Katzen, Hausbau, Stapellauf, Sternschnuppen, Waffen"_qs};
    QTest::newRow("single rolls") << 3 << QList<int>{7, 16, 6}
                                  << QStringList{
                                         u"Aberglauben: rote Haare, Bäume, magische Zahlen"_qs};
}

void TstHeroRules::superstitions()
{
    QFETCH(int, ag);
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, notes);

    auto h = plainHero();
    h->badQualities[AG] = ag;
    // Every row expects the old note to be gone, so the call replaces the notes, and an AG of 0 or
    // below leaves them empty.
    h->notes = {u"alte Notiz"_qs};
    ScriptedRandom rng(draws);
    superstitionNotes(*h, rng);
    QCOMPARE(h->notes, notes);
    QCOMPARE(rng.drawsUsed(), draws.size());
}

void TstHeroRules::superstitionsAtMostTwenty()
{
    const QStringList all = {u"Talismane"_qs,
                             u"magische Zahlen"_qs,
                             u"rote Haare"_qs,
                             u"Thorwaler"_qs,
                             u"Mohas"_qs,
                             u"Zwerge"_qs,
                             u"Elfen"_qs,
                             u"Kobolde"_qs,
                             u"Katzen"_qs,
                             u"Rabenvögel"_qs,
                             u"Kröten"_qs,
                             u"Schlangen"_qs,
                             u"Flöhe"_qs,
                             u"Bäume"_qs,
                             u"Waffen"_qs,
                             u"Ankunft"_qs,
                             u"Hausbau, Stapellauf"_qs,
                             u"Magie"_qs,
                             u"Hexerei"_qs,
                             u"Sternschnuppen"_qs};
    auto h = plainHero();
    // AG 25 asks for more than the 20 entries. Each entry must appear exactly once, so the line is
    // capped at 20 with no repeat.
    h->badQualities[AG] = 25;
    RandomSource rng(3);
    superstitionNotes(*h, rng);
    QCOMPARE(h->notes.size(), 1);
    const QString line = h->notes.first();
    QVERIFY(line.startsWith(u"Aberglauben: "));
    for (const QString& s : all)
        QCOMPARE(line.count(s), 1);
    QCOMPARE(line.count(u", "), 19 + 1); // 19 separators and the one inside "Hausbau, Stapellauf"
}

void TstHeroRules::chooseWeapons_data()
{
    QTest::addColumn<QList<int>>("combat"); // values of positions 1..20
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QStringList>("weapons");

    // Catalog: 0 Beil (axes), 1 Langschwert, 2 Säbel (swords), 3 Bogen (shooting).
    QList<int> swordAndAxe(20, 0);
    swordAndAxe[11] = 9;
    swordAndAxe[4] = 8;
    QTest::newRow("best first, cyclic from the start")
        << swordAndAxe << QList<int>{1, 3} << QStringList{u"Säbel"_qs, u"Beil"_qs};
    QTest::newRow("the start entry itself is skipped")
        << swordAndAxe << QList<int>{1, 0} << QStringList{u"Säbel"_qs};
    QList<int> bowFirst(20, 0);
    bowFirst[17] = 10;
    bowFirst[11] = 4;
    QTest::newRow("ranged pick carries nothing")
        << bowFirst << QList<int>{0} << QStringList{u"Langschwert"_qs};
    QList<int> tie(20, 0);
    tie[11] = 6;
    tie[4] = 6;
    tie[7] = 12; // position 8 carries no weapon
    QTest::newRow("ties: earlier position") << tie << QList<int>{3} << QStringList{u"Beil"_qs};
    QList<int> low(20, 0);
    low[2] = 15; // below position 5: never picked
    QTest::newRow("nothing above 0") << low << QList<int>{} << QStringList{};
}

void TstHeroRules::chooseWeapons()
{
    QFETCH(QList<int>, combat);
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, weapons);

    const QList<Twaffe> catalog = {
        {u"Beil"_qs, u"W6+3"_qs, u"3/1"_qs, {}, 4, 4, 13, 70, 0},
        {u"Langschwert"_qs, u"W6+4"_qs, u"4/3"_qs, {}, 11, 2, 14, 80, 0},
        {u"Säbel"_qs, u"W6+3"_qs, u"3/3"_qs, {}, 11, 3, 14, 60, 0},
        {u"Bogen"_qs, u"W6+3"_qs, {}, u"0/0/-1/-2"_qs, 17, 5, 0, 30, 60}};
    auto h = plainHero();
    fillGroup(*h, 1, combat);
    // The two old entries, one named "alt", must not survive: the expected names hold only catalog
    // weapons.
    h->weapons = {Twaffe{}, Twaffe{}};
    h->weapons[0].name = QStringLiteral("alt");
    ScriptedRandom rng(draws, 99);
    ::chooseWeapons(*h, catalog, rng);
    QStringList names;
    for (const Twaffe& w : h->weapons)
        names << w.name;
    QCOMPARE(names, weapons);
    QCOMPARE(rng.drawsUsed(), draws.size());
    for (const Twaffe& w : h->weapons)
        QVERIFY(catalog.contains(w)); // a full copy of the catalog entry

    ::chooseWeapons(*h, {}, rng);
    // An empty catalog leaves the hero with no weapons at all.
    QCOMPARE(h->weapons.size(), 0);
}

void TstHeroRules::eyeColour_data()
{
    QTest::addColumn<QString>("hair");
    QTest::addColumn<int>("roll"); // W20; 0 = no roll expected
    QTest::addColumn<QString>("eyes");

    const auto row = [](const char* hair, int roll, const char* eyes) {
        QTest::addRow("%s %d", hair, roll)
            << QString::fromUtf8(hair) << roll << QString::fromUtf8(eyes);
    };
    row("schwarz", 16, "schwarz");
    row("blauschwarz", 17, "dunkelbraun");
    row("braun", 7, "schwarz");
    row("mittelbraun", 8, "dunkelbraun");
    row("dunkelbraun", 18, "grün");
    row("braun", 20, "blau");
    row("hellbraun", 4, "braun");
    row("dunkelblond", 12, "graugrün");
    row("dunkelblond", 13, "graublau");
    row("blond", 3, "grün");
    row("rotblond", 14, "grau");
    row("hellblond", 19, "blau");
    row("weißblond", 11, "graublau");
    row("weiß", 17, "graugrün");
    row("weiß", 20, "blau");
    row("rot", 10, "grün");
    row("feuerrot", 15, "grau");
    row("kupferrot", 19, "graublau");
    row("albino", 18, "rot");
    // Albino matches whatever its case, while "Schwarz" with a capital gets no roll and the
    // fallback blau, like an unknown or empty hair.
    row("Albino", 19, "violett");
    row("ALBINO", 20, "weiß");
    row("Schwarz", 0, "blau");
    row("grün", 0, "blau");
    row("", 0, "blau");
}

void TstHeroRules::eyeColour()
{
    QFETCH(QString, hair);
    QFETCH(int, roll);
    QFETCH(QString, eyes);
    // A roll of 0 scripts a −1 that must stay unused, as the count check shows.
    ScriptedRandom rng({roll - 1});
    QCOMPARE(eyeColourFor(hair, rng), eyes);
    QCOMPARE(rng.drawsUsed(), roll > 0 ? 1 : 0);
}

void TstHeroRules::requirementCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("shown"); // operator and bound
    QTest::addColumn<QList<int>>("allowed");
    QTest::addColumn<QList<int>>("refused");

    // 0 means none. 1 to 1000 means at least the code, and above 1000 means more than code − 1000.
    // −1 to −1000 means at most the magnitude, and below −1000 means less than the magnitude −
    // 1000.
    QTest::newRow("none") << 0 << QString() << QList<int>{-5, 0, 30} << QList<int>{};
    QTest::newRow("at least 12") << 12 << u">=12"_qs << QList<int>{12, 13} << QList<int>{11};
    QTest::newRow("at least 1000") << 1000 << u">=1000"_qs << QList<int>{1000} << QList<int>{999};
    QTest::newRow("more than 1") << 1001 << u">1"_qs << QList<int>{2} << QList<int>{1};
    QTest::newRow("more than 13") << 1013 << u">13"_qs << QList<int>{14} << QList<int>{13};
    QTest::newRow("at most 5") << -5 << u"<=5"_qs << QList<int>{5, -3} << QList<int>{6};
    QTest::newRow("at most 1000") << -1000 << u"<=1000"_qs << QList<int>{1000} << QList<int>{1001};
    QTest::newRow("less than 4") << -1004 << u"<4"_qs << QList<int>{3} << QList<int>{4};
    // The largest int gives more than 2147483647 − 1000 = 2147482647.
    QTest::newRow("largest code") << std::numeric_limits<int>::max() << u">2147482647"_qs
                                  << QList<int>{std::numeric_limits<int>::max()}
                                  << QList<int>{2147482647};
    // The smallest int gives the bound 2147483648 − 1000 = 2147482648, which still fits in int, so
    // every int value is allowed.
    QTest::newRow("smallest code") << std::numeric_limits<int>::min() << u"<2147482648"_qs
                                   << QList<int>{2147482647} << QList<int>{};
}

void TstHeroRules::requirementCodes()
{
    QFETCH(int, code);
    QFETCH(QString, shown);
    QFETCH(QList<int>, allowed);
    QFETCH(QList<int>, refused);
    const Requirement r = Requirement::fromCode(code);
    QCOMPARE(r.kind == Requirement::None ? QString() : r.operatorText() + QString::number(r.bound),
             shown);
    for (int value : allowed)
        QVERIFY2(r.allows(value), qPrintable(QString::number(value)));
    for (int value : refused)
        QVERIFY2(!r.allows(value), qPrintable(QString::number(value)));
}

void TstHeroRules::dieTableRuns()
{
    TPrototyp type;
    resetToDefaultHeroType(type, HeroTestData::catalog());
    // Runs cover 1-based die faces from the first to the last of equal neighbouring texts in the
    // default hair table.
    const QList<DieRun> hair = {{1, 5, u"schwarz"_qs},       {6, 11, u"blond"_qs},
                                {12, 14, u"dunkelblond"_qs}, {15, 16, u"braun"_qs},
                                {17, 19, u"rot"_qs},         {20, 20, u"albino"_qs}};
    QCOMPARE(::dieTableRuns(type.hairColours), hair);

    // Equal texts apart are runs of their own; an empty entry is a run like any other.
    std::array<QString, kDieTableSize> table;
    // The table has kDieTableSize entries, with index 19 giving face 20.
    table.fill(u"arm"_qs);
    table[0] = u"reich"_qs;
    table[9] = QString();
    table[19] = u"reich"_qs;
    const QList<DieRun> runs = {{1, 1, u"reich"_qs},
                                {2, 9, u"arm"_qs},
                                {10, 10, QString()},
                                {11, 19, u"arm"_qs},
                                {20, 20, u"reich"_qs}};
    QCOMPARE(::dieTableRuns(table), runs);
}

void TstHeroRules::heroFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << u"Alrik"_qs << u"Alrik.h42"_qs;
    // Slashes and dots become "_", and double quotes become single quotes.
    QTest::newRow("slash and dot") << u"Alrik/Sohn d. Alrik"_qs << u"Alrik_Sohn d_ Alrik.h42"_qs;
    QTest::newRow("backslash") << u"A\\B"_qs << u"A_B.h42"_qs;
    QTest::newRow("double quotes") << u"Ilvana \"Dornrose\""_qs << u"Ilvana 'Dornrose'.h42"_qs;
    // Each of the six characters in "../../" becomes "_".
    QTest::newRow("climbing out") << u"../../etc/passwd"_qs << u"______etc_passwd.h42"_qs;
    QTest::newRow("only dots") << u".."_qs << u"__.h42"_qs;
    // An empty or blank name gets the fallback name.
    QTest::newRow("empty") << QString() << u"Unbenannt.h42"_qs;
    QTest::newRow("blanks") << u"  "_qs << u"Unbenannt.h42"_qs;
    QTest::newRow("drive colon") << u"C:Alrik"_qs << u"C_Alrik.h42"_qs;
    QTest::newRow("control character") << u"A\nB"_qs << u"A_B.h42"_qs;
    QTest::newRow("delete character") << u"A\u007fB"_qs << u"A_B.h42"_qs;
    QTest::newRow("umlauts stay") << u"Jörg Säbelhand"_qs << u"Jörg Säbelhand.h42"_qs;
    QTest::newRow("wildcards and pipes") << u"Wer?*<Ich>|"_qs << u"Wer___Ich__.h42"_qs;
    // Two bytes per umlaut on disk: 100 of them fill the 200 bytes.
    QTest::newRow("overlong") << QString(250, u'Ä') << QString(100, u'Ä') + u".h42"_qs;
}

void TstHeroRules::heroFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    QCOMPARE(::heroFileName(name), fileName);
    // Every name produced must also pass isPlainFileName.
    QVERIFY(isPlainFileName(fileName));
}

void TstHeroRules::newHeroFromDefaultType()
{
    const TTalente cat = HeroTestData::catalog();
    TPrototyp type;
    resetToDefaultHeroType(type, cat);
    SuiteSettings settings;
    auto h = std::make_unique<THeldentyp>();
    RandomSource rng(5);
    QSet<int> heights;
    // 400 seeded creations cover the height range. The same hero is reused, so each call must
    // overwrite the last.
    for (int i = 0; i < 400; ++i) {
        newHeroFromType(*h, type, settings, rng);
        QVERIFY(h->height >= 172 && h->height <= 196);
        QCOMPARE(h->weight, h->height - 110);
        QCOMPARE(h->birthYear, settings.date.year - 20);
        QVERIFY(h->birthDay >= 1 && h->birthDay <= 30);
        QVERIFY(h->birthMonth >= 1 && h->birthMonth <= 12);
        // The age is 19 or 20 depending on whether the birthday has already passed in the suite
        // year.
        QVERIFY(h->age == 19 || h->age == 20);
        heights << h->height;
    }
    // The low end of the height range must be reached at least nearly.
    QVERIFY(heights.contains(172) || heights.contains(173));
    QCOMPARE(h->typeName, u"Abenteurer"_qs);
    QVERIFY(h->talentGroups == type.talentGroups);
    QCOMPARE(h->le, 30);
    QCOMPARE(h->talentIncreasesPerLevel, 30);
    QCOMPARE(h->level, 1);
    QVERIFY(h->male);
    QCOMPARE(h->printTemplate, settings.print.templateName);
    QCOMPARE(h->shortListMinTalent, settings.print.shortListTalentValue);
}

void TstHeroRules::newHeroTakesScriptedRolls_data()
{
    QTest::addColumn<bool>("allAtOnce");
    QTest::newRow("abilities to learn") << false;
    QTest::newRow("all abilities at once") << true;
}

void TstHeroRules::newHeroTakesScriptedRolls()
{
    QFETCH(bool, allAtOnce);
    const TTalente cat = HeroTestData::catalog();
    TPrototyp type;
    resetToDefaultHeroType(type, cat);
    type.specialAbilities = {u"Nachtsicht"_qs, u"Zähigkeit"_qs};
    type.allSpecialAbilitiesAtOnce = allAtOnce;
    type.spells = {{u"Funke"_qs, u"Gildenmagie"_qs, u"Feuer"_qs, -5, 1, 0, 0}};
    type.ae = 20;
    type.hasRituals = true;
    type.weightOffset = 100;
    SuiteSettings settings;
    settings.date = {10, 3, 1012};
    settings.print.templateName = QStringLiteral("Eigen.rtf");

    auto h = std::make_unique<THeldentyp>(HeroTestData::fullHero(cat));
    // Hair W20 1, eyes W20 17, estate W20 20, height W20 20 and W6 6, day 30, month 12.
    ScriptedRandom rng({0, 16, 19, 19, 5, 29, 11});
    newHeroFromType(*h, type, settings, rng);
    QCOMPARE(rng.drawsUsed(), 7);
    QCOMPARE(h->hairColour, u"schwarz"_qs);
    QCOMPARE(h->eyeColour, u"dunkelbraun"_qs);
    QCOMPARE(h->estate, u"adelig"_qs);
    // A W20 of 20 and a W6 of 6 give the top height 196. The weight is 196 − weightOffset 100 =
    // 96.
    QCOMPARE(h->height, 196);
    QCOMPARE(h->weight, 96);
    QCOMPARE(h->birthDay, 30);
    QCOMPARE(h->birthMonth, 12);
    // 1012 − 20 = 992.
    QCOMPARE(h->birthYear, 992);
    // 20 years less 9 months and 20 days.
    QCOMPARE(h->age, 19);
    QVERIFY(h->title.isEmpty() && h->deity.isEmpty() && h->birthplace.isEmpty());
    QCOMPARE(h->ae, 20);
    QVERIFY(h->hasRituals);
    QCOMPARE(h->spells.size(), 1);
    QCOMPARE(h->spells[0].name, u"Funke"_qs);
    QCOMPARE(h->weapons.size(), 0);
    QCOMPARE(h->armours.size(), 0);
    QCOMPARE(h->languages.size(), 0);
    QCOMPARE(h->ap, 0);
    QCOMPARE(h->talentIncreasesLeft, 0);
    QVERIFY(std::none_of(h->printCombatTalent.begin(), h->printCombatTalent.end(),
                         [](bool b) { return b; }));
    QCOMPARE(h->printTemplate, u"Eigen.rtf"_qs);
    // allAtOnce puts the abilities among those acquired. Otherwise they are left to learn.
    QCOMPARE(h->acquiredAbilities, allAtOnce ? type.specialAbilities : QStringList{});
    QCOMPARE(h->specialAbilities, allAtOnce ? QStringList{} : type.specialAbilities);
    // Set by the later creation steps, not here.
    QCOMPARE(h->name, HeroTestData::fullHero(cat).name);
    QCOMPARE(h->items.size(), 3);
}

void TstHeroRules::recomputeAge_data()
{
    QTest::addColumn<QList<int>>("birth");
    QTest::addColumn<int>("age");
    // Suite date 1.1.30.
    QTest::newRow("twenty years") << QList<int>{1, 1, 10} << 20;
    QTest::newRow("a day short") << QList<int>{2, 1, 10} << 19;
    QTest::newRow("born later") << QList<int>{1, 1, 40} << -10;
    // A birth one day in the future truncates to 0. A year and a day later gives −1.
    QTest::newRow("a day later truncates to 0") << QList<int>{2, 1, 30} << 0;
    QTest::newRow("a year and a day later") << QList<int>{2, 1, 31} << -1;
}

void TstHeroRules::recomputeAge()
{
    QFETCH(QList<int>, birth);
    QFETCH(int, age);
    auto h = plainHero();
    h->birthDay = birth[0];
    h->birthMonth = birth[1];
    h->birthYear = birth[2];
    ::recomputeAge(*h, SuiteDate{1, 1, 30});
    QCOMPARE(h->age, age);
}

QTEST_GUILESS_MAIN(TstHeroRules)
#include "tst_herorules.moc"

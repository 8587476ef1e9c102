// Level changes and the advancement actions of the basic data page.
#include "herotestdata.h"

#include "hero/herorules.h"
#include "hero/levelchange.h"

#include <QTest>

#include <limits>
#include <memory>

namespace {

// The int limits feed the adventure-point rows: a stored level of kIntMin and per-level counts of
// kIntMax make any level gain multiply far past the int range, and the test still demands a
// non-negative talent pool afterwards.
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

// A level-1 hero with one talent (2 increases per level) and one spell (1 per level).
std::unique_ptr<THeldentyp> levelOneHero()
{
    // Per-level counts of 30 talent, 10 spell and 2 ritual increases and a shift limit of 5 per
    // level drive the expected numbers below, e.g. three levels give a pool of 90 and a shift
    // limit of 15.
    auto h = std::make_unique<THeldentyp>();
    h->level = 1;
    h->attributes = {12, 12, 12, 12, 12, 12, 13};
    h->talentIncreasesPerLevel = 30;
    h->spellIncreasesPerLevel = 10;
    h->ritualIncreasesPerLevel = 2;
    h->talentToSpellShiftPerLevel = 5;
    h->group(2).talents = {{u"Klettern"_qs, 5, 0, 2, 0}};
    h->spells = {{u"Blick"_qs, {}, {}, 3, 1, 0, 0}};
    return h;
}

} // namespace

class TstLevelChange : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void changeLevel_data();
    void changeLevel();
    void adventurePoints_data();
    void adventurePoints();
    void shiftWithinLimits();
    void lowerBadQuality_data();
    void lowerBadQuality();
    void energyGrowth();
    void energySplit();
    void raiseAttributeMovesCombatValues();
    void conversionAndForgetting();
};

// Gaining one level from an empty pool adds 30 to the pool and 2 to the talent, restarts its tries
// at 3 and owes one of each pending roll; gaining three gives 90 and 6 but still only 3 tries. A
// mage owes one astral conversion per level, a non-mage none.
void TstLevelChange::changeLevel_data()
{
    QTest::addColumn<int>("levels");
    QTest::addColumn<bool>("mage");
    QTest::addColumn<int>("pool");  // talent pool before
    QTest::addColumn<int>("left");  // the talent's increasesLeft before
    QTest::addColumn<int>("tries"); // its triesLeft before
    QTest::addColumn<int>("poolAfter");
    QTest::addColumn<int>("leftAfter");
    QTest::addColumn<int>("triesAfter");
    QTest::addColumn<int>("due");      // each of the three due counts after
    QTest::addColumn<int>("astral");   // due conversions after
    QTest::addColumn<int>("maxShift"); // -1: no shift offered
    QTest::newRow("gain 1, nothing open")
        << 1 << true << 0 << 0 << 0 << 30 << 2 << 3 << 1 << 1 << 5;
    QTest::newRow("gain 3") << 3 << true << 0 << 0 << 0 << 90 << 6 << 3 << 3 << 3 << 15;
    // With one increase still open the talent keeps its 2 tries and just adds 2, giving 3; the
    // pool goes 4 + 30 = 34.
    QTest::newRow("gain keeps the tries under way")
        << 1 << false << 4 << 1 << 2 << 34 << 3 << 2 << 1 << 0 << 5;
    // A loss subtracts the per-level counts and clamps at zero: 10 - 30 leaves a pool of 0, 1 - 2
    // leaves the talent no increases, so its tries drop to 0 too. A loss brings no offer.
    QTest::newRow("loss to nothing") << -1 << true << 10 << 1 << 2 << 0 << 0 << 0 << 0 << 0 << -1;
    // Here 45 - 30 = 15 and 5 - 2 = 3 increases remain, so the single try left survives.
    QTest::newRow("loss leaves some")
        << -1 << false << 45 << 5 << 1 << 15 << 3 << 1 << 0 << 0 << -1;
}

void TstLevelChange::changeLevel()
{
    QFETCH(int, levels);
    QFETCH(bool, mage);
    QFETCH(int, pool);
    QFETCH(int, left);
    QFETCH(int, tries);
    auto h = levelOneHero();
    h->level = 5;
    h->mageType = mage;
    h->talentIncreasesLeft = pool;
    h->spellIncreasesLeft = 1;
    TTalent& talent = h->group(2).talents[0];
    talent.increasesLeft = left;
    talent.triesLeft = tries;
    // Qualified with :: because inside this member the bare name would find the test slot itself;
    // the free function applies the change and returns an offer that tests false when none is
    // made.
    const auto offer = ::changeLevel(*h, levels);
    QCOMPARE(h->level, 5 + levels);
    QTEST(h->talentIncreasesLeft, "poolAfter");
    QTEST(talent.increasesLeft, "leftAfter");
    QTEST(talent.triesLeft, "triesAfter");
    QTEST(h->pendingAttributeIncreases, "due");
    QTEST(h->pendingBadQualityReductions, "due");
    QTEST(h->pendingEnergyRolls, "due");
    QTEST(h->pendingAstralConversions, "astral");
    // Rituals gain 2 per level and never fall below zero on a loss.
    QCOMPARE(h->ritualIncreasesLeft, std::max(0, 2 * levels));
    // The spell follows the same rule; no counter keeps tries without increases.
    QCOMPARE(h->spells[0].triesLeft, h->spells[0].increasesLeft < 1 ? 0 : 3);
    QFETCH(int, maxShift);
    // Rows with a loss expect no offer at all; the others a shift limit of 5 per level gained.
    QCOMPARE(offer ? offer->maxShift : -1, maxShift);
    if (offer) {
        QCOMPARE(offer->levels, levels);
        // The offer carries the full gains, 30 and 10 per level, not the pools' new totals, as the
        // row starting from a pool of 4 shows.
        QCOMPARE(offer->talentIncreases, 30 * levels);
        QCOMPARE(offer->spellIncreases, 10 * levels);
    }
}

// The entry is clamped to 0..1000000 before the level is derived from it; 600 points put a level-1
// hero at level 4, 100 at level 2, 43500 at level 30, and lowering the points lowers the level as
// well.
void TstLevelChange::adventurePoints_data()
{
    QTest::addColumn<int>("level"); // before
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("ap");
    QTest::addColumn<int>("levelAfter");
    QTest::newRow("600 for level 1") << 1 << 600 << 600 << 4;
    QTest::newRow("back to 100") << 4 << 100 << 100 << 2;
    QTest::newRow("below the field") << 1 << -5 << 0 << 1;
    QTest::newRow("a level-30 hero's points") << 1 << 43500 << 43500 << 30;
    QTest::newRow("above the field") << 1 << 1000001 << 1000000 << 141;
    QTest::newRow("level from a hostile file") << kIntMin << 0 << 0 << 1;
}

void TstLevelChange::adventurePoints()
{
    QFETCH(int, level);
    QFETCH(int, entry);
    auto h = levelOneHero();
    h->level = level;
    // With per-level counts at the int maximum, any gained level pushes the pools toward overflow;
    // the last check requires the talent pool to stay non-negative in every row.
    h->talentToSpellShiftPerLevel = kIntMax;
    h->group(2).talents[0].increasesPerLevel = kIntMax;
    setAdventurePoints(*h, entry);
    QTEST(h->ap, "ap");
    QTEST(h->level, "levelAfter");
    QVERIFY(h->talentIncreasesLeft >= 0);
}

// 600 points raise the level-1 hero by three levels: 90 talent increases, 30 spell increases and a
// shift of at most 15 either way. A shift of 16 in either direction is refused and changes
// nothing; -15 moves 15 from spells to talents, giving 105 and 15.
void TstLevelChange::shiftWithinLimits()
{
    auto h = levelOneHero();
    const auto offer = setAdventurePoints(*h, 600);
    QVERIFY(offer);
    QCOMPARE(offer->levels, 3);
    QCOMPARE(offer->maxShift, 15);
    QCOMPARE(h->talentIncreasesLeft, 90);
    QCOMPARE(h->pendingAttributeIncreases, 3);
    QVERIFY(!applyShift(*h, *offer, 16));
    QVERIFY(!applyShift(*h, *offer, -16));
    QCOMPARE(h->talentIncreasesLeft, 90);
    QVERIFY(applyShift(*h, *offer, -15));
    QCOMPARE(h->talentIncreasesLeft, 105);
    QCOMPARE(h->spellIncreasesLeft, 15);
    QCOMPARE(levelsText(offer->levels), u"3 Stufen"_qs);
    QCOMPARE(levelsText(1), u"1 Stufe"_qs);
    // No shift without a spell pool.
    auto plain = levelOneHero();
    // With no spell increases per level there is nothing to shift, so gaining a level by 100
    // points yields no offer.
    plain->spellIncreasesPerLevel = 0;
    QVERIFY(!setAdventurePoints(*plain, 100));
}

// Each attempt rolls three W20, scripted as draw + 1: a roll equal to the value lowers it by one,
// rolls above it do not. An attempt uses up one of the two pending reductions whether it succeeds
// or not; a value of 0 is not tried, draws nothing and keeps both.
void TstLevelChange::lowerBadQuality_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("draws"); // the three W20, minus one
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("dueAfter");
    QTest::newRow("1 falls on a 1") << 1 << QList<int>{19, 0, 19} << 0 << 1;
    QTest::newRow("1 stays on 2s") << 1 << QList<int>{1, 1, 1} << 1 << 1;
    QTest::newRow("5 falls on a 5") << 5 << QList<int>{19, 19, 4} << 4 << 1;
    QTest::newRow("0: no attempt") << 0 << QList<int>{} << 0 << 2;
}

void TstLevelChange::lowerBadQuality()
{
    QFETCH(int, value);
    QFETCH(QList<int>, draws);
    QFETCH(int, after);
    QFETCH(int, dueAfter);
    auto h = levelOneHero();
    h->badQualities[TA] = value;
    h->pendingBadQualityReductions = 2;
    // The control is offered only for a quality above zero.
    QCOMPARE(advancementControls(*h).lowerBadQuality[TA], value > 0);
    ScriptedRandom rng(draws);
    QCOMPARE(::lowerBadQuality(*h, TA, rng), after < value);
    QCOMPARE(h->badQualities[TA], after);
    QCOMPARE(h->pendingBadQualityReductions, dueAfter);
    // All three dice are rolled even after an early hit, as the first row's hit on its second draw
    // shows.
    QCOMPARE(rng.drawsUsed(), draws.size());
}

void TstLevelChange::energyGrowth()
{
    auto h = levelOneHero();
    h->le = 30;
    h->ae = 10;
    h->leAeSeparate = true;
    h->leGrowthDice = u"W6"_qs;
    h->aeGrowthDice = u"W3"_qs;
    h->pendingEnergyRolls = 2;
    // LE and AE are rolled alternately, level by level: 30 + 4 + 5 = 39 and 10 + 1 + 2 = 13. With
    // separate pools no split is proposed, so growEnergy returns none.
    ScriptedRandom rng({3, 0, 4, 1}); // LE 4, AE 1, LE 5, AE 2
    QVERIFY(!growEnergy(*h, rng));
    QCOMPARE(h->le, 39);
    QCOMPARE(h->ae, 13);
    QCOMPARE(h->pendingEnergyRolls, 0);
    QVERIFY(!advancementControls(*h).growLe);

    // Without astral energy everything goes to LE, without a question.
    h->ae = 0;
    h->leAeSeparate = false;
    h->pendingEnergyRolls = 2;
    ScriptedRandom combined({3, 4});
    QVERIFY(!growEnergy(*h, combined));
    // Both rolls, 4 and 5, go to LE: 39 + 9 = 48.
    QCOMPARE(h->le, 48);
    QCOMPARE(h->pendingEnergyRolls, 0);
}

void TstLevelChange::energySplit()
{
    auto h = levelOneHero();
    h->le = 30;
    h->ae = 10;
    h->leGrowthDice = u"W6"_qs;
    h->pendingEnergyRolls = 2;
    QVERIFY(advancementControls(*h).growAe);
    // Without separate pools but with AE present, the rolls are summed and a split is proposed
    // instead of applied.
    ScriptedRandom rng({3, 6}); // 4 + 1
    const auto split = growEnergy(*h, rng);
    QVERIFY(split);
    QCOMPARE(split->total, 5);
    QCOMPARE(split->proposal, 2);
    QCOMPARE(energySplitHeading(split->rolls), u"Ergebnis von 2 Stufenanstiegen"_qs);
    QCOMPARE(energySplitHeading(1), u"Ergebnis eines Stufenanstieges"_qs);
    QCOMPARE(h->pendingEnergyRolls, 2); // until the split is confirmed
    // Asking for 6 of a total of 5 is refused and leaves LE untouched; the accepted value goes to
    // LE and the rest to AE, so 1 gives 31 and 10 + 4 = 14.
    QVERIFY(!applyEnergySplit(*h, *split, 6));
    QCOMPARE(h->le, 30);
    QVERIFY(applyEnergySplit(*h, *split, 1));
    QCOMPARE(h->le, 31);
    QCOMPARE(h->ae, 14);
    QCOMPARE(h->pendingEnergyRolls, 0);
}

// Every combat position starts at 10/9 so changes show: raising GE consumes the pending increase,
// adds one at the listed positions, leaves wrestling alone and recomputes lance and ranged attack
// from their attribute formulas, which is why those no longer read 10.
void TstLevelChange::raiseAttributeMovesCombatValues()
{
    auto h = levelOneHero();
    h->group(1) = HeroTestData::catalog()[0];
    for (int k = 0; k < kCombatPositions; ++k) {
        h->attackValues[std::size_t(k)] = 10;
        h->parryValues[std::size_t(k)] = 9;
    }
    // Without a pending increase the raise is refused.
    QVERIFY(!raiseAttribute(*h, GE)); // nothing due
    h->pendingAttributeIncreases = 1;
    QVERIFY(raiseAttribute(*h, GE)); // bases 37/5 and 37/5 rise to 38/5
    QCOMPARE(h->attributes[GE], 13);
    QCOMPARE(h->pendingAttributeIncreases, 0);
    for (int position : {1, 5, 7, 9, 16}) {
        QCOMPARE(h->attackValues[std::size_t(position - 1)], 11);
        QCOMPARE(h->parryValues[std::size_t(position - 1)], 10);
    }
    QCOMPARE(h->attackValues[7], 10); // wrestling stays
    QCOMPARE(h->parryValues[7], 9);
    QCOMPARE(h->attackValues[16], 7); // lance: (KL + GE + KK) div 5
    QCOMPARE(h->parryValues[16], 9);
    QCOMPARE(h->attackValues[17], 9); // ranged: (IN + FF + KK) div 4
}

// Converting needs a pending conversion: it adds 8 AE here and takes 10 from the spell pool, which
// may then go negative.
void TstLevelChange::conversionAndForgetting()
{
    auto h = levelOneHero();
    h->ae = 10;
    h->spellIncreasesLeft = 5;
    ScriptedRandom rng({5});
    QVERIFY(!convertToAstralEnergy(*h, rng));
    h->pendingAstralConversions = 1;
    QVERIFY(advancementControls(*h).convert);
    QVERIFY(convertToAstralEnergy(*h, rng));
    QCOMPARE(h->ae, 18);
    QCOMPARE(h->spellIncreasesLeft, -5); // may fall below zero
    QCOMPARE(h->pendingAstralConversions, 0);

    ::changeLevel(*h, 1);
    QVERIFY(advancementControls(*h).forget);
    forgetIncreases(*h);
    const AdvancementControls c = advancementControls(*h);
    QVERIFY(!c.forget && !c.raiseAttribute && !c.growLe && !c.convert);
    QCOMPARE(h->group(2).talents[0].increasesLeft, 0);
    QCOMPARE(h->group(2).talents[0].triesLeft, 0);
}

// QTEST_GUILESS_MAIN builds main on a non-GUI application; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TstLevelChange)
#include "tst_levelchange.moc"

// The rules of the talents and rituals page: values typed in with attack and parry following,
// the "+" with its pools, the attack/parry shift, the open groups and the group stepping.
#include "hero/talentpage.h"

#include "hero/derivedvalues.h"

#include "herotestdata.h"

#include <QTest>

namespace {

// Every attribute 10 (attack and parry base 6, ranged base 7); group 1 holds the 20 combat
// talents at value 0 with attack and parry 6, every talent two increases with three tries,
// two rituals, pools of 5.
THeldentyp fixture()
{
    THeldentyp h;
    // The catalog supplies every group's talents; the loop below then gives each of them two
    // increases, three tries and one increase per level, before group 9 is replaced.
    h.talentGroups = HeroTestData::catalog();
    h.attributes.fill(10);
    for (TTalentgruppe& g : h.talentGroups) {
        for (TTalent& t : g.talents) {
            t.increasesLeft = 2;
            t.triesLeft = 3;
            t.increasesPerLevel = 1;
        }
    }
    // Set after the loop, so the rituals keep their own counts: fields run name, value, increases
    // left, increases per level, tries left, making Geisterruf value 4 with a single increase and
    // three tries.
    h.group(kRitualGroup).talents = {{u"Geisterruf"_qs, 4, 1, 1, 3}, {u"Regentanz"_qs, 2, 1, 1, 3}};
    h.hasRituals = true;
    // Attack and parry start equal, so the first point added to a combat row goes to attack in the
    // increase rows below.
    h.attackValues.fill(6);
    h.parryValues.fill(6);
    // Both pools start at 5, well above one spend, so no increase row empties a pool.
    h.talentIncreasesLeft = 5;
    h.ritualIncreasesLeft = 5;
    return h;
}

// Checks groups firstGroup..lastGroup inclusive and 1-based positions up to each group's count,
// returning at the first increasable row; an empty range yields false.
bool anyIncreasable(const THeldentyp& h, int firstGroup, int lastGroup)
{
    for (int g = firstGroup; g <= lastGroup; ++g) {
        for (int p = 1; p <= h.group(g).count(); ++p) {
            if (rowIncreasable(h, g, p))
                return true;
        }
    }
    return false;
}

} // namespace

// Each test slot takes its rows from the matching _data slot and runs once per row.
class TstTalentPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void valueEntry_data();
    void valueEntry();
    void increase_data();
    void increase();
    void lastTryClosesItsPool_data();
    void lastTryClosesItsPool();
    void combatShift_data();
    void combatShift();
    void openGroups();
    void properties_data();
    void properties();
    void stepping_data();
    void stepping();
    void rowsThePageDoesNotShow();
};

void TstTalentPage::valueEntry_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("oldValue");
    QTest::addColumn<int>("attack");
    QTest::addColumn<int>("parry");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("attackAfter");
    QTest::addColumn<int>("parryAfter");
    // Two points on an even pair split one each: 10/10 becomes 11/11, and lowering back undoes it.
    QTest::newRow("12 raised 5 to 7") << 1 << 12 << 5 << 10 << 10 << 7 << 7 << 11 << 11;
    QTest::newRow("12 lowered 7 to 5") << 1 << 12 << 7 << 11 << 11 << 5 << 5 << 10 << 10;
    // Five points from 8/10: two lift attack to 10, then the remaining three alternate starting
    // with attack, giving 12/11.
    QTest::newRow("raise: attack catches up, then turns")
        << 1 << 3 << 0 << 8 << 10 << 5 << 5 << 12 << 11;
    // Five points off 12/9: three bring attack down to 9, then the last two take one from each
    // side, giving 8/8.
    QTest::newRow("lower: attack comes down, then turns")
        << 1 << 3 << 5 << 12 << 9 << 0 << 0 << 8 << 8;
    // 25 is corrected to 18, so only one point moves from 17, and it goes to attack.
    QTest::newRow("entry above 18 corrected") << 1 << 12 << 17 << 10 << 10 << 25 << 18 << 11 << 10;
    // -30 is corrected to -20: twenty points off 10/10 split evenly to 0/0.
    QTest::newRow("entry below -20 corrected") << 1 << 2 << 0 << 10 << 10 << -30 << -20 << 0 << 0;
    QTest::newRow("unchanged value moves nothing") << 1 << 3 << 4 << 7 << 3 << 4 << 4 << 7 << 3;
    // The result -4/-5 does not follow from the old 3/3, so wrestling's pair is not walked point
    // by point.
    QTest::newRow("wrestling by its split") << 1 << 8 << 0 << 3 << 3 << 5 << 5 << -4 << -5;
    QTest::newRow("lance riding: attack from KL GE KK, parry stays")
        << 1 << 17 << 0 << 3 << 3 << 4 << 4 << 10 << 3;
    // With value 3 and the ranged base 7 from the fixture, attack comes out 7 + 3 = 10.
    QTest::newRow("throwing: ranged base, parry stays")
        << 1 << 19 << 0 << 3 << 3 << 3 << 3 << 10 << 3;
    // A value from a hostile file lies two billion points away: no point-by-point walk.
    QTest::newRow("far value from a file")
        << 1 << 3 << 2000000000 << 0 << 0 << 0 << 0 << -1000000000 << -1000000000;
    // Index 0 holds 6 as in the fixture, so a group 2 entry must leave combat talent 1's pair
    // alone.
    QTest::newRow("other groups have no combat values")
        << 2 << 1 << 0 << 6 << 6 << 7 << 7 << 6 << 6;
}

void TstTalentPage::valueEntry()
{
    QFETCH(int, group);
    QFETCH(int, position);
    QFETCH(int, oldValue);
    QFETCH(int, attack);
    QFETCH(int, parry);
    QFETCH(int, entry);
    THeldentyp h = fixture();
    // Positions are 1-based while the attack and parry arrays are 0-based, hence position - 1.
    h.talentAt({group, position})->value = oldValue;
    h.attackValues[std::size_t(position - 1)] = attack;
    h.parryValues[std::size_t(position - 1)] = parry;
    const THeldentyp before = h;
    QVERIFY(enterTalentValue(h, group, position, entry));
    QTEST(h.talentValue({group, position}), "value");
    QTEST(h.attackValues[std::size_t(position - 1)], "attackAfter");
    QTEST(h.parryValues[std::size_t(position - 1)], "parryAfter");
    // Nothing else moves, the counters neither.
    h.talentAt({group, position})->value = oldValue;
    h.attackValues = before.attackValues;
    h.parryValues = before.parryValues;
    QVERIFY(h == before);
}

void TstTalentPage::increase_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("draws"); // die faces - 1
    QTest::addColumn<bool>("rose");
    QTest::addColumn<int>("valueAfter");
    QTest::addColumn<int>("triesAfter");
    QTest::addColumn<int>("talentPool");
    QTest::addColumn<int>("ritualPool");
    QTest::addColumn<QString>("combat"); // attack/parry of the row after
    // Draws 5 and 5 are two sixes: the talent rises 5 to 6, keeps its three tries, the talent pool
    // drops to 4, and the tied 6/6 pair becomes 7/6.
    QTest::newRow("success raises the lower of attack and parry")
        << 1 << 3 << 5 << QList<int>{5, 5} << true << 6 << 3 << 4 << 5 << u"7/6"_qs;
    // Two ones fail at value 9, yet the attempt still costs a try and a pool point.
    QTest::newRow("failure costs an attempt too")
        << 1 << 3 << 9 << QList<int>{0, 0} << false << 9 << 2 << 4 << 5 << u"6/6"_qs;
    // At value 10 three dice are thrown; three fours sum to 12 and raise it to 11. Group 2 has no
    // combat pair, so combat is left empty.
    QTest::newRow("three dice from 10")
        << 2 << 1 << 10 << QList<int>{3, 3, 3} << true << 11 << 3 << 4 << 5 << QString();
    QTest::newRow("lance riding recomputed")
        << 1 << 17 << 2 << QList<int>{5, 5} << true << 3 << 3 << 4 << 5 << u"9/6"_qs;
    // The ritual takes its point from the ritual pool and, with its single increase spent, ends
    // with no tries left.
    QTest::newRow("a ritual pays from its own pool")
        << 9 << 1 << 4 << QList<int>{5, 5} << true << 5 << 0 << 5 << 4 << QString();
}

void TstTalentPage::increase()
{
    QFETCH(int, group);
    QFETCH(int, position);
    QFETCH(int, value);
    QFETCH(QList<int>, draws);
    QFETCH(QString, combat);
    THeldentyp h = fixture();
    h.talentAt({group, position})->value = value;
    ScriptedRandom rng(draws);
    const auto result = increaseTalent(h, group, position, rng);
    QVERIFY(result);
    // Requiring every scripted draw to be used checks how many dice the increase threw.
    QCOMPARE(rng.drawsUsed(), draws.size());
    QTEST(result->rose, "rose");
    QVERIFY(!result->poolEmptied);
    QTEST(h.talentValue({group, position}), "valueAfter");
    QTEST(h.talentAt({group, position})->triesLeft, "triesAfter");
    QTEST(h.talentIncreasesLeft, "talentPool");
    QTEST(h.ritualIncreasesLeft, "ritualPool");
    const auto i = std::size_t(position - 1);
    // An empty combat string marks groups without an attack/parry pair, skipping the check.
    if (!combat.isEmpty())
        QCOMPARE(u"%1/%2"_qs.arg(h.attackValues[i]).arg(h.parryValues[i]), combat);
}

void TstTalentPage::lastTryClosesItsPool_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QList<int>>("draws");
    QTest::newRow("talents, success") << 4 << QList<int>{5, 5};
    QTest::newRow("talents, failure") << 4 << QList<int>{0, 0};
    QTest::newRow("rituals, failure") << 9 << QList<int>{0, 0};
}

void TstTalentPage::lastTryClosesItsPool()
{
    QFETCH(int, group);
    QFETCH(QList<int>, draws);
    THeldentyp h = fixture();
    const bool ritual = group == kRitualGroup;
    (ritual ? h.ritualIncreasesLeft : h.talentIncreasesLeft) = 1;
    ScriptedRandom rng(draws);
    const auto result = increaseTalent(h, group, 1, rng);
    QVERIFY(result && result->poolEmptied);
    QCOMPARE(ritual ? h.ritualIncreasesLeft : h.talentIncreasesLeft, 0);
    // Every talent the pool pays for is closed; the other pool's talents stay open.
    const int first = ritual ? kRitualGroup : 1;
    const int last = ritual ? kRitualGroup : kExtraGroup;
    for (int g = first; g <= last; ++g) {
        for (const TTalent& t : h.group(g).talents)
            QVERIFY(t.increasesLeft == 0 && t.triesLeft == 0);
    }
    QVERIFY(!anyIncreasable(h, first, last));
    // The other pool is untouched, so its groups must still hold an increasable row.
    QVERIFY(ritual ? anyIncreasable(h, 1, kExtraGroup) : anyIncreasable(h, 9, 9));
    // Row 2 of the closed group must now be refused without a result.
    QVERIFY(!increaseTalent(h, group, 2, rng));
}

void TstTalentPage::combatShift_data()
{
    // Attributes 15: attack and parry base 9.
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("attack");
    QTest::addColumn<int>("parry");
    QTest::addColumn<bool>("toAttack");
    QTest::addColumn<int>("attackAfter");
    QTest::addColumn<int>("parryAfter");
    // Attack 12 equals base 9 plus value 3, so attack cannot take more; shifting to parry moves
    // one point across, giving 11/10.
    QTest::newRow("attack at its limit") << 5 << 3 << 12 << 9 << true << 12 << 9;
    QTest::newRow("parry from attack") << 5 << 3 << 12 << 9 << false << 11 << 10;
    // Here parry 11 is base 9 plus value 2, its ceiling; shifting to attack gives 10/10.
    QTest::newRow("attack from parry") << 16 << 2 << 9 << 11 << true << 10 << 10;
    QTest::newRow("parry at its limit") << 16 << 2 << 9 << 11 << false << 9 << 11;
    QTest::newRow("value 0 moves nothing") << 1 << 0 << 9 << 9 << true << 9 << 9;
    QTest::newRow("wrestling does not react") << 8 << 6 << -4 << -4 << true << -4 << -4;
    QTest::newRow("lance riding does not react") << 17 << 5 << 11 << 9 << false << 11 << 9;
    QTest::newRow("shooting does not react") << 18 << 5 << 11 << 9 << true << 11 << 9;
}

void TstTalentPage::combatShift()
{
    QFETCH(int, position);
    QFETCH(int, value);
    QFETCH(int, attack);
    QFETCH(int, parry);
    QFETCH(bool, toAttack);
    QFETCH(int, attackAfter);
    QFETCH(int, parryAfter);
    THeldentyp h = fixture();
    h.attributes.fill(15);
    QCOMPARE(attackBase(h), 9);
    const auto i = std::size_t(position - 1);
    h.talentAt({1, position})->value = value;
    h.attackValues[i] = attack;
    h.parryValues[i] = parry;
    const CombatSide side = toAttack ? CombatSide::Attack : CombatSide::Parry;
    // A row moves exactly when attack changes, so the predicate and the shift are both checked
    // against that.
    const bool moves = attackAfter != attack;
    QCOMPARE(combatShiftPossible(h, position, side), moves);
    QCOMPARE(shiftCombatPoint(h, position, side), moves);
    QCOMPARE(h.attackValues[i], attackAfter);
    QCOMPARE(h.parryValues[i], parryAfter);
}

void TstTalentPage::openGroups()
{
    THeldentyp h = fixture();
    // Group 8 up to its 20th talent, then no more; the count is corrected into 0..5.
    for (int k = 1; k <= kTalentRows; ++k) {
        QVERIFY(canAddTalent(h, kExtraGroup));
        // Odd k asks for 9 increases per level and even k for -2, exercising both ends of the
        // correction.
        QVERIFY(addTalent(h, kExtraGroup, {u"Beruf %1"_qs.arg(k), k % 2 ? 9 : -2}));
    }
    QVERIFY(!canAddTalent(h, kExtraGroup));
    QVERIFY(!addTalent(h, kExtraGroup, {u"Zuviel"_qs, 1}));
    QCOMPARE(h.group(kExtraGroup).count(), kTalentRows);
    // A new talent starts at value 0 with no increases and no tries, even with 5 per level.
    QCOMPARE(h.group(kExtraGroup).talents[0], (TTalent{u"Beruf 1"_qs, 0, 0, 5, 0}));
    QCOMPARE(h.group(kExtraGroup).talents[1].increasesPerLevel, 0);

    // Closed groups, empty names and group 9 without rituals are refused.
    QVERIFY(!canAddTalent(h, 4) && !canDeleteTalent(h, 4));
    QVERIFY(!addTalent(h, kRitualGroup, {QString(), 1}));
    h.hasRituals = false;
    QVERIFY(!addTalent(h, kRitualGroup, {u"Sturmruf"_qs, 1}));
    QVERIFY(!renameRitualGroup(h, u"Hexenrituale"_qs));
    QVERIFY(!deleteTalent(h, kRitualGroup, 1));
    h.hasRituals = true;
    QVERIFY(renameRitualGroup(h, u"Hexenrituale"_qs));
    QCOMPARE(h.group(kRitualGroup).groupName, u"Hexenrituale"_qs);

    // Deleting: the later talents move up, the last one leaves the button hidden.
    QVERIFY(deleteTalent(h, kRitualGroup, 1));
    QCOMPARE(h.group(kRitualGroup).talents[0].name, u"Regentanz"_qs);
    QVERIFY(!deleteTalent(h, kRitualGroup, 2));
    QVERIFY(deleteTalent(h, kRitualGroup, 1));
    // With group 9 empty there is nothing to delete, but adding stays possible.
    QVERIFY(!canDeleteTalent(h, kRitualGroup));
    QVERIFY(canAddTalent(h, kRitualGroup));
    QCOMPARE(deleteTalentQuestion(u"Seilerei"_qs),
             u"Soll \"Seilerei\" wirklich gelöscht werden?"_qs);
}

void TstTalentPage::properties_data()
{
    QTest::addColumn<int>("increasesLeft");
    QTest::addColumn<int>("triesLeft");
    QTest::addColumn<int>("perLevel");
    QTest::addColumn<int>("increasesAfter");
    QTest::addColumn<int>("triesAfter");
    // From 0/0 the new per-level number 3 opens three increases and three tries.
    QTest::newRow("opened from 0: three tries") << 0 << 0 << 3 << 3 << 3;
    // Increases left rise to the new per-level 4; tries already at 2 stay.
    QTest::newRow("raised to the new number") << 1 << 2 << 4 << 4 << 2;
    // Four left exceeds the new 2 per level, so nothing is lowered.
    QTest::newRow("more left than per level") << 4 << 1 << 2 << 4 << 1;
    // 9 is corrected to 5, which opens five increases and three tries.
    QTest::newRow("per level corrected to 5") << 0 << 0 << 9 << 5 << 3;
    QTest::newRow("per level 0 opens nothing") << 0 << 0 << -2 << 0 << 0;
}

void TstTalentPage::properties()
{
    QFETCH(int, increasesLeft);
    QFETCH(int, triesLeft);
    QFETCH(int, perLevel);
    THeldentyp h = fixture();
    h.group(kExtraGroup).talents = {{u"Seilerei"_qs, 4, increasesLeft, 1, triesLeft}};
    QVERIFY(applyTalentProperties(h, kExtraGroup, 1, {u"Gerberei"_qs, perLevel}));
    const TTalent& t = h.group(kExtraGroup).talents[0];
    QCOMPARE(t.name, u"Gerberei"_qs);
    QCOMPARE(t.increasesPerLevel, withinRange(perLevel, kIncreasesPerLevelRange));
    QTEST(t.increasesLeft, "increasesAfter");
    QTEST(t.triesLeft, "triesAfter");
    // Editing properties never touches the talent's value.
    QCOMPARE(t.value, 4);

    // The hero type editor stores name and number only.
    TBasis type;
    type.group(kExtraGroup).talents = {{u"Seilerei"_qs, 4, increasesLeft, 1, triesLeft}};
    // On the type, increases left and tries stay as given; only name and per-level number change.
    QVERIFY(setTalentProperties(type, kExtraGroup, 1, {u"Gerberei"_qs, perLevel}));
    QCOMPARE(type.group(kExtraGroup).talents[0],
             (TTalent{u"Gerberei"_qs, 4, increasesLeft,
                      withinRange(perLevel, kIncreasesPerLevelRange), triesLeft}));
    // Refused: an empty name, position 2 beyond the single row, and group 1.
    QVERIFY(!setTalentProperties(type, kExtraGroup, 1, {QString(), 1}));
    QVERIFY(!setTalentProperties(type, kExtraGroup, 2, {u"Gerberei"_qs, 1}));
    QVERIFY(!setTalentProperties(type, 1, 1, {u"Gerberei"_qs, 1}));
}

void TstTalentPage::stepping_data()
{
    QTest::addColumn<bool>("rituals");
    QTest::addColumn<QList<int>>("empty"); // groups emptied
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("step");
    // steppedGroup returns an empty optional when no group qualifies, read here as 0.
    QTest::addColumn<int>("to"); // 0: none
    QTest::newRow("next") << true << QList<int>{} << 2 << 1 << 3;
    QTest::newRow("empty extra group skipped") << true << QList<int>{8} << 7 << 1 << 9;
    // Stepping is circular: past 9 it returns to 1, and back from 1 it reaches 9.
    QTest::newRow("9 wraps to 1") << true << QList<int>{} << 9 << 1 << 1;
    QTest::newRow("rituals hidden: 7 to 1") << false << QList<int>{8} << 7 << 1 << 1;
    QTest::newRow("back from 1 to the rituals") << true << QList<int>{} << 1 << -1 << 9;
    QTest::newRow("back over empty groups") << false << QList<int>{8, 7, 6} << 1 << -1 << 5;
    QTest::newRow("the only group with talents")
        << false << QList<int>{2, 3, 4, 5, 6, 7, 8} << 1 << 1 << 1;
    QTest::newRow("no group with talents")
        << true << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << 4 << 1 << 0;
}

void TstTalentPage::stepping()
{
    QFETCH(bool, rituals);
    QFETCH(QList<int>, empty);
    QFETCH(int, from);
    QFETCH(int, step);
    QFETCH(int, to);
    THeldentyp h = fixture();
    // The extra group gets one talent so it counts as filled unless a row empties it again.
    h.group(kExtraGroup).talents = {{u"Seilerei"_qs, 4, 0, 1, 0}};
    h.hasRituals = rituals;
    for (int g : empty)
        h.group(g).talents.clear();
    QCOMPARE(steppedGroup(h, from, step).value_or(0), to);
}

void TstTalentPage::rowsThePageDoesNotShow()
{
    // A 21st catalog talent, group 9 without rituals and a row beyond the group stay untouched.
    THeldentyp h = fixture();
    h.group(2).talents.resize(kTalentsPerGroup);
    h.talentIncreasesLeft = 5;
    h.hasRituals = false;
    const THeldentyp before = h;
    ScriptedRandom rng({5, 5});
    // Group 2 now holds a 21st row, yet only rows up to 20 are shown.
    QVERIFY(!rowShown(h, 2, 21) && rowShown(h, 2, 20));
    QVERIFY(!enterTalentValue(h, 2, 21, 5));
    QVERIFY(!enterTalentValue(h, 9, 1, 5));
    QVERIFY(!enterTalentValue(h, 3, 4, 5));
    QVERIFY(!increaseTalent(h, 9, 1, rng));
    QVERIFY(!rowIncreasable(h, 2, 21));
    // Position 21 lies past the combat arrays' shown rows, so no shift happens.
    QVERIFY(!shiftCombatPoint(h, 21, CombatSide::Attack));
    // At 18, the top of the entry range, the row is no longer increasable; the value is put back
    // so the hero equals its snapshot.
    h.talentAt({2, 1})->value = 18;
    QVERIFY(!rowIncreasable(h, 2, 1));
    h.talentAt({2, 1})->value = 0;
    QVERIFY(h == before);
    // Refused calls must not draw any dice.
    QCOMPARE(rng.drawsUsed(), 0);
}

// Runs the tests without creating a QApplication.
QTEST_APPLESS_MAIN(TstTalentPage)
#include "tst_talentpage.moc"

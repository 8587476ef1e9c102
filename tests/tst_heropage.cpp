// The basic data page's controls as the page and velk use them: every control's visibility and
// effect in one table, with a scripted random source; and the page's pick lists.
#include "herotestdata.h"

#include "common/constants.h"
#include "hero/heropage.h"
#include "hero/herorules.h"

#include <QTest>

#include <memory>

namespace {

// The fields a row sets or checks, by short name.
int* field(THeldentyp& h, const QString& key)
{
    // Pointers to int members let one table serve both reading and writing. le and ae are members
    // of TBasis, and a pointer to a base member converts to one of THeldentyp, so both kinds sit
    // in the same hash.
    static const QHash<QString, int THeldentyp::*> members = {
        {u"ap"_qs, &THeldentyp::ap},
        {u"level"_qs, &THeldentyp::level},
        {u"le"_qs, &TBasis::le},
        {u"ae"_qs, &TBasis::ae},
        {u"talentPool"_qs, &THeldentyp::talentIncreasesLeft},
        {u"spellPool"_qs, &THeldentyp::spellIncreasesLeft},
        {u"ritualPool"_qs, &THeldentyp::ritualIncreasesLeft},
        {u"dueRaises"_qs, &THeldentyp::pendingAttributeIncreases},
        {u"dueLowerings"_qs, &THeldentyp::pendingBadQualityReductions},
        {u"dueRolls"_qs, &THeldentyp::pendingEnergyRolls},
        {u"dueConversions"_qs, &THeldentyp::pendingAstralConversions},
    };
    // Named fields are looked up before the abbreviation loop, so a key in this table is never
    // taken for an attribute or bad quality.
    if (const auto m = members.constFind(key); m != members.cend())
        return &(h.**m);
    // Attributes and bad qualities share one index here, so both abbreviation tables are searched
    // at the same position. A key matching neither falls through to the talent keys.
    for (int i = 0; i < kAttributeCount; ++i) {
        if (key == Names::attributeAbbreviations[std::size_t(i)])
            return &h.attributes[std::size_t(i)];
        if (key == Names::badQualityAbbreviations[std::size_t(i)])
            return &h.badQualities[std::size_t(i)];
    }
    // Every key not found above reaches this line, so group 2 must hold a talent whenever such a
    // key is looked up. The fixture puts the climbing talent there before any setup key is
    // applied.
    TTalent& climbing = h.group(2).talents[0];
    if (key == u"climbLeft")
        return &climbing.increasesLeft;
    if (key == u"climbTries")
        return &climbing.triesLeft;
    // "at1", "pa17": a combat position's attack or parry value.
    if (key.startsWith(u"at") || key.startsWith(u"pa")) {
        auto& values = key.startsWith(u"at") ? h.attackValues : h.parryValues;
        // Positions in keys are 1-based: "at1" gives index 0 and "pa17" gives index 16.
        return &values[std::size_t(key.mid(2).toInt() - 1)];
    }
    // An unknown key gives nullptr, which controls() reports together with the key's name.
    return nullptr;
}

// A level-1 hero with a combat group, one talent rising 2 a level, TA 3 and no astral energy.
std::unique_ptr<THeldentyp> fixture(const QString& setup)
{
    auto h = std::make_unique<THeldentyp>();
    h->level = 1;
    // Per-level numbers that the offer rows multiply: one level gives offer=1/30/5/10, and 29
    // levels give 29/870/145/290.
    h->attributes = {12, 12, 12, 12, 12, 12, 13};
    h->badQualities[TA] = 3;
    h->le = 30;
    h->talentIncreasesPerLevel = 30;
    h->spellIncreasesPerLevel = 10;
    h->talentToSpellShiftPerLevel = 5;
    h->leGrowthDice = u"W6"_qs;
    h->aeGrowthDice = u"W3"_qs;
    h->group(1) = HeroTestData::catalog()[0];
    // Value 5, no open increase, 2 per level and no tries. After one level the rows expect
    // climbLeft=2 and climbTries=3.
    h->group(2).talents = {{u"Klettern"_qs, 5, 0, 2, 0}};
    // All positions start at attack 10 and parry 9, so the rows can see which positions a change
    // moves.
    for (int k = 0; k < kCombatPositions; ++k) {
        h->attackValues[std::size_t(k)] = 10;
        h->parryValues[std::size_t(k)] = 9;
    }
    // Setup items are applied after the defaults, so a row names only what differs. The three flag
    // keys read any nonzero value as true.
    for (const QString& item : setup.split(u' ', Qt::SkipEmptyParts)) {
        const QString key = item.section(u'=', 0, 0);
        const int value = item.section(u'=', 1).toInt();
        if (key == u"separate")
            h->leAeSeparate = value != 0;
        else if (key == u"mage")
            h->mageType = value != 0;
        else if (key == u"rituals")
            h->hasRituals = value != 0;
        else
            *field(*h, key) = value;
    }
    return h;
}

// The visible controls as words: "plus", "senken:TA", "le", "ae", "umwandeln", "vergessen",
// and "zauber" for an enabled spell page.
QString visible(const THeldentyp& h)
{
    // Words are appended in a fixed order, so every visibleAfter string must list its words in
    // this same order to compare equal.
    const AdvancementControls c = advancementControls(h);
    QStringList words;
    if (c.raiseAttribute)
        words << u"plus"_qs;
    for (int i = 0; i < kBadQualityCount; ++i) {
        if (c.lowerBadQuality[std::size_t(i)])
            words << u"senken:"_qs + Names::badQualityAbbreviations[std::size_t(i)];
    }
    if (c.growLe)
        words << u"le"_qs;
    if (c.growAe)
        words << u"ae"_qs;
    if (c.convert)
        words << u"umwandeln"_qs;
    if (c.forget)
        words << u"vergessen"_qs;
    if (spellPageEnabled(h))
        words << u"zauber"_qs;
    return words.join(u' ');
}

int indexOf(const std::array<QString, 7>& names, const QString& name)
{
    // Gives the array's size when the name is absent, so callers compare the result against a
    // count.
    return int(std::find(names.begin(), names.end(), name) - names.begin());
}

} // namespace

class TstHeroPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controls_data();
    void controls();
    void fieldReading_data();
    void fieldReading();
    void pickLists();
};

void TstHeroPage::controls_data()
{
    QTest::addColumn<QString>("setup");  // "key=value ..." over the fixture
    QTest::addColumn<QString>("action"); // a control with its entry, as velk writes it
    // Draws are scripted raw results, die results minus 1. controls() compares the count used, so
    // a row must list exactly the draws its action takes.
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("expected"); // "key=value ..."; offer=n/T/M/Z, split=t/proposal
    QTest::addColumn<QString>("visibleAfter");
    const auto row = [](const char* name, const QString& setup, const QString& action,
                        QList<int> draws, const QString& expected, const QString& visibleAfter) {
        QTest::newRow(name) << setup << action << draws << expected << visibleAfter;
    };
    // Adventure points and the level they give.
    row("99 AP: level 1", {}, u"ap:99"_qs, {}, u"ap=99 level=1 offer=-"_qs, {});
    row("100 AP: level 2, a talent gets 2 and 3 tries", {}, u"ap:100"_qs, {},
        u"level=2 talentPool=30 spellPool=10 dueRaises=1 dueLowerings=1 dueRolls=1 "
        "climbLeft=2 climbTries=3 offer=1/30/5/10"_qs,
        u"plus senken:TA le vergessen"_qs);
    row("299 AP: level 2", {}, u"ap:299"_qs, {}, u"level=2"_qs, u"plus senken:TA le vergessen"_qs);
    row("300 AP: level 3", {}, u"ap:300"_qs, {}, u"level=3 talentPool=60 offer=2/60/10/20"_qs,
        u"plus senken:TA le vergessen"_qs);
    row("600 AP for level 1", {}, u"ap:600"_qs, {},
        u"level=4 talentPool=90 dueRaises=3 dueLowerings=3 climbLeft=6 offer=3/90/15/30"_qs,
        u"plus senken:TA le vergessen"_qs);
    row("43,500 AP: level 30 in one change", {}, u"ap:43500"_qs, {},
        u"ap=43500 level=30 talentPool=870 dueRaises=29 offer=29/870/145/290"_qs,
        u"plus senken:TA le vergessen"_qs);
    row("46,499 AP stay level 30", u"level=30 ap=43500"_qs, u"ap:46499"_qs, {},
        u"ap=46499 level=30 offer=-"_qs, {});
    // The entry is clamped to kAdventurePointRange, whose top these rows expect to be 1,000,000.
    // Level 141 needs 987,000; level 142 would need 1,001,100.
    row("above the field", {}, u"ap:1000001"_qs, {}, u"ap=1000000 level=141"_qs,
        u"plus senken:TA le vergessen"_qs);
    row("below the field", u"level=2 ap=150"_qs, u"ap:-5"_qs, {}, u"ap=0 level=1 offer=-"_qs, {});
    row("letters read as 0", u"level=2 ap=150"_qs, u"ap:12x"_qs, {}, u"ap=0 level=1"_qs, {});
    // Dropping from level 4 to 2 takes back two levels' worth without going below 0. The pool 50 −
    // 60 stops at 0, dueRaises 1 − 2 stops at 0, and the talent losing its increase also loses its
    // tries.
    row("lowering takes away, never below 0",
        u"level=4 ap=600 talentPool=50 dueRaises=1 climbLeft=1 climbTries=2"_qs, u"ap:100"_qs, {},
        u"level=2 talentPool=0 dueRaises=0 climbLeft=0 climbTries=0 offer=-"_qs, {});
    row("no shift without a spell pool", u"ap=50 spellPool=-20"_qs, u"ap:100"_qs, {},
        u"level=2 spellPool=0 offer=-"_qs, u"plus senken:TA le vergessen"_qs);
    row("mage: a conversion falls due", u"mage=1 ae=5"_qs, u"ap:100"_qs, {}, u"dueConversions=1"_qs,
        u"plus senken:TA le ae umwandeln vergessen zauber"_qs);
    // 100 + 500 = 600 lifts level 2 to level 4, so the offer counts the two levels gained:
    // 2/60/10/20.
    row("earned adds to the points", u"level=2 ap=100"_qs, u"verdient:500"_qs, {},
        u"ap=600 level=4 offer=2/60/10/20"_qs, u"plus senken:TA le vergessen"_qs);
    row("earned beyond the field", u"level=30 ap=43500"_qs, u"verdient:2000000"_qs, {},
        u"ap=1000000 level=141"_qs, u"plus senken:TA le vergessen"_qs);
    // A negative amount adds nothing and, with no level change, makes no offer.
    row("earned below 0 adds nothing", u"level=2 ap=100"_qs, u"verdient:-50"_qs, {},
        u"ap=100 level=2 offer=-"_qs, {});

    // Attribute fields and the "+" beside them: the combat values follow.
    row("GE entered: combat values follow", {}, u"eigenschaft:GE:13"_qs, {},
        u"GE=13 at1=11 pa1=10 at8=10 pa8=9 at17=7 at18=9"_qs, {});
    row("attribute corrected to 30", {}, u"eigenschaft:MU:40"_qs, {}, u"MU=30"_qs, {});
    row("attribute corrected to 1", {}, u"eigenschaft:KL:0"_qs, {}, u"KL=1"_qs, {});
    row("bad quality corrected to 18", {}, u"eigenschaft:JZ:25"_qs, {}, u"JZ=18 at1=10"_qs, {});
    row("+ raises", u"dueRaises=2"_qs, u"plus:GE"_qs, {}, u"GE=13 dueRaises=1 at1=11"_qs,
        u"plus vergessen"_qs);
    row("+ has no upper limit", u"dueRaises=1 KK=30"_qs, u"plus:KK"_qs, {}, u"KK=31 dueRaises=0"_qs,
        {});

    // Lowering a bad quality: three W20, one at most the value.
    row("TA 1 falls on a 1", u"dueLowerings=1 TA=1"_qs, u"senken:TA"_qs, {19, 0, 19},
        u"TA=0 dueLowerings=0"_qs, {});
    // Dice of 2 all exceed 1. The lowering still due keeps its control visible.
    row("TA 1 stays on 2s", u"dueLowerings=2 TA=1"_qs, u"senken:TA"_qs, {1, 1, 1},
        u"TA=1 dueLowerings=1"_qs, u"senken:TA vergessen"_qs);
    row("TA 3 falls on a 3", u"dueLowerings=1"_qs, u"senken:TA"_qs, {19, 19, 2}, u"TA=2"_qs, {});
    row("a quality of 0 shows no +", u"dueLowerings=1 TA=0 AG=2"_qs, {}, {}, {},
        u"senken:AG vergessen"_qs);

    // Energy growth and the split.
    row("no AE: all to LE, no dialog", u"dueRolls=2"_qs, u"energie"_qs, {3, 4},
        u"le=39 dueRolls=0 split=-"_qs, {});
    // Dice 4 and 1 give a total of 5 with a proposal of 2. Nothing is applied until an entry is
    // given.
    row("AE: the split is proposed, rolls stay due", u"dueRolls=2 ae=10"_qs, u"energie"_qs, {3, 0},
        u"le=30 ae=10 dueRolls=2 split=5/2"_qs, u"le ae vergessen zauber"_qs);
    // The entry 1 goes to LE and the remaining 4 go to AE: 31 and 14.
    row("split accepted", u"dueRolls=2 ae=10"_qs, u"energie:1"_qs, {3, 0},
        u"le=31 ae=14 dueRolls=0"_qs, u"zauber"_qs);
    // One die shows 6. The entry 99 is cut to that total, and all 6 go to LE.
    row("split entry corrected to t", u"dueRolls=1 ae=10"_qs, u"energie:99"_qs, {5},
        u"le=36 ae=10 dueRolls=0"_qs, u"zauber"_qs);
    // LE and AE dice alternate per roll: 4 and 1, then 5 and 2. That makes LE +9 and AE +3.
    row("separate dice, no dialog", u"dueRolls=2 ae=10 separate=1"_qs, u"energie"_qs, {3, 0, 4, 1},
        u"le=39 ae=13 dueRolls=0 split=-"_qs, u"zauber"_qs);
    row("rituals close the spell page", u"ae=10 rituals=1"_qs, {}, {}, {}, {});

    // Conversion and forgetting.
    row("conversion: W6+2 AE, spell pool may fall below 0",
        u"dueConversions=1 ae=10 spellPool=5"_qs, u"umwandeln"_qs, {5},
        u"ae=18 spellPool=-5 dueConversions=0"_qs, u"zauber"_qs);
    row("forget shown while any is open, the spell pool below 0", u"talentPool=3 spellPool=-5"_qs,
        {}, {}, {}, u"vergessen"_qs);
    row("forget shown for one ritual increase", u"ritualPool=1 spellPool=-5"_qs, {}, {}, {},
        u"vergessen"_qs);
    row("forget clears everything",
        u"dueRaises=1 dueRolls=2 talentPool=30 spellPool=-5 climbLeft=2 climbTries=3"_qs,
        u"vergessen"_qs, {},
        u"dueRaises=0 dueRolls=0 talentPool=0 spellPool=0 climbLeft=0 climbTries=0"_qs, {});
}

void TstHeroPage::controls()
{
    QFETCH(QString, setup);
    QFETCH(QString, action);
    QFETCH(QList<int>, draws);
    QFETCH(QString, expected);
    auto h = fixture(setup);
    // After the script, every draw returns 99. The count check after the action catches any such
    // extra draw.
    ScriptedRandom rng(draws, 99);
    const QStringList parts = action.split(u':');
    const QString name = parts.value(0);
    std::optional<ShiftOffer> offer;
    std::optional<EnergySplit> split;
    if (name == u"ap") {
        // The entry passes through the same clamp as the page field, so "12x", −5 and 1000001
        // reach the rule already corrected.
        offer = setAdventurePoints(*h, fieldInteger(parts[1], kAdventurePointRange));
    } else if (name == u"verdient") {
        offer = addEarnedAdventurePoints(*h, fieldInteger(parts[1], kAdventurePointRange));
    } else if (name == u"eigenschaft") {
        const int a = indexOf(Names::attributeAbbreviations, parts[1]);
        // indexOf gives the array size for an unknown attribute name, so the name is tried as a
        // bad quality instead.
        if (a < kAttributeCount)
            setAttributeValue(*h, a, parts[2].toInt());
        else
            setBadQualityValue(*h, indexOf(Names::badQualityAbbreviations, parts[1]),
                               parts[2].toInt());
    } else if (name == u"plus") {
        // Each action first asserts that its control is visible, so no row can press a hidden
        // control.
        QVERIFY(advancementControls(*h).raiseAttribute);
        QVERIFY(raiseAttribute(*h, indexOf(Names::attributeAbbreviations, parts[1])));
    } else if (name == u"senken") {
        const int q = indexOf(Names::badQualityAbbreviations, parts[1]);
        QVERIFY(advancementControls(*h).lowerBadQuality[std::size_t(q)]);
        lowerBadQuality(*h, q, rng);
    } else if (name == u"energie") {
        QVERIFY(advancementControls(*h).growLe);
        split = growEnergy(*h, rng);
        // A split is applied only when growEnergy proposes one and the row gives an entry.
        // splitRange bounds that entry.
        if (split && parts.size() > 1)
            QVERIFY(applyEnergySplit(*h, *split, fieldInteger(parts[1], splitRange(*split))));
    } else if (name == u"umwandeln") {
        QVERIFY(advancementControls(*h).convert);
        QVERIFY(convertToAstralEnergy(*h, rng));
    } else if (name == u"vergessen") {
        QVERIFY(advancementControls(*h).forget);
        forgetIncreases(*h);
    }
    // Every scripted draw must be used, no more and no fewer.
    QCOMPARE(rng.drawsUsed(), draws.size());

    for (const QString& item : expected.split(u' ', Qt::SkipEmptyParts)) {
        const QString key = item.section(u'=', 0, 0);
        const QString value = item.section(u'=', 1);
        // offer and split are read from the rule's return values. All other keys go through
        // field().
        if (key == u"offer") {
            const QString got = offer ? u"%1/%2/%3/%4"_qs.arg(offer->levels)
                                            .arg(offer->talentIncreases)
                                            .arg(offer->maxShift)
                                            .arg(offer->spellIncreases)
                                      : u"-"_qs;
            QCOMPARE(got, value);
        } else if (key == u"split") {
            QCOMPARE(split ? u"%1/%2"_qs.arg(split->total).arg(split->proposal) : u"-"_qs, value);
        } else {
            const int* f = field(*h, key);
            QVERIFY2(f, qPrintable(key));
            QVERIFY2(*f == value.toInt(), qPrintable(u"%1 is %2"_qs.arg(key).arg(*f)));
        }
    }
    // No talent keeps tries without increases.
    const TTalent& climbing = h->group(2).talents[0];
    // A talent with no increases left must hold no tries either, whatever the row did.
    QVERIFY(climbing.increasesLeft >= 1 || climbing.triesLeft == 0);
    QTEST(visible(*h), "visibleAfter");
}

void TstHeroPage::fieldReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value"); // in 1..30
    QTest::newRow("in range") << u" 17 "_qs << 17;
    QTest::newRow("above") << u"31"_qs << 30;
    QTest::newRow("below") << u"-4"_qs << 1;
    QTest::newRow("letters") << u"zwölf"_qs << 1;
    // A number beyond int reads as the bottom 1, like letters, not as the top 30.
    QTest::newRow("beyond int") << u"99999999999"_qs << 1;
}

void TstHeroPage::fieldReading()
{
    QFETCH(QString, text);
    QTEST(fieldInteger(text, kAttributeRange), "value");
}

void TstHeroPage::pickLists()
{
    auto h = fixture({});
    h->typeName = u"Seefahrer"_qs;
    // The estate list ends with the hero's own type name, as its seventh entry.
    QCOMPARE(estateChoices(*h).last(), u"Seefahrer"_qs);
    QCOMPARE(estateChoices(*h).size(), 7);
    QCOMPARE(deities().size(), 12);
    QCOMPARE(eyeColourChoices().first(), kMatchingEyeColour);
    QCOMPARE(hairColourGroups().size(), 5);

    // An empty script with fallback 0: any draw shows a 1.
    ScriptedRandom rng({}, 0);
    applyPick(*h, HeroPick::HairColour, u"nußbraun"_qs, rng);
    applyPick(*h, HeroPick::EyeColour, kMatchingEyeColour, rng);
    QCOMPARE(h->hairColour, u"nußbraun"_qs);
    QCOMPARE(h->eyeColour, u"blau"_qs);
    applyPick(*h, HeroPick::Deity, u"Firun"_qs, rng);
    QCOMPARE(h->deity, u"Firun"_qs);
}

QTEST_GUILESS_MAIN(TstHeroPage)
#include "tst_heropage.moc"

// Birth values, requirements, the birth screen's session, the type list and the month bonus.
#include "herotestdata.h"

#include "common/paths.h"
#include "common/textfile.h"
#include "hero/birth.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using Values = QList<int>; // MU..KK, then AG..JZ

// Builds a hero on the heap from one flat list in the order noted at Values: index i fills
// attribute i and index i + kAttributeCount fills bad quality i. QList::value yields 0 past the
// end, so a short list leaves the remaining values at 0.
std::unique_ptr<THeldentyp> heroWith(const Values& values)
{
    auto h = std::make_unique<THeldentyp>();
    for (int i = 0; i < kAttributeCount; ++i) {
        h->attributes[std::size_t(i)] = values.value(i);
        h->badQualities[std::size_t(i)] = values.value(i + kAttributeCount);
    }
    return h;
}

// Reads a hero back in the same order heroWith fills it, attributes first, so a whole roll can be
// compared against a single list.
Values valuesOf(const THeldentyp& h)
{
    return Values(h.attributes.begin(), h.attributes.end()) +
           Values(h.badQualities.begin(), h.badQualities.end());
}

// A hero well inside every birth limit: with one value changed, only the rule under test can
// accept or refuse it.
const Values kMiddle{10, 10, 10, 10, 10, 10, 10, 4, 4, 4, 4, 4, 4, 4};

// The shipped talent catalog, so the month bonus finds every talent it names.
TTalente shippedTalents()
{
    // Points the paths at the data folder in the source tree; a failed load stops the test binary
    // through qFatal, so no month bonus is checked against an empty catalog.
    tpfade pfade;
    pfade.basis = QStringLiteral(VELK_SOURCE_DIR "/data/");
    Catalogs catalogs;
    if (!loadCatalogs(catalogs, pfade).ok())
        qFatal("the shipped catalogs do not load");
    return catalogs.talents;
}

} // namespace

class TstBirth : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rolledValues_data();
    void rolledValues();
    void requirements_data();
    void requirements();
    void requirementTextsInOrder();
    void creationValues_data();
    void creationValues();
    void raisingAndTakingBack();
    void createRefusalsInOrder();
    void rerollHintEveryEleventh();
    void typeListing();
    void typeEntriesFromFolder();
    void monthBonus_data();
    void monthBonus();
    void createHeroFromBirth();
};

// Each row holds one draw used for every roll: draw 0 yields attribute 8 and bad quality 2, and
// draw 5 yields 13 and 7. The rolled ranges are therefore 8 to 13 and 2 to 7.
void TstBirth::rolledValues_data()
{
    QTest::addColumn<int>("draw");
    QTest::addColumn<int>("attribute");
    QTest::addColumn<int>("bad");
    QTest::newRow("lowest") << 0 << 8 << 2;
    QTest::newRow("highest") << 5 << 13 << 7;
}

void TstBirth::rolledValues()
{
    QFETCH(int, draw);
    QFETCH(int, attribute);
    QFETCH(int, bad);
    THeldentyp h;
    // An empty script makes every draw the fallback value, so all seven attributes and all seven
    // bad qualities come out equal.
    ScriptedRandom rng({}, draw);
    rollBirthValues(h, rng);
    QCOMPARE(valuesOf(h), Values(7, attribute) + Values(7, bad));
    // Attribute and bad quality alternate, position by position.
    ScriptedRandom alternating({0, 5, 1, 4});
    // Draws are taken attribute then bad quality, position by position: 0 gives MU 8, 5 gives AG
    // 7, 1 gives KL 9 and 4 gives HA 6.
    rollBirthValues(h, alternating);
    QCOMPARE(h.attributes[MU], 8);
    QCOMPARE(h.badQualities[AG], 7);
    QCOMPARE(h.attributes[KL], 9);
    QCOMPARE(h.badQualities[HA], 6);
}

// Each code at its edge: the value it just accepts and the one it just refuses.
void TstBirth::requirements_data()
{
    QTest::addColumn<bool>("bad"); // the code stands on a bad quality
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("accepted");
    QTest::addColumn<int>("refused");
    QTest::addColumn<QString>("text");
    // A code from 1 to 1000 on a value means at least that value. Above 1000 it means more than
    // the code minus 1000, so 1012 reads KK > 12 and is met by 13 but not by 12.
    QTest::newRow("at least") << false << int(MU) << 12 << 12 << 11 << u"MU >= 12"_qs;
    QTest::newRow("at least 1000") << false << int(CH) << 1000 << 1000 << 999 << u"CH >= 1000"_qs;
    QTest::newRow("more than") << false << int(KK) << 1012 << 13 << 12 << u"KK > 12"_qs;
    QTest::newRow("more than 1") << false << int(FF) << 1001 << 2 << 1 << u"FF > 1"_qs;
    // Bad qualities are printed without a space after the operator, unlike attributes, as the
    // expected texts show.
    QTest::newRow("bad more than") << true << int(NG) << 1003 << 4 << 3 << u"NG >3"_qs;
    QTest::newRow("bad at least") << true << int(GG) << 4 << 4 << 3 << u"GG >=4"_qs;
    // Negative codes set an upper limit. Down to -1000 they mean at most the negated code; below
    // -1000 they mean less than the negated code minus 1000, so -1005 reads AG <5.
    QTest::newRow("at most") << true << int(AG) << -4 << 4 << 5 << u"AG <=4"_qs;
    QTest::newRow("at most 1000") << true << int(RA) << -1000 << 1000 << 1001 << u"RA <=1000"_qs;
    QTest::newRow("less than") << true << int(AG) << -1005 << 4 << 5 << u"AG <5"_qs;
    QTest::newRow("less than 1") << true << int(HA) << -1001 << 0 << 1 << u"HA <1"_qs;
}

void TstBirth::requirements()
{
    QFETCH(bool, bad);
    QFETCH(int, index);
    QFETCH(int, code);
    QFETCH(int, accepted);
    QFETCH(int, refused);
    QFETCH(QString, text);
    ttest entry;
    (bad ? entry.badQualities : entry.attributes)[std::size_t(index)] = code;
    QCOMPARE(requirementTexts(entry), QStringList{text});
    auto h = heroWith(kMiddle);
    (bad ? h->badQualities : h->attributes)[std::size_t(index)] = accepted;
    QVERIFY(meetsRequirements(*h, entry));
    (bad ? h->badQualities : h->attributes)[std::size_t(index)] = refused;
    QVERIFY(!meetsRequirements(*h, entry));
}

void TstBirth::requirementTextsInOrder()
{
    // The codes are assigned in reverse order, yet the texts come out attributes first and bad
    // qualities after, each in index order. The order therefore follows positions, not assignment.
    ttest entry;
    entry.badQualities[HA] = -1005;
    entry.attributes[KK] = 1013;
    entry.badQualities[AG] = -4;
    entry.attributes[MU] = 12;
    QCOMPARE(requirementTexts(entry),
             (QStringList{u"MU >= 12"_qs, u"KK > 13"_qs, u"AG <=4"_qs, u"HA <5"_qs}));
    QCOMPARE(requirementTexts(ttest{}), QStringList());
}

void TstBirth::creationValues_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("refusal"); // empty: the birth screen reaches these values
    QTest::newRow("rolled range") << Values{8, 13, 9, 10, 11, 12, 13, 2, 7, 3, 4, 5, 6, 7}
                                  << QString();
    // One value above the rolled 13 counts as a good raise and is paid by two bad raises; here two
    // bad qualities stand at 3, one above the lowest roll.
    QTest::newRow("a 14 paid by two bad raises")
        << Values{14, 13, 9, 10, 11, 12, 13, 2, 2, 2, 2, 2, 3, 3} << QString();
    QTest::newRow("two 8s after one good raise")
        << Values{9, 8, 8, 8, 8, 8, 8, 8, 8, 2, 2, 2, 2, 2} << QString();
    QTest::newRow("good above 14") << Values{15, 10, 10, 10, 10, 10, 10, 4, 4, 4, 4, 4, 4, 4}
                                   << u"Bei der Erschaffung darf keine gute Eigenschaft über 14 "
                                      "liegen!"_qs;
    QTest::newRow("bad above 8") << Values{10, 10, 10, 10, 10, 10, 10, 9, 4, 4, 4, 4, 4, 4}
                                 << u"Bei der Erschaffung darf keine schlechte Eigenschaft über 8 "
                                    "liegen!"_qs;
    QTest::newRow("below the rolls") << Values{7, 10, 10, 10, 10, 10, 10, 4, 4, 4, 4, 4, 4, 4}
                                     << u"Bei der Erschaffung liegt keine gute Eigenschaft unter 8 "
                                        "und keine schlechte unter 2!"_qs;
    // Two 14s owe four bad raises, but only three bad points stand above 2, so the refusal reports
    // one still due.
    QTest::newRow("two 14s, three bad points to spare")
        << Values{14, 14, 10, 10, 10, 10, 10, 3, 3, 3, 2, 2, 2, 2}
        << u"Es sind vorher noch 1 schlechte Eigenschaften zu erhöhen!"_qs;
    QTest::newRow("an 8 without a good raise")
        << Values{8, 8, 8, 8, 8, 8, 8, 8, 2, 2, 2, 2, 2, 2}
        << u"Eine schlechte Eigenschaft über 7 gibt es nur, wenn zuvor eine gute Eigenschaft "
           "gesteigert wurde!"_qs;
}

void TstBirth::creationValues()
{
    QFETCH(Values, values);
    QFETCH(QString, refusal);
    const auto h = heroWith(values);
    // The check works on the two arrays alone, without a session, so it judges only the values it
    // is given.
    QCOMPARE(creationValuesRefusal(h->attributes, h->badQualities), refusal);
}

void TstBirth::raisingAndTakingBack()
{
    THeldentyp h;
    // The session edits the hero it is given in place; every check below reads h directly.
    BirthSession session(h);
    ScriptedRandom rng({5}, 0); // MU 13, the rest 8 and 2
    session.start(rng);
    // Right after the roll there is nothing to take back.
    QVERIFY(!session.takeBackOffered());
    QCOMPARE(session.raiseBadQuality(AG), QString()); // nothing due: nothing happens
    QCOMPARE(h.badQualities[AG], 2);

    QCOMPARE(session.raiseAttribute(MU), QString());
    // One good raise makes two bad raises due and turns on the take-back offer.
    QCOMPARE(h.attributes[MU], 14);
    QCOMPARE(session.badRaisesDue(), 2);
    QVERIFY(session.takeBackOffered());
    QCOMPARE(session.raiseAttribute(MU),
             u"Bei der Erschaffung darf keine gute Eigenschaft über 14 liegen!"_qs);
    // A refused raise returns the message and leaves the value unchanged.
    QCOMPARE(h.attributes[MU], 14);

    // Setting a value outside the session shows that the upper limit is checked on the current
    // value, and that a refused bad raise keeps the count due.
    h.badQualities[HA] = 8;
    QCOMPARE(session.raiseBadQuality(HA),
             u"Bei der Erschaffung darf keine schlechte Eigenschaft über 8 liegen!"_qs);
    QCOMPARE(session.badRaisesDue(), 2);
    QCOMPARE(session.raiseBadQuality(AG), QString());
    QCOMPARE(h.badQualities[AG], 3);
    QCOMPARE(session.badRaisesDue(), 1);
    h.badQualities[NG] = 7; // the highest roll may still rise to the limit
    QCOMPARE(session.raiseBadQuality(NG), QString());
    QCOMPARE(h.badQualities[NG], 8);
    QCOMPARE(session.badRaisesDue(), 0);

    // The swap carries the raised 14 over to KK. takeBack then restores the rolled snapshot,
    // undoing both the raises and the swap, and clears what is due.
    session.swapAttributes(MU, KK);
    QCOMPARE(h.attributes[KK], 14);
    session.takeBack();
    QCOMPARE(valuesOf(h), (Values{13, 8, 8, 8, 8, 8, 8, 2, 2, 2, 2, 2, 2, 2}));
    QCOMPARE(session.badRaisesDue(), 0);
    QVERIFY(!session.takeBackOffered());
}

void TstBirth::createRefusalsInOrder()
{
    THeldentyp h;
    BirthSession session(h);
    ScriptedRandom rng({}, 0);
    session.start(rng);
    ttest fits;
    ttest unmet;
    unmet.attributes[MU] = 12;

    // Two good raises make four bad raises due; three are paid before the first check.
    session.raiseAttribute(MU);
    session.raiseAttribute(KL);
    for (int bad : {AG, HA, RA})
        session.raiseBadQuality(bad);
    QCOMPARE(session.createRefusal(nullptr),
             u"Es sind vorher noch 1 schlechte Eigenschaften zu erhöhen!"_qs);
    session.raiseBadQuality(TA);
    QCOMPARE(session.createRefusal(nullptr), u"Es wurde noch kein Heldentyp ausgewählt!"_qs);
    QCOMPARE(session.createRefusal(&unmet),
             u"Die Werte erfüllen noch nicht die Voraussetzungen!"_qs);
    QCOMPARE(session.createRefusal(&fits), QString());
}

void TstBirth::rerollHintEveryEleventh()
{
    THeldentyp h;
    BirthSession session(h);
    // A seeded real source is enough, since only the positions of the hints are checked, not the
    // rolled values.
    RandomSource rng(3);
    session.start(rng);
    session.raiseAttribute(MU);
    QStringList hints;
    // The counter starts at 1, so each recorded number names the reroll that produced the hint.
    for (int i = 1; i <= 22; ++i) {
        const QString hint = session.reroll(rng);
        if (!hint.isEmpty())
            hints << QString::number(i);
    }
    QCOMPARE(hints, (QStringList{u"11"_qs, u"22"_qs}));
    QCOMPARE(session.badRaisesDue(), 2); // a re-roll keeps what is due
    const Values lastRoll = valuesOf(h);
    session.raiseAttribute(KL);
    session.takeBack(); // the snapshot is the last roll
    QCOMPARE(valuesOf(h), lastRoll);
}

void TstBirth::typeListing()
{
    // söldner needs KK >= 12, Abenteurer nothing, and Magier KL > 12. With all types listed the
    // indexes come in name order 1, 2, 0; with only fitting types Magier drops out, since the
    // hero's KL is 10.
    QList<ttest> entries(3);
    entries[0].typeName = u"söldner"_qs;
    entries[0].attributes[KK] = 12;
    entries[1].typeName = u"Abenteurer"_qs;
    entries[2].typeName = u"Magier"_qs;
    entries[2].attributes[KL] = 1012;
    auto h = heroWith(kMiddle);
    h->attributes[KK] = 12;
    QCOMPARE(::typeListing(entries, *h, false), (QList<int>{1, 2, 0}));
    QCOMPARE(::typeListing(entries, *h, true), (QList<int>{1, 0}));
    // A swap can empty the list of fitting types.
    entries.removeAt(1);
    // A session that was never started still swaps on the hero. KK becomes 10, so söldner no
    // longer fits, and with Abenteurer removed neither remaining type does.
    BirthSession session(*h);
    session.swapAttributes(KK, MU);
    QCOMPARE(::typeListing(entries, *h, true), QList<int>());
}

void TstBirth::typeEntriesFromFolder()
{
    // Two types are saved and a third is written by hand in the Heldentypen folder. The entries
    // come back ordered by file name a, b, c, and the uppercase .P42 extension is still picked up.
    QTemporaryDir dir;
    tpfade pfade;
    pfade.basis = dir.path() + u'/';
    QVERIFY(QDir(dir.path()).mkdir(u"Heldentypen"_qs));
    const TTalente catalog = HeroTestData::catalog();
    TPrototyp type;
    resetToDefaultHeroType(type, catalog);
    type.typeName = u"Zwerg"_qs;
    type.attributes[KK] = 1012;
    QVERIFY(saveHeroType(type, suitePath(pfade.basis, pfade.heldentypen, u"b.p42"_qs)));
    type.typeName = u"Elf"_qs;
    type.badQualities[AG] = -1004;
    QVERIFY(saveHeroType(type, suitePath(pfade.basis, pfade.heldentypen, u"a.P42"_qs)));
    // Broken after its requirements: listed as far as it was read.
    QVERIFY(TextFile::writeLines(
        suitePath(pfade.basis, pfade.heldentypen, u"c.p42"_qs),
        {u"Halb"_qs, u"0 0 0 0 0 0 13 "_qs, u"0 0 0 0 0 0 0 "_qs, u"Kampf"_qs, u"keine Zahl"_qs}));

    QList<ttest> all;
    // The broken file gives no message, and its name, attributes and bad qualities are kept even
    // though a later line is not a number; KK 13 stands seventh on its attribute line.
    QCOMPARE(loadTypeEntries(all, pfade, catalog, kBirthTypeCapacity).messages(), QStringList());
    QCOMPARE(all.size(), 3);
    QCOMPARE(all[0].typeName, u"Elf"_qs);
    QCOMPARE(all[0].badQualities[AG], -1004);
    QCOMPARE(all[1].typeName, u"Zwerg"_qs);
    QVERIFY(all[1].path.endsWith(u"b.p42"_qs));
    QCOMPARE(all[2].typeName, u"Halb"_qs);
    QCOMPARE(all[2].attributes[KK], 13);

    QList<ttest> two;
    // With room for only two, loading still succeeds, the third file is left out and one note
    // names it in quotes.
    const Outcome cut = loadTypeEntries(two, pfade, catalog, 2);
    QVERIFY(cut.ok());
    QCOMPARE(two.size(), 2);
    QCOMPARE(cut.notes().size(), 1);
    QVERIFY2(cut.messages()[0].contains(u"\"c.p42\""_qs), qPrintable(cut.messages()[0]));
}

void TstBirth::monthBonus_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<QList<int>>("raised"); // attribute index, or group * 100 + position
    QTest::addColumn<QString>("sentence");
    // Rows are named by their month number; 112, for example, stands for group 1, position 12.
    const auto row = [](int month, QList<int> raised, const char16_t* sentence) {
        QTest::addRow("%d", month) << month << raised << QString::fromUtf16(sentence);
    };
    row(1, {int(MU)}, u"Etwas des göttlichen Mutes färbt auf ihn ab!");
    row(2, {112}, u"Dadurch kann er besser mit dem Schwert umgehen!");
    row(3, {208, 602}, u"Er wird ein besserer Schwimmer und Seefahrer!");
    row(4, {607, 610}, u"Er lernt etwas von Seelenheilung und Kochen!");
    row(5, {308}, u"Er durchschaut die Menschen leichter!");
    row(6, {501}, u"Die Alchimie fällt ihm daher leichter!");
    row(7, {401, 118}, u"Er findet die Fährten des Wildes leichter und trifft auch besser!");
    row(8, {int(CH)}, u"Es ist ein besonders schöner Held!");
    row(9, {617, 207}, u"Deshalb ist er besonders lautlos und ein besserer Dieb!");
    row(10, {606, 608}, u"Mit Krankheiten und Wunden kennt er sich besser aus!");
    row(11, {105}, u"Mit Äxten zu kämpfen fällt ihm leichter!");
    row(12, {302, 211, 613}, u"Betörung, Tanz und Musik liegt ihm im Blut!");
    // A month without a bonus returns an empty sentence and raises nothing.
    row(13, {}, u"");
}

void TstBirth::monthBonus()
{
    QFETCH(int, month);
    QFETCH(QList<int>, raised);
    QFETCH(QString, sentence);
    auto h = heroWith(kMiddle);
    h->talentGroups = shippedTalents();
    h->birthMonth = month;
    // A full copy is taken before the bonus. Once each expected raise is checked and undone, the
    // hero must equal it again.
    const auto before = std::make_unique<THeldentyp>(*h);
    QCOMPARE(applyBirthMonthBonus(*h), sentence);
    for (int r : raised) {
        if (r < kAttributeCount) {
            QCOMPARE(h->attributes[std::size_t(r)], 11);
            h->attributes[std::size_t(r)] = 10;
        } else {
            // Talent codes split into group and position, so 602 becomes {6, 2}.
            TTalent* t = h->talentAt({r / 100, r % 100});
            QVERIFY(t);
            QCOMPARE(t->value, 1);
            t->value = 0;
        }
    }
    QVERIFY(*h == *before); // nothing else changed

    // A talent the hero's group does not hold is skipped.
    h->group(2).talents.resize(7);
    h->birthMonth = 3;
    applyBirthMonthBonus(*h);
    QCOMPARE(h->talentValue({6, 2}), 1);
}

void TstBirth::createHeroFromBirth()
{
    const TTalente catalog = shippedTalents();
    TPrototyp type;
    resetToDefaultHeroType(type, catalog);
    auto h = heroWith({14, 10, 10, 10, 10, 10, 10, 4, 4, 4, 4, 4, 4, 4});
    // What an earlier hero left in the working hero does not reach the new one.
    h->name = u"Vorgänger"_qs;
    h->notes = {u"alt"_qs};
    h->items.resize(3);
    h->pendingEnergyRolls = 4;
    SuiteSettings settings;
    // Hair, eyes, estate, height (two dice), birth day 17, month Praios.
    ScriptedRandom rng({0, 0, 0, 0, 0, 16, 0});
    // Draw 16 gives day 17, and month draw 0 gives Praios, the month whose bonus raises MU, here
    // from 14 to 15. The message joins the birth sentence and the bonus sentence with a space and
    // a line break.
    const QString message = ::createHeroFromBirth(*h, type, settings, rng);
    QCOMPARE(
        message,
        u"Der Held wurde im Praios geboren. \nEtwas des göttlichen Mutes färbt auf ihn ab!"_qs);
    QCOMPARE(h->birthDay, 17);
    QCOMPARE(h->attributes[MU], 15);
    QCOMPARE(h->badQualities[AG], 4);
    // The type name comes from the default type set up by resetToDefaultHeroType.
    QCOMPARE(h->typeName, u"Abenteurer"_qs);
    QVERIFY(h->name.isEmpty());
    QVERIFY(h->notes.isEmpty());
    QVERIFY(h->items.isEmpty());
    QCOMPARE(h->pendingEnergyRolls, 0);
}

// Runs the test slots without a GUI application; the moc include is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_GUILESS_MAIN(TstBirth)
#include "tst_birth.moc"

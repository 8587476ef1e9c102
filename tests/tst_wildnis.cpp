// The herb catalog and herb search, and the hunt with the heroes of the group.
#include "wildnis/jagd.h"
#include "wildnis/kraut.h"

#include <QSet>
#include <QTest>

using Placements = QList<std::pair<int, int>>;
using StyledTextFormat::toPlainLines;

namespace {

// Everything a load tells, as a program shows it.
QString shown(const Outcome& load)
{
    // Joins the load's messages line by line, so one check can match text spread over several
    // messages.
    return load.messages().join(u'\n');
}

const QString kFixtures = QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/kraut/");

// Builds a catalog from lines; notes go to the warning log instead of failing, so the calling test
// still runs and the log shows its data was off.
TKraut catalogOf(const QStringList& lines)
{
    TKraut k;
    const Outcome load = k.loadLines(lines);
    if (load.hasNotes())
        qWarning() << shown(load);
    return k;
}

// All attributes 10: three dice of 5 (draws 4) pass every attribute, so the check succeeds
// exactly when the talent value covers the modifier; three twenties (draws 19) always fail.
theldinfo hero(const QString& name, bool selected, int herbs = 0, int tracking = 0)
{
    theldinfo h;
    h.name = name;
    h.attributes.fill(10);
    h.talents[kHerbTalent] = herbs;
    h.talents[kTrackingTalent] = tracking;
    h.selected = selected;
    return h;
}

// Three scripted values for the three dice of one check.
const QList<int> kPass{4, 4, 4};
const QList<int> kFail{19, 19, 19};

} // namespace

// Tests the herb catalog from its line format to the search results, and the hunt on the encounter
// tables; every random draw is scripted with ScriptedRandom so each outcome is fixed.
class TstWildnis : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void herbLine_data();
    void herbLine();
    void badHerbLine_data();
    void badHerbLine();
    void loaderNamesTheFirstBadLine();
    void loaderCapsEachLandscape();
    void missingCatalog();
    void candidates_data();
    void candidates();
    void candidatesAreCapped();
    void search_data();
    void search();
    void rarityChances_data();
    void rarityChances();
    void nothingToDrawFrom_data();
    void nothingToDrawFrom();
    void huntWithTheGroup_data();
    void huntWithTheGroup();
    void gameListIsSorted();
    void shippedCatalog();
};

void TstWildnis::herbLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("terrains");
    QTest::addColumn<int>("modifier");
    QTest::addColumn<QString>("remainder");
    QTest::addColumn<Placements>("placements"); // (rarity, landscape) in line order

    // "2[5,7]4[12]" gives rarity 2 in landscapes 5 and 7 and rarity 4 in 12; the terrain list
    // stays the text "2,5".
    QTest::newRow("several groups")
        << u"Moosling;2,5;2[5,7]4[12];3;heilt"_qs << u"Moosling"_qs << u"2,5"_qs << 3 << u"heilt"_qs
        << Placements{{2, 5}, {2, 7}, {4, 12}};
    // An empty modifier reads as 0 and an empty remainder as empty text.
    QTest::newRow("empty modifier and rest") << u"Moosling;8;1[0];;"_qs << u"Moosling"_qs << u"8"_qs
                                             << 0 << QString() << Placements{{1, 0}};
    QTest::newRow("rest keeps its semicolons, signed modifier")
        << u"Blauer Stern;3;0[26];-2;a;b"_qs << u"Blauer Stern"_qs << u"3"_qs << -2 << u"a;b"_qs
        << Placements{{0, 26}};
    // Blanks around fields and numbers are dropped, while the blank inside "3, 2" stays; "05"
    // reads as 5 and "+1" as 1.
    QTest::newRow("blanks around the fields")
        << u" Grauhalm ;3, 2; 5[ 4 ,05]9[1] ; +1 ;"_qs << u"Grauhalm"_qs << u"3, 2"_qs << 1
        << QString() << Placements{{5, 4}, {5, 5}, {9, 1}};
}

void TstWildnis::herbLine()
{
    QFETCH(QString, line);
    QString fault;
    // parseHerbLine yields a result that tests false when the line is refused, with the reason
    // written to fault.
    const auto parsed = parseHerbLine(line, &fault);
    QVERIFY2(parsed, qPrintable(fault));
    QTEST(parsed->herb.name, "name");
    QTEST(parsed->herb.terrains, "terrains");
    QTEST(parsed->herb.modifier, "modifier");
    QTEST(parsed->herb.remainder, "remainder");
    QTEST(parsed->placements, "placements");
}

void TstWildnis::badHerbLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("fault"); // the German message contains this

    const QString shape = u"haben nicht die Form"_qs;
    // A line needs five fields; four are refused with the expected form in the message.
    QTest::newRow("too few fields") << u"Moosling;2;2[5];3"_qs << u"nicht die Form Name;"_qs;
    QTest::newRow("empty line") << QString() << u"nicht die Form Name;"_qs;
    QTest::newRow("no name") << u" ;2;2[5];;"_qs << u"Der Name fehlt."_qs;
    QTest::newRow("modifier text") << u"A;2;2[5];leicht;"_qs << u"\"leicht\" ist keine"_qs;
    // Landscape numbers run only up to 26.
    QTest::newRow("landscape 27") << u"A;2;2[5,27];;"_qs << u"Landschaft 27 gibt es nicht"_qs;
    QTest::newRow("no groups") << u"A;2;;;"_qs << shape;
    QTest::newRow("no rarity") << u"A;2;[5];;"_qs << shape;
    // A rarity is a single digit and a landscape one or two digits: 12 and 005 break the group
    // form, though "05" above is accepted.
    QTest::newRow("two-digit rarity") << u"A;2;12[5];;"_qs << shape;
    QTest::newRow("empty landscape") << u"A;2;2[5,];;"_qs << shape;
    QTest::newRow("unclosed bracket") << u"A;2;2[5;;"_qs << shape;
    QTest::newRow("text after a group") << u"A;2;2[5]x;;"_qs << shape;
    QTest::newRow("three digits") << u"A;2;2[005];;"_qs << shape;
}

void TstWildnis::badHerbLine()
{
    QFETCH(QString, line);
    QFETCH(QString, fault);
    QString said;
    QVERIFY(!parseHerbLine(line, &said));
    QVERIFY2(said.contains(fault), qPrintable(said));
}

// The fixture is Windows-1252 with CR LF: an empty line, a good herb with an umlaut, two bad
// lines (4 and 6) and good ones around them.
void TstWildnis::loaderNamesTheFirstBadLine()
{
    TKraut k;
    const Outcome load = k.load(kFixtures + u"fehlerhaft/"_qs);
    QVERIFY(load.ok());
    // Notes count lines from 1, including the empty first line, so the first bad line is 4.
    QCOMPARE(load.notes().value(0).line, 4);
    QVERIFY(shown(load).contains(u"(Weitere fehlerhafte Zeilen: 1.)"_qs));
    // Only the first bad line is described in full; the others are just counted.
    QCOMPARE(shown(load), u"\"Daten\\kraut.dat\", Zeile 4: Die Landschaft 31 gibt es nicht "
                          "(0 bis 26). Die Zeile wird übergangen. (Weitere fehlerhafte "
                          "Zeilen: 1.)"_qs);
    // Landscape 3 gets the good lines around the bad ones in file order; "Bärentraube" matches
    // only if the Windows-1252 bytes are decoded as such.
    QCOMPARE(k.landscape(3).herbs.size(), 2);
    QCOMPARE(k.landscape(3).herbs[0].name, u"Wundklee"_qs);
    QCOMPARE(k.landscape(3).herbs[1].name, u"Bärentraube"_qs);
}

void TstWildnis::loaderCapsEachLandscape()
{
    QStringList lines;
    // kHerbsPerLandscape herbs fill landscape 4; the last is "Kraut 100", so the cap is 101.
    for (int i = 0; i < kHerbsPerLandscape; ++i)
        lines << u"Kraut %1;2;3[4];;"_qs.arg(i);
    lines << u"Zuviel;2;3[4]1[5];;"_qs << u"Nochmal;2;3[4];;"_qs;
    TKraut k;
    const Outcome load = k.loadLines(lines);
    QCOMPARE(k.landscape(4).herbs.size(), kHerbsPerLandscape);
    QCOMPARE(k.landscape(4).herbs.last().name, u"Kraut 100"_qs);
    // The line past the cap still gives its other landscape.
    QCOMPARE(k.landscape(5).herbs.size(), 1);
    QCOMPARE(load.notes().value(0).line, kHerbsPerLandscape + 1);
    QVERIFY(shown(load).contains(u"(Weitere fehlerhafte Zeilen: 1.)"_qs));
    QVERIFY2(shown(load).contains(u"Zeile 102: Die Landschaft 4 hat schon 101 Kräuter"_qs),
             qPrintable(shown(load)));
}

void TstWildnis::missingCatalog()
{
    TKraut k = catalogOf({u"A;2;2[5];;"_qs});
    // Loading from a missing directory fails and leaves landscape 5, filled before, empty: a
    // failed load keeps nothing of the previous catalog.
    const Outcome load = k.load(kFixtures + u"gibt-es-nicht/"_qs);
    QVERIFY(!load.ok());
    QVERIFY2(shown(load).contains(u"\"Daten\\kraut.dat\" fehlt"_qs), qPrintable(shown(load)));
    QVERIFY(k.landscape(5).herbs.isEmpty());
}

void TstWildnis::candidates_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<int>>("terrains");
    QTest::addColumn<QStringList>("occurrence");

    // Landscape 5: Wiesel "2,5", Ranke "4", Zehnling "10", Ufergras "8,2".
    QTest::newRow("none ticked") << 5 << QList<int>() << QStringList();
    QTest::newRow("one terrain, list order")
        << 5 << QList<int>{2} << QStringList{u"Wiesel"_qs, u"Ufergras"_qs};
    // Ticked terrains are visited in ascending number and a herb is listed once per ticked terrain
    // it grows on, so Wiesel, on 2 and 5, appears twice.
    QTest::newRow("terrains in number order, not ticking order")
        << 5 << QList<int>{5, 2} << QStringList{u"Wiesel"_qs, u"Ufergras"_qs, u"Wiesel"_qs};
    QTest::newRow("1 occurs in 10") << 5 << QList<int>{1} << QStringList{u"Zehnling"_qs};
    // Code 205 is a town and gives no herbs whatever is ticked.
    QTest::newRow("town") << 205 << QList<int>{2, 4} << QStringList();
    QTest::newRow("landscape without herbs") << 6 << QList<int>{2} << QStringList();
    // Numbers outside the terrain flags tick nothing.
    QTest::newRow("numbers outside the flags") << 5 << QList<int>{0, 11, -1, 256} << QStringList();
}

void TstWildnis::candidates()
{
    QFETCH(int, code);
    QFETCH(QList<int>, terrains);
    TKraut k = catalogOf({u"Wiesel;2,5;3[5];;"_qs, u"Ranke;4;3[5];;"_qs, u"Zehnling;10;3[5];;"_qs,
                          u"Ufergras;8,2;3[5];;"_qs});
    for (const int t : terrains)
        k.setTerrain(t, true);
    QTEST(k.occurrenceList(code), "occurrence");
}

void TstWildnis::candidatesAreCapped()
{
    QStringList lines;
    // Sixty herbs on terrains 2 and 5 with both ticked would give 120 entries.
    for (int i = 0; i < 60; ++i)
        lines << u"Kraut %1;2,5;3[5];;"_qs.arg(i);
    TKraut k = catalogOf(lines);
    k.setTerrain(2, true);
    k.setTerrain(5, true);
    const QList<int> positions = k.candidates(5);
    QCOMPARE(positions.size(), kMaxHerbCandidates);
    // The list stops at kMaxHerbCandidates; its last entry is a herb index from the second pass
    // over the 60 herbs, which holds only if the cap lies between 61 and 120.
    QCOMPARE(positions.last(), kMaxHerbCandidates - 60 - 1);
    // Every drawn position names a herb of the landscape.
    ScriptedRandom rng({0, 100}, 99);
    QCOMPARE(toPlainLines(k.search(5, 1, {}, rng)), QStringList{TKraut::kNothingFoundText});
}

void TstWildnis::search_data()
{
    QTest::addColumn<QList<theldinfo>>("group");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QStringList>("expected");

    // Landscape 5: Wiesel (rarity 5, modifier 2) and Zwerglilie (rarity 0) on meadows. A try
    // draws the candidate, then 0..99 against the rarity, then three dice per selected hero.
    const theldinfo alrik = hero(u"Alrik"_qs, true, 2), bosper = hero(u"Bosper"_qs, true, 2),
                    idle = hero(u"Cella"_qs, false, 2);
    // Both heroes pass and the later one, Bosper, is named. The second try, Zwerglilie with
    // scripted 6, misses its rarity and adds no lines, since rarity 0 finds only on values 0 to 5.
    QTest::newRow("the later success names the hero")
        << QList<theldinfo>{alrik, bosper}
        << QList<int>{0, 0, 70} + kPass + kPass + QList<int>{1, 6}
        << QStringList{u"Wiesel"_qs, u"Gefunden von Bosper!"_qs};
    // Alrik passes and Bosper fails, and the earlier success stands. Zwerglilie with scripted 5 is
    // then found by chance, but both heroes fail their checks.
    QTest::newRow("a later failure keeps the earlier success")
        << QList<theldinfo>{alrik, bosper}
        << QList<int>{0, 0, 0} + kPass + kFail + QList<int>{1, 5} + kFail + kFail
        << QStringList{u"Wiesel"_qs, u"Gefunden von Alrik!"_qs, u"Zwerglilie"_qs,
                       u"nicht gefunden!"_qs};
    // With no hero selected no dice are drawn and each herb found by chance is "nicht gefunden!";
    // Zwerglilie with 7 is not found at all.
    QTest::newRow("nobody selected draws no dice")
        << QList<theldinfo>{idle} << QList<int>{1, 0, 3, 1, 7, 0, 70}
        << QStringList{u"Wiesel"_qs, u"nicht gefunden!"_qs, u"Wiesel"_qs, u"nicht gefunden!"_qs};
    QTest::newRow("no find says so") << QList<theldinfo>{alrik} << QList<int>{0, 0, 99, 0, 99}
                                     << QStringList{TKraut::kNothingFoundText};
    // Dora's talent 1 does not cover Wiesel's modifier 2, so passing dice still miss.
    QTest::newRow("the herb's modifier makes the check harder")
        << QList<theldinfo>{hero(u"Dora"_qs, true, 1)}
        << QList<int>{0, 0, 0} + kPass + QList<int>{1, 99}
        << QStringList{u"Wiesel"_qs, u"nicht gefunden!"_qs};
}

void TstWildnis::search()
{
    QFETCH(QList<theldinfo>, group);
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, expected);
    TKraut k = catalogOf({u"Wiesel;2;5[5];2;"_qs, u"Zwerglilie;2,8;0[5];;"_qs});
    k.setTerrain(2, true);
    ScriptedRandom rng(draws, 99);
    const StyledText result = k.search(5, 1, group, rng);
    QCOMPARE(toPlainLines(result), expected);
    QCOMPARE(rng.drawsUsed(), draws.size());
    // Results come in pairs, herb name then verdict, and the verdict's colour tells found from
    // missed; the bound i + 1 < size leaves a single line such as kNothingFoundText unchecked.
    for (qsizetype i = 0; i + 1 < result.size(); i += 2) {
        QCOMPARE(result[i].colour, kHerbNameColour);
        QCOMPARE(result[i + 1].colour, result[i + 1].text.startsWith(u"Gefunden von "_qs)
                                           ? kHerbFoundColour
                                           : kHerbMissedColour);
    }
}

void TstWildnis::rarityChances_data()
{
    QTest::addColumn<int>("rarity");
    QTest::addColumn<int>("finds"); // of 100 single tries, one per value 0..99
    // Low values find: rarity 0 finds on 6 of the 100 values and 5 on 71, and a rarity past the
    // table still finds on 3.
    QTest::newRow("0") << 0 << 6;
    QTest::newRow("1") << 1 << 11;
    QTest::newRow("2") << 2 << 21;
    QTest::newRow("3") << 3 << 31;
    QTest::newRow("4") << 4 << 51;
    QTest::newRow("5") << 5 << 71;
    QTest::newRow("beyond the table") << 7 << 3;
}

void TstWildnis::rarityChances()
{
    QFETCH(int, rarity);
    TKraut k = catalogOf({u"Wiesel;2;%1[5];;"_qs.arg(rarity)});
    k.setTerrain(2, true);
    int finds = 0;
    for (int value = 0; value < 100; ++value) {
        // Two tries: the first draws `value`, the second 99 finds nothing of any rarity.
        ScriptedRandom rng({0, 0, value, 0, 99});
        // A find gives two lines and no find one, so integer division by 2 counts finds: 2 / 2 =
        // 1, 1 / 2 = 0.
        finds += int(k.search(5, 1, {}, rng).size()) / 2;
    }
    QTEST(finds, "finds");
}

void TstWildnis::nothingToDrawFrom_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<int>>("terrains");
    QTest::addColumn<QStringList>("expected");

    // A town gives no lines at all, while a code above 26, like a landscape without herbs, says
    // "keine".
    QTest::newRow("town") << 305 << QList<int>{2} << QStringList();
    QTest::newRow("nothing grows here") << 6 << QList<int>{2} << QStringList{u"keine"_qs};
    QTest::newRow("a code above 26 names no landscape")
        << 57 << QList<int>{2} << QStringList{u"keine"_qs};
    QTest::newRow("no terrain ticked")
        << 5 << QList<int>()
        << QStringList{u"Kein Gelände gewählt: bitte ankreuzen, wo gesucht wird."_qs};
    QTest::newRow("no herb on the terrains ticked")
        << 5 << QList<int>{6, 9}
        << QStringList{u"Im gewählten Gelände wächst hier keines der bekannten Kräuter."_qs};
}

void TstWildnis::nothingToDrawFrom()
{
    QFETCH(int, code);
    QFETCH(QList<int>, terrains);
    TKraut k = catalogOf({u"Wiesel;2;5[5];;"_qs});
    for (const int t : terrains)
        k.setTerrain(t, true);
    ScriptedRandom rng({});
    const StyledText result = k.search(code, 24, {hero(u"Alrik"_qs, true)}, rng);
    QTEST(toPlainLines(result), "expected");
    // No draw at all may be taken when there is nothing to draw from.
    QCOMPARE(rng.drawsUsed(), 0);
    for (const StyledLine& line : result)
        QCOMPARE(line.colour, kHerbNoteColour);
}

void TstWildnis::huntWithTheGroup_data()
{
    QTest::addColumn<int>("ground");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QStringList>("expected");

    // Landscape 4: one roe deer. Alrik tracks with 3, Bosper with 8, Cella is not selected.
    // Per hour: attempts r(2) + 1, per attempt the entry, then three dice per selected hero.
    const QList<int> hour = {0, 0};
    // On normal ground Alrik's 3 suffices and his passing dice count, while Bosper fails his; in
    // the second attempt both fail.
    QTest::newRow("normal ground: the hero's own value")
        << 0 << hour + kPass + kFail + QList<int>{0} + kFail + kFail
        << QStringList{u"1 Reh"_qs, u"Fährte gefunden von Alrik"_qs, u"1 Reh"_qs,
                       u"Fährte nicht gefunden"_qs};
    // On ground 5 Alrik's 3 falls short even with passing dice, so only Bosper, with 8, finds the
    // track in both attempts.
    QTest::newRow("difficult ground: only the better tracker")
        << 5 << hour + kPass + kPass + QList<int>{0} + kFail + kPass
        << QStringList{u"1 Reh"_qs, u"Fährte gefunden von Bosper"_qs, u"1 Reh"_qs,
                       u"Fährte gefunden von Bosper"_qs};
    // On ground -5 Alrik tracks with 0 and still succeeds.
    QTest::newRow("very good ground: a tracker of 0 succeeds")
        << -5 << hour + kPass + kFail + QList<int>{0} + kFail + kFail
        << QStringList{u"1 Reh"_qs, u"Fährte gefunden von Alrik"_qs, u"1 Reh"_qs,
                       u"Fährte nicht gefunden"_qs};
}

void TstWildnis::huntWithTheGroup()
{
    QFETCH(int, ground);
    QFETCH(QList<int>, draws);
    TBegegnungen tables;
    QVERIFY(!tables.loadLines({u"*Reh| e 1 -:041"_qs}).hasNotes());
    // Alrik's tracking drops to 0 only for very good ground; Cella, with 20, is not selected and
    // must not count.
    const QList<theldinfo> group{hero(u"Alrik"_qs, true, 0, ground == -5 ? 0 : 3),
                                 hero(u"Cella"_qs, false, 0, 20), hero(u"Bosper"_qs, true, 0, 8)};
    // huntersOf keeps only the selected heroes, so two hunters remain.
    const QList<Hunter> hunters = huntersOf(group);
    QCOMPARE(hunters.size(), 2);
    ScriptedRandom rng(draws, 19);
    QTEST(toPlainLines(tables.hunt(4, 1, ground, hunters, rng)), "expected");
    QCOMPARE(rng.drawsUsed(), draws.size());
}

void TstWildnis::gameListIsSorted()
{
    TBegegnungen tables;
    // Only lines starting with "*" are game, so "Räuber" is not listed; the text after "|" holds
    // the singular and plural endings, so "auer|hahn hähne" lists as "auerhähne" and "Ur| e" as
    // "Ure".
    QVERIFY(!tables
                 .loadLines({u"*Ur| e 1 -:041"_qs, u"Räuber 1 -:041"_qs, u"*Elch| e 1 -:041"_qs,
                             u"*Äsling| e 1 -:041"_qs, u"*auer|hahn hähne 1 -:041"_qs})
                 .hasNotes());
    // German order ignoring case puts "Äslinge" before "auerhähne".
    QCOMPARE(sortedGameList(tables, 4),
             (QStringList{u"Äslinge"_qs, u"auerhähne"_qs, u"Elche"_qs, u"Ure"_qs}));
    // Code 404 has no game and gives an empty list.
    QCOMPARE(sortedGameList(tables, 404), QStringList());
}

void TstWildnis::shippedCatalog()
{
    TKraut k;
    const Outcome load = k.load(QStringLiteral(VELK_SOURCE_DIR "/data/"));
    QVERIFY(load.ok());
    // The shipped catalog must load without any message, not even a note.
    QVERIFY2(load.messages().isEmpty(), qPrintable(shown(load)));
    QSet<QString> names;
    QSet<int> rarities;
    QSet<QString> boxNumbers;
    for (const HerbTerrain& t : herbTerrains())
        boxNumbers << QString::number(t.number);
    for (int l = 0; l < kLandscapeCount; ++l) {
        const auto& herbs = k.landscape(l).herbs;
        // Every landscape offers at least two herbs.
        QVERIFY2(herbs.size() >= 2, QByteArray::number(l));
        for (const TKrautDaten& herb : herbs) {
            names << herb.name;
            rarities << herb.rarity;
            // Only numbers that a terrain box selects, so every herb can be found.
            for (const QString& t : herb.terrains.split(u','))
                QVERIFY2(boxNumbers.contains(t.trimmed()), qPrintable(herb.name));
            QVERIFY2(!herb.remainder.isEmpty(), qPrintable(herb.name));
        }
    }
    QVERIFY(names.size() >= 40);
    // The shipped rarities are exactly 0 through 5.
    QCOMPARE(rarities, (QSet<int>{0, 1, 2, 3, 4, 5}));
}

QTEST_GUILESS_MAIN(TstWildnis)
#include "tst_wildnis.moc"

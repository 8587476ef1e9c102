// Encounter tables: the entry lines, the loader's limits, rolled encounters, game and hunt.
#include "encounters/begegnungen.h"

#include <QTest>

using Groups = QList<std::pair<int, int>>;
// Lets the enum be stored in QTest data columns and read back with QFETCH.
Q_DECLARE_METATYPE(EncounterKind)

namespace {

// Everything a load tells, as a program shows it.
QString shown(const Outcome& load)
{
    // Joins every message of a load into one text, so a test can look for a phrase anywhere in it.
    return load.messages().join(u'\n');
}

const QString kFixtures = QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/begegnungen/");

// Notes of the load only go to the log and the tables come back as loaded, so a row with a bad
// line fails later through its missing entries.
TBegegnungen tablesOf(const QStringList& lines)
{
    TBegegnungen t;
    const Outcome load = t.loadLines(lines);
    if (load.hasNotes())
        qWarning() << shown(load);
    return t;
}

// Drops the styling of each line and keeps its text, in order.
QStringList texts(const StyledText& lines)
{
    QStringList out;
    for (const StyledLine& l : lines)
        out << l.text;
    return out;
}

// A tracker whose check draws one value: success on 0.
Hunter tracker(const QString& name)
{
    // The grounds modifier is ignored; with ScriptedRandom, the next scripted value decides each
    // check.
    return {name, [](int, RandomSource& rng) { return rng.draw(2) == 0; }};
}

} // namespace

class TstBegegnungen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void entryLine_data();
    void entryLine();
    void badEntryLine_data();
    void badEntryLine();
    void nameForms_data();
    void nameForms();
    void loaderNamesTheFirstBadLine();
    void loaderCapsEachLandscape();
    void missingFile();
    void encounters_data();
    void encounters();
    void encounterCountByLandscape_data();
    void encounterCountByLandscape();
    void gameList();
    void hunt_data();
    void hunt();
    void huntPassesTheGroundsModifier();
    void shippedTables();
};

void TstBegegnungen::entryLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<EncounterKind>("kind");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<Groups>("groups"); // in reading order, from the end of the line

    // A group is three digits, two for the landscape and one for the weight, read from the last
    // group back: 121 gives landscape 12 with weight 1, and 053 gives landscape 5 with weight 3.
    QTest::newRow("groups from the end")
        << u"Bär| en W6 -:053 121"_qs << u"Bär| en"_qs << EncounterKind::Plain << u"W6"_qs
        << u"-"_qs << Groups{{12, 1}, {5, 3}};
    // A leading * marks game and # a plant; the number before the colon is the reference, here 34,
    // and 260 is landscape 26 with weight 0.
    QTest::newRow("game") << u"*Hirsch| e 2W6+1 34:260"_qs << u"Hirsch| e"_qs << EncounterKind::Game
                          << u"2W6+1"_qs << u"34"_qs << Groups{{26, 0}};
    QTest::newRow("plant") << u"#Kakt|us een W3 -:162 171 180"_qs << u"Kakt|us een"_qs
                           << EncounterKind::Plant << u"W3"_qs << u"-"_qs
                           << Groups{{18, 0}, {17, 1}, {16, 2}};
    // A blank after the colon is allowed, and a comma separates groups as a blank does; 009 is
    // landscape 0 with weight 9.
    QTest::newRow("blank after the colon, any separator")
        << u"Wolf 1 -: 009,019"_qs << u"Wolf"_qs << EncounterKind::Plain << u"1"_qs << u"-"_qs
        << Groups{{1, 9}, {0, 9}};
    QTest::newRow("blanks in the name, line end trimmed")
        << u"*Weißer Hirsch 1 -:040 \t"_qs << u"Weißer Hirsch"_qs << EncounterKind::Game << u"1"_qs
        << u"-"_qs << Groups{{4, 0}};
    // The name field ends in the blank of its empty plural ending, so of the two blanks before W3
    // only the second separates fields.
    QTest::newRow("empty plural ending keeps its blank")
        << u"Schiffbrüchige|r  W3 -:251"_qs << u"Schiffbrüchige|r "_qs << EncounterKind::Plain
        << u"W3"_qs << u"-"_qs << Groups{{25, 1}};
}

void TstBegegnungen::entryLine()
{
    QFETCH(QString, line);
    QFETCH(QString, name);
    QFETCH(EncounterKind, kind);
    QFETCH(QString, amount);
    QFETCH(QString, reference);
    QFETCH(Groups, groups);
    QString fault;
    // On failure fault holds the reason, and QVERIFY2 prints it.
    const auto parsed = parseEncounterLine(line, &fault);
    QVERIFY2(parsed, qPrintable(fault));
    QCOMPARE(parsed->entry.name, name);
    QCOMPARE(parsed->entry.kind, kind);
    QCOMPARE(parsed->entry.amount, amount);
    QCOMPARE(parsed->entry.reference, reference);
    QCOMPARE(parsed->groups, groups);
}

void TstBegegnungen::badEntryLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("fault");
    // Only a part of each message is checked: the fault column must be contained in it.
    QTest::newRow("no colon") << u"Wolf W6 - 053"_qs << u"keinen Doppelpunkt"_qs;
    QTest::newRow("no reference") << u"Wolf W6:053"_qs << u"Name, Anzahl und Seitenangabe"_qs;
    QTest::newRow("two blanks before the reference")
        << u"Wolf W6  -:053"_qs << u"Name, Anzahl und Seitenangabe"_qs;
    QTest::newRow("kind mark only") << u"* W6 -:053"_qs << u"Der Name fehlt"_qs;
    QTest::newRow("amount no dice") << u"Wolf w6 -:053"_qs << u"\"w6\" ist kein gültiger"_qs;
    QTest::newRow("amount too large") << u"Wolf 99999999999W6 -:053"_qs << u"kein gültiger"_qs;
    QTest::newRow("group not digits") << u"Wolf W6 -:053 1a1"_qs << u"\"1a1\" ist keine Gruppe"_qs;
    QTest::newRow("two separators") << u"Wolf W6 -:053  121"_qs << u"\"53 \" ist keine"_qs;
    // Landscapes run 0 to 26, the 27 named in encounterCountByLandscape_data, so 27 is rejected.
    QTest::newRow("landscape 27") << u"Wolf W6 -:053 271"_qs << u"Landschaft 27 gibt es nicht"_qs;
    QTest::newRow("rest before the groups") << u"Wolf W6 -:x9 053"_qs << u"\"x9\" vor der"_qs;
    QTest::newRow("no group") << u"Wolf W6 -: "_qs << u"keine Gruppe"_qs;
}

void TstBegegnungen::badEntryLine()
{
    QFETCH(QString, line);
    QFETCH(QString, fault);
    QString why;
    // The line must be rejected, and its reason must contain the expected phrase.
    QVERIFY(!parseEncounterLine(line, &why));
    QVERIFY2(why.contains(fault), qPrintable(why));
}

void TstBegegnungen::nameForms_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("singular");
    QTest::addColumn<QString>("plural");
    // A field is stem|singular-ending plural-ending: W|olf ölfe gives W + olf = Wolf and W + ölfe
    // = Wölfe. Without a bar, or with a bar but no blank, both forms are the whole stem.
    QTest::newRow("empty singular ending") << u"Bär| en"_qs << u"Bär"_qs << u"Bären"_qs;
    QTest::newRow("both endings") << u"W|olf ölfe"_qs << u"Wolf"_qs << u"Wölfe"_qs;
    QTest::newRow("empty plural ending")
        << u"Schiffbrüchige|r "_qs << u"Schiffbrüchiger"_qs << u"Schiffbrüchige"_qs;
    QTest::newRow("no bar") << u"Weißer Hirsch"_qs << u"Weißer Hirsch"_qs << u"Weißer Hirsch"_qs;
    QTest::newRow("bar without blank") << u"Reh|"_qs << u"Reh"_qs << u"Reh"_qs;
}

void TstBegegnungen::nameForms()
{
    QFETCH(QString, field);
    QFETCH(QString, singular);
    QFETCH(QString, plural);
    QCOMPARE(nameForm(field, true), singular);
    QCOMPARE(nameForm(field, false), plural);
}

void TstBegegnungen::loaderNamesTheFirstBadLine()
{
    TBegegnungen t;
    // Bad lines are notes, not a failure: the load stays ok, the first bad line is named with its
    // number and the rest are only counted.
    const Outcome load = t.load(kFixtures + u"faulty"_qs);
    QVERIFY(load.ok());
    QCOMPARE(load.notes().value(0).line, 3);
    QVERIFY(shown(load).contains(u"(Weitere fehlerhafte Zeilen: 1.)"_qs));
    QVERIFY2(shown(load).contains(u"Zeile 3: Die Landschaft 31 gibt es nicht"_qs),
             qPrintable(shown(load)));
    QVERIFY2(shown(load).contains(u"Weitere fehlerhafte Zeilen: 1"_qs), qPrintable(shown(load)));
    // The good lines around the bad ones, and the blank line, leave both landscapes whole.
    QCOMPARE(t.landscape(5).entryCount(), 2);
    QCOMPARE(t.landscape(5).totalWeight, 5);
    // zeroWeightCount counts the entries whose weight digit is 0, the rare ones of
    // encounters_data.
    QCOMPARE(t.landscape(5).zeroWeightCount, 0);
    QCOMPARE(t.landscape(12).entryCount(), 2);
    QCOMPARE(t.landscape(12).zeroWeightCount, 1);
}

void TstBegegnungen::loaderCapsEachLandscape()
{
    QStringList lines;
    for (int i = 1; i <= kEncountersPerLandscape + 2; ++i)
        lines << QStringLiteral("Tier%1 1 -:051 %2").arg(i).arg(i == 103 ? u"062"_qs : u"071"_qs);
    TBegegnungen t;
    const Outcome load = t.loadLines(lines);
    QCOMPARE(t.landscape(5).entryCount(), kEncountersPerLandscape);
    // Each entry weighs 1, so the total weight equals the count.
    QCOMPARE(t.landscape(5).totalWeight, kEncountersPerLandscape);
    QCOMPARE(t.landscape(5).entries.last().name, u"Tier101"_qs);
    QCOMPARE(t.landscape(7).entryCount(), kEncountersPerLandscape);
    // Line 102 and 103 lose their landscape-5 group; line 103 still reaches landscape 6.
    QCOMPARE(t.landscape(6).entryCount(), 1);
    QCOMPARE(load.notes().value(0).line, 102);
    QVERIFY(shown(load).contains(u"(Weitere fehlerhafte Zeilen: 1.)"_qs));
    QVERIFY2(shown(load).contains(u"Landschaft 5 hat schon 101"_qs), qPrintable(shown(load)));
    // Codes outside 0 to 26 give an empty table instead of failing.
    QVERIFY(t.landscape(27).entries.isEmpty());
    QVERIFY(t.landscape(-1).entries.isEmpty());
}

void TstBegegnungen::missingFile()
{
    TBegegnungen t = tablesOf({u"Wolf 1 -:051"_qs});
    // The failed load also empties the tables: the Wolf loaded before in landscape 5 is gone.
    const Outcome load = t.load(kFixtures + u"nothing-here"_qs);
    QVERIFY(!load.ok());
    QVERIFY2(shown(load).contains(u"fehlt oder kann nicht gelesen werden"_qs),
             qPrintable(shown(load)));
    QVERIFY(t.landscape(5).entries.isEmpty());
}

void TstBegegnungen::encounters_data()
{
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<int>>("draws"); // each one draw of the source, 0-based
    QTest::addColumn<QStringList>("expected");

    // Landscape 5: weights 3, 0, 7; its count is r(6) - 4.
    const QStringList weighted = {u"A 1 -:053"_qs, u"B 1 -:050"_qs, u"C 1 -:057"_qs};
    // A roll draws r(6) for the count, where r(n) is the draw plus 1, so 4 gives 5 and one
    // encounter. It then draws r(100), where 51 chooses by weight, and k = 3 falls within A's
    // weight of 3.
    QTest::newRow("k = 3 takes the first entry")
        << weighted << 5 << QList<int>{4, 50, 2} << QStringList{u"1 A"_qs};
    // k = 4 passes A's 3, skips B with weight 0 and lands in C.
    QTest::newRow("k = 4 takes the third entry")
        << weighted << 5 << QList<int>{4, 50, 3} << QStringList{u"1 C"_qs};
    // With r(100) at 4 the rare branch is taken, and draw 0 picks the first rare entry, B; the
    // amount 1 needs no draw.
    QTest::newRow("r(100) = 4 meets the rare entry")
        << weighted << 5 << QList<int>{4, 3, 0} << QStringList{u"1 B"_qs};
    QTest::newRow("r(100) = 5 stays weighted")
        << weighted << 5 << QList<int>{4, 4, 9} << QStringList{u"1 C"_qs};
    // The count draw 5 gives two encounters, the first by weight, the second from the rare branch,
    // each with its own r(100).
    QTest::newRow("two encounters")
        << weighted << 5 << QList<int>{5, 50, 0, 3, 0} << QStringList{u"1 A"_qs, u"1 B"_qs};
    // With weights 0, 1, 0, r(100) = 1 goes rare, and k = 2 takes the second weight-0 entry in
    // file order, C.
    QTest::newRow("k-th rare entry in entry order")
        << QStringList{u"A 1 -:050"_qs, u"B 1 -:051"_qs, u"C 1 -:050"_qs} << 5
        << QList<int>{4, 0, 1} << QStringList{u"1 C"_qs};

    // No rare entry: no r(100) before choosing.
    const QStringList ones = {u"A 1 -:011"_qs, u"B 1 -:011"_qs};
    // Landscape 1 holds no weight-0 entry, so after the count draw only k is drawn: draw 1, k = 2,
    // B.
    QTest::newRow("no r(100) without rare entries")
        << ones << 1 << QList<int>{4, 1} << QStringList{u"1 B"_qs};
    // r(6) = 5 in landscape 0 gives no encounter, so nothing more is drawn.
    QTest::newRow("count r(6) - 5 in the ice")
        << QStringList{u"A 1 -:001"_qs} << 0 << QList<int>{4} << QStringList();
    // r(6) = 6 in landscape 3 gives three encounters, each with one draw for k.
    QTest::newRow("count r(6) - 3 in the hills")
        << QStringList{u"A 1 -:031"_qs} << 3 << QList<int>{5, 0, 0, 0}
        << QStringList{u"1 A"_qs, u"1 A"_qs, u"1 A"_qs};
    // Town codes still take the count draw but give no line.
    QTest::newRow("town draws the count and meets nothing")
        << ones << 201 << QList<int>{5} << QStringList();
    QTest::newRow("first town (code 100) meets nothing")
        << QStringList{u"A 1 -:001"_qs} << 100 << QList<int>{5} << QStringList();
    // Code 27 takes no draw at all.
    QTest::newRow("landscape 27 draws nothing") << ones << 27 << QList<int>() << QStringList();

    // Amounts, numbers and references.
    QTest::newRow("plural and reference")
        << QStringList{u"Bär| en W3 12:051"_qs} << 5 << QList<int>{4, 0, 1}
        << QStringList{u"2 Bären (Bestiarium S.12)"_qs};
    // The amount is rolled after the choice: W3 with draw 1 gave 2 Bären above, and with draw 0
    // here it gives 1 and the singular. Entries marked # cite the Herbaricum, the others the
    // Bestiarium.
    QTest::newRow("singular and herb reference")
        << QStringList{u"#Kraut| e W3 7:051"_qs} << 5 << QList<int>{4, 0, 0}
        << QStringList{u"1 Kraut (Herbaricum S.7)"_qs};
    // A fixed amount such as 2 takes no draw, and game is cited from the Bestiarium like any
    // creature.
    QTest::newRow("game counts as a creature")
        << QStringList{u"*Reh| e 2 9:051"_qs} << 5 << QList<int>{4, 0}
        << QStringList{u"2 Rehe (Bestiarium S.9)"_qs};
    // W3-1 with draw 0 gives 0, and zero takes the plural form.
    QTest::newRow("none met: plural") << QStringList{u"W|olf ölfe W3-1 -:051"_qs} << 5
                                      << QList<int>{4, 0, 0} << QStringList{u"0 Wölfe"_qs};

    // Nothing to choose from: a line says why, and nothing is drawn over zero values.
    QTest::newRow("empty landscape")
        << ones << 5 << QList<int>{5}
        << QStringList{u"Für diese Landschaft ist keine Begegnung verzeichnet."_qs};
    // With only a weight-0 entry, r(100) = 51 takes the weighted branch, which has nothing to
    // pick, so a line says so; in the next row r(100) = 1 takes the rare branch and meets A.
    QTest::newRow("only rare entries, weighted branch")
        << QStringList{u"A 1 -:050"_qs} << 5 << QList<int>{4, 50}
        << QStringList{u"Für diese Landschaft sind nur seltene Begegnungen verzeichnet, und "
                       u"keine kam vor."_qs};
    QTest::newRow("only rare entries, rare branch")
        << QStringList{u"A 1 -:050"_qs} << 5 << QList<int>{4, 0, 0} << QStringList{u"1 A"_qs};
}

void TstBegegnungen::encounters()
{
    QFETCH(QStringList, file);
    QFETCH(int, code);
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, expected);
    const TBegegnungen t = tablesOf(file);
    ScriptedRandom rng(draws, 99);
    QCOMPARE(texts(t.rollEncounters(code, rng)), expected);
    // Comparing the draws used with the script also fixes how many draws each roll makes, not only
    // what it shows.
    QCOMPARE(rng.drawsUsed(), draws.size());
}

void TstBegegnungen::encounterCountByLandscape_data()
{
    QTest::addColumn<int>("landscape");
    QTest::addColumn<int>("most"); // encounters on a six
    const char* const names[] = {
        "Ewiges Eis", "Tundra",    "Nordwald",    "Hügelland",      "Mischwald", "Grasland",
        "Küstenland", "Moor",      "Hochgebirge", "Marschland",     "Steppe",    "Heide",
        "Savanne",    "Hochebene", "Trockenwald", "Lorbeerwald",    "Felswüste", "Sandwüste",
        "Salzpfanne", "Regenwald", "Dschungel",   "Mangrovenküste", "Nebelwald", "Eismeer",
        "Offene See", "Südmeer",   "Binnenmeer"};
    // Landscapes in one give at most 1 encounter, those in two at most 2 and every other at most
    // 3, matching r(6) - 5, r(6) - 4 and r(6) - 3 in encounters_data.
    const QList<int> one{0, 17, 23, 24, 25, 26};
    const QList<int> two{1, 4, 5, 9, 18, 20, 22};
    for (int landscape = 0; landscape < kLandscapeCount; ++landscape) {
        QTest::addRow("%02d %s", landscape, names[landscape]) << landscape
                                                              << (one.contains(landscape)   ? 1
                                                                  : two.contains(landscape) ? 2
                                                                                            : 3);
    }
}

void TstBegegnungen::encounterCountByLandscape()
{
    QFETCH(int, landscape);
    QFETCH(int, most);
    QString groups;
    // One line puts A with weight 1 into every landscape as l * 10 + 1 padded to three digits, 071
    // for 7 and 261 for 26; mid(1) drops the leading blank.
    for (int l = 0; l < kLandscapeCount; ++l)
        groups += QStringLiteral(" %1").arg(l * 10 + 1, 3, 10, QLatin1Char('0'));
    const TBegegnungen t = tablesOf({u"A 1 -:"_qs + groups.mid(1)});
    // After the scripted 5, a six, the remaining draws return 0, so each encounter takes k = 1 and
    // meets A: one count draw plus one per encounter.
    ScriptedRandom rng({5}, 0);
    QCOMPARE(texts(t.rollEncounters(landscape, rng)), QStringList(most, u"1 A"_qs));
    QCOMPARE(rng.drawsUsed(), 1 + most);
}

void TstBegegnungen::gameList()
{
    const TBegegnungen t = tablesOf({u"*Reh| e 1 -:041"_qs, u"Wolf 1 -:041"_qs,
                                     u"*Dachs| e 1 -:041 051"_qs, u"#Moos 1 -:041"_qs});
    // Only * entries are listed, in file order and in plural form; Dachs is listed under both 4
    // and 5.
    QCOMPARE(t.gameList(4), (QStringList{u"Rehe"_qs, u"Dachse"_qs}));
    QCOMPARE(t.gameList(5), QStringList{u"Dachse"_qs});
    // A code of 104 and landscape 27 give no game.
    QVERIFY(t.gameList(104).isEmpty());
    QVERIFY(t.gameList(27).isEmpty());
}

void TstBegegnungen::hunt_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("hours");
    QTest::addColumn<QStringList>("hunters");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QList<quint32>>("colours");

    const quint32 white = kHuntSightingColour, green = kHuntTrackFoundColour,
                  red = kHuntTrackLostColour, yellow = kHuntQuietColour;
    // Landscape 4 holds: 0 Reh (W3), 1 Wolf, 2 Moos; landscape 3 no game.
    QTest::newRow("town") << 204 << 4 << QStringList{u"Alrik"_qs} << QList<int>()
                          << QStringList{u"nichts rührt sich"_qs} << QList<quint32>{yellow};
    // Town codes, zero hours and a landscape without game all end before any draw.
    QTest::newRow("first town") << 100 << 4 << QStringList{u"Alrik"_qs} << QList<int>()
                                << QStringList{u"nichts rührt sich"_qs} << QList<quint32>{yellow};
    QTest::newRow("no hours") << 4 << 0 << QStringList() << QList<int>()
                              << QStringList{u"nichts rührt sich"_qs} << QList<quint32>{yellow};
    QTest::newRow("landscape without game")
        << 3 << 5 << QStringList() << QList<int>()
        << QStringList{u"nichts rührt sich"_qs,
                       u"In dieser Landschaft ist kein Wild verzeichnet."_qs}
        << QList<quint32>{yellow, yellow};
    // Each hour first draws its attempts, draw 1 giving three, then each attempt draws one entry
    // of the landscape; Wolf, Moos and Wolf hold no game, so only the quiet line remains.
    QTest::newRow("only other entries sighted")
        << 4 << 1 << QStringList{u"Alrik"_qs} << QList<int>{1, 1, 2, 1}
        << QStringList{u"nichts rührt sich"_qs} << QList<quint32>{yellow};
    // Draw 0 gives two attempts: the first sights Reh and rolls W3 = 3, the second sights Reh with
    // 1. With no hunter, each sighting is followed by a lost track.
    QTest::newRow("no hero hunts") << 4 << 1 << QStringList() << QList<int>{0, 0, 2, 0, 0}
                                   << QStringList{u"3 Rehe"_qs, u"Fährte nicht gefunden"_qs,
                                                  u"1 Reh"_qs, u"Fährte nicht gefunden"_qs}
                                   << QList<quint32>{white, red, white, red};
    // Every hunter checks every sighting: both succeed on the first and the later name is kept,
    // then both fail on the second, for nine draws in all.
    QTest::newRow("later success replaces, later sighting can fail")
        << 4 << 1 << QStringList{u"Alrik"_qs, u"Bosper"_qs} << QList<int>{0, 0, 1, 0, 0, 0, 0, 1, 1}
        << QStringList{u"2 Rehe"_qs, u"Fährte gefunden von Bosper"_qs, u"1 Reh"_qs,
                       u"Fährte nicht gefunden"_qs}
        << QList<quint32>{white, green, white, red};
    // The first attempt sights Wolf and makes no line; on the second Alrik succeeds, and Bosper's
    // failure does not undo it.
    QTest::newRow("earlier success stands when the later hero fails")
        << 4 << 1 << QStringList{u"Alrik"_qs, u"Bosper"_qs} << QList<int>{0, 1, 0, 0, 0, 1}
        << QStringList{u"1 Reh"_qs, u"Fährte gefunden von Alrik"_qs}
        << QList<quint32>{white, green};
}

void TstBegegnungen::hunt()
{
    QFETCH(int, code);
    QFETCH(int, hours);
    QFETCH(QStringList, hunters);
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, expected);
    QFETCH(QList<quint32>, colours);
    const TBegegnungen t =
        tablesOf({u"*Reh| e W3 -:041"_qs, u"Wolf 1 -:041 031"_qs, u"#Moos 1 -:041"_qs});
    QList<Hunter> party;
    for (const QString& name : hunters)
        party << tracker(name);
    ScriptedRandom rng(draws, 1);
    const StyledText result = t.hunt(code, hours, 0, party, rng);
    QCOMPARE(texts(result), expected);
    QList<quint32> shown;
    for (const StyledLine& l : result)
        shown << l.colour;
    QCOMPARE(shown, colours);
    QCOMPARE(rng.drawsUsed(), draws.size());
}

void TstBegegnungen::huntPassesTheGroundsModifier()
{
    const TBegegnungen t = tablesOf({u"*Reh| e 1 -:041"_qs});
    QList<int> modifiers;
    const Hunter h{u"Alrik"_qs, [&modifiers](int m, RandomSource&) {
                       modifiers << m;
                       return false;
                   }};
    // Four hours of two (r(2) = 1) or three (r(2) = 2) attempts, each sighting the only entry.
    for (int attemptsDraw : {0, 1}) {
        modifiers.clear();
        ScriptedRandom rng({}, attemptsDraw);
        // Each check call is expected to receive this value, 5 for difficult ground.
        const int ground = huntingGroundModifier(HuntingGround::Difficult);
        const StyledText result = t.hunt(4, 4, ground, {h}, rng);
        // Attempts per hour are r(2) + 1, so four hours give 8 or 12 checks. The hunter always
        // fails, so each attempt adds a sighting line and a lost-track line.
        QCOMPARE(modifiers, QList<int>(attemptsDraw == 0 ? 8 : 12, 5));
        QCOMPARE(result.size(), 2 * modifiers.size());
    }
    QCOMPARE(huntingGroundModifier(HuntingGround::VeryGood), -5);
    QCOMPARE(huntingGroundModifier(HuntingGround::Normal), 0);
}

void TstBegegnungen::shippedTables()
{
    TBegegnungen t;
    const Outcome load = t.load(QStringLiteral(VELK_SOURCE_DIR "/data/"));
    QVERIFY(load.ok());
    // The shipped data must load without a single message.
    QVERIFY2(load.messages().isEmpty(), qPrintable(shown(load)));
    for (int l = 0; l < kLandscapeCount; ++l) {
        const Tbegegnung& table = t.landscape(l);
        // Every landscape must hold entries of all three kinds, both rare and weighted entries,
        // and some game.
        bool kinds[3] = {};
        for (const TbegegnungEntry& e : table.entries)
            kinds[static_cast<int>(e.kind)] = true;
        const QByteArray which = QByteArray::number(l);
        QVERIFY2(kinds[0] && kinds[1] && kinds[2], which);
        QVERIFY2(table.zeroWeightCount > 0 && table.totalWeight > 0, which);
        QVERIFY2(!t.gameList(l).isEmpty(), which);
    }
    // A long run over every landscape and a town rolls only well-formed lines.
    RandomSource rng(7);
    // The fixed seed repeats the run. Every fifth day adds 100 to the landscape, giving town codes
    // 100 to 126, and no rolled line may start with a 0 count or be italic.
    for (int day = 0; day < 2000; ++day) {
        for (const StyledLine& line : t.rollEncounters(day % 27 + (day % 5 == 0 ? 100 : 0), rng))
            QVERIFY2(!line.text.startsWith(u'0') && !line.italic, qPrintable(line.text));
    }
}

// Runs the tests under a QCoreApplication, with no GUI objects.
QTEST_GUILESS_MAIN(TstBegegnungen)
#include "tst_begegnungen.moc"

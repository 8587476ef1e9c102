// The youth story: its sections from scripted rolls, distinct events, its file name and file.
#include "testsupport.h"

#include "common/paths.h"
#include "hero/youthstory.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Names the four parts a boundary row can target; the row stores it as an int, and
// dieTableBoundaries uses it to pick the default roll list it replaces and the slice of the story
// it compares.
enum Part { Omen, Parentage, Childhood, Youth };
} // namespace

// Tests youthStoryLines against scripted die results, and youthStoryFile and writeYouthStory
// against the heroes folder under a base path.
class TstYouthStory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void story_data();
    void story();
    void dieTableBoundaries_data();
    void dieTableBoundaries();
    void eventsOfASectionAreDistinct();
    void fileName_data();
    void fileName();
    void writing();
};

// Scripted draws are die results minus one.
void TstYouthStory::story_data()
{
    // The draws list, in order, the omen roll, the parentage roll, a roll for the number of
    // childhood events, each childhood event with its sub-rolls, and then the same again for
    // youth.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("male");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QStringList>("lines");
    // Die results 8, 18 and 3 give the curl omen, the father's denial and three childhood events:
    // find 3 with 1 and 11 (12 ducats), a second 3 that adds no line, 9, and friend 5 with 6, 2
    // and 4. Then 2 youth events follow: pious 1 with 7 and married 9 with 6.
    QTest::newRow("three childhood events, one drawn twice; two youth events")
        << u"Alrik, der Kühne"_qs << true
        << QList<int>{7, 17, 2, 2, 0, 10, 2, 8, 4, 5, 1, 3, 1, 0, 6, 8, 5}
        << QStringList{
               u"Die ersten Jahre von Alrik, der Kühne"_qs,
               QString(),
               u"Geboren wurde er am 3. Rondra 12 Hal"_qs,
               u"Dabei hatte er eine Locke am Hinterkopf - angeblich ein Zeichen der Götter!"_qs,
               QString(),
               u"Die Kindheit:"_qs,
               u"Der Vater behauptet, daß Alrik nicht von ihm sei."_qs,
               u"In der Nähe der Wohnstätte findet er einen Beutel mit 12 Dukaten!"_qs,
               u"Ein alter Recke erzählt viel von seinen Heldentaten. Davon ist Alrik"_qs,
               u"sehr beeindruckt und möchte ihm nacheifern."_qs,
               u"Später findet er einen adeligen Freund. Die Freundschaft hält 4 Jahre."_qs,
               QString(),
               u"Die Jugend:"_qs,
               u"Alrik durchlebt eine Phase der Frömmigkeit und sucht die Nähe eines "
               "Firun-Geweihten."_qs,
               u"Alrik soll verheiratet werden, ist aber mit dem Partner nicht einverstanden, "
               "worauf er"_qs,
               u"wegläuft und von Pflegeeltern aufgenommen wird."_qs};
    // Die results 12, 1, 1, 10, 5, 1, 7, 5: omen 12 adds no line, parentage 1 gives the
    // abandonment line, and each count of 1 gives one event. Those events are foster parents 10
    // with sub-roll 5 and poor parents 7 with sub-roll 5, each spread over two lines.
    QTest::newRow("no omen, one event each, a name without a blank")
        << u"Linje"_qs << false << QList<int>{11, 0, 0, 9, 4, 0, 6, 4}
        << QStringList{u"Die ersten Jahre von Linje"_qs,
                       QString(),
                       u"Geboren wurde sie am 3. Rondra 12 Hal"_qs,
                       QString(),
                       u"Die Kindheit:"_qs,
                       u"Linje wird ausgesetzt und wächst bei Pflegeeltern auf."_qs,
                       u"Die Eltern können ihre Kinder nicht mehr ernähren und geben Linje"_qs,
                       u"an Pflegeeltern ab, wo sie als billige Arbeitskraft mißbraucht wird!"_qs,
                       QString(),
                       u"Die Jugend:"_qs,
                       u"Die Eltern können ihre Kinder nicht mehr ernähren. Linje"_qs,
                       u"beginnt ein frühes Abenteurerleben."_qs};
    // Die results 20 and 20 give the earthquake and the weakling abandoned in the wild. Count 2
    // gives runs away 11 with 5 and 1 (back after 4 days) and war 17 with 2 (the father). Another
    // count 2 gives in love 3 with 3 and raid 10 with 3.
    QTest::newRow("sub-rolls of the childhood and youth tables")
        << u"Ida Wendel"_qs << false << QList<int>{19, 19, 1, 10, 4, 0, 16, 1, 1, 2, 2, 9, 2}
        << QStringList{u"Die ersten Jahre von Ida Wendel"_qs,
                       QString(),
                       u"Geboren wurde sie am 3. Rondra 12 Hal"_qs,
                       u"Auf die Geburt folgte ein Erdbeben!"_qs,
                       QString(),
                       u"Die Kindheit:"_qs,
                       u"Ida gilt als schwächlich und wird in der Wildnis ausgesetzt, gefunden und "
                       "von Pflegeeltern aufgezogen."_qs,
                       u"Ida läuft von zu Hause fort, kehrt aber nach 4 Tagen zurück."_qs,
                       u"Ein Krieg oder Aufstand zieht über das Land. Dabei wird der Vater "
                       "getötet."_qs,
                       QString(),
                       u"Die Jugend:"_qs,
                       u"Ida verliebt sich, aber der Partner zieht fort."_qs,
                       u"Die Familie kommt bei einem Überfall von Räubern ums Leben!"_qs};
}

// The birth date is fixed, so each expected line depends only on the scripted rolls, the name and
// the gender.
void TstYouthStory::story()
{
    QFETCH(QString, name);
    QFETCH(bool, male);
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, lines);
    ScriptedRandom rng(draws, -1);
    QCOMPARE(youthStoryLines(name, male, u"3. Rondra 12 Hal"_qs, rng), lines);
    QCOMPARE(rng.drawsUsed(), draws.size()); // rolled in the order the text is written
}

void TstYouthStory::dieTableBoundaries_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<QList<int>>("rolls"); // die results: the omen or parentage roll, or an
                                           // event and its sub-rolls
    QTest::addColumn<QStringList>("lines");
    // The part goes into an int column, and dieTableBoundaries compares it with the enum again.
    const auto row = [](const char* name, Part part, QList<int> rolls, QStringList lines) {
        QTest::newRow(name) << int(part) << rolls << lines;
    };
    row("omen 11", Omen, {11},
        {u"Während der Geburt war aus nächster Nähe stetes, unheimliches Gepolter zu hören!"_qs});
    // Rows at 12 and 15 expect no line while 11 and 16 do, so together they pin both edges of the
    // results that add no omen.
    row("omen 12: none", Omen, {12}, {});
    row("omen 15: none", Omen, {15}, {});
    row("omen 16", Omen, {16}, {u"Die Wölfe und Hunde in der Nähe begannen zu heulen!"_qs});
    // Each pair sits on a change of text: 2 to 3 ends abandonment and 17 to 19 ends
    // acknowledgement, while 18, in the first story row, gives the father's denial.
    row("parentage 2", Parentage, {2},
        {u"Ida wird ausgesetzt und wächst bei Pflegeeltern auf."_qs});
    row("parentage 3", Parentage, {3}, {u"Ida wird von den Eltern anerkannt."_qs});
    row("parentage 17", Parentage, {17}, {u"Ida wird von den Eltern anerkannt."_qs});
    row("parentage 19", Parentage, {19},
        {u"Die Mutter behauptet, daß ihr Gefährte nicht der Vater sei."_qs});

    // Sub-rolls 2 and 3 share the priest text, so both ends of that shared range are covered.
    const auto patron = [](const QString& who) {
        return QStringList{u"Ida findet einen Gönner. Er verwöhnt Ida und gibt vielleicht"_qs,
                           u"einen Teil seines Erfahrungsschatzes als "_qs + who + u" weiter."_qs};
    };
    row("patron 1", Childhood, {2, 1}, patron(u"Dieb"_qs));
    row("patron 2", Childhood, {2, 2}, patron(u"Geweihter"_qs));
    row("patron 3", Childhood, {2, 3}, patron(u"Geweihter"_qs));
    row("patron 4", Childhood, {2, 4}, patron(u"Zauberer"_qs));
    row("patron 5", Childhood, {2, 5}, patron(u"Gaukler"_qs));
    const QString finds = u"In der Nähe der Wohnstätte findet sie "_qs;
    // A purse takes a third roll, and the amount is that roll plus one: 1 gives 2 ducats here, and
    // 11 gives 12 in the first story row.
    row("find 2", Childhood, {3, 2, 1}, {finds + u"einen Beutel mit 2 Dukaten!"_qs});
    row("find 3", Childhood, {3, 3}, {finds + u"ein wertvolles Instrument!"_qs});
    row("find 4", Childhood, {3, 4}, {finds + u"ein wertvolles Schmuckstück!"_qs});
    row("find 5", Childhood, {3, 5}, {finds + u"eine kostbare Waffe!"_qs});
    row("find 6", Childhood, {3, 6}, {finds + u"einen magischen Gegenstand!"_qs});
    const auto friendship = [](const QString& kind, const QString& lasting) {
        return QStringList{u"Später findet sie einen "_qs + kind +
                           u" Freund. Die Freundschaft hält "_qs + lasting};
    };
    // After the kind roll, a third roll of 1 means lifelong and 2 calls for a fourth roll that is
    // the number of years. For example, 5, 5, 2, 6 gives a rich friend for 6 years.
    row("friend 1, for life", Childhood, {5, 1, 1}, friendship(u"unfreien"_qs, u"lebenslang."_qs));
    row("friend 2", Childhood, {5, 2, 1}, friendship(u"armen"_qs, u"lebenslang."_qs));
    row("friend 3", Childhood, {5, 3, 1}, friendship(u"armen"_qs, u"lebenslang."_qs));
    row("friend 4, years", Childhood, {5, 4, 2, 1}, friendship(u"reichen"_qs, u"1 Jahre."_qs));
    row("friend 5", Childhood, {5, 5, 2, 6}, friendship(u"reichen"_qs, u"6 Jahre."_qs));
    const QString neighbour = u"Ein freundlicher Nachbar lehrt Ida etwas "_qs;
    row("neighbour 2", Childhood, {6, 2}, {neighbour + u"Lesen."_qs});
    row("neighbour 3", Childhood, {6, 3}, {neighbour + u"Rechnen."_qs});
    row("neighbour 4", Childhood, {6, 4}, {neighbour + u"Rechnen."_qs});
    row("neighbour 5", Childhood, {6, 5}, {neighbour + u"Malen."_qs});
    row("foster parents 4", Childhood, {10, 4},
        {u"Die Eltern können ihre Kinder nicht mehr ernähren und geben Ida"_qs,
         u"an Pflegeeltern ab, wo sie freundlich aufgenommen wird."_qs});
    const QString runs = u"Ida läuft von zu Hause fort, kehrt aber "_qs;
    row("runs away 1", Childhood, {11, 1},
        {runs + u"nicht zurück und schlägt sich allein durch."_qs});
    row("runs away 2", Childhood, {11, 2},
        {runs + u"nicht zurück und wächst bei Gauklern auf."_qs});
    row("runs away 3", Childhood, {11, 3},
        {runs + u"nicht zurück und wächst bei Pflegeeltern auf."_qs});
    // Only result 4 brings the child back, after the extra roll plus three days: 6 gives 9 here,
    // and 1 gives 4 in the third story row.
    row("runs away 4", Childhood, {11, 4, 6}, {runs + u"nach 9 Tagen zurück."_qs});
    const QString tempted = u"Freunde verführen Ida dazu, etwas verbotenes zu tun, doch sie"_qs;
    row("tempted 2", Childhood, {13, 2}, {tempted + u" wird nicht erwischt!"_qs});
    row("tempted 3", Childhood, {13, 3}, {tempted + u" wird erwischt und milde bestraft."_qs});
    row("tempted 5", Childhood, {13, 5}, {tempted + u" wird erwischt und milde bestraft."_qs});
    row("tempted 6", Childhood, {13, 6}, {tempted + u" wird erwischt und hart bestraft!"_qs});
    row("quarrel 1", Childhood, {14, 1},
        {u"Nach einem heftigen Streit empfindet sie für die Mutter nur noch Haß!"_qs});
    row("quarrel 2", Childhood, {14, 2},
        {u"Nach einem heftigen Streit empfindet sie für den Vater nur noch Haß!"_qs});
    const QString accused = u"Ida wird für etwas angeklagt, was sie nicht getan hat"_qs;
    row("accused 4", Childhood, {15, 4}, {accused + u", wird aber freigesprochen."_qs});
    row("accused 5", Childhood, {15, 5}, {accused + u" und wird auch bestraft."_qs});
    row("war 1", Childhood, {17, 1},
        {u"Ein Krieg oder Aufstand zieht über das Land. Dabei wird die Mutter getötet."_qs});
    const auto raid = [](const QString& by) {
        return QStringList{u"Die Familie kommt bei einem Überfall von "_qs + by +
                           u" ums Leben. Ida wächst bei Pflegeeltern auf."_qs};
    };
    row("raid 1", Childhood, {19, 1}, raid(u"Orks"_qs));
    row("raid 2", Childhood, {19, 2}, raid(u"Ogern"_qs));
    row("raid 3", Childhood, {19, 3}, raid(u"Räubern"_qs));

    // Youth events have their own table; sub-rolls 1 and 12 are the two ends of this event's
    // range.
    const QString pious = u"Ida durchlebt eine Phase der Frömmigkeit und sucht die Nähe eines "_qs;
    row("pious 1", Youth, {1, 1}, {pious + u"Praios-Geweihten."_qs});
    row("pious 12", Youth, {1, 12}, {pious + u"Rahja-Geweihten."_qs});
    row("in love 2", Youth, {3, 2}, {u"Ida verliebt sich unsterblich, wird aber abgewiesen."_qs});
    row("in love 4", Youth, {3, 4}, {u"Ida verliebt sich, aber der Partner zieht fort."_qs});
    row("in love 5", Youth, {3, 5},
        {u"Ida verliebt sich, doch der geliebte Mensch kommt ums Leben."_qs});
    row("in love 6", Youth, {3, 6}, {u"Ida verliebt sich und stößt auf Gegenliebe."_qs});
    row("sign 1", Youth, {5, 1},
        {u"Später wird sie durch eine Warnung im Traum vor Unglück bewahrt."_qs});
    row("sign 2", Youth, {5, 2}, {u"Später begegnet sie einem längst verstorbenen Bekannten!"_qs});
    row("sign 3", Youth, {5, 3}, {u"Später träumt sie von einer Queste. Der Gedanke bleibt..."_qs});
    row("sign 4", Youth, {5, 4},
        {u"Später steht sie einem wilden Tier gegenüber, aber es greift nicht an."_qs});
    row("sign 5", Youth, {5, 5}, {u"Später begegnet sie einem Kobold."_qs});
    row("sign 6", Youth, {5, 6}, {u"Später sieht sie ein Einhorn!"_qs});
    const QString poor = u"Die Eltern können ihre Kinder nicht mehr ernähren. Ida"_qs;
    // The poor-parents event writes two lines, so these rows list two strings rather than one
    // joined string.
    row("poor 4", Youth, {7, 4}, {poor, u"schlägt sich allein durch."_qs});
    row("poor 6", Youth, {7, 6}, {poor, u"wird von Pflegeeltern aufgenommen."_qs});
    const QString rival = u"Ida hat einen Rivalen. Dieser "_qs;
    row("rival 1", Youth, {8, 1}, {rival + u"ist ein alter Familienfeind."_qs});
    row("rival 2", Youth, {8, 2}, {rival + u"ist neidisch auf das Aussehen."_qs});
    row("rival 3", Youth, {8, 3}, {rival + u"ist neidisch auf ein Besitzstück."_qs});
    row("rival 4", Youth, {8, 4}, {rival + u"ist in die selbe Person verliebt."_qs});
    row("married 5", Youth, {9, 5},
        {u"Ida soll verheiratet werden, ist aber mit dem Partner nicht einverstanden, worauf "
         "sie"_qs,
         u"wegläuft und sich fortan allein durchschlägt."_qs});
    row("youth raid 1", Youth, {10, 1},
        {u"Die Familie kommt bei einem Überfall von Orks ums Leben!"_qs});
    row("youth raid 2", Youth, {10, 2},
        {u"Die Familie kommt bei einem Überfall von Ogern ums Leben!"_qs});
}

// Places one table result in an otherwise fixed story and cuts out only the lines of that part, so
// a row lists just the text of the roll under test.
void TstYouthStory::dieTableBoundaries()
{
    QFETCH(int, part);
    QFETCH(QList<int>, rolls);
    QFETCH(QStringList, lines);
    // Around the part under test: no omen, acknowledged, one childhood event (4) and one youth
    // event (2), neither with sub-rolls.
    QList<int> omen{12};
    QList<int> parentage{3};
    QList<int> childhood{4};
    QList<int> youth{2};
    (part == Omen        ? omen
     : part == Parentage ? parentage
     : part == Childhood ? childhood
                         : youth) = rolls;
    // The ternary above has put the row's rolls in place of one part. The parts are joined in
    // rolling order, each section's events get a count roll of 1, and the loop turns die results
    // into draws by subtracting one.
    QList<int> draws = omen + parentage + QList<int>{1} + childhood + QList<int>{1} + youth;
    for (int& draw : draws)
        --draw;
    ScriptedRandom rng(draws, -1);
    const QStringList story = youthStoryLines(u"Ida Wendel"_qs, false, u"1. Praios 1 Hal"_qs, rng);
    // Every scripted roll, sub-rolls included, must be consumed, so a row with a wrong number of
    // sub-rolls fails here.
    QCOMPARE(rng.drawsUsed(), draws.size());
    // Both positions point at the line after their heading: the parentage line follows "Die
    // Kindheit:", and the youth events follow "Die Jugend:".
    const qsizetype childhoodAt = story.indexOf(u"Die Kindheit:"_qs) + 1;
    const qsizetype youthAt = story.indexOf(u"Die Jugend:"_qs) + 1;
    QStringList shown;
    // Omen lines start after the title, the blank and the birth line. With one omen line the
    // heading is at 5 and childhoodAt is 6, so 6 - 5 gives one line; with none it gives 0. The
    // childhood slice skips the parentage line and stops before the blank and the youth heading:
    // with no omen and one event line, childhoodAt is 5 and youthAt is 9, giving length 1.
    if (part == Omen)
        shown = story.mid(3, childhoodAt - 5);
    else if (part == Parentage)
        shown = story.mid(childhoodAt, 1);
    else if (part == Childhood)
        shown = story.mid(childhoodAt + 1, youthAt - childhoodAt - 3);
    else
        shown = story.mid(youthAt);
    QCOMPARE(shown, lines);
}

// The die results are omen 1, parentage 1 and count 3, and after that every roll is 6. The
// expected lines show that three different childhood events still come out, while the youth
// section is checked only for three distinct lines.
void TstYouthStory::eventsOfASectionAreDistinct()
{
    // Three events each from a source that shows the same number again and again.
    ScriptedRandom rng({0, 0, 2}, 5);
    const QStringList lines = youthStoryLines(u"Bo"_qs, true, u"1. Praios 1 Hal"_qs, rng);
    const qsizetype youth = lines.indexOf(u"Die Jugend:"_qs);
    // Index 7 comes after the title, the blank, the birth line, the omen line that result 1 gives,
    // the blank, the heading and the parentage line; youth - 8 drops the blank before the youth
    // heading.
    const QStringList childhood = lines.mid(7, youth - 8);
    QCOMPARE(childhood,
             (QStringList{u"Ein freundlicher Nachbar lehrt Bo etwas Musizieren."_qs,
                          u"Später wird er Zeuge eines zwölfgöttlichen Wunders!"_qs,
                          u"Bo findet einen Gönner. Er verwöhnt Bo und gibt vielleicht"_qs,
                          u"einen Teil seines Erfahrungsschatzes als Kriegerveteran weiter."_qs}));
    // The youth section runs from after its heading to the end; the set on the next line has three
    // members only if none of its three lines repeats.
    QCOMPARE(lines.size() - youth - 1, 3);
    QCOMPARE(QSet<QString>(lines.begin() + youth + 1, lines.end()).size(), 3);
}

void TstYouthStory::fileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("male");
    QTest::addColumn<QString>("file");
    // The article follows the gender: des for male, der for female.
    QTest::newRow("male") << u"Alrik"_qs << true << u"Jugend des Alrik.txt"_qs;
    QTest::newRow("female") << u"Linje"_qs << false << u"Jugend der Linje.txt"_qs;
    // Full stops and slashes become underscores and double quotes become single ones, while blanks
    // and umlauts stay.
    QTest::newRow("title, slash, quotes")
        << u"Dr. Alrik/Bo \"Bär\""_qs << true << u"Jugend des Dr_ Alrik_Bo 'Bär'.txt"_qs;
}

void TstYouthStory::fileName()
{
    QFETCH(QString, name);
    QFETCH(bool, male);
    QFETCH(QString, file);
    // Only basis is set; it ends in a slash, and the expected path follows it directly with
    // Helden/ and the file name.
    tpfade pfade;
    pfade.basis = u"/basis/"_qs;
    QCOMPARE(youthStoryFile(pfade, name, male), u"/basis/Helden/"_qs + file);
}

void TstYouthStory::writing()
{
    QTemporaryDir dir;
    tpfade pfade;
    pfade.basis = dir.path() + u'/';
    RandomSource rng(4);
    // Without the heroes folder the story cannot be written, and the caller learns it.
    QVERIFY(!writeYouthStory(pfade, u"Alrik"_qs, true, u"1. Praios 1 Hal"_qs, rng));
    QVERIFY(QDir(dir.path()).mkdir(u"Helden"_qs));
    // An empty name is refused even once the folder exists, and the listing below shows it left no
    // file behind.
    QVERIFY(!writeYouthStory(pfade, QString(), true, u"1. Praios 1 Hal"_qs, rng));
    QCOMPARE(QDir(dir.path() + u"/Helden"_qs).entryList(QDir::Files), QStringList());

    QVERIFY(writeYouthStory(pfade, u"Jörn"_qs, true, u"1. Praios 1 Hal"_qs, rng));
    const QByteArray bytes =
        TestSupport::readBytes(dir.path() + u"/Helden/Jugend des J\u00f6rn.txt"_qs);
    // The ö is the single byte 0xF6 and lines end in CR LF, so the file uses a one-byte encoding
    // with Windows line ends rather than UTF-8; the title is followed by an empty line as in
    // youthStoryLines.
    QVERIFY(bytes.startsWith("Die ersten Jahre von J\xf6rn\r\n\r\nGeboren wurde er am 1. Praios"));
    // The last line ends in CR LF too.
    QVERIFY(bytes.endsWith("\r\n"));
}

QTEST_GUILESS_MAIN(TstYouthStory)
#include "tst_youthstory.moc"

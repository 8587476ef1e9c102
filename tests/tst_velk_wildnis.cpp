// "velk kraeuter" and "velk jagd" as a black box on the shipped data: each option reaches the
// search (the output is exactly what the domain gives on the same seed), and bad arguments are
// refused in German.
#include "testsupport.h"
#include "wildnis/jagd.h"
#include "wildnis/kraut.h"

#include <QTemporaryDir>
#include <QTest>

using TestSupport::runVelk;
using TestSupport::VelkRun;

namespace {

// The group file's heroes; a note of a cut file is the test's own concern.
QList<theldinfo> groupIn(const QString& base)
{
    QList<theldinfo> heroes;
    // readGroup's result is discarded; only the list it fills is used.
    static_cast<void>(readGroup(heroes, base));
    return heroes;
}

// kSeed is passed both to velk and to the RandomSource of the in-process search, so both draw the
// same numbers and their lines can be compared.
const QString kData = QStringLiteral(VELK_SOURCE_DIR "/data/");
constexpr std::uint32_t kSeed = 31;

QStringList onData(const QStringList& args)
{
    // Puts the data directory and the seed ahead of the command's own arguments.
    return QStringList{u"--basis"_qs, kData, u"--seed"_qs, QString::number(kSeed)} + args;
}

// The shipped group with the named heroes selected (all when names is empty).
QList<theldinfo> groupWith(const QStringList& names)
{
    QList<theldinfo> group = groupIn(kData);
    // An empty list selects every hero; a name no hero has, such as "-", selects none.
    for (theldinfo& hero : group)
        hero.selected = names.isEmpty() || names.contains(hero.name);
    return group;
}

QString plain(const StyledText& text)
{
    // Each line's text is followed by '\n' and its styling is dropped, which is the form the
    // command prints without "--html".
    QString out;
    for (const StyledLine& line : text)
        out += line.text + u'\n';
    return out;
}

} // namespace

class TstVelkWildnis : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void herbSearch_data();
    void herbSearch();
    void hunt_data();
    void hunt();
    void occurrence();
    void badArguments_data();
    void badArguments();
    void missingFiles();
};

void TstVelkWildnis::herbSearch_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<int>>("terrains");
    QTest::addColumn<int>("hours");
    // "heroes" is the selection the in-process search gets, compared against what the command
    // prints for its own arguments.
    QTest::addColumn<QStringList>("heroes"); // empty: all; "-", a name no hero has: none
    QTest::addColumn<bool>("html");

    // Terrains 2 to 9 are what the search is given when no "--gelaende" is passed.
    const QList<int> all{2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("defaults: every terrain, one hour, every hero")
        << QStringList{u"4"_qs} << 4 << all << 1 << QStringList() << false;
    // "Wiese,5" is expected to select terrains 2 and 5, so a terrain may be named or numbered in
    // one list.
    QTest::newRow("terrains by name and number, one hero, a day")
        << QStringList{u"4"_qs,  u"--gelaende"_qs, u"Wiese,5"_qs,          u"--stunden"_qs,
                       u"24"_qs, u"--helden"_qs,   u"Alwene Birkenhain"_qs}
        << 4 << QList<int>{2, 5} << 24 << QStringList{u"Alwene Birkenhain"_qs} << false;
    // "--helden keine" is expected to search with no hero at all, the same as selecting the name
    // "-".
    QTest::newRow("nobody searches")
        << QStringList{u"13"_qs, u"--helden"_qs, u"keine"_qs, u"--stunden"_qs, u"10"_qs} << 13
        << all << 10 << QStringList{u"-"_qs} << false;
    QTest::newRow("coloured lines") << QStringList{u"19"_qs, u"--stunden"_qs, u"6"_qs, u"--html"_qs}
                                    << 19 << all << 6 << QStringList() << true;
    // Code 1204 is run with the same defaults as a landscape code.
    QTest::newRow("in a town") << QStringList{u"1204"_qs} << 1204 << all << 1 << QStringList()
                               << false;
}

void TstVelkWildnis::herbSearch()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QList<int>, terrains);
    QFETCH(int, hours);
    QFETCH(QStringList, heroes);
    QFETCH(bool, html);
    const VelkRun run = runVelk(onData(QStringList{u"kraeuter"_qs} + args));
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);

    // The expected lines come from the same search the command runs, loaded from the same data,
    // given the same terrains and seed.
    TKraut herbs;
    QVERIFY(herbs.load(kData).ok());
    for (const int t : terrains)
        herbs.setTerrain(t, true);
    RandomSource rng(kSeed);
    const StyledText expected = herbs.search(code, hours, groupWith(heroes), rng);
    // The light lines keep the dark ground they are coloured for, also in a browser.
    QCOMPARE(run.out, html ? StyledTextFormat::toHtml(expected, kWildResultBackground) + u'\n'
                           : plain(expected));
    // The same seed, the same lines.
    QCOMPARE(runVelk(onData(QStringList{u"kraeuter"_qs} + args)).out, run.out);
}

void TstVelkWildnis::hunt_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("modifier");
    QTest::addColumn<int>("hours");
    QTest::addColumn<QStringList>("heroes");

    QTest::newRow("defaults") << QStringList{u"4"_qs} << 4 << 0 << 1 << QStringList();
    // "schwierig" is expected to add 5 to the hunt and "gut" to take 5 off; without "--gebiet" the
    // modifier is 0.
    QTest::newRow("difficult ground, two heroes, a day")
        << QStringList{u"9"_qs,
                       u"--gebiet"_qs,
                       u"schwierig"_qs,
                       u"--stunden"_qs,
                       u"24"_qs,
                       u"--helden"_qs,
                       u"Marbo Flinkfuß,Issa Tannfeld"_qs}
        << 9 << 5 << 24 << QStringList{u"Marbo Flinkfuß"_qs, u"Issa Tannfeld"_qs};
    QTest::newRow("very good ground")
        << QStringList{u"2"_qs, u"--gebiet"_qs, u"gut"_qs, u"--stunden"_qs, u"5"_qs} << 2 << -5 << 5
        << QStringList();
    QTest::newRow("in a town") << QStringList{u"1204"_qs} << 1204 << 0 << 1 << QStringList();
}

void TstVelkWildnis::hunt()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(int, modifier);
    QFETCH(int, hours);
    QFETCH(QStringList, heroes);
    const VelkRun run = runVelk(onData(QStringList{u"jagd"_qs} + args));
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);

    TBegegnungen tables;
    QVERIFY(tables.load(kData).ok());
    RandomSource rng(kSeed);
    // The hunters are taken from the same selection the command is expected to make.
    QCOMPARE(run.out, plain(tables.hunt(code, hours, modifier, huntersOf(groupWith(heroes)), rng)));
}

void TstVelkWildnis::occurrence()
{
    // "--vorkommen" lists only what occurs, one name per line, and runs no search.
    VelkRun run = runVelk(onData(
        {u"kraeuter"_qs, u"4"_qs, u"--gelaende"_qs, u"hoehlen,wiese"_qs, u"--vorkommen"_qs}));
    QCOMPARE(run.status, 0);
    // For code 4 with caves and meadow the expected list is exactly these three herbs in this
    // order.
    QCOMPARE(run.out, u"Wundlinde\nUfertaler\nDunkelschwamm\n"_qs);
    run = runVelk(onData({u"jagd"_qs, u"4"_qs, u"--vorkommen"_qs}));
    QCOMPARE(run.status, 0);
    TBegegnungen tables;
    QVERIFY(tables.load(kData).ok());
    // The game list is the sorted table for code 4; code 1204 prints nothing.
    QCOMPARE(run.out, sortedGameList(tables, 4).join(u'\n') + u'\n');
    QCOMPARE(runVelk(onData({u"jagd"_qs, u"1204"_qs, u"--vorkommen"_qs})).out, QString());
}

void TstVelkWildnis::badArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error"); // stderr contains this

    // The usage text is expected both for a missing code and for an unknown option.
    const QString herbUsage = u"Aufruf: velk kraeuter CODE"_qs;
    QTest::newRow("no code") << QStringList{u"kraeuter"_qs} << herbUsage;
    QTest::newRow("two codes") << QStringList{u"jagd"_qs, u"4"_qs, u"5"_qs}
                               << u"Aufruf: velk jagd CODE"_qs;
    QTest::newRow("unknown option")
        << QStringList{u"kraeuter"_qs, u"4"_qs, u"--nacht"_qs} << herbUsage;
    QTest::newRow("code is text") << QStringList{u"jagd"_qs, u"Wald"_qs}
                                  << u"\"Wald\" ist keine ganze Zahl"_qs;
    QTest::newRow("landscape 27") << QStringList{u"kraeuter"_qs, u"27"_qs}
                                  << u"Reisegebietscode 27 gibt es nicht"_qs;
    QTest::newRow("no hours") << QStringList{u"kraeuter"_qs, u"4"_qs, u"--stunden"_qs, u"0"_qs}
                              << u"--stunden muss zwischen 1 und 24 liegen"_qs;
    QTest::newRow("30 hours") << QStringList{u"jagd"_qs, u"4"_qs, u"--stunden"_qs, u"30"_qs}
                              << u"--stunden muss zwischen 1 und 24 liegen"_qs;
    QTest::newRow("hours missing")
        << QStringList{u"jagd"_qs, u"4"_qs, u"--stunden"_qs} << u"Nach --stunden fehlt die Zahl"_qs;
    QTest::newRow("unknown terrain")
        << QStringList{u"kraeuter"_qs, u"4"_qs, u"--gelaende"_qs, u"wiese,moor"_qs}
        << u"Das Gelände \"moor\" gibt es nicht"_qs;
    QTest::newRow("terrain missing") << QStringList{u"kraeuter"_qs, u"4"_qs, u"--gelaende"_qs}
                                     << u"Nach --gelaende fehlt die Liste"_qs;
    QTest::newRow("unknown hero")
        << QStringList{u"jagd"_qs, u"4"_qs, u"--helden"_qs, u"Alwene Birkenhain,Bosper"_qs}
        << u"Einen Helden namens \"Bosper\" gibt es in der Gruppe nicht"_qs;
    QTest::newRow("unknown ground")
        << QStringList{u"jagd"_qs, u"4"_qs, u"--gebiet"_qs, u"mittel"_qs}
        << u"Das Jagdgebiet \"mittel\" gibt es nicht"_qs;
}

void TstVelkWildnis::badArguments()
{
    QFETCH(QStringList, args);
    QFETCH(QString, error);
    const VelkRun run = runVelk(onData(args));
    // A refused argument exits with status 2, prints nothing on stdout and writes a message
    // beginning "velk: " to stderr.
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith(u"velk: "_qs) && run.err.contains(error), qPrintable(run.err));
}

void TstVelkWildnis::missingFiles()
{
    QTemporaryDir empty;
    for (const QString& command : {u"kraeuter"_qs, u"jagd"_qs}) {
        // Without its data files each command stops with status 1.
        const VelkRun run = runVelk({u"--basis"_qs, empty.path(), command, u"4"_qs});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(u"fehlt oder kann nicht gelesen werden"_qs), qPrintable(run.err));
    }

    // Without a group file the search runs with nobody, and says so unless nobody was asked for.
    QDir().mkpath(empty.filePath(u"Daten"_qs));
    // Only the two data files are copied, so the group file is still missing.
    for (const char* file : {"kraut.dat", "begegnungen.dat"})
        QVERIFY(QFile::copy(kData + u"Daten/"_qs + QLatin1String(file),
                            empty.filePath(u"Daten/"_qs + QLatin1String(file))));
    for (const QString& command : {u"kraeuter"_qs, u"jagd"_qs}) {
        // The search still runs with status 0 and notes the empty group on stderr.
        const VelkRun run = runVelk({u"--basis"_qs, empty.path(), command, u"4"_qs});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.err.contains(u"Die Gruppe ist leer"_qs), qPrintable(run.err));
        const VelkRun nobody =
            runVelk({u"--basis"_qs, empty.path(), command, u"4"_qs, u"--helden"_qs, u"keine"_qs});
        // Asking for nobody with "--helden keine" leaves stderr empty.
        QCOMPARE(nobody.err, QString());
    }
}

QTEST_GUILESS_MAIN(TstVelkWildnis)
#include "tst_velk_wildnis.moc"

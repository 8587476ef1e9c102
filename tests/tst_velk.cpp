// The command line as a black box: the built velk program on a temporary base folder.
#include "common/textfile.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

using TestSupport::runVelk;
using TestSupport::VelkRun;

class TstVelk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dateCommand();
    void usageErrors_data();
    void usageErrors();
    void diceAreRepeatableWithSeed();
    void settingsAsProgramsReadThem();
    void help();
};

// Compares the complete stdout of `datum 5 13 0` character for character, so any change in
// wording, line order or the final newline fails. Day 5 of month 13 in year 0 prints "Namenloser 0
// Hal" and the day number -1.
void TstVelk::dateCommand()
{
    const VelkRun r = runVelk({u"datum"_qs, u"5"_qs, u"13"_qs, u"0"_qs});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, u"Datum: 5. Namenloser 0 Hal (Sommer)\n"
                    "Wochentag: Markttag\n"
                    "Orkzeit: 28. Tag im 21. Mond des Jahres 1999\n"
                    "Mondphase: der toten und wiedergeborenen Mada\n"
                    "Zwergenmonat: Unheilsmond\n"
                    "Tagnummer: -1\n"_qs);
}

// Each row pairs a command line with a fragment that must appear in stderr. Only a fragment is
// needed because usageErrors matches with contains(), not equality.
void TstVelk::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // The message quotes the rejected dice expression back, so the row looks for it in quotes.
    QTest::newRow("bad dice") << QStringList{u"wuerfel"_qs, u"2W6W8"_qs} << u"\"2W6W8\""_qs;
    // Eleven digits are more than a 32-bit int can hold, so this row checks the overflow message
    // rather than a result.
    QTest::newRow("dice overflow")
        << QStringList{u"wuerfel"_qs, u"99999999999"_qs} << u"zu große Zahl"_qs;
    QTest::newRow("bad count") << QStringList{u"wuerfel"_qs, u"W6"_qs, u"--anzahl"_qs, u"0"_qs}
                               << u"Anzahl"_qs;
    // Day 5 of month 13 is accepted in dateCommand, but day 6 is refused here, so these rows fix
    // month 13 at five days.
    QTest::newRow("day 6 of nameless")
        << QStringList{u"datum"_qs, u"6"_qs, u"13"_qs, u"1"_qs} << u"Namenloser"_qs;
    // Months run from 1 to 13. The argument table in tst_velk_args reports "1 bis 13" for the same
    // month 14.
    QTest::newRow("month 14") << QStringList{u"datum"_qs, u"1"_qs, u"14"_qs, u"1"_qs}
                              << u"Monat 14"_qs;
    QTest::newRow("year text") << QStringList{u"datum"_qs, u"1"_qs, u"1"_qs, u"x"_qs}
                               << u"\"x\""_qs;
    QTest::newRow("unknown command") << QStringList{u"zaubern"_qs} << u"Unbekannter Befehl"_qs;
    // --seed comes before the command word, and a negative seed is a usage error.
    QTest::newRow("bad seed") << QStringList{u"--seed"_qs, u"-1"_qs, u"wuerfel"_qs, u"W6"_qs}
                              << u"Startwert"_qs;
    // With no arguments at all, stderr shows the command list, yet the exit status is still 2.
    QTest::newRow("no command") << QStringList{} << u"Befehle:"_qs;
    // Region names are matched case-sensitively: "GARETH" is refused even though Gareth is loaded.
    // The message then lists the loaded regions.
    QTest::newRow("namen: region in other case")
        << QStringList{u"namen"_qs, u"GARETH"_qs} << u"Geladen sind: almada, Flusstal, Gareth,"_qs;
    // A flag alone does not stand in for the required region, so the usage line is printed.
    QTest::newRow("namen: no region") << QStringList{u"namen"_qs, u"--adelig"_qs} << u"Aufruf"_qs;
    QTest::newRow("namen: count not a number")
        << QStringList{u"namen"_qs, u"Gareth"_qs, u"--anzahl"_qs, u"zehn"_qs} << u"\"zehn\""_qs;
    QTest::newRow("namen: count missing")
        << QStringList{u"namen"_qs, u"Gareth"_qs, u"--anzahl"_qs} << u"fehlt die Zahl"_qs;
    // An unknown person type is quoted and followed by the list of loaded types.
    QTest::newRow("personen: unknown type")
        << QStringList{u"personen"_qs, u"Drache"_qs}
        << u"\"Drache\" gibt es nicht. Geladen sind: Adlige, Bauer"_qs;
    // --alter accepts 0 to 3, so 4 is one past the top.
    QTest::newRow("personen: age mode 4")
        << QStringList{u"personen"_qs, u"Bauer"_qs, u"--alter"_qs, u"4"_qs}
        << u"--alter muss zwischen 0 und 3 liegen"_qs;
    // --geschlecht accepts 0 to 2, so -1 is one below the bottom.
    QTest::newRow("personen: gender -1")
        << QStringList{u"personen"_qs, u"Bauer"_qs, u"--geschlecht"_qs, u"-1"_qs}
        << u"--geschlecht muss zwischen 0 und 2 liegen"_qs;
    // personen takes exactly one type. A second positional word is a usage error, not a second
    // type.
    QTest::newRow("personen: two types")
        << QStringList{u"personen"_qs, u"Bauer"_qs, u"Dieb"_qs} << u"Aufruf"_qs;
}

// A usage error must exit with status 2, write only to stderr and leave stdout empty. QVERIFY2
// prints the whole stderr when the fragment is missing.
void TstVelk::usageErrors()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const VelkRun r = runVelk(args);
    QCOMPARE(r.status, 2);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QCOMPARE(r.out, QString());
}

// Two runs with seed 17 must print the same 50 values. Each value must lie in 6..36 and divide by
// 3: a 2W6 gives 2 to 12, and three times that gives 6 to 36.
void TstVelk::diceAreRepeatableWithSeed()
{
    const QStringList args{u"--seed"_qs, u"17"_qs,       u"wuerfel"_qs,
                           u"3*2W6"_qs,  u"--anzahl"_qs, u"50"_qs};
    const VelkRun a = runVelk(args);
    const VelkRun b = runVelk(args);
    QCOMPARE(a.status, 0);
    QCOMPARE(a.out, b.out);
    // SkipEmptyParts drops the empty piece after the final newline, so the size counts only value
    // lines.
    const QStringList lines = a.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 50);
    for (const QString& line : lines) {
        const int v = line.toInt();
        QVERIFY(v >= 6 && v <= 36 && v % 3 == 0);
    }
}

// Writes a VelkSuite.ini into an empty temporary folder and checks how einstellungen resolves it
// against --basis. The relative Daten path with a backslash ends up under the base folder with
// forward slashes.
void TstVelk::settingsAsProgramsReadThem()
{
    QTemporaryDir dir;
    QVERIFY(TextFile::writeLines(dir.filePath(u"VelkSuite.ini"_qs),
                                 {u"[Pfade]"_qs, u"Daten=Eigene Daten\\"_qs, u"[Datum]"_qs,
                                  u"Jahr=-12"_qs, u"Monat=5"_qs, u"[Reise]"_qs,
                                  u"Landschaft=1203"_qs, u"Region=TH"_qs}));
    // The base folder given without its trailing separator.
    const VelkRun r = runVelk({u"--basis"_qs, dir.path(), u"einstellungen"_qs});
    QCOMPARE(r.status, 0);
    // The expected base carries a trailing '/' even though it was passed without one.
    const QString base = dir.path() + u'/';
    QVERIFY(r.out.startsWith(u"Basisordner: "_qs + base + u'\n'));
    QVERIFY(r.out.contains(u"\nDaten: "_qs + base + u"Eigene Daten/\n"_qs));
    // Sonderlisten is absent from the ini file, yet it is still printed as a folder under the
    // base.
    QVERIFY(r.out.contains(u"\nSonderlisten: "_qs + base + u"Sonderfertigkeiten/\n"_qs));
    // endsWith pins these three lines as the last ones. Jahr=-12 with Monat=5 and no day prints
    // "1. Boron 12 v. Hal", and the travel values pass through unchanged.
    QVERIFY(r.out.endsWith(u"Datum: 1. Boron 12 v. Hal\nLandschaft: 1203\nRegion: TH\n"_qs));
}

// --hilfe exits with status 0, unlike the usage errors. Alone it lists every command; after a
// command word it starts with that command's usage line.
void TstVelk::help()
{
    const VelkRun all = runVelk({u"--hilfe"_qs});
    QCOMPARE(all.status, 0);
    QVERIFY(all.out.contains(u"wuerfel"_qs) && all.out.contains(u"einstellungen"_qs));
    const VelkRun one = runVelk({u"datum"_qs, u"--hilfe"_qs});
    QCOMPARE(one.status, 0);
    QVERIFY(one.out.startsWith(u"Aufruf: velk datum TAG MONAT JAHR"_qs));
}

// QTEST_GUILESS_MAIN builds a main with a QCoreApplication, so no GUI is needed to run the
// program.
QTEST_GUILESS_MAIN(TstVelk)
#include "tst_velk.moc"

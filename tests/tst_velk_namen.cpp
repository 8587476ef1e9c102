// velk namen and velk personen as a black box on the shipped data.
#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::runVelk;
using TestSupport::VelkRun;

// Test class for the name and person generators: seeded repeatability, RTF framing, and behaviour
// when the base folder lacks data.
class TstVelkNamen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void repeatableWithSeed_data();
    void repeatableWithSeed();
    void rtfOutput_data();
    void rtfOutput();
    void missingData();
};

// Each row gives the arguments that follow the seed, the number of stdout lines expected, and a
// regular expression each of those lines must match.
void TstVelkNamen::repeatableWithSeed_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("pattern"); // every output line matches
    // With --anzahl 20 the output must be exactly twenty lines. Each line is one word, a comma,
    // "Tochter des" and one more word.
    QTest::newRow("dwarf daughters")
        << QStringList{u"namen"_qs, u"zwerge"_qs, u"--weiblich"_qs, u"--anzahl"_qs, u"20"_qs} << 20
        << u"^\\S+, Tochter des \\S+$"_qs;
    QTest::newRow("noble names") << QStringList{u"namen"_qs, u"almada"_qs, u"--adelig"_qs,
                                                u"--anzahl"_qs, u"20"_qs}
                                 << 20 << u"^\\S+ der .+ vo[mn] .+$"_qs;
    // No --anzahl is given, yet ten lines are expected, so this row relies on the count velk uses
    // without that option. The type is written in lower case.
    QTest::newRow("persons, name only, type in other case")
        << QStringList{u"personen"_qs, u"seefahrer"_qs, u"--geschlecht"_qs, u"1"_qs} << 10
        << u"^\\S+ \\S+son$"_qs;
    // Three persons are expected as fifteen lines in all. The pattern's alternatives allow an
    // empty line, a two-word name, an age line, a Charakter line, a Bargeld line, or a line with
    // no lower-case letter.
    QTest::newRow("persons in full")
        << QStringList{u"personen"_qs, u"Bauer"_qs, u"--anzahl"_qs,   u"3"_qs,
                       u"--alter"_qs,  u"3"_qs,     u"--aussehen"_qs, u"--beruf"_qs}
        << 15 << u"^$|^\\S+ \\S+$|^eine? \\d+ Jahre|^Charakter: |^Bargeld: |^[^a-z]+$"_qs;
}

// Runs seed 11 twice and seed 12 once. The same seed must give identical stdout and another seed
// different stdout, so the output depends on the seed; stderr must be empty.
void TstVelkNamen::repeatableWithSeed()
{
    QFETCH(QStringList, args);
    QFETCH(int, lines);
    QFETCH(QString, pattern);
    const VelkRun a = runVelk(QStringList{u"--seed"_qs, u"11"_qs} + args);
    const VelkRun b = runVelk(QStringList{u"--seed"_qs, u"11"_qs} + args);
    const VelkRun c = runVelk(QStringList{u"--seed"_qs, u"12"_qs} + args);
    QCOMPARE(a.status, 0);
    QCOMPARE(a.err, QString());
    QCOMPARE(a.out, b.out);
    QVERIFY(a.out != c.out);
    const QStringList out = a.out.split(u'\n');
    QCOMPARE(out.size() - 1, lines); // the last line ends with a line break
    const QRegularExpression re(pattern);
    // mid(0, lines) leaves out the empty string that follows the final line break, so only real
    // lines are matched against the pattern.
    for (const QString& line : out.mid(0, lines))
        QVERIFY2(re.match(line).hasMatch(), qPrintable(line));
}

// Each row names a fragment that must appear in the RTF output. In code page 1252 \'df is ß and
// \'e4 is ä, so "Schritt groß" appears as "Schritt gro\'dfe".
void TstVelkNamen::rtfOutput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("part"); // a bold title with escaped umlauts
    QTest::newRow("persons") << QStringList{u"personen"_qs, u"Händler"_qs, u"--anzahl"_qs, u"2"_qs,
                                            u"--aussehen"_qs}
                             << u"Schritt gro\\'dfe"_qs;
    QTest::newRow("library") << QStringList{u"bibliothek"_qs, u"--groesse"_qs, u"3"_qs}
                             << u"{\\b "_qs;
    QTest::newRow("treasure") << QStringList{u"schatz"_qs, u"2"_qs}
                              << u"{\\b Wertgegenst\\'e4nde:}"_qs;
    QTest::newRow("laboratory") << QStringList{u"labor"_qs, u"1"_qs} << u"{\\b "_qs;
}

void TstVelkNamen::rtfOutput()
{
    QFETCH(QStringList, args);
    QFETCH(QString, part);
    // Seed 5 fixes the generated content, and --rtf is appended after the command's own arguments.
    const VelkRun r = runVelk(QStringList{u"--seed"_qs, u"5"_qs} + args + QStringList{u"--rtf"_qs});
    QCOMPARE(r.status, 0);
    // The document must open with the RTF header declaring ANSI code page 1252 and end with its
    // closing brace followed by CR LF.
    QVERIFY(r.out.startsWith(u"{\\rtf1\\ansi\\ansicpg1252"_qs));
    QVERIFY2(r.out.contains(part), qPrintable(r.out.left(400)));
    QVERIFY(r.out.endsWith(u"}\r\n"_qs));
}

// An empty temporary folder as --basis makes both commands fail with status 1, each naming what it
// could not find.
void TstVelkNamen::missingData()
{
    QTemporaryDir dir;
    const VelkRun names = runVelk({u"--basis"_qs, dir.path(), u"namen"_qs, u"Gareth"_qs});
    QCOMPARE(names.status, 1);
    QVERIFY2(names.err.contains(u"keine Namensdateien"_qs), qPrintable(names.err));
    const VelkRun persons = runVelk({u"--basis"_qs, dir.path(), u"personen"_qs, u"Bauer"_qs});
    QCOMPARE(persons.status, 1);
    QVERIFY2(persons.err.contains(u"keine Personentypen"_qs), qPrintable(persons.err));

    // A type without name files still makes persons: every one is called "Alrik".
    QVERIFY(QDir(dir.path()).mkdir(u"Daten"_qs));
    // The copy fails if Daten was not created or the shipped Bauer.prs is missing. The test then
    // stops before velk runs.
    QVERIFY(QFile::copy(QStringLiteral(VELK_SOURCE_DIR "/data/Daten/Bauer.prs"),
                        dir.filePath(u"Daten/Bauer.prs"_qs)));
    const VelkRun alrik =
        runVelk({u"--basis"_qs, dir.path(), u"personen"_qs, u"Bauer"_qs, u"--anzahl"_qs, u"3"_qs});
    QCOMPARE(alrik.status, 0);
    // The whole stdout is compared, so the three persons must be exactly three name lines with
    // nothing else.
    QCOMPARE(alrik.out, u"Alrik\nAlrik\nAlrik\n"_qs);
}

// main() without a GUI, plus the moc output for the Q_OBJECT class defined in this file.
QTEST_GUILESS_MAIN(TstVelkNamen)
#include "tst_velk_namen.moc"

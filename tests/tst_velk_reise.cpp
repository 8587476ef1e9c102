// "velk begegnungen", "velk wetter" and "velk feiertage" as a black box.
#include "common/textfile.h"
#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::runVelk;

namespace {
// Constants with internal linkage. kFixtures ends with a slash so rows append only a folder name.
const QString kData = QStringLiteral(VELK_SOURCE_DIR "/data");
const QString kFixtures = QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/begegnungen/");
} // namespace

// Test class for the travel commands: a table of single runs, repeatability without a seed, region
// taken from the settings, and a damaged holiday list.
class TstVelkReise : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void commands_data();
    void commands();
    void sameArgumentsSameOutput();
    void weatherRegionFromTheSettings();
    void holidaysFromAFaultyList();
};

// Each row gives the arguments, the exit status and one text. Status 0 rows expect a whole stdout
// line, or empty stdout when the text is empty; other rows expect a stderr fragment. Status 2 rows
// are argument errors, status 1 rows missing or unreadable data.
void TstVelkReise::commands_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("line"); // a whole line of stdout, or a part of stderr

    // base prefixes --basis with the shipped data. Most rows that expect status 2 leave it out and
    // are judged only by their message.
    const QStringList base = {u"--basis"_qs, kData};
    QTest::newRow("encounters of three days")
        << base + QStringList{u"begegnungen"_qs, u"4"_qs, u"--tage"_qs, u"3"_qs} << 0
        << u"Tag 3:"_qs;
    QTest::newRow("encounters as html")
        << base + QStringList{u"begegnungen"_qs, u"4"_qs, u"--tage"_qs, u"2"_qs, u"--html"_qs} << 0
        << u"<!DOCTYPE html>"_qs;
    // An empty expected text makes commands() demand a completely empty stdout; code 205 produces
    // no encounters.
    QTest::newRow("town: no encounters")
        << base + QStringList{u"begegnungen"_qs, u"205"_qs} << 0 << QString();
    // The status is still 0 while the bad line is reported. commands() accepts the text from
    // stderr as well, so this row passes even though the report is not in stdout.
    QTest::newRow("faulty line reported, the rest rolled")
        << QStringList{u"--basis"_qs, kFixtures + u"faulty"_qs, u"begegnungen"_qs, u"5"_qs} << 0
        << u"Zeile 3: Die Landschaft 31 gibt es nicht"_qs;
    QTest::newRow("no encounter file")
        << QStringList{u"--basis"_qs, kFixtures + u"nothing-here"_qs, u"begegnungen"_qs, u"5"_qs}
        << 1 << u"fehlt oder kann nicht gelesen werden"_qs;
    // Encounter codes are checked before any data is read; 27 and -1 are both rejected with status
    // 2.
    QTest::newRow("landscape 27") << QStringList{u"begegnungen"_qs, u"27"_qs} << 2
                                  << u"Den Reisegebietscode 27 gibt es nicht"_qs;
    QTest::newRow("negative code") << QStringList{u"begegnungen"_qs, u"-1"_qs} << 2
                                   << u"Den Reisegebietscode -1 gibt es nicht"_qs;
    QTest::newRow("code no number")
        << QStringList{u"begegnungen"_qs, u"Wald"_qs} << 2 << u"\"Wald\" ist keine ganze Zahl"_qs;
    // Only the lower bound is exercised here; the upper bound 36500 appears only in the message.
    QTest::newRow("zero days") << QStringList{u"begegnungen"_qs, u"4"_qs, u"--tage"_qs, u"0"_qs}
                               << 2 << u"--tage muss zwischen 1 und 36500 liegen"_qs;
    QTest::newRow("days missing") << QStringList{u"begegnungen"_qs, u"4"_qs, u"--tage"_qs} << 2
                                  << u"Nach --tage fehlt die Zahl"_qs;

    // No --seed is given, yet an exact weather text is expected. The row therefore relies on the
    // weather being derived from its arguments.
    QTest::newRow("weather line") << base + QStringList{u"wetter"_qs, u"1"_qs,        u"1"_qs,
                                                        u"30"_qs,     u"--gebiet"_qs, u"17"_qs}
                                  << 0 << u"trocken / Leichter Windzug (Südwest46° / -9°)"_qs;
    // --json output is matched as a whole line, so the expected text includes the four-space
    // indent and the trailing comma.
    QTest::newRow("weather fields")
        << base + QStringList{u"wetter"_qs,   u"1"_qs, u"1"_qs,     u"30"_qs,
                              u"--gebiet"_qs, u"8"_qs, u"--json"_qs}
        << 0 << u"    \"text\": \"trocken / Leichte Brise\","_qs;
    QTest::newRow("weather, bad day") << QStringList{u"wetter"_qs, u"31"_qs, u"1"_qs, u"30"_qs} << 2
                                      << u"Den Tag 31 gibt es im Monat Praios nicht"_qs;
    QTest::newRow("weather, region of three letters")
        << QStringList{u"wetter"_qs, u"1"_qs, u"1"_qs, u"30"_qs, u"--region"_qs, u"GAR"_qs} << 2
        << u"Regionskürzel aus zwei Zeichen"_qs;
    QTest::newRow("weather, region missing")
        << QStringList{u"wetter"_qs, u"1"_qs, u"1"_qs, u"30"_qs, u"--region"_qs} << 2
        << u"Regionskürzel aus zwei Zeichen"_qs;
    // An unknown region still gives status 0; the note is found on stderr through the alternative
    // in commands().
    QTest::newRow("weather, region not in the list: noted, middle climate")
        << base + QStringList{u"wetter"_qs, u"1"_qs, u"1"_qs, u"30"_qs, u"--region"_qs, u"QQ"_qs}
        << 0 << u"Hinweis: Die Region \"QQ\" steht nicht in der Regionsliste"_qs;
    // The code splits as the messages show: 9905 names town 99, and 127 names a town in landscape
    // 27. Codes are therefore read as a town number above the last two digits.
    QTest::newRow("weather, no such town")
        << base + QStringList{u"wetter"_qs, u"1"_qs, u"1"_qs, u"30"_qs, u"--gebiet"_qs, u"9905"_qs}
        << 2 << u"Die Stadt 99 des Reisegebietscodes 9905 gibt es nicht"_qs;

    // This row and the next run the same arguments, because each row can check only one line.
    QTest::newRow("day: labels first")
        << base + QStringList{u"tag"_qs, u"1"_qs, u"1"_qs, u"30"_qs, u"--gebiet"_qs, u"4"_qs} << 0
        << u"Reisegebiet: Mischwald"_qs;
    QTest::newRow("day: the holidays below")
        << base + QStringList{u"tag"_qs, u"1"_qs, u"1"_qs, u"30"_qs, u"--gebiet"_qs, u"4"_qs} << 0
        << u"- Neujahrsfeuer"_qs;
    QTest::newRow("day: bad month") << QStringList{u"tag"_qs, u"1"_qs, u"14"_qs, u"30"_qs} << 2
                                    << u"Den Monat 14 gibt es nicht"_qs;
    QTest::newRow("day: year no number") << QStringList{u"tag"_qs, u"1"_qs, u"1"_qs, u"Hal"_qs} << 2
                                         << u"\"Hal\" ist keine ganze Zahl"_qs;
    QTest::newRow("day: code missing")
        << QStringList{u"tag"_qs, u"1"_qs, u"1"_qs, u"30"_qs, u"--gebiet"_qs} << 2
        << u"Nach --gebiet fehlt der Reisegebietscode"_qs;

    // The trip starts on day 30 of month 1 and lasts three days. Month 1 has no day 31, as the
    // bad-day row shows, so the days are the 30th and then the 1st and 2nd of the next month.
    QTest::newRow("log: over the month end")
        << base + QStringList{u"reisetagebuch"_qs, u"30"_qs, u"1"_qs, u"30"_qs, u"3"_qs,
                              u"--gebiet"_qs,      u"4"_qs}
        << 0 << u"2. Rondra 30 Hal (Windstag)(Sommer, Mondphase des Kelches)"_qs;
    // The RTF header is compared as a whole line including its trailing carriage return, which
    // stays because stdout is split only at '\n'.
    QTest::newRow("log: RTF")
        << base + QStringList{u"reisetagebuch"_qs, u"1"_qs, u"1"_qs, u"30"_qs, u"1"_qs, u"--rtf"_qs}
        << 0 << u"{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r"_qs;
    QTest::newRow("log: HTML") << base +
                                      QStringList{
                                          u"reisetagebuch"_qs, u"1"_qs, u"1"_qs, u"30"_qs, u"1"_qs,
                                          u"--html"_qs}
                               << 0 << u"<!DOCTYPE html>"_qs;
    QTest::newRow("log: RTF and HTML at once")
        << QStringList{u"reisetagebuch"_qs, u"1"_qs,     u"1"_qs, u"30"_qs, u"1"_qs,
                       u"--rtf"_qs,         u"--html"_qs}
        << 2 << u"--rtf und --html schließen einander aus"_qs;
    // 0 and 3651 lie just outside the range 1 to 3650; one row checks each bound.
    QTest::newRow("log: no days") << QStringList{u"reisetagebuch"_qs, u"1"_qs, u"1"_qs, u"30"_qs,
                                                 u"0"_qs}
                                  << 2 << u"Ein Reisetagebuch umfasst 1 bis 3650 Tage"_qs;
    QTest::newRow("log: more than ten years")
        << QStringList{u"reisetagebuch"_qs, u"1"_qs, u"1"_qs, u"30"_qs, u"3651"_qs} << 2
        << u"Ein Reisetagebuch umfasst 1 bis 3650 Tage"_qs;
    // Without the day count the usage text is printed instead of a range message.
    QTest::newRow("log: days missing")
        << QStringList{u"reisetagebuch"_qs, u"1"_qs, u"1"_qs, u"30"_qs} << 2
        << u"Aufruf: velk reisetagebuch"_qs;
    // A town whose surroundings the weather table does not know: the window's quiet day.
    QTest::newRow("weather, town in landscape 27")
        << base + QStringList{u"wetter"_qs, u"1"_qs, u"1"_qs, u"30"_qs, u"--gebiet"_qs, u"127"_qs}
        << 0 << u"trocken / Windstill (Nord0° / 0°)"_qs;
    // A negative code is refused with a message of its own, unlike the encounter row where -1 is
    // reported as an unknown code.
    QTest::newRow("weather, negative code")
        << QStringList{u"wetter"_qs, u"1"_qs, u"1"_qs, u"30"_qs, u"--gebiet"_qs, u"-1"_qs} << 2
        << u"Einen negativen Reisegebietscode gibt es nicht"_qs;
    QTest::newRow("weather, year missing")
        << QStringList{u"wetter"_qs, u"1"_qs, u"1"_qs, u"--gebiet"_qs, u"3"_qs} << 2
        << u"Aufruf: velk wetter"_qs;

    QTest::newRow("holidays") << base + QStringList{u"feiertage"_qs, u"1"_qs, u"1"_qs, u"30"_qs}
                              << 0 << u"- Neujahrsfeuer"_qs;
    QTest::newRow("appointments") << base +
                                         QStringList{u"feiertage"_qs, u"12"_qs, u"4"_qs, u"30"_qs}
                                  << 0 << u"Andere wichtige Ereignisse:"_qs;
    QTest::newRow("nothing on the day")
        << base + QStringList{u"feiertage"_qs, u"20"_qs, u"1"_qs, u"30"_qs} << 0 << QString();
    // Month 13 is accepted, but it has no day 6, as the message states.
    QTest::newRow("holidays, no such day")
        << QStringList{u"feiertage"_qs, u"6"_qs, u"13"_qs, u"30"_qs} << 2
        << u"Den Tag 6 gibt es im Monat Namenloser nicht"_qs;
}

// Checks depend on the row. A failure needs the text in stderr. A success with an empty text needs
// empty stdout. Any other success needs the text as a whole stdout line or anywhere in stderr.
void TstVelkReise::commands()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, line);
    const auto [exitStatus, out, err] = runVelk(args);
    QCOMPARE(exitStatus, status);
    if (status != 0) {
        QVERIFY2(err.contains(line), qPrintable(err));
    } else if (line.isEmpty()) {
        QCOMPARE(out, QString());
    } else {
        // Stdout is matched only as whole lines, while stderr is matched by substring, so notes
        // and reported faults can pass alongside status 0.
        QVERIFY2(out.split(u'\n').contains(line) || err.contains(line),
                 qPrintable(out.left(2000) + err));
    }
}

// Encounters need --seed to repeat. The weather and day runs pass no seed and must still give
// identical stdout twice.
void TstVelkReise::sameArgumentsSameOutput()
{
    const QStringList encounters = {u"--basis"_qs,     kData,   u"--seed"_qs, u"12"_qs,
                                    u"begegnungen"_qs, u"4"_qs, u"--tage"_qs, u"20"_qs};
    const auto first = runVelk(encounters);
    QCOMPARE(first.status, 0);
    // Demands more than three lines starting with "- ", so the equality below compares real
    // encounter lists and not two near-empty reports.
    QVERIFY(first.out.count(u"\n- "_qs) > 3);
    QCOMPARE(runVelk(encounters).out, first.out);
    // The weather seeds itself from its arguments.
    for (const QString& command : {u"wetter"_qs, u"tag"_qs}) {
        // A negative year is accepted here, unlike the negative code in the table.
        const QStringList args = {u"--basis"_qs,  kData,    command,        u"3"_qs,
                                  u"13"_qs,       u"-7"_qs, u"--gebiet"_qs, u"324"_qs,
                                  u"--region"_qs, u"WE"_qs};
        const auto first = runVelk(args);
        QCOMPARE(first.status, 0);
        QCOMPARE(runVelk(args).out, first.out);
    }
}

// Builds a base folder with five Geodat files and a VelkSuite.ini naming landscape 217 and region
// KA. For both commands, a run without --gebiet and --region must print the same stdout as a run
// that passes them.
void TstVelkReise::weatherRegionFromTheSettings()
{
    // The world of the shipped data, with travel region and region in the settings.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"Geodat"_qs));
    for (const QString& file :
         {u"regionen.dat"_qs, u"index.dat"_qs, u"staedte.dat"_qs, u"orte.dat"_qs, u"flüsse.dat"_qs})
        QVERIFY(QFile::copy(kData + u"/Geodat/"_qs + file, dir.filePath(u"Geodat/"_qs + file)));
    // The ini is written to the root of the base folder, and its [Reise] keys supply the travel
    // region and region.
    QVERIFY(TextFile::writeLines(dir.filePath(u"VelkSuite.ini"_qs),
                                 {u"[Reise]"_qs, u"Landschaft=217"_qs, u"Region=KA"_qs}));
    for (const QString& command : {u"wetter"_qs, u"tag"_qs}) {
        const QStringList date = {command, u"17"_qs, u"7"_qs, u"30"_qs};
        const auto fromSettings = runVelk(QStringList{u"--basis"_qs, dir.path()} + date);
        const auto given =
            runVelk(QStringList{u"--basis"_qs, dir.path()} + date +
                    QStringList{u"--gebiet"_qs, u"217"_qs, u"--region"_qs, u"KA"_qs});
        QCOMPARE(fromSettings.status, 0);
        QCOMPARE(fromSettings.out, given.out);
        // No "Hinweis" is allowed, unlike the row with region QQ, so KA from the settings must be
        // found in the copied region list.
        QVERIFY2(!fromSettings.err.contains(u"Hinweis"_qs), qPrintable(fromSettings.err));
    }
}

void TstVelkReise::holidaysFromAFaultyList()
{
    // The second holiday's end kind is a letter: the first one is still named on its day, and
    // the fault is told with file and line.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"Daten"_qs));
    // value() assumes the shipped file reads and has at least twelve lines. lines[11] is the
    // twelfth line, which the message reports as "Zeile 12", so velk counts lines from 1.
    QStringList lines = TextFile::readLines(kData + u"/Daten/feiertage.dat"_qs).value();
    // The first line is kept to check that the holiday before the damaged entry is still printed.
    const QString first = lines[0];
    lines[11] = u"x"_qs;
    QVERIFY(TextFile::writeLines(dir.filePath(u"Daten/feiertage.dat"_qs), lines));
    const auto run =
        runVelk({u"--basis"_qs, dir.path(), u"feiertage"_qs, u"1"_qs, u"1"_qs, u"30"_qs});
    // Status 1 together with the first holiday in stdout: the fault ends the run as a failure, but
    // what was printed before it stays.
    QCOMPARE(run.status, 1);
    QVERIFY2(run.out.contains(u"- "_qs + first), qPrintable(run.out));
    // The expected path has a backslash between Daten and the file name whatever the platform, and
    // must start stderr.
    QVERIFY2(run.err.startsWith(u"velk: Daten\\feiertage.dat, Zeile 12: "_qs), qPrintable(run.err));
}

// main() without a GUI, plus the moc output for this file's Q_OBJECT class.
QTEST_GUILESS_MAIN(TstVelkReise)
#include "tst_velk_reise.moc"

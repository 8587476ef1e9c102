// "velk begegnungen", "velk wetter" and "velk feiertage" as a black box.
#include "common/textfile.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

using TestSupport::runVelk;

namespace {
const QString kData = QStringLiteral(VELK_SOURCE_DIR "/data");
const QString kFixtures = QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/begegnungen/");
} // namespace

class TstVelkReise : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void commands_data();
    void commands();
    void sameArgumentsSameOutput();
    void weatherRegionFromTheSettings();
};

void TstVelkReise::commands_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("line"); // a whole line of stdout, or a part of stderr

    const QStringList base = {u"--basis"_qs, kData};
    QTest::newRow("encounters of three days")
        << base + QStringList{u"begegnungen"_qs, u"4"_qs, u"--tage"_qs, u"3"_qs} << 0
        << u"Tag 3:"_qs;
    QTest::newRow("town: no encounters")
        << base + QStringList{u"begegnungen"_qs, u"205"_qs} << 0 << QString();
    QTest::newRow("faulty line reported, the rest rolled")
        << QStringList{u"--basis"_qs, kFixtures + u"faulty"_qs, u"begegnungen"_qs, u"5"_qs} << 0
        << u"Zeile 3: Die Landschaft 31 gibt es nicht"_qs;
    QTest::newRow("no encounter file")
        << QStringList{u"--basis"_qs, kFixtures + u"nothing-here"_qs, u"begegnungen"_qs, u"5"_qs}
        << 1 << u"fehlt oder kann nicht gelesen werden"_qs;
    QTest::newRow("landscape 27") << QStringList{u"begegnungen"_qs, u"27"_qs} << 2
                                  << u"Den Reisegebietscode 27 gibt es nicht"_qs;
    QTest::newRow("negative code") << QStringList{u"begegnungen"_qs, u"-1"_qs} << 2
                                   << u"Den Reisegebietscode -1 gibt es nicht"_qs;
    QTest::newRow("code no number")
        << QStringList{u"begegnungen"_qs, u"Wald"_qs} << 2 << u"\"Wald\" ist keine ganze Zahl"_qs;
    QTest::newRow("zero days") << QStringList{u"begegnungen"_qs, u"4"_qs, u"--tage"_qs, u"0"_qs}
                               << 2 << u"--tage muss zwischen 1 und 36500 liegen"_qs;
    QTest::newRow("days missing") << QStringList{u"begegnungen"_qs, u"4"_qs, u"--tage"_qs} << 2
                                  << u"Nach --tage fehlt die Zahl"_qs;

    QTest::newRow("weather line") << base + QStringList{u"wetter"_qs, u"1"_qs,        u"1"_qs,
                                                        u"30"_qs,     u"--gebiet"_qs, u"17"_qs}
                                  << 0 << u"trocken / Frische Brise (Südwest45° / -10°)"_qs;
    QTest::newRow("weather fields")
        << base + QStringList{u"wetter"_qs,   u"1"_qs, u"1"_qs,     u"30"_qs,
                              u"--gebiet"_qs, u"8"_qs, u"--json"_qs}
        << 0 << u"    \"text\": \"trocken / Windstill\","_qs;
    QTest::newRow("weather, bad day") << QStringList{u"wetter"_qs, u"31"_qs, u"1"_qs, u"30"_qs} << 2
                                      << u"Den Tag 31 gibt es im Monat Praios nicht"_qs;
    QTest::newRow("weather, bad climate")
        << QStringList{u"wetter"_qs, u"1"_qs, u"1"_qs, u"30"_qs, u"--klima"_qs, u"3"_qs} << 2
        << u"--klima muss zwischen 0 und 2 liegen"_qs;
    QTest::newRow("weather, negative region index")
        << QStringList{u"wetter"_qs, u"1"_qs, u"1"_qs, u"30"_qs, u"--regionindex"_qs, u"-1"_qs} << 2
        << u"--regionindex muss zwischen 0"_qs;
    QTest::newRow("weather, town around no landscape")
        << QStringList{u"wetter"_qs, u"1"_qs, u"1"_qs, u"30"_qs, u"--gebiet"_qs, u"127"_qs} << 2
        << u"Den Reisegebietscode 127 gibt es nicht"_qs;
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
    QTest::newRow("holidays, no such day")
        << QStringList{u"feiertage"_qs, u"6"_qs, u"13"_qs, u"30"_qs} << 2
        << u"Den Tag 6 gibt es im Monat Namenloser nicht"_qs;
}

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
        QVERIFY2(out.split(u'\n').contains(line) || err.contains(line),
                 qPrintable(out.left(2000) + err));
    }
}

void TstVelkReise::sameArgumentsSameOutput()
{
    const QStringList encounters = {u"--basis"_qs,     kData,   u"--seed"_qs, u"12"_qs,
                                    u"begegnungen"_qs, u"4"_qs, u"--tage"_qs, u"20"_qs};
    const auto first = runVelk(encounters);
    QCOMPARE(first.status, 0);
    QVERIFY(first.out.count(u"\n- "_qs) > 3);
    QCOMPARE(runVelk(encounters).out, first.out);
    // The weather seeds itself from its arguments.
    const QStringList weather = {
        u"wetter"_qs,        u"3"_qs, u"13"_qs,    u"-7"_qs, u"--gebiet"_qs, u"324"_qs,
        u"--regionindex"_qs, u"4"_qs, u"--json"_qs};
    const auto w = runVelk(weather);
    QCOMPARE(w.status, 0);
    QCOMPARE(runVelk(weather).out, w.out);
}

void TstVelkReise::weatherRegionFromTheSettings()
{
    QTemporaryDir dir;
    QVERIFY(TextFile::writeLines(dir.filePath(u"VelkSuite.ini"_qs),
                                 {u"[Reise]"_qs, u"Landschaft=217"_qs}));
    const auto fromSettings =
        runVelk({u"--basis"_qs, dir.path(), u"wetter"_qs, u"1"_qs, u"1"_qs, u"30"_qs});
    const auto given =
        runVelk({u"wetter"_qs, u"1"_qs, u"1"_qs, u"30"_qs, u"--gebiet"_qs, u"217"_qs});
    QCOMPARE(fromSettings.status, 0);
    QCOMPARE(fromSettings.out, given.out);
    QVERIFY(given.out.endsWith(u"°)\n"_qs));
}

QTEST_GUILESS_MAIN(TstVelkReise)
#include "tst_velk_reise.moc"

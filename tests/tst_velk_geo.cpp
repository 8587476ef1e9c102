// The world commands of velk as a black box, on the fixture world and the shipped data.
#include "testsupport.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fixture worlds sit in subfolders of this directory. The trailing slash lets on() append a
// fixture name directly.
const QString kFixtures = QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/geo/");

// Turns a fixture name into a full velk command line: "--basis <fixture folder>" followed by the
// given arguments. For example, on("world", {"suche"}) gives --basis …/geo/world suche.
QStringList on(const QString& fixture, QStringList args)
{
    return QStringList{u"--basis"_qs, kFixtures + fixture} + args;
}

} // namespace

class TstVelkGeo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void commands_data();
    void commands();
    void mapOfAHit();
};

// Each row holds the arguments, the expected exit status and a text. In these rows, status 2
// follows arguments velk rejects, such as an unknown kind, region, date or hit. Status 1 follows
// world files that cannot be read.
void TstVelkGeo::commands_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text"); // the whole of stdout, or a part of stderr
    QTest::newRow("search: landscapes by default")
        << on(u"world"_qs, {u"suche"_qs, u"wald"_qs}) << 0 << u"Wald [L]\n"_qs;
    // The expected text follows velk's hit order, not alphabetical order. "Drachenlauf  [F]" has
    // two spaces, exactly as velk prints it.
    QTest::newRow("search: kinds and region, in hit order")
        << on(u"world"_qs, {u"suche"_qs, u"--arten"_qs, u"sfol"_qs, u"--region"_qs, u"WE"_qs}) << 0
        << u"Dickicht [O]\nSchwarzwald [O]\nWaldsee [O]\nDrachenlauf  [F]\nTiefental [S]\n"_qs;
    QTest::newRow("search: alle restricts nothing")
        << on(u"world"_qs,
              {u"suche"_qs, u"sand"_qs, u"--region"_qs, u"alle"_qs, u"--arten"_qs, u"LS"_qs})
        << 0 << u"Sandwüste [L]\nGlutsand [S]\n"_qs;
    QTest::newRow("search: unknown kind") << on(u"world"_qs, {u"suche"_qs, u"--arten"_qs, u"LX"_qs})
                                          << 2 << u"Die Art \"X\" gibt es nicht"_qs;
    QTest::newRow("search: unknown region")
        << on(u"world"_qs, {u"suche"_qs, u"--region"_qs, u"XY"_qs}) << 2
        << u"Gültig sind \"alle\" und: GA, WE, DR, NO, NA."_qs;
    QTest::newRow("search: bad date")
        << on(u"world"_qs, {u"suche"_qs, u"--datum"_qs, u"6"_qs, u"13"_qs, u"22"_qs}) << 2
        << u"Den Tag 6 gibt es im Monat Namenloser nicht"_qs;
    QTest::newRow("search: empty world")
        << on(u"towns-missing"_qs, {u"suche"_qs}) << 1
        << u"staedte.dat: Die Städte konnten nicht gelesen werden! Die Datei"_qs;
    // This row and the next differ only in the date, 30.10.22 against 1.11.22. That change alone
    // adds the DR line after the first line.
    QTest::newRow("travel region: WE before DR exists")
        << on(u"world"_qs,
              {u"reisegebiet"_qs, u"Tiefental [S]"_qs, u"--datum"_qs, u"30"_qs, u"10"_qs, u"22"_qs})
        << 0 << u"205\nWE Westwald\n"_qs;
    QTest::newRow("travel region: DR from 1 Ingerimm 22")
        << on(u"world"_qs,
              {u"reisegebiet"_qs, u"Tiefental [S]"_qs, u"--datum"_qs, u"1"_qs, u"11"_qs, u"22"_qs})
        << 0 << u"205\nDR Drachenau\nWE Westwald\n"_qs;
    // No --datum is given, so the expected lines depend on the date held in the fixture's
    // settings.
    QTest::newRow("travel region: a river, date from the settings")
        << on(u"world"_qs, {u"reisegebiet"_qs, u"Drachenlauf  [F]"_qs}) << 0
        << u"9\nDR Drachenau\nWE Westwald\n"_qs;
    // This is the hit from the row above with one space instead of two. It is not found, which
    // shows hits are matched on their exact text.
    QTest::newRow("travel region: no such hit")
        << on(u"world"_qs, {u"reisegebiet"_qs, u"Drachenlauf [F]"_qs}) << 2
        << u"Einen Treffer \"Drachenlauf [F]\" gibt es nicht."_qs;
    // This row runs on the shipped data folder instead of a fixture. Any change to those data
    // files means updating these counts.
    QTest::newRow("world: shipped data")
        << QStringList{u"--basis"_qs, QStringLiteral(VELK_SOURCE_DIR "/data"), u"welt"_qs} << 0
        << u"regionen.dat: 23 Regionen\nindex.dat: 27 Landschaften\nstaedte.dat: 40 Städte\n"
           u"orte.dat: 68 Orte\nflüsse.dat: 15 Flüsse\n"_qs;
    // Even when a file fails to read, welt prints a line for every file. The error is added to
    // that file's line on stdout, and the status becomes 1.
    QTest::newRow("world: errors give status 1")
        << on(u"places-rivers-errors"_qs, {u"welt"_qs}) << 1
        << u"regionen.dat: 1 Regionen\nindex.dat: 1 Landschaften\nstaedte.dat: 1 Städte\n"
           u"orte.dat: 1 Orte - Die Orte konnten nicht gelesen werden! Zeile 3: \"0x\" ist keine "
           u"Landschaftsnummer.\nflüsse.dat: 1 Flüsse - Die Flüsse konnten nicht gelesen werden! "
           u"Zeile 3 ist leer.\n"_qs;
}

// Successful runs and welt runs compare stdout in full. Other failing runs only search stderr for
// the row's text.
void TstVelkGeo::commands()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, text);
    const auto [exitStatus, out, err] = TestSupport::runVelk(args);
    QCOMPARE(exitStatus, status);
    // welt reports its read errors on stdout, so its stdout is compared even when the status is 1.
    if (status == 0 || args.contains(u"welt"_qs)) {
        QCOMPARE(out, text);
        // An empty stderr is required only for status 0. A failing welt run is not checked on
        // stderr.
        if (status == 0)
            QVERIFY2(err.isEmpty(), qPrintable(err));
    } else {
        QVERIFY2(err.contains(text), qPrintable(err));
    }
}

// Draws the map for one hit into a temporary PNG and checks its size and two marked pixels. It
// then checks that an unwritable output path gives status 1.
void TstVelkGeo::mapOfAHit()
{
    // The directory and the PNG in it are removed when dir goes out of scope at the end of the
    // test.
    QTemporaryDir dir;
    const QString png = dir.filePath(u"karte.png"_qs);
    const auto run = TestSupport::runVelk(
        on(u"world"_qs, {u"karte"_qs, u"--treffer"_qs, u"Brandhag  [S]"_qs, u"--ausgabe"_qs, png}));
    QCOMPARE(run.status, 0);
    // The fixture has no map picture: the plain map with the outlines, and a note.
    QVERIFY(run.err.contains(u"bunt.bmp fehlt"_qs));
    const QImage map(png);
    QCOMPARE(map.size(), QSize(329, 438));
    QCOMPARE(map.pixel(35, 130), qRgb(255, 0, 0));  // Brandhag's region GA, the last of that code
    QCOMPARE(map.pixel(181, 226), qRgb(0, 255, 0)); // its outer circle

    // The "fehlt" subfolder is never created in the temporary directory, so velk cannot write the
    // file there.
    const auto bad = TestSupport::runVelk(
        on(u"world"_qs, {u"karte"_qs, u"--ausgabe"_qs, dir.filePath(u"fehlt/karte.png"_qs)}));
    QCOMPARE(bad.status, 1);
    QVERIFY(bad.err.contains(u"kann nicht geschrieben werden"_qs));
}

QTEST_GUILESS_MAIN(TstVelkGeo)
#include "tst_velk_geo.moc"

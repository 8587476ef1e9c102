// "velk katalog" as a black box on the shipped data and on faulty fixtures.
#include "testsupport.h"

#include <QTest>

// Test class whose private slots Qt Test runs in declaration order; each _data slot fills the
// table that the test slot of the same base name then runs once per row.
class TstVelkKatalog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsOrFails_data();
    void listsOrFails();
    void spellOrder_data();
    void spellOrder();
};

void TstVelkKatalog::listsOrFails_data()
{
    // Both folders are joined from the VELK_SOURCE_DIR macro by literal concatenation. The
    // fixtures path ends with a slash, so each row appends just a folder name.
    const QString data = QStringLiteral(VELK_SOURCE_DIR "/data");
    const QString fixtures = QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/catalogs/");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("line"); // a whole line of stdout, or a part of stderr
    // Rows with status 0 name one whole tab-separated stdout line. A column that is added, dropped
    // or moved fails the row, and empty columns show as adjacent tabs, as in the weapons row.
    QTest::newRow("talents with group and position")
        << QStringList{u"--basis"_qs, data, u"katalog"_qs, u"talente"_qs} << 0
        << u"1\t5\tKampftalente\tAxtkampf (MU/GE/KK)\t1"_qs;
    QTest::newRow("spells with a sort option")
        << QStringList{u"--basis"_qs,      data,      u"katalog"_qs, u"zauber"_qs,
                       u"--sortierung"_qs, u"name"_qs}
        << 0 << u"Anmut der Weide\telfisch\tEigenschaften"_qs;
    QTest::newRow("ranged weapon columns")
        << QStringList{u"--basis"_qs, data, u"katalog"_qs, u"waffen"_qs} << 0
        << u"19\tSchleudern\tHirtenschleuder\tW6+1\t\t\t+1/0/-1/-2\t40\t6\t5"_qs;
    QTest::newRow("items") << QStringList{u"--basis"_qs, data, u"katalog"_qs, u"gegenstaende"_qs}
                           << 0 << u"Elixiere\tHeiltrank\t\t40D\t5\tja"_qs;
    // Only the end of the quoted file name and the message are matched, so the folder part of the
    // path before it does not matter.
    QTest::newRow("fault with its line")
        << QStringList{u"--basis"_qs, fixtures + u"bad-weapon"_qs, u"katalog"_qs, u"waffen"_qs} << 1
        << u"eigene_waffen.dat\": Zeile 6 enthält keine Zahl."_qs;
    QTest::newRow("no item catalog")
        << QStringList{u"--basis"_qs, fixtures + u"weapons"_qs, u"katalog"_qs, u"gegenstaende"_qs}
        << 1 << u"fehlt."_qs;
    // This row passes no --basis at all; it expects status 2 and the catalog name quoted in the
    // message.
    QTest::newRow("unknown catalog")
        << QStringList{u"katalog"_qs, u"tränke"_qs} << 2 << u"Unbekannter Katalog \"tränke\""_qs;
}

// Each row runs velk once. On success the expected text must be one of the stdout lines split at
// '\n', and stderr must be empty. On failure only a stderr fragment is checked, and stdout is
// ignored.
void TstVelkKatalog::listsOrFails()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, line);
    const auto [exitStatus, out, err] = TestSupport::runVelk(args);
    QCOMPARE(exitStatus, status);
    if (status == 0) {
        // The diagnostic prints at most the first 2000 characters of stdout, so a long catalog
        // does not flood the test log.
        QVERIFY2(out.split(u'\n').contains(line), qPrintable(out.left(2000)));
        QVERIFY2(err.isEmpty(), qPrintable(err));
    } else {
        QVERIFY2(err.contains(line), qPrintable(err));
    }
}

// Each row gives a --sortierung value and the spell names expected in that order from the
// spell-order fixture, read from the first column of each listed line.
void TstVelkKatalog::spellOrder_data()
{
    QTest::addColumn<QString>("sort");
    QTest::addColumn<QStringList>("names");
    // German order without regard to case; umlauts beside their base letter. Equal domains
    // and origins are ordered by name.
    QTest::newRow("name") << u"name"_qs
                          << QStringList{u"Adlerauge"_qs, u"ätherblick"_qs, u"oase"_qs,
                                         u"Öde Ferne"_qs, u"Zauberwald"_qs};
    QTest::newRow("domain") << u"gebiet"_qs
                            << QStringList{u"ätherblick"_qs, u"Öde Ferne"_qs, u"Adlerauge"_qs,
                                           u"oase"_qs, u"Zauberwald"_qs};
    QTest::newRow("origin") << u"ursprung"_qs
                            << QStringList{u"Adlerauge"_qs, u"Öde Ferne"_qs, u"Zauberwald"_qs,
                                           u"ätherblick"_qs, u"oase"_qs};
}

void TstVelkKatalog::spellOrder()
{
    QFETCH(QString, sort);
    QFETCH(QStringList, names);
    const auto [status, out, err] = TestSupport::runVelk(
        {u"--basis"_qs, QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/catalogs/spell-order"),
         u"katalog"_qs, u"zauber"_qs, u"--sortierung"_qs, sort});
    QCOMPARE(status, 0);
    QStringList listed;
    // Empty lines are skipped and the first non-empty line is dropped. section(u'\t', 0, 0) keeps
    // the text before the first tab, and the whole line if it has no tab.
    for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts).mid(1))
        listed << line.section(u'\t', 0, 0);
    // The whole list is compared, so an extra spell, a missing one or a swapped pair fails the
    // row.
    QCOMPARE(listed, names);
}

// QTEST_GUILESS_MAIN supplies main() with a QCoreApplication. The .moc include below is needed
// because Q_OBJECT is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstVelkKatalog)
#include "tst_velk_katalog.moc"

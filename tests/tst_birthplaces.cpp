/*
 * Checks how the birthplace menu is built from a region file and a town file, first from given
 * lines and then from a folder. Region lines give a code and a name after a leading colon; town
 * lines give a number, a name and the region code in parentheses. The menu keeps regions in file
 * order and sorts each region's towns. It leaves out regions without towns and towns of unknown
 * regions, and caps the number of regions.
 */
#include "hero/birthplaces.h"

#include <QTest>

// Lets a QTest data column hold a list of regions.
Q_DECLARE_METATYPE(QList<BirthplaceRegion>)

class TstBirthplaces : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fromLines_data();
    void fromLines();
    void regionLimit();
    void shippedShapeFromFiles();
};

void TstBirthplaces::fromLines_data()
{
    QTest::addColumn<QStringList>("regions");
    QTest::addColumn<QStringList>("towns");
    QTest::addColumn<QList<BirthplaceRegion>>("menu");
    const QStringList twoRegions = {u"Kopf"_qs, u":GA Garetien x"_qs, u":NO Nordhag n"_qs};
    QTest::newRow("towns sorted within their region, regions in file order")
        << twoRegions
        << QStringList{u":01 Zollhaus (NO)"_qs, u":02 Burg (GA)"_qs, u":03 Amt (NO)"_qs}
        << QList<BirthplaceRegion>{{u"GA"_qs, u"Garetien"_qs, {u"Burg"_qs}},
                                   {u"NO"_qs, u"Nordhag"_qs, {u"Amt"_qs, u"Zollhaus"_qs}}};
    QTest::newRow("a region without towns is left out; a town of no region too")
        << twoRegions << QStringList{u":01 Irgendwo (XY)"_qs, u":02 Burg (GA)"_qs}
        << QList<BirthplaceRegion>{{u"GA"_qs, u"Garetien"_qs, {u"Burg"_qs}}};
    // A line counts only when its first character is a colon, so a leading space drops it.
    QTest::newRow("only lines with a colon count")
        << twoRegions << QStringList{u"Burg (GA)"_qs, u" :02 Hof (GA)"_qs}
        << QList<BirthplaceRegion>{};
    // The too short :NO stops the region file, so SU is never read and Hof has no region; the
    // short town line stops the town file before Tor.
    QTest::newRow("a line too short ends its file")
        << QStringList{u":GA Garetien x"_qs, u":NO"_qs, u":SU Süden x"_qs}
        << QStringList{u":01 Burg (GA)"_qs, u":02 Hof (SU)"_qs, u":(GA)"_qs, u":03 Tor (GA)"_qs}
        << QList<BirthplaceRegion>{{u"GA"_qs, u"Garetien"_qs, {u"Burg"_qs}}};
    QTest::newRow("no files") << QStringList{} << QStringList{} << QList<BirthplaceRegion>{};
}

void TstBirthplaces::fromLines()
{
    QFETCH(QStringList, regions);
    QFETCH(QStringList, towns);
    QFETCH(QList<BirthplaceRegion>, menu);
    QCOMPARE(birthplacesFromLines(regions, towns), menu);
}

void TstBirthplaces::regionLimit()
{
    QStringList regions, towns;
    for (int i = 0; i < kMaxBirthplaceRegions + 5; ++i) {
        // The codes run AA, AB and on; the last kept code, DW, is number 3 * 26 + 22 = 100,
        // counting from 0.
        const QString code = QString(QChar(u'A' + i / 26)) + QChar(u'A' + i % 26);
        regions << u':' + code + u" Region x"_qs;
        towns << u":01 Ort ("_qs + code + u')';
    }
    const QList<BirthplaceRegion> menu = birthplacesFromLines(regions, towns);
    QCOMPARE(menu.size(), kMaxBirthplaceRegions);
    QCOMPARE(menu.last().code, u"DW"_qs);
}

// Windows-1252 files with umlauts in their names, as the world's files are shipped.
void TstBirthplaces::shippedShapeFromFiles()
{
    const QList<BirthplaceRegion> menu =
        loadBirthplaces(QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/birthplaces/umlaute/"));
    // Älmbach sorts before Zarnitz, which a plain comparison of code points would not do, since Ä
    // lies above Z.
    QCOMPARE(menu, (QList<BirthplaceRegion>{
                       {u"NO"_qs, u"Nordhag"_qs, {u"Ahrenfeld"_qs, u"Hagenfurt"_qs}},
                       {u"SU"_qs, u"Südmark"_qs, {u"Älmbach"_qs, u"Ödhafen"_qs, u"Zarnitz"_qs}}}));
    // A folder that does not exist yields an empty menu.
    QVERIFY(loadBirthplaces(QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/fehlt/")).isEmpty());
}

QTEST_GUILESS_MAIN(TstBirthplaces)
#include "tst_birthplaces.moc"

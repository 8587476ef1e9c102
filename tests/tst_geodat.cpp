// The world files: line rules, the five loaders on fixture folders (each folder's expected.txt
// is the database as read), search, and the travel region rules.
#include "common/textfile.h"
#include "geo/geodat.h"
#include "geo/geolines.h"
#include "geo/mappoints.h"
#include "geo/travelregion.h"

#include <QDir>
#include <QTest>

using GeoLines::Bracket;
using TravelRegion::RegionEntry;

namespace {

// Fixture folders are read from below VELK_SOURCE_DIR, and each case name is appended with a
// trailing '/' before loading.
const QString kFixtures = QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/geo/");

QString quoted(QString text)
{
    // Line breaks are written as \n and \r so every item stays on one line of the dump. A raw
    // break would split it and misalign the comparison with expected.txt.
    text.replace(u'\n', QStringLiteral("\\n")).replace(u'\r', QStringLiteral("\\r"));
    return u'"' + text + u'"';
}

QString polys(const QList<TPoly>& polygons)
{
    QStringList out;
    for (const TPoly& poly : polygons) {
        QStringList points;
        for (const QPointF& p : poly)
            points << QString::number(p.x(), 'g', 12) + u',' + QString::number(p.y(), 'g', 12);
        out << u'[' + points.join(u' ') + u']';
    }
    return out.join(u' ');
}

// The database as text, one line per file report and per item.
QStringList dump(const TGeoDat& geo)
{
    QStringList lines;
    for (const GeoFileReport& f : geo.fileReports()) {
        // Each file report becomes one line with the file's name and item count, and a failed file
        // adds its message and detail after " | ".
        QString line = QStringLiteral("Datei %1: %2").arg(geoFileName(f.file)).arg(f.count);
        if (!f.ok)
            line += QStringLiteral(" | ") + f.message + QStringLiteral(" | ") + f.detail;
        lines << line;
    }
    // "Leere Welt" lets expected.txt state that the loaded world is empty.
    if (geo.isEmptyWorld())
        lines << u"Leere Welt"_qs;
    // Regions are numbered by position, the index findRegion returns.
    for (qsizetype i = 0; i < geo.regions.size(); ++i) {
        const TRegion& r = geo.regions[i];
        lines << QStringLiteral("Region %1 %2 %3 Klima %4: %5")
                     .arg(i)
                     .arg(quoted(r.regionCodes), quoted(r.name))
                     .arg(r.climate)
                     .arg(polys(r.polygons));
    }
    // Only landscape slots with a name, text or codes are listed. The slot number i is kept, so
    // gaps in the landscape table stay visible.
    for (int i = 0; i < TGeoDat::kLandscapeCount; ++i) {
        const TRegion& l = geo.landscapes[i];
        if (!l.name.isEmpty() || !l.landscapeText.isEmpty() || !l.regionCodes.isEmpty())
            lines << QStringLiteral("Landschaft %1 %2 %3 Text %4")
                         .arg(i)
                         .arg(quoted(l.name), quoted(l.regionCodes), quoted(l.landscapeText));
    }
    // Towns show their own index and landscape, and places show whether they are named, so these
    // fields are checked against expected.txt too.
    for (const TRegion& t : geo.towns) {
        lines << QStringLiteral("Stadt %1 %2 L%3 %4: %5 Quellen %6")
                     .arg(t.ownIndex)
                     .arg(quoted(t.name))
                     .arg(t.landscape)
                     .arg(quoted(t.regionCodes), polys(t.polygons), quoted(t.sourceInfo));
    }
    for (const TRegion& p : geo.places) {
        lines << QStringLiteral("Ort %1 L%2 %3 %4: %5")
                     .arg(quoted(p.name))
                     .arg(p.landscape)
                     .arg(p.named ? u"benannt"_qs : u"namenlos"_qs, quoted(p.regionCodes),
                          polys(p.polygons));
    }
    for (const TRegion& r : geo.rivers) {
        lines << QStringLiteral("Fluss %1 L%2 %3: %4")
                     .arg(quoted(r.name))
                     .arg(r.landscape)
                     .arg(quoted(r.regionCodes), polys(r.polygons));
    }
    return lines;
}

TGeoDat loaded(const QString& fixture)
{
    TGeoDat geo;
    static_cast<void>(geo.load(kFixtures + fixture + u'/')); // the tests look at what was read
    return geo;
}

// Turns the current hits into list texts with the kind in brackets, such as "Wald [L]" in the
// search rows.
QStringList hitTexts(const TGeoDat& geo)
{
    QStringList texts;
    for (const GeoHit& hit : geo.hits())
        texts << TravelRegion::listText(geo, hit);
    return texts;
}

} // namespace

// Registering SuiteDate lets the date columns of historicalRegions and choosingAHit hold it.
Q_DECLARE_METATYPE(SuiteDate)

class TstGeoDat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bracketRule_data();
    void bracketRule();
    void integerPoints_data();
    void integerPoints();
    void letterCodes_data();
    void letterCodes();
    void townPoints_data();
    void townPoints();
    void fixtureFolders_data();
    void fixtureFolders();
    void findRegionTakesTheLast();
    void search_data();
    void search();
    void searchStopsAtTheHitTable();
    void emptyWorldFindsNothing();
    void travelRegionCode_data();
    void travelRegionCode();
    void caption_data();
    void caption();
    void historicalRegions_data();
    void historicalRegions();
    void choosingAHit_data();
    void choosingAHit();
    void displayOrder();
    void townPixels_data();
    void townPixels();
};

void TstGeoDat::bracketRule_data()
{
    // Each row splits a line at its bracket into the remaining text and the region codes.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("rest");
    QTest::addColumn<QString>("codes");
    // The codes are a blank followed by everything after '[' except the line's last character. For
    // "Wald [GA TB] 12" that gives " GA TB] 1", so the codes end at ']' only when ']' ends the
    // line.
    QTest::newRow("] last") << u"Brandhag [GA TB]"_qs << u"Brandhag "_qs << u" GA TB"_qs;
    QTest::newRow("] not last: the codes run to the line's end")
        << u"Wald [GA TB] 12"_qs << u"Wald  12"_qs << u" GA TB] 1"_qs;
    // The bracketed part is cut from the rest only when a ']' follows the '['. Without one, or
    // without any '[', the rest is the whole line.
    QTest::newRow("no bracket") << u"Silberlauf"_qs << u"Silberlauf"_qs << QString();
    QTest::newRow("[ last") << u"Nebel ["_qs << u"Nebel ["_qs << u" "_qs;
    QTest::newRow("no ]") << u"Nebel [GA"_qs << u"Nebel [GA"_qs << u" G"_qs;
    // A ']' before the '[' does not count: "a] b [GA]" keeps "a] b " and yields " GA".
    QTest::newRow("] before [") << u"a] b [GA]"_qs << u"a] b "_qs << u" GA"_qs;
}

void TstGeoDat::bracketRule()
{
    QFETCH(QString, line);
    const Bracket b = GeoLines::splitBracket(line);
    QTEST(b.rest, "rest");
    QTEST(b.regionCodes, "codes");
}

void TstGeoDat::integerPoints_data()
{
    // Each row reads blank-separated integer x,y pairs into points.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<QPointF>>("points");
    QTest::newRow("blanks") << u"10,20 30,40"_qs << QList<QPointF>{{10, 20}, {30, 40}};
    // A comma may also separate one pair from the next.
    QTest::newRow("comma after y without a blank")
        << u"10,20,30,40"_qs << QList<QPointF>{{10, 20}, {30, 40}};
    QTest::newRow("trailing blank") << u"-5,7 "_qs << QList<QPointF>{{-5, 7}};
    // The first unreadable pair adds a point 0,0 and ends reading, so 30,40 after "x,5" is never
    // read. A lone number at the end does the same.
    QTest::newRow("unreadable pair ends the line")
        << u"10,20 x,5 30,40"_qs << QList<QPointF>{{10, 20}, {0, 0}};
    QTest::newRow("lone number") << u"5,5 7"_qs << QList<QPointF>{{5, 5}, {0, 0}};
    // A number too large for 32 bits counts as unreadable. So does "2,", because a comma directly
    // before a blank is taken as part of y.
    QTest::newRow("does not fit 32 bits") << u"99999999999,1 2,2"_qs << QList<QPointF>{{0, 0}};
    QTest::newRow("comma before a blank belongs to y") << u"1,2, 3,4"_qs << QList<QPointF>{{0, 0}};
}

void TstGeoDat::integerPoints()
{
    QFETCH(QString, line);
    QTEST(GeoLines::integerPoints(line), "points");
}

void TstGeoDat::letterCodes_data()
{
    // Each row decodes a six-letter code to a coordinate, six A letters giving -5000. The test
    // also writes the value back with the code's first letter and expects the same code.
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("value");
    QTest::newRow("base 25, all zero") << u"AAAAAA"_qs << -5000.0;
    QTest::newRow("base 19") << u"BAAACA"_qs << -4996.2;
    QTest::newRow("base 22") << u"CAABBB"_qs << -4949.3;
    QTest::newRow("base 25") << u"GAAACD"_qs << -4994.7;
    QTest::newRow("largest base 19 digit") << u"BSSSSS"_qs << 247609.8 - 5000;
}

void TstGeoDat::letterCodes()
{
    QFETCH(QString, code);
    QFETCH(double, value);
    const auto decoded = GeoLines::letterCode(code);
    QVERIFY(decoded);
    // QCOMPARE on doubles compares fuzzily, so a value such as -4996.2 matches despite binary
    // rounding.
    QCOMPARE(*decoded, value);
    // Writing the value with the same first letter gives the code back.
    QCOMPARE(GeoLines::letterCodeOf(value, code[0]), code);
}

void TstGeoDat::townPoints_data()
{
    // Each row reads town coordinates. These accept a decimal point or a decimal comma, and
    // six-letter codes in place of numbers.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<QPointF>>("points");
    QTest::newRow("point and comma") << u"123.5 -40,25"_qs << QList<QPointF>{{123.5, -40.25}};
    // Items are taken in pairs. The two letter codes give the first point and "10,5 20.25" gives
    // the second.
    QTest::newRow("letter codes, then decimals")
        << u"BAAACA AAAAAA 10,5 20.25"_qs << QList<QPointF>{{-4996.2, -5000}, {10.5, 20.25}};
    // An unreadable y, a five-letter code, a missing y or two blanks in a row each make the line
    // yield the single point 0,0.
    QTest::newRow("unreadable y") << u"12,5 abc 1 2"_qs << QList<QPointF>{{0, 0}};
    QTest::newRow("five letters") << u"ABCDE 12"_qs << QList<QPointF>{{0, 0}};
    QTest::newRow("no y") << u"12"_qs << QList<QPointF>{{0, 0}};
    QTest::newRow("two blanks") << u"1  2"_qs << QList<QPointF>{{0, 0}};
}

void TstGeoDat::townPoints()
{
    QFETCH(QString, line);
    QTEST(GeoLines::townPoints(line), "points");
}

void TstGeoDat::fixtureFolders_data()
{
    QTest::addColumn<QString>("folder");
    // Every subfolder of the fixture folder becomes one row named after it, so adding a folder
    // with an expected.txt adds a case.
    const QStringList cases = QDir(kFixtures).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& c : cases)
        QTest::newRow(qPrintable(c)) << c;
}

void TstGeoDat::fixtureFolders()
{
    QFETCH(QString, folder);
    TGeoDat geo;
    const Outcome result = geo.load(kFixtures + folder + u'/');
    const auto expected = TextFile::readLines(kFixtures + folder + QStringLiteral("/expected.txt"));
    QVERIFY(expected);
    // Trailing empty lines of expected.txt are dropped, so a final line break in the file adds no
    // empty entries that the dump never produces.
    QStringList want = *expected;
    while (!want.isEmpty() && want.last().isEmpty())
        want.removeLast();
    QCOMPARE(dump(geo), want);
    // load reports success exactly when the world read is not empty.
    QCOMPARE(result.ok(), !geo.isEmptyWorld());
}

void TstGeoDat::findRegionTakesTheLast()
{
    const TGeoDat geo = loaded(u"world"_qs);
    // findRegion returns the last region carrying the code, index 5 for GA. Codes match with
    // letter case, so "ga" is not found, and neither is " alle".
    QCOMPARE(geo.findRegion(u"GA"_qs), 5);
    QCOMPARE(geo.findRegion(u"WE"_qs), 1);
    QCOMPARE(geo.findRegion(u"ga"_qs), -1);
    QCOMPARE(geo.findRegion(u" alle"_qs), -1);
}

void TstGeoDat::search_data()
{
    // kinds is a bit set as the rows use it: 1 gives only places, 4 only landscapes, and 15 all
    // four groups. region restricts by code, and text matches names regardless of letter case.
    QTest::addColumn<int>("kinds");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("hits");
    const int all = 15;
    // "WALD" matches Wald, Schwarzwald and Waldsee, so the text may stand anywhere in a name.
    QTest::newRow("letter case ignored")
        << all << u" alle"_qs << u"WALD"_qs
        << QStringList{u"Wald [L]"_qs, u"Schwarzwald [O]"_qs, u"Waldsee [O]"_qs};
    // Ü and ü also count as the same letter.
    QTest::newRow("umlauts ignore letter case too")
        << 4 << QString() << u"SANDWÜSTE"_qs << QStringList{u"Sandwüste [L]"_qs};
    QTest::newRow("region restricts by code anywhere in the codes")
        << all << u"DR"_qs << QString()
        << QStringList{u"Sandwüste [L]"_qs, u"Drachenlauf  [F]"_qs, u"Tiefental [S]"_qs,
                       u"Glutsand [S]"_qs};
    // Wald is found for GA although its codes run past the bracket, as in bracketRule's second
    // row.
    QTest::newRow("a landscape's codes may run past its bracket")
        << 4 << u"GA"_qs << QString() << QStringList{u"Wald [L]"_qs};
    // With an empty text and only places, GA yields two Forst entries. With "f" one of them, the
    // unnamed place, drops out.
    QTest::newRow("unnamed places only with an empty text")
        << 1 << u"GA"_qs << QString()
        << QStringList{u"Forst [O]"_qs, u"Forst [O]"_qs, u"Waldsee [O]"_qs};
    QTest::newRow("any letter removes unnamed places")
        << 1 << u"GA"_qs << u"f"_qs << QStringList{u"Forst [O]"_qs};
    // Hits come grouped in this order, and within a group they are not sorted by name: Tiefental
    // comes before Glutsand.
    QTest::newRow("groups: landscapes, places, rivers, towns")
        << all << QString() << u"a"_qs
        << QStringList{u"Wald [L]"_qs,      u"Sandwüste [L]"_qs,    u"Schwarzwald [O]"_qs,
                       u"Waldsee [O]"_qs,   u"Drachenlauf  [F]"_qs, u"Brandhag  [S]"_qs,
                       u"Tiefental [S]"_qs, u"Glutsand [S]"_qs};
}

void TstGeoDat::search()
{
    QFETCH(int, kinds);
    QFETCH(QString, region);
    QFETCH(QString, text);
    QFETCH(QStringList, hits);
    TGeoDat geo = loaded(u"world"_qs);
    // search fills geo's hit table, which hits, hitCount and hitsTruncated all read afterwards.
    geo.search({kinds, region}, text);
    QCOMPARE(hitTexts(geo), hits);
    QCOMPARE(geo.hitCount(), hits.size());
    QVERIFY(!geo.hitsTruncated());
}

void TstGeoDat::searchStopsAtTheHitTable()
{
    TGeoDat geo = loaded(u"world"_qs);
    // Every kind and an empty text: all 27 landscapes, every place, river and town.
    geo.search({15, QString()}, QString());
    QCOMPARE(geo.hitCount(), 27 + 5 + 2 + 4);
    // Hits 0 to 26 are the landscapes, so hit 27 is the first place, Forst. Asking for hitCount,
    // one past the end, gives an empty name.
    QCOMPARE(geo.hitName(27), u"Forst"_qs);
    QCOMPARE(geo.hitName(geo.hitCount()), QString());

    TRegion town;
    town.name = u"Ort"_qs;
    // kMaxHits towns alone make more matches than the table holds.
    geo.towns = QList<TRegion>(TGeoDat::kMaxHits, town);
    geo.search({15, QString()}, QString());
    QCOMPARE(geo.hitCount(), TGeoDat::kMaxHits);
    QVERIFY(geo.hitsTruncated());
    // The 34 landscapes, places and rivers come first. The towns fill the remaining kMaxHits - 34
    // slots, so the last hit is the town with index kMaxHits - 35.
    QCOMPARE(geo.hits().last(), (GeoHit{GeoKind::Town, TGeoDat::kMaxHits - 27 - 5 - 2 - 1}));
}

void TstGeoDat::emptyWorldFindsNothing()
{
    // The towns-missing fixture loads as an empty world, and search then finds nothing even with
    // every kind and an empty text.
    TGeoDat geo = loaded(u"towns-missing"_qs);
    QVERIFY(geo.isEmptyWorld());
    geo.search({15, QString()}, QString());
    QCOMPARE(geo.hitCount(), 0);
    // Loading again with the town file back gives the world.
    QVERIFY(geo.load(kFixtures + u"world/"_qs).ok());
    QVERIFY(!geo.isEmptyWorld());
    geo.search({15, QString()}, QString());
    // Loading the world into the same object replaces the empty one, giving the 38 hits counted in
    // searchStopsAtTheHitTable.
    QCOMPARE(geo.hitCount(), 38);
}

void TstGeoDat::travelRegionCode_data()
{
    // Each row gives a hit and the travel-region code it maps to in the world fixture.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("code");
    // A landscape's code is its own number, while places and rivers take their landscape's number.
    // Towns get codes of their own: 107 for the first, and 403 for the fourth, whose landscape is
    // 3.
    QTest::newRow("landscape: its number") << int(GeoKind::Landscape) << 17 << 17;
    QTest::newRow("place: its landscape") << int(GeoKind::Place) << 3 << 4;
    QTest::newRow("river: its landscape") << int(GeoKind::River) << 1 << 9;
    QTest::newRow("first town") << int(GeoKind::Town) << 0 << 107;
    QTest::newRow("fourth town, landscape 3") << int(GeoKind::Town) << 3 << 403;
}

void TstGeoDat::travelRegionCode()
{
    QFETCH(int, kind);
    QFETCH(int, index);
    const TGeoDat geo = loaded(u"world"_qs);
    QTEST(TravelRegion::travelRegionCode(geo, {GeoKind(kind), index}), "code");
}

void TstGeoDat::caption_data()
{
    // Each row gives a travel-region code and its caption.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("caption");
    // A named landscape shows its name. Any other non-town code, including one past the landscapes
    // or -1, shows "Landschaft" and the number.
    QTest::newRow("named landscape") << 17 << u"Sandwüste"_qs;
    QTest::newRow("landscape without a name") << 3 << u"Landschaft 3"_qs;
    QTest::newRow("beyond the landscapes") << 50 << u"Landschaft 50"_qs;
    QTest::newRow("no travel region") << -1 << u"Landschaft -1"_qs;
    // A town code such as 107 shows a fixed caption.
    QTest::newRow("town") << 107 << u"In der Stadt"_qs;
}

void TstGeoDat::caption()
{
    QFETCH(int, code);
    const TGeoDat geo = loaded(u"world"_qs);
    QTEST(TravelRegion::caption(geo, code), "caption");
}

void TstGeoDat::historicalRegions_data()
{
    // Each row gives a date as day, month and year, and whether the regions DR and NA exist on it.
    QTest::addColumn<SuiteDate>("date");
    QTest::addColumn<bool>("drExists");
    QTest::addColumn<bool>("naExists");
    // DR exists from month 11 of year 22 and not yet in month 10. NA appears after day 5 of month
    // 13 in year 23 and by day 1 of month 1 in year 24.
    QTest::newRow("10 Boron 22") << SuiteDate{10, 5, 22} << false << false;
    QTest::newRow("30 Peraine 22") << SuiteDate{30, 10, 22} << false << false;
    QTest::newRow("1 Ingerimm 22") << SuiteDate{1, 11, 22} << true << false;
    QTest::newRow("5 Namenloser 23") << SuiteDate{5, 13, 23} << true << false;
    QTest::newRow("1 Praios 24") << SuiteDate{1, 1, 24} << true << true;
    // In a negative year neither exists.
    QTest::newRow("before the era") << SuiteDate{1, 12, -30} << false << false;
}

void TstGeoDat::historicalRegions()
{
    QFETCH(SuiteDate, date);
    QFETCH(bool, drExists);
    QFETCH(bool, naExists);
    using namespace TravelRegion;
    QCOMPARE(regionExists(u"DR"_qs, date), drExists);
    QCOMPARE(regionExists(u"NA"_qs, date), naExists);
    QVERIFY(regionExists(u"WE"_qs, date) && regionExists(u"GA"_qs, date));
    // While DR or NA is missing, regionOnDate gives WE or NO in its place, and outlinedWith for WE
    // or NO names the missing region. Otherwise outlinedWith gives an empty string, as it does for
    // DR itself.
    QCOMPARE(regionOnDate(u"DR"_qs, date), drExists ? u"DR"_qs : u"WE"_qs);
    QCOMPARE(regionOnDate(u"NA"_qs, date), naExists ? u"NA"_qs : u"NO"_qs);
    QCOMPARE(outlinedWith(u"WE"_qs, date), drExists ? QString() : u"DR"_qs);
    QCOMPARE(outlinedWith(u"NO"_qs, date), naExists ? QString() : u"NA"_qs);
    QCOMPARE(outlinedWith(u"DR"_qs, date), QString());

    const TGeoDat geo = loaded(u"world"_qs);
    // Region 1 is WE in the world fixture, and before DR exists its outline also takes region 2.
    const QList<int> we = outlinedRegions(geo, 1, date);
    QCOMPARE(we, drExists ? QList<int>({1}) : QList<int>({1, 2}));
}

void TstGeoDat::choosingAHit_data()
{
    // Each row gives a hit, a date and the region selected before. It then gives the region names
    // offered, the row chosen and the region selected after choose.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<SuiteDate>("date");
    QTest::addColumn<int>("selectedBefore");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("selectedAfter");
    const SuiteDate early{10, 5, 22}, late{1, 11, 22};
    // Tiefental lies in WE and DR: before DR exists both name Westwald, listed once.
    QTest::newRow("DR becomes WE")
        << int(GeoKind::Town) << 1 << early << -1 << QStringList{u"Westwald"_qs} << 0 << 1;
    // From month 11 of 22 both names are offered sorted, Drachenau first, and the chosen row 0
    // selects region 2.
    QTest::newRow("DR from month 11 of 22, sorted")
        << int(GeoKind::Town) << 1 << late << -1 << QStringList{u"Drachenau"_qs, u"Westwald"_qs}
        << 0 << 2;
    // When the earlier selection is among those offered, it stays selected and the row follows it,
    // here Westwald at row 1.
    QTest::newRow("the selected region stays selected")
        << int(GeoKind::Town) << 1 << late << 1 << QStringList{u"Drachenau"_qs, u"Westwald"_qs} << 1
        << 1;
    // " GA TB] 1": GA is the last region with that code, the rest names no region.
    QTest::newRow("codes past the bracket are skipped")
        << int(GeoKind::Landscape) << 5 << late << -1 << QStringList{u"Nordmark-Süd"_qs} << 0 << 5;
    // A hit without codes offers nothing, chooses row -1 and keeps the earlier selection 4.
    QTest::newRow("no codes: nothing chosen, the selection stays")
        << int(GeoKind::Town) << 3 << late << 4 << QStringList() << -1 << 4;
}

void TstGeoDat::choosingAHit()
{
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(SuiteDate, date);
    QFETCH(int, selectedBefore);
    QFETCH(QStringList, names);
    const TGeoDat geo = loaded(u"world"_qs);
    // choose returns the offered regions, the chosen row, the selected region and the code.
    // announces() is true exactly when a row was chosen.
    const TravelRegion::Choice c =
        TravelRegion::choose(geo, GeoHit{GeoKind(kind), index}, date, selectedBefore);
    QStringList got;
    for (const RegionEntry& e : c.regions)
        got << e.name;
    QCOMPARE(got, names);
    QTEST(c.row, "row");
    QTEST(c.selectedRegion, "selectedAfter");
    QCOMPARE(c.announces(), c.row >= 0);

    // Without a hit, choose gives code -1, no regions and no announcement, and keeps the selection
    // passed in.
    const TravelRegion::Choice none = TravelRegion::choose(geo, std::nullopt, date, 3);
    QCOMPARE(none.code, -1);
    QVERIFY(none.regions.isEmpty() && !none.announces());
    QCOMPARE(none.selectedRegion, 3);
}

void TstGeoDat::displayOrder()
{
    // "Oller" before "Ödmark" only while the accent is dropped, not merely split off.
    const QStringList texts{u"Zederhang"_qs, u"Ödland"_qs,  u"nordhag"_qs, u" alle"_qs, u"Pfahl"_qs,
                            u"Straße"_qs,    u"Strasse"_qs, u"Oller"_qs,   u"Ödmark"_qs};
    QStringList sorted;
    // displayOrder returns indices into texts in display order rather than the sorted strings.
    for (const int i : TravelRegion::displayOrder(texts))
        sorted << texts[i];
    // The leading blank sorts first, letter case is ignored so "nordhag" precedes "Ödland", and Ö
    // sorts with O. Straße stays ahead of Strasse, as in the input.
    QCOMPARE(sorted,
             (QStringList{u" alle"_qs, u"nordhag"_qs, u"Ödland"_qs, u"Ödmark"_qs, u"Oller"_qs,
                          u"Pfahl"_qs, u"Straße"_qs, u"Strasse"_qs, u"Zederhang"_qs}));
}

void TstGeoDat::townPixels_data()
{
    // Each row maps a world point to a town-map pixel.
    QTest::addColumn<QPointF>("world");
    QTest::addColumn<QPoint>("pixel");
    // The world origin lands on pixel 160, 220. Adding 100 on both axes moves the pixel 14 right
    // and 14 up, so y is flipped.
    QTest::newRow("origin") << QPointF(0, 0) << QPoint(160, 220);
    QTest::newRow("scaled and flipped") << QPointF(100, 100) << QPoint(174, 206);
    // Values far outside the map give 100000 on both axes. The flipped y turns -1e300 into the
    // large positive bound.
    QTest::newRow("absurd values stay in range")
        << QPointF(1e300, -1e300) << QPoint(100000, 100000);
}

void TstGeoDat::townPixels()
{
    QFETCH(QPointF, world);
    QTEST(MapPoints::townPixel(world), "pixel");
}

QTEST_GUILESS_MAIN(TstGeoDat)
#include "tst_geodat.moc"

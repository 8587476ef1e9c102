// The map picture and the drawing layer that Locator and velk share.
#include "geo/geodat.h"
#include "geo/mappoints.h"
#include "geomap/mapdrawing.h"

#include <QPainter>
#include <QTest>

#include "testsupport.h"

namespace {

// Tests the map drawing. Each case loads a fixture world and paints a MapLayer onto a blank white
// picture of the map's size through MapDrawing::composedMap. It then reads single pixels, or
// counts the pixels of one colour inside a box. Red marks region outlines and lime marks the hit
// feature, so each check proves both that the expected pixel took its colour and that a nearby
// pixel stayed white. The last two tests cover loadMapPicture, whose flag reports whether a
// picture file was found, and renderMap, whose output must equal the shipped bitmap.
const QString kFixtures = QStringLiteral(VELK_SOURCE_DIR "/tests/fixtures/geo/");
// The colours exactly as QImage::pixel returns them from an RGB32 picture: qRgb sets full alpha,
// so direct equality works.
const QRgb kRed = qRgb(255, 0, 0), kLime = qRgb(0, 255, 0), kWhite = qRgb(255, 255, 255);

// qFatal stops the whole run when the shared fixture fails to load, rather than letting every test
// compare against an empty world.
TGeoDat world()
{
    TGeoDat geo;
    if (!geo.load(kFixtures + u"world/"_qs).ok())
        qFatal("the world fixture does not load");
    return geo;
}

// Starts from plain white, so any non-white pixel in the result can only come from the layer that
// composedMap drew.
QImage drawn(const TGeoDat& geo, const MapLayer& layer)
{
    QImage blank(MapPoints::kWidth, MapPoints::kHeight, QImage::Format_RGB32);
    blank.fill(kWhite);
    return MapDrawing::composedMap(blank, geo, layer);
}

// Pixels of a colour inside a box (inclusive).
int countIn(const QImage& image, QRect box, QRgb colour)
{
    // Both edges are included, because QRect's bottom() and right() name the last row and column.
    // A box built from c - (5, 5) to c + (5, 5) therefore covers 11 by 11 = 121 pixels.
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

} // namespace

// Lets QTest data columns and QFETCH carry a MapLayer by value.
Q_DECLARE_METATYPE(MapLayer)

class TstGeoMap : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layer_data();
    void layer();
    void townCirclesAroundItsPoint();
    void absurdCoordinatesDrawClipped();
    void missingPictureShowsTheOutlines();
    void shippedPictureIsRenderedFromTheWorld();
};

// Each row gives a layer, a pixel that must take the given colour and a pixel that must stay
// white. Region 2 alone turns (60, 85) red while (30, 85) stays white. With allRegions, (10, 85)
// turns red too, yet (30, 85) still stays white.
void TstGeoMap::layer_data()
{
    QTest::addColumn<MapLayer>("layer");
    QTest::addColumn<QPoint>("marked");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<QPoint>("unmarked");
    // A layer with only the hit set, so any lime pixel comes from that one feature.
    const auto hit = [](GeoKind kind, int index) {
        MapLayer l;
        l.hit = GeoHit{kind, index};
        return l;
    };
    MapLayer dr;
    dr.regions = {2};
    QTest::newRow("region outline red, closed")
        << dr << QPoint(60, 85) << kRed << QPoint(30, 85); // NO's edge is not drawn
    MapLayer all = dr;
    all.allRegions = true;
    QTest::newRow("all regions") << all << QPoint(10, 85) << kRed << QPoint(30, 85);
    QTest::newRow("river: an open line")
        << hit(GeoKind::River, 0) << QPoint(20, 20) << kLime << QPoint(25, 15);
    QTest::newRow("place: closed, all polygons")
        << hit(GeoKind::Place, 0) << QPoint(45, 45) << kLime << QPoint(20, 20);
    QTest::newRow("landscape: every place of it, named or not")
        << hit(GeoKind::Landscape, 16) << QPoint(17, 14) << kLime << QPoint(65, 20);
}

// Each row gets a fresh composition. The white check catches a layer that draws more than its
// feature.
void TstGeoMap::layer()
{
    QFETCH(MapLayer, layer);
    QFETCH(QPoint, marked);
    QFETCH(QRgb, colour);
    QFETCH(QPoint, unmarked);
    const QImage image = drawn(world(), layer);
    QCOMPARE(image.pixel(marked), colour);
    QCOMPARE(image.pixel(unmarked), kWhite);
}

// Town 0's point must map to pixel (177, 226). More than 10 lime pixels inside the 11 by 11 box
// around it, and the same lime count over the whole picture, mean the circle lies there and
// nowhere else.
void TstGeoMap::townCirclesAroundItsPoint()
{
    const TGeoDat geo = world();
    MapLayer layer;
    layer.hit = GeoHit{GeoKind::Town, 0}; // Brandhag at 123.5, -40.25
    const QPoint c = MapPoints::townPixel(geo.towns[0].polygons[0][0]);
    QCOMPARE(c, QPoint(177, 226));
    const QImage image = drawn(geo, layer);
    QVERIFY(countIn(image, QRect(c - QPoint(5, 5), c + QPoint(5, 5)), kLime) > 10);
    QCOMPARE(countIn(image, image.rect(), kLime),
             countIn(image, QRect(c - QPoint(5, 5), c + QPoint(5, 5)), kLime));

    // A town without a point draws nothing.
    layer.hit = GeoHit{GeoKind::Town, 3};
    QCOMPARE(countIn(drawn(geo, layer), image.rect(), kLime), 0);
}

// With coordinates far off the map, town 2 leaves no lime at all, region 0 still leaves some red,
// and renderMap still returns a picture of the map's size.
void TstGeoMap::absurdCoordinatesDrawClipped()
{
    // A town far outside the world and outlines at the ends of the number range.
    TGeoDat far;
    QVERIFY(far.load(kFixtures + u"unreadable-points/"_qs).ok());
    MapLayer layer;
    layer.hit = GeoHit{GeoKind::Town, 2};
    layer.regions = {0};
    const QImage image = drawn(far, layer);
    QCOMPARE(countIn(image, image.rect(), kLime), 0);
    QVERIFY(countIn(image, image.rect(), kRed) > 0);
    QCOMPARE(MapDrawing::renderMap(far).size(), image.size());
}

// For the world fixture folder, loadMapPicture reports the picture as missing and returns a drawn
// 329 by 438 picture. (200, 300) is taken as the ground colour: the region edge at (60, 85)
// differs from it, while (30, 85) equals it.
void TstGeoMap::missingPictureShowsTheOutlines()
{
    const TGeoDat geo = world();
    bool missing = false;
    const QImage plain = MapDrawing::loadMapPicture(kFixtures + u"world/"_qs, geo, &missing);
    QVERIFY(missing);
    QCOMPARE(plain.size(), QSize(329, 438));
    const QRgb ground = plain.pixel(200, 300);
    QVERIFY(plain.pixel(60, 85) != ground); // a region edge
    QCOMPARE(plain.pixel(30, 85), ground);
}

// The shipped file must be a 24-bit BMP. Byte 28 of a BMP header is its bits-per-pixel field, so
// more than the 54 header bytes are required. Both pictures are converted to RGB888, so only
// colours are compared, not storage formats.
void TstGeoMap::shippedPictureIsRenderedFromTheWorld()
{
    TGeoDat geo;
    const Outcome result = geo.load(QStringLiteral(VELK_SOURCE_DIR "/data/"));
    QVERIFY(result.ok() && !result.hasNotes());
    const QString path = QStringLiteral(VELK_BASE_DIR "/Geodat/bunt.bmp");
    const QByteArray bytes = TestSupport::readBytes(path);
    QVERIFY(bytes.size() > 54);
    QCOMPARE(int(uchar(bytes[28])), 24); // bits per pixel
    QImage built(path);
    QCOMPARE(built.size(), QSize(329, 438));
    bool missing = true;
    MapDrawing::loadMapPicture(QStringLiteral(VELK_BASE_DIR "/"), geo, &missing);
    QVERIFY(!missing);
    QCOMPARE(built.convertToFormat(QImage::Format_RGB888),
             MapDrawing::renderMap(geo).convertToFormat(QImage::Format_RGB888));
}

QTEST_GUILESS_MAIN(TstGeoMap)
#include "tst_geomap.moc"

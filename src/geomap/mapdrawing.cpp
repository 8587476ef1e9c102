/*
 * Draws the world map and the outlines laid over it. renderMap paints a full map from the world's
 * data in layers: blurred sea places, shallow-water halos along the coast, a land base, a tint for
 * each region, land places, dashed borders, coast lines, rivers and town dots. loadMapPicture
 * reads the picture file instead and falls back to plainMap's bare borders when it is missing.
 * composedMap copies a picture and has drawLayer put a MapLayer on it: red region outlines and a
 * green hit. Every coordinate passes through MapPoints; regions, places and rivers are already
 * pixels, while towns are world points.
 */
#include "mapdrawing.h"

#include "common/paths.h"
#include "geo/mappoints.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <vector>

namespace MapDrawing {

namespace {

using MapPoints::mapPixel;

// mapPixel rounds and clamps each point; the polygon keeps the order of the points.
QPolygon pixels(const TPoly& poly)
{
    QPolygon polygon;
    polygon.reserve(poly.size());
    for (const QPointF& p : poly)
        polygon << mapPixel(p);
    return polygon;
}

void drawPolys(QPainter& painter, const QList<TPoly>& polys, bool closed)
{
    for (const TPoly& poly : polys) {
        const QPolygon polygon = pixels(poly);
        // Areas are drawn as closed outlines; rivers stay open polylines so that their two ends
        // are not joined.
        if (closed)
            painter.drawPolygon(polygon);
        else
            painter.drawPolyline(polygon);
    }
}

// Everything of the layer is drawn twice: a dark wide pen, then a bright narrow one on it.
template <typename Draw> void twice(QPainter& painter, QColor wide, QColor narrow, Draw draw)
{
    painter.setBrush(Qt::NoBrush);
    // The 2-pixel dark pen leaves a border around the 1-pixel bright line drawn over it.
    painter.setPen(QPen(wide, 2));
    draw();
    painter.setPen(QPen(narrow, 1));
    draw();
}

void drawHit(QPainter& painter, const TGeoDat& geo, const GeoHit& hit)
{
    const TRegion& item = geo.item(hit);
    switch (hit.kind) {
    case GeoKind::Place:
        drawPolys(painter, item.polygons, true);
        break;
    case GeoKind::River:
        drawPolys(painter, item.polygons, false);
        break;
    case GeoKind::Landscape:
        // A landscape has no outline of its own, so every place with that landscape number is
        // outlined instead.
        for (const TRegion& place : geo.places) {
            if (place.landscape == hit.index)
                drawPolys(painter, place.polygons, true);
        }
        break;
    case GeoKind::Town:
        // A town's only point is in world coordinates, hence townPixel; four rings of radius 1 to
        // 4 mark it.
        if (!item.polygons.isEmpty() && !item.polygons.first().isEmpty()) {
            const QPoint c = MapPoints::townPixel(item.polygons.first().first());
            for (int r = 1; r <= 4; ++r)
                painter.drawEllipse(QRect(c.x() - r, c.y() - r, 2 * r, 2 * r));
        }
        break;
    }
}

struct LandscapeLook {
    QRgb colour;
    Qt::BrushStyle texture; // drawn darker over the colour
};

// Index = landscape number.
const std::array<LandscapeLook, TGeoDat::kLandscapeCount> kLooks = {{
    {0xf4f8fb, Qt::NoBrush},       // ice
    {0xc8c6a4, Qt::Dense7Pattern}, // tundra
    {0x4d7a55, Qt::Dense6Pattern}, // northern forest
    {0xb9c584, Qt::NoBrush},       // hills
    {0x6b9a52, Qt::Dense6Pattern}, // mixed forest
    {0xaed27a, Qt::NoBrush},       // grassland
    {0xe8dcae, Qt::NoBrush},       // coast
    {0x86835f, Qt::Dense7Pattern}, // moor
    {0x9a8a78, Qt::BDiagPattern},  // high mountains
    {0x98bd8f, Qt::HorPattern},    // marsh
    {0xd9ca8c, Qt::NoBrush},       // steppe
    {0xb896b0, Qt::Dense7Pattern}, // heath
    {0xdabb6e, Qt::Dense7Pattern}, // savanna
    {0xbcab8d, Qt::NoBrush},       // plateau
    {0xa3a65e, Qt::Dense6Pattern}, // dry forest
    {0x5a8d66, Qt::Dense6Pattern}, // laurel forest
    {0xb98f69, Qt::Dense7Pattern}, // rock desert
    {0xf1d58f, Qt::Dense7Pattern}, // sand desert
    {0xf4f1e8, Qt::NoBrush},       // salt pan
    {0x357541, Qt::Dense6Pattern}, // rain forest
    {0x2f6332, Qt::Dense5Pattern}, // jungle
    {0x67905f, Qt::HorPattern},    // mangrove coast
    {0x86a596, Qt::Dense6Pattern}, // cloud forest
    {0xa8c4d5, Qt::NoBrush},       // ice sea
    {0x5289bb, Qt::NoBrush},       // open sea
    {0x3ea3ba, Qt::NoBrush},       // southern sea
    {0x5f9dcb, Qt::NoBrush},       // inland sea
}};

bool isSea(int landscape)
{
    // Landscapes 23 to 25 count as sea here; 26 is filled along with the land places.
    return landscape >= 23 && landscape <= 25;
}

// A region's land colour: the landscapes of its places mixed by size and lightened, with a
// slight hue of its own so that neighbours differ.
QColor regionTint(const TGeoDat& geo, int index)
{
    // This is the region's own code; a place belongs to the region when its codes text contains it
    // anywhere.
    const QString& code = geo.regions[index].regionCodes;
    double r = 0, g = 0, b = 0, weight = 0;
    for (const TRegion& place : geo.places) {
        if (isSea(place.landscape) || place.landscape < 0 ||
            place.landscape >= TGeoDat::kLandscapeCount || code.isEmpty() ||
            !place.regionCodes.contains(code))
            continue;
        double area = 0;
        for (const TPoly& poly : place.polygons) {
            const QRectF box = QPolygonF(poly).boundingRect();
            // The bounding box stands in for the area: a 10 x 4 box weighs 40.
            area += box.width() * box.height();
        }
        const QColor c(kLooks[size_t(place.landscape)].colour);
        r += c.redF() * area;
        g += c.greenF() * area;
        b += c.blueF() * area;
        weight += area;
    }
    const QColor paper(0xee, 0xe8, 0xd2);
    // A region with no land places, or with only empty ones, keeps the plain paper colour.
    if (weight <= 0)
        return paper;
    const QColor mix = QColor::fromRgbF(float(r / weight), float(g / weight), float(b / weight));
    // The hue moves 67 degrees per region index (0, 67, 134, 201 ...), so neighbouring list
    // entries get different tints.
    const QColor shade = QColor::fromHsv((index * 67) % 360, 60, 230);
    // The weights sum to 1, and the paper share keeps every tint pale.
    const auto blend = [](double a, double p, double s) { return 0.45 * a + 0.4 * p + 0.15 * s; };
    return QColor::fromRgbF(float(blend(mix.redF(), paper.redF(), shade.redF())),
                            float(blend(mix.greenF(), paper.greenF(), shade.greenF())),
                            float(blend(mix.blueF(), paper.blueF(), shade.blueF())));
}

void fillPolys(QPainter& painter, const QList<TPoly>& polys, const QBrush& brush)
{
    QPainterPath path;
    // Winding fill keeps overlapping polygons of one place filled where the odd-even rule would
    // leave them empty.
    path.setFillRule(Qt::WindingFill);
    for (const TPoly& poly : polys)
        path.addPolygon(QPolygonF(pixels(poly)));
    painter.fillPath(path, brush);
}

void fillPlace(QPainter& painter, const TRegion& place)
{
    if (place.landscape < 0 || place.landscape >= TGeoDat::kLandscapeCount)
        return;
    const LandscapeLook& look = kLooks[size_t(place.landscape)];
    QColor colour(look.colour);
    // Seas are translucent over the base blue; land places are nearly opaque over the region
    // tints.
    colour.setAlpha(isSea(place.landscape) ? 110 : 230);
    fillPolys(painter, place.polygons, colour);
    if (look.texture != Qt::NoBrush)
        fillPolys(painter, place.polygons, QBrush(QColor(look.colour).darker(135), look.texture));
}

// Three box blurs in both directions: seas blend into each other without hard edges.
void blur(QImage& image, int radius)
{
    const int w = image.width(), h = image.height();
    QImage out(image.size(), image.format());
    // Even passes run along rows and odd ones along columns, three of each.
    for (int pass = 0; pass < 6; ++pass) {
        const bool horizontal = pass % 2 == 0;
        const int lines = horizontal ? h : w, length = horizontal ? w : h;
        for (int line = 0; line < lines; ++line) {
            const auto at = [&](QImage& img, int i) -> QRgb& {
                const int x = horizontal ? i : line, y = horizontal ? line : i;
                return reinterpret_cast<QRgb*>(img.scanLine(y))[x];
            };
            for (int i = 0; i < length; ++i) {
                int r = 0, g = 0, b = 0, n = 0;
                // The window is clipped at the picture edges and n counts only the pixels inside
                // it; a radius of 6 averages up to 13 pixels.
                for (int k = std::max(0, i - radius); k <= std::min(length - 1, i + radius); ++k) {
                    const QRgb c = at(image, k);
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                    ++n;
                }
                at(out, i) = qRgb(r / n, g / n, b / n);
            }
        }
        // After the sixth swap the last result is in image again; out holds an older pass and the
        // next pass overwrites all of it.
        std::swap(image, out);
    }
}

// An edge belongs to the coast when no other region outline shares it.
QList<QLine> coastEdges(const TGeoDat& geo)
{
    // Edges are counted under their two end points in a fixed order, so A-B and B-A count as one
    // edge.
    QHash<QPair<QPoint, QPoint>, int> count;
    QList<QLine> edges;
    const auto key = [](QPoint a, QPoint b) {
        return (a.x() < b.x() || (a.x() == b.x() && a.y() < b.y())) ? qMakePair(a, b)
                                                                    : qMakePair(b, a);
    };
    for (const TRegion& region : geo.regions) {
        for (const TPoly& poly : region.polygons) {
            const QPolygon p = pixels(poly);
            for (qsizetype i = 0; i < p.size(); ++i) {
                // The modulo adds the closing edge from the last point back to the first.
                const QLine edge(p[i], p[(i + 1) % p.size()]);
                ++count[key(edge.p1(), edge.p2())];
                edges << edge;
            }
        }
    }
    QList<QLine> coast;
    for (const QLine& e : edges) {
        // An edge that two or more region outlines share counts more than 1 and is an inner
        // border; only edges seen once are coast. Edges match only when their rounded pixel end
        // points are equal.
        if (count.value(key(e.p1(), e.p2())) == 1)
            coast << e;
    }
    return coast;
}

} // namespace

void drawLayer(QPainter& painter, const TGeoDat& geo, const MapLayer& layer)
{
    painter.save();
    // With antialiasing off the 1- and 2-pixel outlines stay sharp; save and restore give the
    // caller back its painter state.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor maroon(0x80, 0, 0), red(0xff, 0, 0), green(0, 0x80, 0), lime(0, 0xff, 0);
    twice(painter, maroon, red, [&] {
        // allRegions outlines every region; otherwise any index outside geo.regions is skipped.
        if (layer.allRegions) {
            for (const TRegion& region : geo.regions)
                drawPolys(painter, region.polygons, true);
            return;
        }
        for (const int i : layer.regions) {
            if (i >= 0 && i < geo.regions.size())
                drawPolys(painter, geo.regions[i].polygons, true);
        }
    });
    // The hit is drawn after the regions, so its green lies over their red.
    if (layer.hit)
        twice(painter, green, lime, [&] { drawHit(painter, geo, *layer.hit); });
    painter.restore();
}

QImage renderMap(const TGeoDat& geo)
{
    QImage image(MapPoints::kWidth, MapPoints::kHeight, QImage::Format_RGB32);
    image.fill(QColor(0x41, 0x78, 0xad));
    {
        // This inner scope ends the painter before blur reads and swaps the image.
        QPainter sea(&image);
        for (const TRegion& place : geo.places) {
            if (isSea(place.landscape))
                fillPlace(sea, place);
        }
    }
    blur(image, 6);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Shallow water along every coast, lighter towards the land; then the land.
    painter.setBrush(Qt::NoBrush);
    const QList<QLine> coast = coastEdges(geo);
    // Wide, faint strokes come first and narrower, stronger ones over them, so the water is
    // lightest right at the coast.
    for (const auto& [width, alpha] : {std::pair{16, 40}, {10, 60}, {5, 110}}) {
        painter.setPen(QPen(QColor(0xa8, 0xcc, 0xe4, alpha), width, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        for (const QLine& edge : coast)
            painter.drawLine(edge);
    }
    // All land in one path first, so that no sea shows through the seams between regions.
    QList<TPoly> land;
    for (const TRegion& region : geo.regions)
        land << region.polygons;
    // The common base is filled first and the tints of each region are drawn over it.
    fillPolys(painter, land, QColor(0xe6, 0xe0, 0xc8));
    for (qsizetype i = 0; i < geo.regions.size(); ++i)
        fillPolys(painter, geo.regions[i].polygons, regionTint(geo, int(i)));
    for (const TRegion& place : geo.places) {
        if (!isSea(place.landscape))
            fillPlace(painter, place);
    }
    // Borders thin and dashed in brown, so that the red outlines of Locator stand out.
    painter.setPen(QPen(QColor(0x6e, 0x5a, 0x46, 170), 1, Qt::DashLine));
    for (const TRegion& region : geo.regions)
        drawPolys(painter, region.polygons, true);
    painter.setPen(QPen(QColor(0x2a, 0x4b, 0x6a), 1.2));
    for (const QLine& edge : coast)
        painter.drawLine(edge);

    painter.setPen(QPen(QColor(0x2c, 0x66, 0xa8), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const TRegion& river : geo.rivers)
        drawPolys(painter, river.polygons, false);

    painter.setPen(QPen(QColor(0xfb, 0xf6, 0xea), 1));
    painter.setBrush(QColor(0x3a, 0x26, 0x18));
    for (const TRegion& town : geo.towns) {
        if (town.polygons.isEmpty() || town.polygons.first().isEmpty())
            continue;
        const QPoint c = MapPoints::townPixel(town.polygons.first().first());
        // Each town is a small dark dot with a light rim.
        painter.drawEllipse(QPointF(c), 2.2, 2.2);
    }
    painter.setPen(QPen(QColor(0x2a, 0x3a, 0x4a), 1));
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The frame runs along the last pixel row and column, at width - 1 and height - 1.
    painter.drawRect(0, 0, MapPoints::kWidth - 1, MapPoints::kHeight - 1);
    return image;
}

QImage plainMap(const TGeoDat& geo)
{
    QImage image(MapPoints::kWidth, MapPoints::kHeight, QImage::Format_RGB32);
    image.fill(QColor(0xf2, 0xec, 0xdc));
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0x8b, 0x7d, 0x6b), 1));
    painter.setBrush(Qt::NoBrush);
    for (const TRegion& region : geo.regions)
        drawPolys(painter, region.polygons, true);
    return image;
}

QImage loadMapPicture(const QString& base, const TGeoDat& geo, bool* missing)
{
    // The picture file lies below "Geodat\". Without it plainMap draws only the region borders,
    // and missing, when the caller passes it, reports that case.
    QImage picture(suitePath(base, QStringLiteral("Geodat\\"), QStringLiteral("bunt.bmp")));
    if (missing)
        *missing = picture.isNull();
    if (picture.isNull())
        return plainMap(geo);
    return picture.convertToFormat(QImage::Format_RGB32);
}

QImage composedMap(const QImage& picture, const TGeoDat& geo, const MapLayer& layer)
{
    // The layer is painted on a converted copy; QImage's implicit sharing leaves picture
    // unchanged.
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    drawLayer(painter, geo, layer);
    return image;
}

} // namespace MapDrawing

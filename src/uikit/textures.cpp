/*
 * Draws the images of the framed windows in code, at a given device pixel ratio. TileNoise turns a
 * seed into noise that repeats over the unit square. Four shader functions combine that noise into
 * colours, and textureImage runs the one chosen by number at every pixel. texture, titleStrip and
 * titleButton go through cached, which keeps each pixmap for the whole run under its name plus the
 * ratio. titlePicture is painted anew on each call. canvas gives the painted images a transparent
 * buffer at physical size, so painting happens in logical coordinates.
 */
#include "uikit/textures.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

namespace ImageStore {

namespace {

// Noise that repeats over the unit square: values on a grid of `period` cells a side, blended
// smoothly. Every period divides the tile, so a sum of them repeats too.
class TileNoise {
public:
    // The seed enters every lattice value, so each seed gives its own pattern.
    explicit TileNoise(std::uint32_t seed) : m_seed(seed) {}

    double value(double x, double y, int period) const { return value(x, y, period, period); }

    // Cells of different width and height: grain that runs one way.
    double value(double x, double y, int periodX, int periodY) const
    {
        // Unit coordinates become cell coordinates: with period 4, x = 0.6 gives fx = 2.4, cell 2
        // and weight smooth(0.4) = 0.352.
        const double fx = x * periodX, fy = y * periodY;
        const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
        const double tx = smooth(fx - x0), ty = smooth(fy - y0);
        // Corner indices wrap, so the corner past the last cell reuses cell 0's value and the
        // right edge meets the left. The salt mixes in both periods, so a grid of another shape
        // draws other values.
        const auto at = [&](int i, int j) {
            return lattice(wrap(i, periodX), wrap(j, periodY), periodX * 31 + periodY);
        };
        // Bilinear blend of the four corners along x, then along y.
        const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
        const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
        return top + (bottom - top) * ty;
    }

    // Octaves from `period` upward, each twice as fine and half as strong; about 0..1.
    double fbm(double x, double y, int period, int octaves) const
    {
        // The weights run 0.5, 0.25 and so on, and dividing by their sum keeps the result in
        // value's range. With period 2 and 4 octaves, the periods are 2, 4, 8 and 16 and the
        // weights add up to 0.9375.
        double sum = 0, weight = 0.5, total = 0;
        for (int o = 0; o < octaves; ++o) {
            sum += weight * value(x, y, period << o);
            total += weight;
            weight *= 0.5;
        }
        return sum / total;
    }

    // Distance to the nearest of one random point per cell (cells `period` a side), in cells.
    double cellDistance(double x, double y, int period) const
    {
        // Each cell's point is placed by two lattice values with different salts and swapped
        // indices. Wrapped indices pick the values and unwrapped ones place the point, so a point
        // across the seam is the same point as at the far edge. The point of the pixel's own cell
        // lies at most √2 cells away, so the starting square distance of 4 is always beaten.
        const double fx = x * period, fy = y * period;
        const int cx = int(std::floor(fx)), cy = int(std::floor(fy));
        double best = 4;
        for (int j = -1; j <= 1; ++j) {
            for (int i = -1; i <= 1; ++i) {
                const int gx = cx + i, gy = cy + j;
                const int wx = wrap(gx, period), wy = wrap(gy, period);
                const double px = gx + lattice(wx, wy, period * 7 + 1);
                const double py = gy + lattice(wy, wx, period * 13 + 3);
                const double dx = fx - px, dy = fy - py;
                best = std::min(best, dx * dx + dy * dy);
            }
        }
        return std::sqrt(best);
    }

private:
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    // The second modulo brings negatives into range: wrap(-1, 4) is 3.
    static int wrap(int i, int period) { return ((i % period) + period) % period; }

    // Hashes the seed, both indices and the salt through shift-and-multiply steps. The low 24 bits
    // divided by 2^24 give a value in [0, 1).
    double lattice(int i, int j, int salt) const
    {
        std::uint32_t h = m_seed ^ (std::uint32_t(i) * 0x27d4eb2dU) ^
                          (std::uint32_t(j) * 0x165667b1U) ^ (std::uint32_t(salt) * 0x9e3779b9U);
        h ^= h >> 15;
        h *= 0x85ebca6bU;
        h ^= h >> 13;
        h *= 0xc2b2ae35U;
        h ^= h >> 16;
        return double(h & 0xffffff) / double(0x1000000);
    }

    std::uint32_t m_seed;
};

// t is clamped, so a weighted sum above 1 stops at b. The result is opaque.
QColor mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Factors above 1 brighten, and the clamp keeps each channel within 0..1.
QColor shade(const QColor& c, double factor)
{
    return QColor::fromRgbF(float(std::clamp(c.redF() * factor, 0.0, 1.0)),
                            float(std::clamp(c.greenF() * factor, 0.0, 1.0)),
                            float(std::clamp(c.blueF() * factor, 0.0, 1.0)));
}

// Dark oxblood leather: pebbled grain with soft wear.
QColor leather(const TileNoise& n, double x, double y)
{
    // Near a cell point pebble is small and the shade factor reaches about 1.10; at cell borders
    // it falls toward 0.78, so each cell reads as a raised pebble.
    const double cells = n.cellDistance(x, y, 14);
    const double pebble = std::clamp(cells * 1.35, 0.0, 1.0);
    const double wear = n.fbm(x, y, 2, 4);
    const double grain = n.value(x, y, 50);
    QColor c = mix(QColor(58, 24, 18), QColor(104, 48, 30), wear);
    c = shade(c, 0.78 + 0.32 * (1 - pebble * pebble) + 0.08 * (grain - 0.5));
    return c;
}

// Blue-grey slate: layered streaks and a few light flecks.
QColor slate(const TileNoise& n, double x, double y)
{
    const double layers = n.fbm(x, y, 3, 5);
    // 6y + x goes through whole periods across the tile, so the streaks meet at both seams. The
    // noise bends their phase.
    const double streak = 0.5 + 0.5 * std::sin((6 * y + x) * 2 * std::numbers::pi + 3.5 * layers);
    // Only where the fine noise passes 0.93 is the colour brightened, by 12%.
    const double fleck = n.value(x, y, 50) > 0.93 ? 0.12 : 0.0;
    QColor c = mix(QColor(38, 46, 56), QColor(78, 90, 104), 0.55 * layers + 0.3 * streak);
    return shade(c, 1.0 + fleck);
}

// Dark oak: grain running across, with rings bent by the wood's knots.
QColor oak(const TileNoise& n, double x, double y)
{
    const double bend = n.fbm(x, y, 2, 3);
    // Nine whole periods down the tile keep the rings seamless. The noise cells are 6 across by 90
    // down, so the fibre streaks run across.
    const double rings = 0.5 + 0.5 * std::sin((y * 9 + bend * 2.2) * 2 * std::numbers::pi);
    const double fibre = n.value(x, y, 6, 90);
    QColor c = mix(QColor(52, 32, 18), QColor(98, 64, 36), 0.65 * rings + 0.2 * bend);
    return shade(c, 0.9 + 0.2 * fibre);
}

// Dark green marble with pale veins.
QColor marble(const TileNoise& n, double x, double y)
{
    const double turbulence = n.fbm(x, y, 2, 5);
    // 1 − |sin| peaks where the sine crosses zero, and the 14th power leaves only thin lines
    // there. Veins blend at most 40% toward the pale colour.
    const double vein =
        std::pow(1 - std::abs(std::sin((x + y + turbulence * 1.6) * 2 * std::numbers::pi * 2)), 14);
    const double cloud = n.fbm(x, y, 4, 4);
    QColor c = mix(QColor(18, 44, 36), QColor(42, 82, 66), cloud);
    return mix(c, QColor(150, 182, 160), vein * 0.4);
}

QPixmap cached(const QString& key, qreal dpr, const std::function<QImage(qreal)>& draw)
{
    static QHash<QString, QPixmap> store;
    const QString full = key + u'@' + QString::number(dpr);
    auto it = store.constFind(full);
    if (it != store.cend())
        return *it;
    QPixmap pixmap = QPixmap::fromImage(draw(dpr));
    pixmap.setDevicePixelRatio(dpr);
    store.insert(full, pixmap);
    return pixmap;
}

QImage canvas(QSize logical, qreal dpr)
{
    // The size is scaled to physical pixels, so 100×24 at 1.25 gives 125×30. The fill is needed
    // because a new QImage holds no defined pixels.
    QImage image(logical * dpr, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(dpr);
    return image;
}

// Ten vertices, 36° apart, alternate between the full radius and 0.42 of it, starting straight up,
// which gives five points.
void drawStar(QPainter& p, QPointF centre, double radius)
{
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? radius * 0.42 : radius;
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.drawPath(star);
}

} // namespace

QImage textureImage(int number, int sizePx)
{
    // Out-of-range numbers and non-positive sizes give a null image.
    if (number < 1 || number > kTextureCount || sizePx <= 0)
        return {};
    using Shader = QColor (*)(const TileNoise&, double, double);
    // The order follows the Texture numbers 1..4, which number − 1 indexes.
    static constexpr std::array<Shader, kTextureCount> kShaders = {leather, slate, oak, marble};
    // The number enters the seed, so each texture has its own noise.
    const TileNoise noise(0x5eed0000U + std::uint32_t(number));
    QImage image(sizePx, sizePx, QImage::Format_RGB32);
    for (int py = 0; py < sizePx; ++py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < sizePx; ++px) {
            // Sampling at pixel centres maps the whole tile onto [0, 1) at any pixel size: for 100
            // pixels, px 0 samples 0.005.
            const double x = (px + 0.5) / sizePx, y = (py + 0.5) / sizePx;
            line[px] = kShaders[std::size_t(number - 1)](noise, x, y).rgb();
        }
    }
    return image;
}

QPixmap texture(int number, qreal dpr)
{
    if (number < 1 || number > kTextureCount)
        return {};
    return cached(u"texture"_qs + QString::number(number), dpr, [number](qreal ratio) {
        // The side is rounded to whole pixels: 100 at a ratio of 1.25 draws 125.
        return textureImage(number, qRound(kTileSize * ratio));
    });
}

QPixmap titleStrip(QSize size, qreal dpr)
{
    // The logical size is part of the name; cached adds the ratio.
    const QString key =
        u"strip"_qs + QString::number(size.width()) + u'x' + QString::number(size.height());
    return cached(key, dpr, [size](qreal ratio) {
        QImage image = canvas(size, ratio);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(QPointF(0, 0), size);
        QLinearGradient band(r.topLeft(), r.bottomLeft());
        band.setColorAt(0, QColor(40, 48, 86));
        band.setColorAt(0.45, QColor(20, 24, 52));
        band.setColorAt(1, QColor(8, 10, 24));
        p.fillRect(r, band);
        // Gilt rules above and below, and a row of small lozenges between them.
        p.setPen(QPen(QColor(196, 160, 82), 1));
        // At y = 0.5 and height − 0.5 the 1-pixel rules cover exactly one pixel row at ratio 1.
        p.drawLine(QPointF(0, 0.5), QPointF(r.width(), 0.5));
        p.setPen(QPen(QColor(150, 118, 56), 1));
        p.drawLine(QPointF(0, r.height() - 0.5), QPointF(r.width(), r.height() - 0.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(196, 160, 82, 70));
        const double mid = r.height() / 2;
        // Lozenges run every 14 units from 35% of the width up to 48 short of the end: a width of
        // 300 places them at 105, 119, … 245, eleven in all.
        for (double x = r.width() * 0.35; x < r.width() - 48; x += 14) {
            QPolygonF lozenge({QPointF(x, mid - 2.5), QPointF(x + 2.5, mid), QPointF(x, mid + 2.5),
                               QPointF(x - 2.5, mid)});
            p.drawPolygon(lozenge);
        }
        return image;
    });
}

QPixmap titleButton(TitleButton kind, bool underPointer, int size, qreal dpr)
{
    // The name holds the kind as a number, the pointer state as 0 or 1 and the size, e.g.
    // "button01-16".
    const QString key = u"button"_qs + QString::number(int(kind)) + QString::number(underPointer) +
                        u'-' + QString::number(size);
    return cached(key, dpr, [=](qreal ratio) {
        QImage image = canvas(QSize(size, size), ratio);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset keeps the 1-unit frame inside the image.
        const QRectF r = QRectF(0, 0, size, size).adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient face(r.topLeft(), r.bottomRight());
        face.setColorAt(0, underPointer ? QColor(120, 58, 40) : QColor(64, 70, 104));
        face.setColorAt(1, underPointer ? QColor(70, 24, 16) : QColor(24, 26, 52));
        p.setBrush(face);
        p.setPen(QPen(QColor(206, 170, 90), 1));
        p.drawRoundedRect(r, 2, 2);
        // The stroke grows with the button, never below 1.4: size 18 gives 2.
        p.setPen(
            QPen(QColor(240, 226, 190), std::max(1.4, size / 9.0), Qt::SolidLine, Qt::RoundCap));
        // Close gets a cross inset 30% from each side; any other kind gets a bar along the bottom.
        const double m = size * 0.3;
        if (kind == TitleButton::Close) {
            p.drawLine(QPointF(m, m), QPointF(size - m, size - m));
            p.drawLine(QPointF(size - m, m), QPointF(m, size - m));
        } else {
            p.drawLine(QPointF(m, size - m), QPointF(size - m, size - m));
        }
        return image;
    });
}

// Not cached: each call paints a new image.
QImage titlePicture(QSize size, qreal dpr)
{
    QImage image = canvas(size, dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();

    // Night sky under an arch.
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(14, 18, 48));
    sky.setColorAt(1, QColor(52, 40, 78));
    QPainterPath arch;
    arch.moveTo(0, h);
    arch.lineTo(0, h * 0.45);
    // The control point lies above the image, and the curve's apex comes to 0.25·0.45h − 0.5·0.35h
    // + 0.25·0.45h = 0.05h.
    arch.quadTo(w / 2, -h * 0.35, w, h * 0.45);
    arch.lineTo(w, h);
    arch.closeSubpath();
    p.fillPath(arch, sky);
    p.setPen(QPen(QColor(206, 170, 90), 2));
    p.drawPath(arch);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 236, 180));
    // Positions are fractions of the width and height. The seventh star is drawn at twice the
    // radius of the others.
    const std::array<QPointF, 7> stars = {
        QPointF(0.18, 0.42), QPointF(0.3, 0.2),  QPointF(0.42, 0.32), QPointF(0.62, 0.18),
        QPointF(0.74, 0.36), QPointF(0.86, 0.5), QPointF(0.5, 0.12)};
    for (std::size_t i = 0; i < stars.size(); ++i)
        drawStar(p, QPointF(stars[i].x() * w, stars[i].y() * h), h * (i == 6 ? 0.06 : 0.03));
    // A crescent moon.
    QPainterPath moon;
    // The bite circle is shifted right and up and is a little smaller, so subtracting it leaves a
    // crescent that opens to the right.
    moon.addEllipse(QPointF(w * 0.16, h * 0.62), h * 0.09, h * 0.09);
    QPainterPath bite;
    bite.addEllipse(QPointF(w * 0.16 + h * 0.04, h * 0.6), h * 0.08, h * 0.08);
    p.drawPath(moon.subtracted(bite));

    // The cradle: a basket on two rockers.
    const QPointF c(w * 0.55, h * 0.74);
    const double cw = h * 0.62, ch = h * 0.2;
    QLinearGradient wood(c.x(), c.y() - ch, c.x(), c.y() + ch);
    wood.setColorAt(0, QColor(168, 110, 58));
    wood.setColorAt(1, QColor(96, 56, 26));
    p.setBrush(wood);
    p.setPen(QPen(QColor(60, 34, 14), 1.5));
    QPainterPath basket;
    basket.moveTo(c.x() - cw / 2, c.y() - ch / 2);
    basket.lineTo(c.x() + cw / 2, c.y() - ch / 2);
    // The top rim is straight, and both lower corners curve in to a flat bottom spanning 60% of
    // the width.
    basket.quadTo(c.x() + cw / 2, c.y() + ch / 2, c.x() + cw * 0.3, c.y() + ch / 2);
    basket.lineTo(c.x() - cw * 0.3, c.y() + ch / 2);
    basket.quadTo(c.x() - cw / 2, c.y() + ch / 2, c.x() - cw / 2, c.y() - ch / 2);
    p.drawPath(basket);
    // Hood over the head end.
    QPainterPath hood;
    hood.moveTo(c.x() - cw / 2, c.y() - ch / 2);
    // The hood rises from the left rim corner and comes back down to the rim at 0.12 of the width
    // left of the centre.
    hood.quadTo(c.x() - cw / 2, c.y() - ch * 1.7, c.x() - cw * 0.12, c.y() - ch / 2);
    p.setBrush(QColor(128, 36, 32));
    p.drawPath(hood);
    // Rockers.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(206, 170, 90), 3, Qt::SolidLine, Qt::RoundCap));
    QPainterPath rocker;
    rocker.moveTo(c.x() - cw * 0.62, c.y() + ch * 0.55);
    rocker.quadTo(c.x(), c.y() + ch * 1.45, c.x() + cw * 0.62, c.y() + ch * 0.55);
    p.drawPath(rocker);
    return image;
}

} // namespace ImageStore

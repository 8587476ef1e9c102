#include "parchment.h"

#include "common/random.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// Draws at the point and at its copies one tile away, so shapes that cross an edge
// continue on the opposite side and the tile repeats without seams. Only copies that reach
// into the tile are drawn: the background is made at every start.
template <typename Draw> void wrapped(int size, QPointF at, qreal reach, Draw draw)
{
    const QRectF tile(0, 0, size, size);
    for (int dx : {-size, 0, size}) {
        for (int dy : {-size, 0, size}) {
            const QPointF copy = at + QPointF(dx, dy);
            if (tile.intersects(QRectF(copy - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach))))
                draw(copy);
        }
    }
}

// Source-over of one colour onto one pixel, as the painter would do it.
void blend(QRgb& pixel, const QColor& color)
{
    const int a = color.alpha();
    auto mix = [a](int under, int over) { return (over * a + under * (255 - a) + 127) / 255; };
    pixel = qRgb(mix(qRed(pixel), color.red()), mix(qGreen(pixel), color.green()),
                 mix(qBlue(pixel), color.blue()));
}

} // namespace

QImage parchmentTile(int size)
{
    QImage tile(size, size, QImage::Format_RGB32);
    tile.fill(QColor(236, 222, 186));
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // A fixed seed: the same background every run.
    RandomSource rng(0x9a4c3e1u);
    auto at = [&rng, size] { return QPointF(rng.draw(size), rng.draw(size)); };

    // Soft stains, darker and lighter: one round blob of each tint, drawn at each stain's size
    // and strength. They have no sharp edge, so half the resolution does.
    auto blob = [](const QColor& tint) {
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter bp(&image);
        QRadialGradient g(QPointF(32, 32), 32);
        g.setColorAt(0, tint);
        g.setColorAt(1, QColor(tint.red(), tint.green(), tint.blue(), 0));
        bp.fillRect(image.rect(), g);
        return image;
    };
    const QImage darkBlob = blob(QColor(176, 140, 84));
    const QImage lightBlob = blob(QColor(252, 244, 220));
    QImage stains(size / 2, size / 2, QImage::Format_ARGB32_Premultiplied);
    stains.fill(Qt::transparent);
    QPainter sp(&stains);
    sp.setRenderHint(QPainter::SmoothPixmapTransform);
    sp.scale(0.5, 0.5);
    for (int i = 0; i < 28; ++i) {
        const QPointF centre = at();
        const qreal radius = 12 + rng.draw(40);
        const bool dark = rng.draw(3) != 0;
        const int alpha = dark ? 10 + rng.draw(16) : 20 + rng.draw(25);
        sp.setOpacity(alpha / 255.0);
        wrapped(size, centre, radius, [&](QPointF c) {
            sp.drawImage(QRectF(c - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)),
                         dark ? darkBlob : lightBlob);
        });
    }
    sp.end();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(0, 0, size, size), stains);

    // Fibres of the skin: short, faint strokes running mostly one way.
    for (int i = 0; i < 90; ++i) {
        const QPointF start = at();
        const QPointF run(6 + rng.draw(18), rng.draw(7) - 3);
        p.setPen(QPen(QColor(150, 115, 70, 14 + rng.draw(18)), 0.6 + rng.draw(3) * 0.3));
        const qreal reach = std::max(std::abs(run.x()), std::abs(run.y())) + 2;
        wrapped(size, start, reach, [&](QPointF s) { p.drawLine(s, s + run); });
    }
    p.end();

    // Fine grain: single pixels, blended straight into the image.
    for (int i = 0; i < size * size / 18; ++i) {
        const int x = static_cast<int>(rng.draw(size));
        const int y = static_cast<int>(rng.draw(size));
        const QColor color = rng.draw(2) ? QColor(120, 90, 50, 18 + rng.draw(22))
                                         : QColor(255, 250, 235, 30 + rng.draw(30));
        blend(reinterpret_cast<QRgb*>(tile.scanLine(y))[x], color);
    }
    return tile;
}

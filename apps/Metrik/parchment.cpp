#include "parchment.h"

#include "common/random.h"

#include <QPainter>
#include <QRadialGradient>

namespace {

// Draws at the point and at its copies one tile away, so shapes that cross an edge
// continue on the opposite side and the tile repeats without seams.
template <typename Draw> void wrapped(int size, QPointF at, Draw draw)
{
    for (int dx : {-size, 0, size}) {
        for (int dy : {-size, 0, size})
            draw(at + QPointF(dx, dy));
    }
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

    // Soft stains, darker and lighter.
    for (int i = 0; i < 28; ++i) {
        const QPointF centre = at();
        const qreal radius = 12 + rng.draw(40);
        const bool dark = rng.draw(3) != 0;
        const QColor tint = dark ? QColor(176, 140, 84, 10 + rng.draw(16))
                                 : QColor(252, 244, 220, 20 + rng.draw(25));
        wrapped(size, centre, [&](QPointF c) {
            QRadialGradient g(c, radius);
            g.setColorAt(0, tint);
            g.setColorAt(1, QColor(tint.red(), tint.green(), tint.blue(), 0));
            p.setBrush(g);
            p.drawEllipse(c, radius, radius);
        });
    }

    // Fibres of the skin: short, faint strokes running mostly one way.
    for (int i = 0; i < 90; ++i) {
        const QPointF start = at();
        const QPointF run(6 + rng.draw(18), rng.draw(7) - 3);
        p.setPen(QPen(QColor(150, 115, 70, 14 + rng.draw(18)), 0.6 + rng.draw(3) * 0.3));
        wrapped(size, start, [&](QPointF s) { p.drawLine(s, s + run); });
    }
    p.setPen(Qt::NoPen);

    // Fine grain.
    for (int i = 0; i < size * size / 18; ++i) {
        const QPointF dot = at();
        p.setBrush(rng.draw(2) ? QColor(120, 90, 50, 18 + rng.draw(22))
                               : QColor(255, 250, 235, 30 + rng.draw(30)));
        p.drawRect(QRectF(dot, QSizeF(1, 1)));
    }
    return tile;
}

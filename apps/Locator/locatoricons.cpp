#include "locatoricons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace LocatorIcons {

namespace {

void drawMapSheet(QPainter& p, int size, QColor paper, QColor land)
{
    const double s = size / 32.0;
    p.setPen(QPen(QColor(0x5a, 0x46, 0x30), 1.2 * s));
    p.setBrush(paper);
    const QPolygonF sheet{{3 * s, 6 * s},   {11 * s, 3 * s},  {21 * s, 6 * s},  {29 * s, 3 * s},
                          {29 * s, 26 * s}, {21 * s, 29 * s}, {11 * s, 26 * s}, {3 * s, 29 * s}};
    p.drawPolygon(sheet);
    p.setPen(Qt::NoPen);
    p.setBrush(land);
    QPainterPath coast;
    coast.moveTo(8 * s, 9 * s);
    coast.cubicTo(16 * s, 5 * s, 25 * s, 10 * s, 24 * s, 16 * s);
    coast.cubicTo(23 * s, 23 * s, 14 * s, 25 * s, 9 * s, 22 * s);
    coast.cubicTo(5 * s, 18 * s, 6 * s, 12 * s, 8 * s, 9 * s);
    p.drawPath(coast);
}

QPixmap allRegions(bool bright)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    drawMapSheet(p, 32, bright ? QColor(0xfb, 0xf3, 0xdc) : QColor(0xe8, 0xdc, 0xbe),
                 bright ? QColor(0xb5, 0xd2, 0x8a) : QColor(0x9f, 0xb4, 0x82));
    const QColor red = bright ? QColor(0xff, 0x10, 0x10) : QColor(0xb0, 0x20, 0x20);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(red, 1.6));
    p.drawPolyline(QPolygonF{{8, 9}, {15, 16}, {24, 16}});
    p.drawLine(QPointF(15, 16), QPointF(13, 23));
    return pixmap;
}

} // namespace

QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        drawMapSheet(p, size, QColor(0xf4, 0xe9, 0xc8), QColor(0xa6, 0xc4, 0x86));
        const double s = size / 32.0;
        const QPointF c(16 * s, 16 * s);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            p.save();
            p.translate(c);
            p.rotate(90 * i);
            p.setBrush(i == 0 ? QColor(0xb0, 0x1c, 0x1c) : QColor(0x3a, 0x2a, 0x1a));
            p.drawPolygon(QPolygonF{{0, -11 * s}, {3 * s, 0}, {-3 * s, 0}});
            p.restore();
        }
        p.setBrush(QColor(0xfb, 0xf6, 0xea));
        p.drawEllipse(c, 1.8 * s, 1.8 * s);
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon allRegionsIcon()
{
    QIcon icon;
    icon.addPixmap(allRegions(false), QIcon::Normal);
    icon.addPixmap(allRegions(true), QIcon::Active);
    return icon;
}

} // namespace LocatorIcons

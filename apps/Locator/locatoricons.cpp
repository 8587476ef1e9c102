/*
 * Draws Locator's "all regions" button icon in code: one helper paints a folded map sheet with a
 * land shape, a second adds red region lines over it, and the public function puts a dull and a
 * bright version into one QIcon.
 */
#include "locatoricons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace LocatorIcons {

namespace {

void drawMapSheet(QPainter& p, QColor paper, QColor land)
{
    p.setPen(QPen(QColor(0x5a, 0x46, 0x30), 1.2));
    p.setBrush(paper);
    // The zigzag top and bottom edges give the sheet its folds.
    const QPolygonF sheet{{3, 6}, {11, 3}, {21, 6}, {29, 3}, {29, 26}, {21, 29}, {11, 26}, {3, 29}};
    p.drawPolygon(sheet);
    p.setPen(Qt::NoPen);
    p.setBrush(land);
    QPainterPath coast;
    coast.moveTo(8, 9);
    coast.cubicTo(16, 5, 25, 10, 24, 16);
    coast.cubicTo(23, 23, 14, 25, 9, 22);
    coast.cubicTo(5, 18, 6, 12, 8, 9);
    p.drawPath(coast);
}

QPixmap allRegions(bool bright)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    drawMapSheet(p, bright ? QColor(0xfb, 0xf3, 0xdc) : QColor(0xe8, 0xdc, 0xbe),
                 bright ? QColor(0xb5, 0xd2, 0x8a) : QColor(0x9f, 0xb4, 0x82));
    const QColor red = bright ? QColor(0xff, 0x10, 0x10) : QColor(0xb0, 0x20, 0x20);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(red, 1.6));
    // The red lines start at the coast's first point (8, 9) and branch at (15, 16).
    p.drawPolyline(QPolygonF{{8, 9}, {15, 16}, {24, 16}});
    p.drawLine(QPointF(15, 16), QPointF(13, 23));
    return pixmap;
}

} // namespace

QIcon allRegionsIcon()
{
    QIcon icon;
    icon.addPixmap(allRegions(false), QIcon::Normal);
    icon.addPixmap(allRegions(true), QIcon::Active);
    return icon;
}

} // namespace LocatorIcons

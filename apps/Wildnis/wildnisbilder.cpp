/*
 * Paints Wildnis's two page pictures: a herb sprig on a blue dusk plate, and antlers over hoof
 * prints on a red-brown one. Each is drawn in a 100 x 100 unit space that picture scales to the
 * pixel size asked for. The pixmap starts transparent, the backdrop goes down first, and the motif
 * is drawn over it.
 */
#include "wildnisbilder.h"

#include <QPainter>
#include <QPainterPath>

namespace WildnisBilder {

namespace {

// A rounded plate of dusk sky over a dark meadow, behind both page pictures.
void drawBackdrop(QPainter& p, QColor sky)
{
    // The gradient runs from a 30 % lighter sky at the top to the given colour at y 100.
    QLinearGradient gradient(0, 0, 0, 100);
    gradient.setColorAt(0, sky.lighter(130));
    gradient.setColorAt(1, sky);
    p.setPen(QPen(QColor(0x3a, 0x2c, 0x1c), 2));
    p.setBrush(gradient);
    p.drawRoundedRect(QRectF(2, 2, 96, 96), 10, 10);
    // The meadow's lower corners follow the plate's rounding and stay between x 3 and 97, inside
    // the 2-unit outline.
    QPainterPath ground;
    ground.moveTo(3, 78);
    ground.cubicTo(30, 70, 65, 84, 97, 74);
    ground.lineTo(97, 88);
    ground.quadTo(97, 97, 88, 97);
    ground.lineTo(12, 97);
    ground.quadTo(3, 97, 3, 88);
    ground.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2f, 0x4a, 0x2a));
    p.drawPath(ground);
}

void drawLeaf(QPainter& p, QPointF base, double angle, double length, QColor colour)
{
    p.save();
    // In leaf space, x runs from the base toward the tip, turned by angle degrees; save and
    // restore keep the caller's transform.
    p.translate(base);
    p.rotate(angle);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.cubicTo(length * 0.3, -length * 0.28, length * 0.75, -length * 0.22, length, 0);
    leaf.cubicTo(length * 0.75, length * 0.22, length * 0.3, length * 0.28, 0, 0);
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    p.drawPath(leaf);
    // The vein stops short of the tip, at 0.85 of the length.
    p.setPen(QPen(colour.darker(180), 0.8));
    p.drawLine(QPointF(0, 0), QPointF(length * 0.85, 0));
    p.restore();
}

// A sprig with leaves and a small white flower.
void drawHerb(QPainter& p)
{
    const QColor leaf(0x6f, 0xb0, 0x4a);
    p.setPen(QPen(QColor(0x4a, 0x7a, 0x30), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath stem;
    stem.moveTo(50, 86);
    stem.cubicTo(48, 64, 54, 44, 50, 22);
    p.drawPath(stem);
    // With y pointing down, angles near 200 point leaves left and slightly up, and negative angles
    // point them right and up; higher leaves are shorter and lighter.
    drawLeaf(p, {49, 74}, 200, 26, leaf);
    drawLeaf(p, {50, 66}, -25, 28, leaf);
    drawLeaf(p, {51, 52}, 205, 22, leaf.lighter(110));
    drawLeaf(p, {51, 44}, -35, 22, leaf.lighter(110));
    drawLeaf(p, {50, 33}, 215, 16, leaf.lighter(120));
    p.setPen(QPen(QColor(0xc8, 0xb8, 0x40), 0.8));
    p.setBrush(QColor(0xf6, 0xf2, 0xe6));
    // Five petals 72 degrees apart, each an ellipse reaching from 1 to 11 units above the flower's
    // centre (50, 20).
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(50, 20);
        p.rotate(i * 72);
        p.drawEllipse(QRectF(-3.5, -11, 7, 10));
        p.restore();
    }
    p.setBrush(QColor(0xf0, 0xc8, 0x30));
    p.drawEllipse(QPointF(50, 20), 3.5, 3.5);
}

// A deer's antlers over a row of hoof prints.
void drawHunt(QPainter& p)
{
    p.setPen(QPen(QColor(0xe6, 0xd2, 0xa8), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Side -1 and 1 mirror the beam and its three tines about x = 50.
    for (const int side : {-1, 1}) {
        QPainterPath beam;
        beam.moveTo(50 + side * 6, 56);
        beam.cubicTo(50 + side * 22, 50, 50 + side * 30, 34, 50 + side * 26, 12);
        p.drawPath(beam);
        p.drawLine(QPointF(50 + side * 20, 48), QPointF(50 + side * 34, 44));
        p.drawLine(QPointF(50 + side * 27, 36), QPointF(50 + side * 40, 28));
        p.drawLine(QPointF(50 + side * 28, 24), QPointF(50 + side * 36, 14));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8a, 0x5a, 0x30));
    p.drawEllipse(QRectF(42, 52, 16, 12));
    p.setBrush(QColor(0x1e, 0x14, 0x0c));
    // Three pairs of prints 24 units apart, at x 22, 46 and 70, with the middle pair 5 units
    // higher (y 81).
    for (int i = 0; i < 3; ++i) {
        const double x = 22 + i * 24;
        const double y = 86 - (i % 2) * 5;
        p.drawEllipse(QRectF(x, y, 4.5, 7));
        p.drawEllipse(QRectF(x + 5.5, y, 4.5, 7));
    }
}

// Everything is drawn on a 100 x 100 grid and scaled to the size asked for.
QPixmap picture(int size, QColor sky, void (*draw)(QPainter&))
{
    QPixmap pixmap(size, size);
    // The transparent fill leaves the area outside the rounded plate clear.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling by size / 100 maps the drawing onto the pixmap; 120 px gives 1.2 px per unit.
    p.scale(size / 100.0, size / 100.0);
    drawBackdrop(p, sky);
    draw(p);
    return pixmap;
}

} // namespace

QPixmap herbPicture(int size)
{
    return picture(size, QColor(0x2c, 0x46, 0x5e), drawHerb);
}

QPixmap huntPicture(int size)
{
    return picture(size, QColor(0x5e, 0x3a, 0x2c), drawHunt);
}

} // namespace WildnisBilder

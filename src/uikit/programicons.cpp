/*
 * Draws the suite's program icons in code: each icon is a rounded square with a diagonal gradient
 * and a gold rim, with the program's sign drawn over it. All drawing happens on a 100 × 100 grid
 * that programIconImage scales to the pixel size asked for. kBadges maps a program name to its two
 * gradient colours, its sign function and how that sign is stroked. A name with no badge still
 * gets an icon: a grey gradient with no sign. programIcon gathers several sizes into one QIcon.
 */
#include "uikit/programicons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

// Shared by every badge: gold for the rim and the accents, cream for the strokes of the outlined
// signs.
const QColor kGold(226, 190, 104);
const QColor kCream(248, 238, 210);

// The signs are drawn on a 100 × 100 grid.
void cradle(QPainter& p)
{
    QPainterPath basket;
    basket.moveTo(22, 44);
    basket.lineTo(78, 44);
    basket.quadTo(78, 66, 64, 66);
    basket.lineTo(36, 66);
    basket.quadTo(22, 66, 22, 44);
    p.setBrush(kCream);
    p.drawPath(basket);
    QPainterPath hood;
    hood.moveTo(22, 44);
    hood.quadTo(22, 20, 46, 44);
    p.setBrush(kGold);
    p.drawPath(hood);
    // The rocker is an open curve. Clearing the brush keeps the painter from closing and filling
    // it, so only the caller's pen draws it.
    p.setBrush(Qt::NoBrush);
    QPainterPath rocker;
    rocker.moveTo(16, 70);
    rocker.quadTo(50, 88, 84, 70);
    p.drawPath(rocker);
}

void retort(QPainter& p)
{
    p.setBrush(kCream);
    p.drawEllipse(QPointF(40, 58), 22, 22);
    QPainterPath neck;
    neck.moveTo(52, 42);
    neck.lineTo(84, 24);
    neck.lineTo(88, 30);
    neck.lineTo(60, 50);
    neck.closeSubpath();
    p.drawPath(neck);
    p.setBrush(kGold);
    QPainterPath liquid;
    liquid.moveTo(19, 62);
    // Qt counts angles counter-clockwise from three o'clock. The arc runs from 190° through the
    // bottom to 350°, and the chord that closes it leaves the lower part of the bulb as gold
    // liquid.
    liquid.arcTo(QRectF(18, 36, 44, 44), 190, 160);
    liquid.closeSubpath();
    p.drawPath(liquid);
}

void heads(QPainter& p)
{
    // The middle figure is larger and cream. It is drawn last, so it overlaps the two gold ones.
    // For r = 10 at (28, 44), the shoulders span x 12 to 44 at y 56 and the body ends at y 78.
    for (const auto& [x, y, r, colour] :
         {std::tuple{28.0, 44.0, 10.0, kGold}, std::tuple{72.0, 44.0, 10.0, kGold},
          std::tuple{50.0, 36.0, 12.0, kCream}}) {
        p.setBrush(colour);
        p.drawEllipse(QPointF(x, y), r, r);
        QPainterPath body;
        body.moveTo(x - r * 1.6, y + r * 3.4);
        body.quadTo(x - r * 1.6, y + r * 1.2, x, y + r * 1.2);
        body.quadTo(x + r * 1.6, y + r * 1.2, x + r * 1.6, y + r * 3.4);
        body.closeSubpath();
        p.drawPath(body);
    }
}

void compass(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 50), 30, 30);
    // Four kites, one every 90°, with the north one (i = 0) gold. For a = 0 the tip is (50, 14)
    // and the side points are (42, 50) and (58, 50).
    for (int i = 0; i < 4; ++i) {
        const double a = i * std::numbers::pi / 2;
        const QPointF tip(50 + 36 * std::sin(a), 50 - 36 * std::cos(a));
        const QPointF left(50 + 8 * std::sin(a - std::numbers::pi / 2),
                           50 - 8 * std::cos(a - std::numbers::pi / 2));
        const QPointF right(50 + 8 * std::sin(a + std::numbers::pi / 2),
                            50 - 8 * std::cos(a + std::numbers::pi / 2));
        p.setBrush(i == 0 ? kGold : kCream);
        p.drawPolygon(QPolygonF({tip, left, QPointF(50, 50), right}));
    }
}

void fir(QPainter& p)
{
    p.setBrush(kCream);
    for (int tier = 0; tier < 3; ++tier) {
        // The tiers start at y 16, 32 and 48, with half-widths 16, 24 and 32. Each is 30 high, so
        // the lowest base lies at y 78, over the trunk.
        const double top = 16 + tier * 16, half = 16 + tier * 8;
        p.drawPolygon(QPolygonF(
            {QPointF(50, top), QPointF(50 + half, top + 30), QPointF(50 - half, top + 30)}));
    }
    p.setBrush(kGold);
    p.drawRect(QRectF(45, 76, 10, 12));
}

void wheel(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 50), 32, 32);
    p.drawEllipse(QPointF(50, 50), 26, 26);
    // Eight spokes, one every 45°, from the hub's edge (radius 8) to the inner rim (radius 26).
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4;
        p.drawLine(QPointF(50 + 8 * std::cos(a), 50 + 8 * std::sin(a)),
                   QPointF(50 + 26 * std::cos(a), 50 + 26 * std::sin(a)));
    }
    p.setBrush(kGold);
    p.drawEllipse(QPointF(50, 50), 8, 8);
}

void balance(QPainter& p)
{
    p.drawLine(QPointF(50, 18), QPointF(50, 78));
    p.drawLine(QPointF(20, 30), QPointF(80, 30));
    p.drawLine(QPointF(34, 84), QPointF(66, 84));
    for (double x : {24.0, 76.0}) {
        p.drawLine(QPointF(x, 30), QPointF(x - 12, 58));
        p.drawLine(QPointF(x, 30), QPointF(x + 12, 58));
        QPainterPath pan;
        pan.moveTo(x - 15, 58);
        // The control point at y 74 puts the lowest point of each pan at y 66.
        pan.quadTo(x, 74, x + 15, 58);
        pan.closeSubpath();
        p.setBrush(kGold);
        p.drawPath(pan);
    }
}

// Each program's badge colours and sign; a sign drawn as a filled shape gets dark outlines.
struct Badge {
    const char16_t* program;
    QColor light;
    QColor dark;
    void (*sign)(QPainter&);
    bool filled;
};

const Badge kBadges[] = {
    {u"Wiege", QColor(70, 84, 150), QColor(22, 26, 62), cradle, false},
    {u"Retorte", QColor(142, 60, 140), QColor(52, 18, 60), retort, true},
    {u"Gruppe", QColor(176, 64, 48), QColor(70, 20, 14), heads, true},
    {u"Locator", QColor(40, 130, 150), QColor(10, 48, 60), compass, false},
    {u"Wildnis", QColor(70, 142, 64), QColor(18, 56, 22), fir, true},
    {u"Reise", QColor(176, 120, 48), QColor(74, 44, 12), wheel, false},
    {u"Metrik", QColor(110, 120, 130), QColor(36, 40, 48), balance, false},
};

// Linear search by exact name; returns nullptr for an unknown program.
const Badge* badgeOf(const QString& program)
{
    for (const Badge& b : kBadges) {
        if (program == QStringView(b.program))
            return &b;
    }
    return nullptr;
}

} // namespace

const QStringList& suitePrograms()
{
    // Same names, in the same order, as kBadges.
    static const QStringList programs = {u"Wiege"_qs,   u"Retorte"_qs, u"Gruppe"_qs, u"Locator"_qs,
                                         u"Wildnis"_qs, u"Reise"_qs,   u"Metrik"_qs};
    return programs;
}

QImage programIconImage(const QString& program, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 100-unit grid onto the image; for example, size 16 gives a factor of 0.16.
    p.scale(size / 100.0, size / 100.0);

    const Badge* badge = badgeOf(program);
    // The 4-unit inset leaves room for the 3-wide rim pen inside the image.
    const QRectF face(4, 4, 92, 92);
    QLinearGradient fill(face.topLeft(), face.bottomRight());
    fill.setColorAt(0, badge ? badge->light : QColor(128, 128, 128));
    fill.setColorAt(1, badge ? badge->dark : QColor(48, 48, 48));
    p.setBrush(fill);
    p.setPen(QPen(kGold, 3));
    p.drawRoundedRect(face, 18, 18);
    if (badge) {
        // Filled signs get thin dark outlines; open signs are drawn as thick cream strokes.
        p.setPen(badge->filled ? QPen(badge->dark, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                               : QPen(kCream, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        badge->sign(p);
    }
    return image;
}

QIcon programIcon(const QString& program)
{
    // The sizes window managers show; the desktop entries use the large pictures of make_icons.
    QIcon icon;
    // Each size is painted separately rather than scaled from one large image.
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(programIconImage(program, size)));
    return icon;
}

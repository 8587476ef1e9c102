/*
 * Draws vector pictures for weapon categories. weaponCategoryIcon wraps a CategoryIconEngine for
 * each accepted category, and the engine scales the painter so that drawCategory's 32 × 32
 * coordinates fill whatever rectangle is asked for. pixmap renders through paint into a
 * transparent pixmap of the requested size. drawCategory's helpers change pen and brush on the one
 * shared painter, so each drawing step inherits whatever the previous helper left set. A category
 * with no case in the switch draws nothing.
 */
#include "weaponicons.h"

#include "hero/equipment.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

const QColor kSteel(214, 220, 228);
const QColor kWood(150, 96, 52);
const QColor kLeather(120, 72, 36);
const QColor kOutline(30, 24, 20);

// Draws on a 32 × 32 grid, whatever the size asked for.
void drawCategory(QPainter& p, int category)
{
    // Round caps and joins let the thick strokes end in rounded tips rather than square ones.
    const auto pen = [&p](const QColor& colour, qreal width) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    };
    // Outlines and fills a closed path; the brush stays set afterwards, which is why later
    // ellipses set their own brush or NoBrush.
    const auto shape = [&p](const QPainterPath& path, const QColor& fill) {
        p.setPen(QPen(kOutline, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(fill);
        p.drawPath(path);
    };
    // n is the perpendicular half-width vector. For the sword, from (11,21) to (28,4) with width
    // 4: d = (17,-17), len ≈ 24.04, n ≈ (1.41,1.41), so the base corners are (12.41,22.41) and
    // (9.59,19.59), and the bevel starts on the axis at about (25.17,6.83), 4 units short of the
    // point.
    const auto blade = [&](QPointF from, QPointF to, qreal width, const QColor& fill) {
        // A tapering blade from the hilt to the point.
        const QPointF d = to - from;
        const qreal len = std::hypot(d.x(), d.y());
        const QPointF n(-d.y() / len * width / 2, d.x() / len * width / 2);
        QPainterPath path(from + n);
        path.lineTo(to - d / len * width);
        path.lineTo(to);
        path.lineTo(from - n);
        path.closeSubpath();
        shape(path, fill);
    };
    // across is along turned a quarter turn and scaled by guard, so the crossguard reaches guard
    // units to each side of at. It is drawn dark and wide, then gold and narrow, to give it an
    // outline, and the grip runs 6 units back, against along.
    const auto hilt = [&](QPointF at, QPointF along, qreal guard) {
        const QPointF across(-along.y() * guard, along.x() * guard);
        pen(kOutline, 3.2);
        p.drawLine(at - across, at + across);
        pen(QColor(205, 170, 60), 2);
        p.drawLine(at - across, at + across);
        pen(kLeather, 3);
        p.drawLine(at, at - along * 6);
    };
    // The dark stroke is 1.4 wider and drawn first, so after the wood stroke a 0.7-unit dark rim
    // is left on each side.
    const auto handle = [&](QPointF from, QPointF to, qreal width = 2.6) {
        pen(kOutline, width + 1.4);
        p.drawLine(from, to);
        pen(kWood, width);
        p.drawLine(from, to);
    };
    // A unit vector at 45°; its negative y points up because screen y grows downward.
    const QPointF diag(0.7071, -0.7071); // towards the upper right

    switch (category) {
    case 0: { // close combat: a fist
        QPainterPath fist;
        fist.addRoundedRect(QRectF(8, 10, 16, 13), 5, 5);
        shape(fist, QColor(232, 190, 150));
        pen(kOutline, 1);
        for (int x : {12, 16, 20})
            p.drawLine(QPointF(x, 10.5), QPointF(x, 16));
        QPainterPath thumb;
        thumb.addRoundedRect(QRectF(6, 17, 12, 5), 2.5, 2.5);
        shape(thumb, QColor(222, 176, 136));
        // A handle 6 units wide serves as the wrist below the fist.
        handle(QPointF(16, 23), QPointF(16, 28), 6);
        break;
    }
    case 4: { // axes and hatchets
        handle(QPointF(9, 29), QPointF(22, 5));
        QPainterPath head(QPointF(18, 9));
        head.cubicTo(QPointF(22, 4), QPointF(29, 6), QPointF(30, 12));
        head.cubicTo(QPointF(27, 15), QPointF(23, 15), QPointF(20, 14));
        head.closeSubpath();
        shape(head, kSteel);
        break;
    }
    case 5: // knives and daggers
        blade(QPointF(12, 20), QPointF(25, 7), 4.5, kSteel);
        hilt(QPointF(12, 20), diag, 4);
        break;
    case 6: { // infantry weapons: a halberd
        handle(QPointF(6, 30), QPointF(25, 4), 2.2);
        QPainterPath axe(QPointF(20, 10));
        axe.cubicTo(QPointF(25, 9), QPointF(29, 13), QPointF(28, 18));
        axe.lineTo(QPointF(23, 14));
        axe.closeSubpath();
        shape(axe, kSteel);
        blade(QPointF(24, 6), QPointF(28, 1), 3, kSteel);
        break;
    }
    case 8: { // chain weapons: a flail
        handle(QPointF(5, 29), QPointF(12, 18));
        pen(kOutline, 1.3);
        p.setBrush(Qt::NoBrush);
        // Three links, each stepping 2.8 right and 2.6 up from the handle's end towards the ball.
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(13.5 + i * 2.8, 15.5 - i * 2.6), 1.8, 1.8);
        QPainterPath ball;
        ball.addEllipse(QPointF(23, 8), 5, 5);
        shape(ball, kSteel);
        pen(kOutline, 1.6);
        // Short spikes just above, right of and left of the ball, whose radius 5 around (23,8)
        // puts its edges at y 3 and x 18 and 28.
        p.drawLine(QPointF(23, 1.5), QPointF(23, 3));
        p.drawLine(QPointF(29.5, 8), QPointF(28, 8));
        p.drawLine(QPointF(16.5, 8), QPointF(18, 8));
        break;
    }
    case 9: { // whips
        handle(QPointF(4, 29), QPointF(11, 21), 3);
        QPainterPath lash(QPointF(11, 21));
        // The lash is an open path drawn with no brush, so only its stroke shows: outline first,
        // then leather.
        lash.cubicTo(QPointF(30, 18), QPointF(30, 2), QPointF(14, 6));
        lash.cubicTo(QPointF(9, 8), QPointF(12, 12), QPointF(17, 10));
        pen(kOutline, 3);
        p.setBrush(Qt::NoBrush);
        p.drawPath(lash);
        pen(kLeather, 1.7);
        p.drawPath(lash);
        break;
    }
    case 10: { // sharp cutting weapons: a sabre
        QPainterPath sabre(QPointF(11, 22));
        sabre.cubicTo(QPointF(18, 19), QPointF(25, 12), QPointF(28, 3));
        sabre.cubicTo(QPointF(26, 13), QPointF(20, 21), QPointF(13, 25));
        sabre.closeSubpath();
        shape(sabre, kSteel);
        hilt(QPointF(12, 23.5), diag, 4);
        break;
    }
    case 11: // swords
        blade(QPointF(11, 21), QPointF(28, 4), 4, kSteel);
        hilt(QPointF(11, 21), diag, 6);
        break;
    case 12: // spears and staves
        handle(QPointF(4, 30), QPointF(24, 8), 2.4);
        blade(QPointF(22, 10), QPointF(30, 2), 5, kSteel);
        break;
    case 13: // thrusting weapons: a rapier with a basket
        blade(QPointF(11, 21), QPointF(30, 2), 2, kSteel);
        // The pen is set directly here, so it keeps Qt's default square cap rather than the
        // helper's round one.
        p.setPen(QPen(QColor(205, 170, 60), 1.6));
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree: from 3 o'clock, 270° counter-clockwise.
        p.drawArc(QRectF(6, 16, 11, 11), 0, 270 * 16);
        hilt(QPointF(11, 21), diag, 3);
        break;
    case 14: { // blunt weapons: a mace
        handle(QPointF(6, 28), QPointF(19, 13), 3);
        QPainterPath head;
        head.addEllipse(QPointF(22, 10), 6.5, 6.5);
        shape(head, kSteel);
        pen(kOutline, 1.4);
        p.drawLine(QPointF(17.5, 5.5), QPointF(26.5, 14.5));
        p.drawLine(QPointF(26.5, 5.5), QPointF(17.5, 14.5));
        break;
    }
    case 15: // two-handers: a long sword with a long grip
        blade(QPointF(13, 19), QPointF(30, 2), 5, kSteel);
        hilt(QPointF(13, 19), diag, 7);
        pen(kLeather, 3);
        p.drawLine(QPointF(13, 19), QPointF(4, 28));
        break;
    case 17: { // ranged: a bow with an arrow
        QPainterPath bow(QPointF(8, 3));
        bow.cubicTo(QPointF(26, 6), QPointF(26, 26), QPointF(8, 29));
        pen(kOutline, 3.6);
        p.setBrush(Qt::NoBrush);
        p.drawPath(bow);
        pen(kWood, 2.2);
        p.drawPath(bow);
        pen(QColor(240, 240, 230), 1);
        p.drawLine(QPointF(8, 3), QPointF(8, 29));
        pen(kOutline, 1.6);
        p.drawLine(QPointF(4, 16), QPointF(29, 16));
        QPainterPath tip(QPointF(31, 16));
        tip.lineTo(QPointF(26, 13));
        tip.lineTo(QPointF(26, 19));
        tip.closeSubpath();
        shape(tip, kSteel);
        break;
    }
    case 18: { // throwing weapons: a star
        QPainterPath star;
        // Eight vertices at 45° steps alternate between radius 13 and 4.5, giving four points; the
        // first lies at (29,16).
        for (int i = 0; i < 8; ++i) {
            const qreal angle = i * M_PI / 4;
            const qreal r = i % 2 == 0 ? 13 : 4.5;
            const QPointF point(16 + r * std::cos(angle), 16 + r * std::sin(angle));
            if (i == 0)
                star.moveTo(point);
            else
                star.lineTo(point);
        }
        star.closeSubpath();
        shape(star, kSteel);
        // The brush is replaced because shape left the steel fill set; the pen is still shape's
        // 1.2 outline.
        p.setBrush(kOutline);
        p.drawEllipse(QPointF(16, 16), 1.8, 1.8);
        break;
    }
    case 19: { // slings: a pouch on two cords with a stone
        pen(kLeather, 1.6);
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(4, 4), QPointF(12, 22));
        p.drawLine(QPointF(28, 4), QPointF(20, 22));
        QPainterPath pouch(QPointF(11, 21));
        pouch.cubicTo(QPointF(12, 29), QPointF(20, 29), QPointF(21, 21));
        pouch.closeSubpath();
        shape(pouch, kLeather);
        QPainterPath stone;
        stone.addEllipse(QPointF(16, 21.5), 3.3, 3);
        shape(stone, QColor(150, 150, 150));
        break;
    }
    default:
        break;
    }
}

// Paints the picture at the size asked for, so that 200 % gets a sharp one.
class CategoryIconEngine : public QIconEngine {
public:
    explicit CategoryIconEngine(int category) : m_category(category) {}
    // save and restore leave the caller's painter as it was. A 64 × 64 rectangle scales by 2, and
    // a rectangle that isn't square stretches the picture unevenly. Only Disabled changes the
    // look, to 40 % opacity; the state is ignored.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 32.0, rect.height() / 32.0);
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.4);
        drawCategory(*painter, m_category);
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // The transparent fill keeps the background clear, since drawCategory paints only its
        // shapes.
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter painter(&pm);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }
    // The category number is the engine's only state, so a copy needs nothing else.
    QIconEngine* clone() const override { return new CategoryIconEngine(m_category); }

private:
    int m_category;
};

} // namespace

QIcon weaponCategoryIcon(int category)
{
    // A category that isWeaponCategory rejects gets a null QIcon instead of an engine.
    return isWeaponCategory(category) ? QIcon(new CategoryIconEngine(category)) : QIcon();
}

/*
 * Draws the six category icons on demand through an icon engine: each QIcon holds an engine that
 * knows its category, scales the painter so a 32 × 32 grid fills the requested rectangle, and
 * calls the matching drawing function in ink, or in grey when disabled.
 */
#include "categoryicons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor kInk(84, 52, 24);
const QColor kWash(196, 150, 80);

// All pictures are drawn on a 32 × 32 grid.
void drawRuler(QPainter& p)
{
    // Ticks sit 2.75 apart from x 5 to 27; odd ones end at 14 and even ones reach 16.5, so every
    // second tick is longer.
    p.setBrush(kWash.lighter(130));
    p.drawRect(QRectF(3, 11, 26, 10));
    for (int i = 0; i <= 8; ++i) {
        const qreal x = 5 + i * 2.75;
        p.drawLine(QPointF(x, 11), QPointF(x, i % 2 ? 14 : 16.5));
    }
}

void drawArea(QPainter& p)
{
    p.setBrush(kWash.lighter(130));
    p.drawRect(QRectF(5, 5, 22, 22));
    p.drawLine(QPointF(5, 16), QPointF(27, 16));
    p.drawLine(QPointF(16, 5), QPointF(16, 27));
    p.setBrush(kWash);
    // The filled top-left quarter marks one square unit of the four.
    p.drawRect(QRectF(5, 5, 11, 11));
}

void drawVolume(QPainter& p)
{
    // A cube seen from above and the front.
    const QPointF front[] = {{5, 12}, {20, 12}, {20, 27}, {5, 27}};
    const QPointF top[] = {{5, 12}, {12, 5}, {27, 5}, {20, 12}};
    const QPointF side[] = {{20, 12}, {27, 5}, {27, 20}, {20, 27}};
    p.setBrush(kWash.lighter(130));
    // Front, top, then side: each face gets its own shade so the cube reads as solid.
    p.drawPolygon(front, 4);
    p.setBrush(kWash.lighter(110));
    p.drawPolygon(top, 4);
    p.setBrush(kWash);
    p.drawPolygon(side, 4);
}

void drawWeight(QPainter& p)
{
    // A market weight with its ring.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 8), 4, 3.5);
    const QPointF body[] = {{9, 12}, {23, 12}, {28, 28}, {4, 28}};
    p.setBrush(kWash);
    p.drawPolygon(body, 4);
}

void drawCoins(QPainter& p)
{
    p.setBrush(kWash);
    // Three ellipses stacked upward at y 21, 16 and 11, each drawn over the one below.
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QRectF(4, 21 - i * 5, 16, 7));
    p.setBrush(kWash.lighter(120));
    // Two circles on one centre make a coin with an inner rim.
    p.drawEllipse(QPointF(22, 13), 7.5, 7.5);
    p.drawEllipse(QPointF(22, 13), 4.5, 4.5);
}

void drawHourglass(QPainter& p)
{
    p.setBrush(kWash.lighter(130));
    QPainterPath glass;
    glass.moveTo(10, 6);
    glass.lineTo(22, 6);
    glass.cubicTo(22, 13, 17, 14, 17, 16);
    glass.cubicTo(17, 18, 22, 19, 22, 26);
    glass.lineTo(10, 26);
    glass.cubicTo(10, 19, 15, 18, 15, 16);
    glass.cubicTo(15, 14, 10, 13, 10, 6);
    p.drawPath(glass);
    p.setBrush(kWash);
    const QPointF sand[] = {{12, 25}, {20, 25}, {16, 19}};
    p.drawPolygon(sand, 3);
    // The ink caps come last so they cover the ends of the glass.
    p.setBrush(kInk);
    p.drawRect(QRectF(7, 4, 18, 2.5));
    p.drawRect(QRectF(7, 25.5, 18, 2.5));
}

// Draws the picture when a size is asked for, not before: the buttons show one size, and
// nothing is drawn while the program starts.
class CategoryIconEngine : public QIconEngine {
public:
    explicit CategoryIconEngine(Metrik::Category category) : m_category(category) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        // For a 16 × 16 rect the scale is 0.5, so grid point (32, 32) lands on the rect's bottom
        // right.
        painter->scale(rect.width() / 32.0, rect.height() / 32.0);
        const QColor ink = mode == QIcon::Disabled ? QColor(150, 140, 130) : kInk;
        painter->setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        switch (m_category) {
        case Metrik::Category::Laengen:
            drawRuler(*painter);
            break;
        case Metrik::Category::Flaechen:
            drawArea(*painter);
            break;
        case Metrik::Category::Raum:
            drawVolume(*painter);
            break;
        case Metrik::Category::Gewichte:
            drawWeight(*painter);
            break;
        case Metrik::Category::Waehrungen:
            drawCoins(*painter);
            break;
        case Metrik::Category::Zeitrechnungen:
            drawHourglass(*painter);
            break;
        }
        painter->restore();
    }

    // Qt asks for a pixmap of a given size; the transparent fill keeps the area around the drawing
    // clear.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    // A copy needs nothing but the category, as the engine keeps no other state.
    QIconEngine* clone() const override { return new CategoryIconEngine(m_category); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(32, 32)}; }

private:
    Metrik::Category m_category;
};

} // namespace

QIcon categoryIcon(Metrik::Category category)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new CategoryIconEngine(category));
}

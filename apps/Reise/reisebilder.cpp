/*
 * Draws the Reise pictures with QPainter alone: toolbar icons, a moon and a compass rose, plus two
 * small widgets that paint over them. drawnIcon renders one drawing routine at four pixel sizes on
 * a shared 32-unit grid, and drawBook is the part that the log and save icons share. TMondbild
 * paints the moon and then a black disc whose top its owner moves with setDiscTop. TWindpfeil
 * paints the compass and, only while the strength is positive, an arrow from windArrowPolygon.
 * Each setter stores its value and calls update(), so the new value shows on the next paint.
 */
#include "reisebilder.h"

#include "reise/reisetag.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <functional>
#include <numbers>

namespace ReiseBilder {

namespace {

const QColor kInk(0x4a, 0x36, 0x22);
const QColor kLeaf(0xf6, 0xec, 0xd0);

// An icon in the usual sizes, each drawn on a 32-unit grid.
QIcon drawnIcon(const std::function<void(QPainter&)>& draw)
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // The drawing is in 32-unit coordinates, so each size gets its own scale: at 16 pixels the
        // factor is 0.5 and a point at x = 32 lands on pixel 16.
        p.scale(size / 32.0, size / 32.0);
        draw(p);
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Draws a closed book cover with two open pages whose top edge lies at top. The caller passes a
// top that leaves room below or above for its own part of the icon.
void drawBook(QPainter& p, double top)
{
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(0x8a, 0x3b, 0x22));
    p.drawRoundedRect(QRectF(3, top + 1, 26, 15), 1.5, 1.5);
    p.setBrush(kLeaf);
    QPainterPath left;
    left.moveTo(16, top + 3);
    left.cubicTo(12, top, 7, top, 4.5, top + 1.5);
    left.lineTo(4.5, top + 14);
    left.cubicTo(7, top + 12.5, 12, top + 12.5, 16, top + 15);
    left.closeSubpath();
    p.drawPath(left);
    p.save();
    // Mirrors the left page about x = 16: x becomes 32 - x, so the outer edge at 4.5 goes to 27.5
    // and the spine at 16 stays where it is.
    p.translate(32, 0);
    p.scale(-1, 1);
    p.drawPath(left);
    p.restore();
    p.setPen(QPen(kInk.lighter(150), 0.8));
    for (int i = 0; i < 3; ++i) {
        // Three ruled lines on each page, at top + 5, + 8 and + 11. Each line slopes slightly
        // toward the spine.
        const double y = top + 5 + 3 * i;
        p.drawLine(QPointF(7, y), QPointF(13.5, y + 0.8));
        p.drawLine(QPointF(18.5, y + 0.8), QPointF(25, y));
    }
}

} // namespace

QIcon stepIcon(bool forward)
{
    return drawnIcon([forward](QPainter& p) {
        // The backward arrow is the forward drawing mirrored about the icon's centre. The polygon
        // below always points right, to x = 25.
        if (!forward) {
            p.translate(32, 0);
            p.scale(-1, 1);
        }
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(kLeaf);
        p.drawRoundedRect(QRectF(3, 3, 26, 26), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2f, 0x5d, 0x8a));
        p.drawPolygon(QPolygonF{{8, 13}, {16, 13}, {16, 8}, {25, 16}, {16, 24}, {16, 19}, {8, 19}});
    });
}

QIcon logIcon()
{
    return drawnIcon([](QPainter& p) {
        // With top at 12 the book fills roughly y 13 to 28, leaving the upper part of the icon for
        // the quill, which reaches up to (30, 1).
        drawBook(p, 12);
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(0xfa, 0xfa, 0xf4));
        QPainterPath quill;
        quill.moveTo(14, 18);
        quill.cubicTo(17, 9, 24, 3, 30, 1);
        quill.cubicTo(28, 8, 22, 14, 14, 18);
        p.drawPath(quill);
    });
}

QIcon saveIcon()
{
    return drawnIcon([](QPainter& p) {
        // Here the book sits at the top, roughly y 2 to 17, and the chest fills y 19 to 30 below
        // it.
        drawBook(p, 1);
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(0x9a, 0x6a, 0x3a));
        p.drawRect(QRectF(5, 19, 22, 11));
        p.setBrush(QColor(0xc9, 0xa2, 0x4a));
        p.drawRect(QRectF(14, 22, 4, 4));
        p.drawLine(QPointF(5, 23), QPointF(27, 23));
    });
}

QImage moonPicture()
{
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre lies up and left of the disc's centre at (20, 20), so the lightest
    // part sits off-centre.
    QRadialGradient light(QPointF(15, 14), 26);
    light.setColorAt(0, QColor(0xff, 0xfb, 0xe6));
    light.setColorAt(1, QColor(0xd8, 0xcf, 0xa6));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    // The disc is inset by half a pixel so its antialiased rim stays inside the 40-pixel image.
    p.drawEllipse(QRectF(0.5, 0.5, 39, 39));
    // The craters use a partly transparent brush (alpha 170), so the gradient still shows through
    // them.
    p.setBrush(QColor(0xbf, 0xb5, 0x8c, 170));
    for (const auto& [x, y, r] :
         {std::tuple{13.0, 12.0, 4.0}, std::tuple{25.0, 20.0, 5.5}, std::tuple{15.0, 27.0, 3.0},
          std::tuple{28.0, 9.0, 2.2}, std::tuple{8.0, 21.0, 2.0}})
        p.drawEllipse(QPointF(x, y), r, r);
    return image;
}

QImage compassPicture()
{
    QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xf4, 0xea, 0xcc));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(25, 25);
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 23, 23);
    p.setPen(QPen(QColor(0xb8, 0xa8, 0x80), 0.8));
    for (int i = 0; i < 16; ++i) {
        // Sixteen ticks, one every pi/8 (22.5 degrees). With sin for x and -cos for y, angle 0
        // points up and the angles run clockwise. Even ticks start at radius 17 and odd ones at
        // 20, so every second tick is longer.
        const double a = i * std::numbers::pi / 8;
        const double inner = i % 2 == 0 ? 17 : 20;
        p.drawLine(c + QPointF(inner * std::sin(a), -inner * std::cos(a)),
                   c + QPointF(23 * std::sin(a), -23 * std::cos(a)));
    }
    // The four points of the rose, the northern one dark.
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(c);
        // Each point is drawn once pointing up, at (0, -16), and rotated about the centre, so i =
        // 0 is the top point.
        p.rotate(90 * i);
        p.setPen(Qt::NoPen);
        p.setBrush(i == 0 ? QColor(0x8a, 0x2a, 0x1a) : QColor(0xb8, 0xa8, 0x80));
        p.drawPolygon(QPolygonF{{0, -16}, {3, -3}, {-3, -3}});
        p.restore();
    }
    QFont font = p.font();
    font.setPixelSize(8);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kInk);
    const std::pair<QString, QPointF> letters[] = {{QStringLiteral("N"), {25, 6}},
                                                   {QStringLiteral("O"), {44, 25}},
                                                   {QStringLiteral("S"), {25, 44}},
                                                   {QStringLiteral("W"), {6, 25}}};
    for (const auto& [letter, at] : letters)
        p.drawText(QRectF(at.x() - 5, at.y() - 5, 10, 10), Qt::AlignCenter, letter);
    return image;
}

} // namespace ReiseBilder

// The widget is 44 pixels square: a 40-pixel moon with a 2-pixel black border on each side.
TMondbild::TMondbild(QWidget* parent) : QWidget(parent), m_moon(ReiseBilder::moonPicture())
{
    setFixedSize(44, 44);
}

void TMondbild::setDiscTop(int top)
{
    m_discTop = top;
    update();
}

// The disc has the moon's size and the moon's x position, so only its top decides how much moon
// shows. At the default top of -60 it ends at -20, off the widget, and the whole moon is visible;
// at top 2 it covers the moon completely.
void TMondbild::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawImage(2, 2, m_moon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QRect(2, m_discTop, 40, 40));
}

TWindpfeil::TWindpfeil(QWidget* parent) : QWidget(parent), m_compass(ReiseBilder::compassPicture())
{
    setFixedSize(50, 50);
}

void TWindpfeil::setWind(int direction, int strength)
{
    m_direction = direction;
    m_strength = strength;
    update();
}

void TWindpfeil::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, m_compass);
    // Without wind only the compass rose is shown.
    if (m_strength <= 0)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xAA, 0xAA, 0xFF), 1));
    p.setBrush(QColor(0xF0, 0xF0, 0xF0));
    p.drawPolygon(QPolygon(windArrowPolygon(m_direction, width(), height())));
}

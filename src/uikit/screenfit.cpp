#include "uikit/screenfit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ScreenFit {

namespace {

// The programs in the order the suite starts them; each takes the next step of the cascade.
const char16_t* const kStartOrder[] = {u"VelkWiege",   u"VelkRetorte", u"VelkGruppe",
                                       u"VelkLocator", u"VelkWildnis", u"VelkReise",
                                       u"VelkMetrik"};

} // namespace

QMargins frameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    if (window->isVisible() && frame != inner)
        return {inner.left() - frame.left(), inner.top() - frame.top(),
                frame.right() - inner.right(), frame.bottom() - inner.bottom()};
    // A title bar and thin borders of a usual window manager, in device pixels.
    const qreal ratio = std::max<qreal>(1.0, window->devicePixelRatioF());
    const int side = qCeil(6 / ratio);
    return {side, qCeil(32 / ratio), side, side};
}

QRect screenArea(const QPoint& at)
{
    const QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(QPoint(0, 0), kSmallestScreen);
}

void settleSize(QWidget* window)
{
    window->ensurePolished();
    // A top-level layout raises the window to its minimum size when it activates.
    if (QLayout* layout = window->layout())
        layout->activate();
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
}

void fitInto(QWidget* window, const QRect& area)
{
    settleSize(window);
    const QMargins margins = frameMargins(window);
    const QSize room(area.width() - margins.left() - margins.right(),
                     area.height() - margins.top() - margins.bottom());
    const QSize size = window->size();
    if (size.width() <= room.width() && size.height() <= room.height())
        return;
    // A window that cannot shrink that far still opens no larger than the screen; its own
    // scroll areas are what keeps every control reachable.
    const QSize fitted = size.boundedTo(room);
    window->setMinimumSize(window->minimumSize().boundedTo(fitted));
    window->resize(fitted);
}

QPoint keepInside(const QPoint& wanted, const QSize& frame, const QRect& area)
{
    // The right and bottom edges first, then the left and top ones: a frame larger than the area
    // keeps its title bar and its left edge on the screen.
    const int x = std::max(area.left(), std::min(wanted.x(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(wanted.y(), area.bottom() + 1 - frame.height()));
    return {x, y};
}

namespace {

QSize frameSize(const QWidget* window)
{
    const QMargins m = frameMargins(window);
    return window->size().grownBy(m);
}

// Moves the window so that its frame's corner is at corner (before the first show, move()
// places the frame; afterwards, the window inside it).
void moveFrameTo(QWidget* window, const QPoint& corner)
{
    if (window->isVisible())
        window->move(corner + (window->pos() - window->frameGeometry().topLeft()));
    else
        window->move(corner);
}

} // namespace

void centre(QWidget* window, const QRect& over)
{
    const QRect area = screenArea(over.center());
    fitInto(window, area);
    const QSize frame = frameSize(window);
    const QPoint corner = over.center() - QPoint(frame.width() / 2, frame.height() / 2);
    moveFrameTo(window, keepInside(corner, frame, area));
}

void place(QWidget* window, const QPoint& wanted)
{
    const QRect area = screenArea(wanted + QPoint(40, 10));
    fitInto(window, area);
    // A frame a few pixels past the left edge is where the user put it (Windows counts its
    // invisible border so): it stays there.
    const int slack = 8;
    moveFrameTo(window, keepInside(wanted, frameSize(window), area.adjusted(-slack, 0, 0, 0)));
}

QPoint firstStartPlace(const QString& title, const QRect& area)
{
    const auto* found =
        std::find_if(std::begin(kStartOrder), std::end(kStartOrder), [&title](const char16_t* t) {
            return title.compare(QStringView(t), Qt::CaseInsensitive) == 0;
        });
    const int step = int(found - std::begin(kStartOrder)) % int(std::size(kStartOrder));
    // Seven steps across about half of the screen: each corner and title bar stays in sight, and
    // the last window still has most of the screen below and beside it.
    const int dx = std::clamp(area.width() / 16, 24, 140);
    const int dy = std::clamp(area.height() / 24, 24, 60);
    return area.topLeft() + QPoint(2 + step * dx, 2 + step * dy);
}

int widthForTitle(const QWidget* window, const QString& title)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    // The window manager draws the title in its own font, mostly a little larger, and puts its
    // icon and three buttons beside it.
    const int text = QFontMetrics(font).horizontalAdvance(title) * 5 / 4;
    const qreal ratio = std::max<qreal>(1.0, window->devicePixelRatioF());
    return text + qCeil(4 * 32 / ratio) + 24;
}

} // namespace ScreenFit

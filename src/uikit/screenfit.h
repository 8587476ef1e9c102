#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// Windows and the screen they open on. Every window of the suite fits a screen of 1280 × 720
// logical pixels; none opens larger than its screen, and none is put where its frame or title
// bar leaves the screen.
namespace ScreenFit {

// The smallest screen every window must fit, in logical pixels (a 1366 × 768 laptop at 100 %
// less its panel, or 2560 × 1440 at 200 %).
inline constexpr QSize kSmallestScreen{1280, 720};

// What the window manager's frame adds around the window. Before the window is first shown
// there is no frame yet: then a guess that leaves room for a title bar.
QMargins frameMargins(const QWidget* window);

// The available area of the screen at that point; the primary screen's when none is there.
QRect screenArea(const QPoint& at);

// Lays the window out, so that size() is the size it will show with.
void settleSize(QWidget* window);

// Settles the size and shrinks the window so that its frame fits into the area.
void fitInto(QWidget* window, const QRect& area);

// The corner nearest to wanted that keeps a frame of that size inside the area, title bar first.
QPoint keepInside(const QPoint& wanted, const QSize& frame, const QRect& area);

// Settles and fits the window, then puts its frame in the middle of over (a window's frame or a
// screen's area), inside the area of the screen there.
void centre(QWidget* window, const QRect& over);

// Settles and fits the window and puts its frame's corner at wanted, or as near as the screen
// there allows.
void place(QWidget* window, const QPoint& wanted);

// Where a program's main window opens when no place is stored: the seven programs one beside
// the other, each a step further right and down in the order tools/suite.sh starts them, so that
// every title bar shows. title is the application title ("VelkReise").
QPoint firstStartPlace(const QString& title, const QRect& area);

// The width a dialog needs so that the window manager can show its whole title.
int widthForTitle(const QWidget* window, const QString& title);

} // namespace ScreenFit

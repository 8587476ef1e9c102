#pragma once

#include <QPoint>
#include <QPointF>

// Points of the world files on the map picture (329 x 438 pixels).
namespace MapPoints {

inline constexpr int kWidth = 329;
inline constexpr int kHeight = 438;
// World coordinates of towns to map pixels.
inline constexpr double kMapScale = 0.14;

// Region, place and river coordinates are map pixels already; taken to the nearest integer.
QPoint mapPixel(QPointF point);
// A town's world point: X = x * 0.14 + 160, Y = 220 - y * 0.14, to the nearest integer.
QPoint townPixel(QPointF world);

} // namespace MapPoints

#include "mappoints.h"

#include <algorithm>
#include <cmath>

namespace MapPoints {

namespace {

// Far outside the picture but small enough for any painter; absurd coordinates in a file
// land here instead of overflowing the conversion to int.
constexpr double kLimit = 100000;

int toPixel(double value)
{
    if (std::isnan(value))
        return 0;
    return int(std::lround(std::clamp(value, -kLimit, kLimit)));
}

} // namespace

QPoint mapPixel(QPointF point)
{
    return {toPixel(point.x()), toPixel(point.y())};
}

QPoint townPixel(QPointF world)
{
    return {toPixel(world.x() * kMapScale + 160), toPixel(220 - world.y() * kMapScale)};
}

} // namespace MapPoints

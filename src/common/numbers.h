#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>

// Rules compute in 64 bits and store the result clamped to the 32-bit range, so absurd values
// from a user's file stay well defined.
inline int saturatedInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

// Division rounded toward minus infinity and its non-negative remainder (b > 0), for days
// before the epoch and counters below zero.
inline qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
inline qint64 floorMod(qint64 a, qint64 b)
{
    return a - floorDiv(a, b) * b;
}

// Adds to a stored value, clamped to the 32-bit range.
inline void addSaturated(int& field, qint64 delta)
{
    field = saturatedInt(qint64(field) + delta);
}

// num / den rounded to the nearest integer, halves to the even neighbour; den > 0. Rules whose
// factors are decimal fractions compute in this exact form: 0.55 or 0.7 as a double would
// push a true half to either side.
inline qint64 roundHalfEven(qint64 num, qint64 den)
{
    const qint64 q = floorDiv(num, den);
    const qint64 twiceRest = 2 * (num - q * den);
    if (twiceRest > den || (twiceRest == den && q % 2 != 0))
        return q + 1;
    return q;
}

// The same for a value that is no fraction of integers (a curve), clamped to the 32-bit range,
// NaN as 0. Does not depend on the floating-point rounding mode.
inline int roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    const double down = std::floor(value);
    const double rest = value - down;
    double result = down;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(down, 2.0) != 0.0))
        result = down + 1;
    return int(std::clamp<double>(result, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

#pragma once

#include <QtGlobal>

#include <algorithm>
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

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

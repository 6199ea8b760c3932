#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace rules {

// Nearest whole number, a half going to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
// Written out rather than left to std::nearbyint so it does not depend on the
// floating-point environment's current rounding mode.
inline double RoundHalfEven(double x) {
    const double below = std::floor(x);
    const double fraction = x - below;
    if (fraction > 0.5)
        return below + 1;
    if (fraction < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

// RoundHalfEven into a 32-bit integer. Values beyond the range (never met in play) saturate
// instead of being undefined behaviour; NaN gives 0.
inline std::int32_t RoundToInt32(double x) {
    if (std::isnan(x))
        return 0;
    const double r = RoundHalfEven(x);
    if (r >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (r <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r);
}

} // namespace rules

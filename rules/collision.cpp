#include "collision.h"

#include "rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace rules {

namespace {

// The centre with the game's roundings but without the 16-bit limit. Within the 16-bit
// range it is the same number as AxisCentre; beyond it, it stays the true centre.
std::int64_t WideAxisCentre(float position, float size) {
    // Halving an integer truncates toward zero (511 gives 255, not 256).
    const std::int32_t half = RoundToInt32(size) / 2;
    const double sum = static_cast<double>(position) + static_cast<double>(half);
    // Floats reach far beyond any integer, and NaN is none. Such places never come from play, but
    // their centres must still be numbers: beyond 2^53 twips (where doubles stop counting in
    // ones) a centre saturates, so that the difference of two centres cannot overflow either,
    // and NaN is taken as 0, as RoundToInt32 takes it.
    constexpr double Farthest = 9007199254740992.0; // 2^53
    if (std::isnan(sum))
        return 0;
    return static_cast<std::int64_t>(std::clamp(RoundHalfEven(sum), -Farthest, Farthest));
}

} // namespace

std::int16_t AxisCentre(float position, float size) {
    const std::int64_t centre = WideAxisCentre(position, size);
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(centre, INT16_MIN, INT16_MAX));
}

std::int32_t ContactDistance(float sizeOfOne, float sizeOfOther) {
    // The threshold halves the rounded sum, not the sum of two rounded halves:
    // two widths of 511 give 511, while each centre only adds 255.
    const double sum = static_cast<double>(sizeOfOne) + static_cast<double>(sizeOfOther);
    return RoundToInt32(sum) / 2;
}

bool CarsCollide(const CarSprite& first, const CarSprite& second) {
    // A car can only leave the 16-bit range when hundreds of key releases come between two
    // ticks. Rather than wrap or trap there, centres and differences are carried in 64 bits:
    // inside the range that gives exactly the 16-bit answers, and outside it the geometric
    // truth (cars far apart do not crash, two cars on the same far-off spot do).
    const std::int64_t firstDown = WideAxisCentre(first.top, first.height);
    const std::int64_t secondDown = WideAxisCentre(second.top, second.height);
    const std::int64_t firstAcross = WideAxisCentre(first.left, first.width);
    const std::int64_t secondAcross = WideAxisCentre(second.left, second.width);

    // Strict comparisons: a distance equal to the threshold means the edges only touch.
    if (!(std::llabs(firstDown - secondDown) < ContactDistance(first.height, second.height)))
        return false;
    return std::llabs(firstAcross - secondAcross) < ContactDistance(first.width, second.width);
}

} // namespace rules

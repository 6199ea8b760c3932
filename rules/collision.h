#pragma once

#include "car_sprite.h"

#include <cstdint>

namespace rules {

// A car's whole-number centre on one axis: position plus half the rounded size.
// Positions more than about 32,000 twips off the field have no 16-bit centre; the result
// then saturates at the end of the range (see CarsCollide for how the crash test copes).
std::int16_t AxisCentre(float position, float size);

// How close two centres must come on one axis before the cars overlap there: half of the
// rounded sum of the two sizes (510 across and 570 down for the game's cars).
std::int32_t ContactDistance(float sizeOfOne, float sizeOfOther);

// True when the two cars overlap by at least one twip on both axes; cars that only touch
// along an edge or at a corner have not crashed.
bool CarsCollide(const CarSprite& first, const CarSprite& second);

} // namespace rules

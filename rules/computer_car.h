#pragma once

#include "car_sprite.h"
#include "random_source.h"

namespace rules {

// How far the computer car jumps on each axis per tick.
inline constexpr int WanderStep = 250;

// The diagonal for a draw u in [0, 1): 1 right and down, 2 left and up, 3 right and up,
// 4 left and down; each a quarter of the range. A draw outside [0, 1) gives a number outside 1 to 4
// (0 for NaN and for draws beyond the range of int), which makes no jump.
int WanderDirection(float u);

// The computer car's random diagonal jump of every tick. It has no bounds of its own: the
// next tick's boundary rule brings the car back.
void WanderComputerCar(CarSprite& car, RandomSource& random);

} // namespace rules

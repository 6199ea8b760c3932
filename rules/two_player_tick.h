#pragma once

#include "car_sprite.h"

#include <functional>

namespace rules {

// One tick of a two-player match, in the game's order: the crash test, then the boundary rule.
// At a crash `crashed` runs there and then, on the cars where the keys left them: the window
// tells the players and puts the cars back at their start places. The boundary rule then takes
// the cars as they stand after it.
void TwoPlayerTick(CarSprite& red, CarSprite& green, const std::function<void()>& crashed);

} // namespace rules

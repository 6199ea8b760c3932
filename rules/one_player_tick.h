#pragma once

#include "car_sprite.h"
#include "random_source.h"

#include <functional>

namespace rules {

// How a one-player round ends.
enum class RoundEnd { Crash, Parked };

// What to do once a round has ended within a tick.
enum class AfterRoundEnd { GoOn, StopTheTick };

// One tick of a one-player round, in the game's order: the crash test, the boundary rule, the
// computer car's jump, the parking test. At a crash and at a parking `roundEnds` runs there and
// then. The window tells the player, puts the cars back at their start places and goes on with
// the rest of the tick; a caller that only wants to know how the round ended stops the tick
// there, before it draws from the random source again. The one-player window's tick and the
// parking pace benchmark both run this, so the two cannot drift apart.
void OnePlayerTick(CarSprite& player, CarSprite& computer, RandomSource& random,
                   const std::function<AfterRoundEnd(RoundEnd)>& roundEnds);

} // namespace rules

#pragma once

#include "car_sprite.h"

namespace rules {

// The one place of the player's car that counts as parked: 50 twips inside the bay's
// top-left corner.
struct ParkingSpot {
    static constexpr float Left = 2000;
    static constexpr float Top = 200;
};

// True exactly when the car stands on ParkingSpot, to the last bit.
bool CarIsParked(const CarSprite& car);

} // namespace rules

#include "parking_bay.h"

namespace rules {

bool CarIsParked(const CarSprite& car) {
    // Exact equality on purpose: the spot can only be reached in whole 100-twip steps from
    // the start, and a car that the boundary rule has touched can no longer reach it.
    return car.top == ParkingSpot::Top && car.left == ParkingSpot::Left;
}

} // namespace rules

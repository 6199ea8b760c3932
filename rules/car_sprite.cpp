#include "car_sprite.h"

namespace rules {

void StepCar(CarSprite& car, Direction direction) {
    // float arithmetic on purpose: the new place is stored as a single-precision real.
    switch (direction) {
    case Direction::Right: car.left = car.left + MoveStep; break;
    case Direction::Left: car.left = car.left - MoveStep; break;
    case Direction::Up: car.top = car.top - MoveStep; break;
    case Direction::Down: car.top = car.top + MoveStep; break;
    }
}

} // namespace rules

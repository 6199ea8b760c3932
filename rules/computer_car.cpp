#include "computer_car.h"

#include <cmath>

namespace rules {

int WanderDirection(float u) {
    // In double precision on purpose: for the largest float below 1, u * 4 + 1 in float
    // rounds up to exactly 5. In double both steps are exact, so the floor is 4.
    return static_cast<int>(std::floor(static_cast<double>(u) * 4.0 + 1.0));
}

void WanderComputerCar(CarSprite& car, RandomSource& random) {
    random.ReseedFromClock();
    const int direction = WanderDirection(random.Next());

    // Left is written before top, as the jump has always been made.
    if (direction == 1) {
        car.left = car.left + WanderStep;
        car.top = car.top + WanderStep;
    }
    if (direction == 2) {
        car.left = car.left - WanderStep;
        car.top = car.top - WanderStep;
    }
    if (direction == 3) {
        car.left = car.left + WanderStep;
        car.top = car.top - WanderStep;
    }
    if (direction == 4) {
        car.left = car.left - WanderStep;
        car.top = car.top + WanderStep;
    }
}

} // namespace rules

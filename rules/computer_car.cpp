#include "computer_car.h"

#include <cmath>
#include <limits>

namespace rules {

int WanderDirection(float u) {
    // In double precision on purpose: for the largest float below 1, u * 4 + 1 in float
    // rounds up to exactly 5. In double both steps are exact, so the floor is 4.
    const double direction = std::floor(static_cast<double>(u) * 4.0 + 1.0);
    // A random source only draws from [0, 1), but a draw far outside it or NaN would have no
    // whole number to convert to: such a draw is direction 0, which, like every direction
    // outside 1 to 4, makes no jump.
    if (!(std::abs(direction) <= std::numeric_limits<int>::max()))
        return 0;
    return static_cast<int>(direction);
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

#include "two_player_tick.h"

#include "collision.h"
#include "playfield.h"

namespace rules {

void TwoPlayerTick(CarSprite& red, CarSprite& green, const std::function<void()>& crashed) {
    // A car pushed off the field collides where it stands: the boundary rule comes after.
    if (CarsCollide(red, green))
        crashed();
    ClampToPlayfield(red, green);
}

} // namespace rules

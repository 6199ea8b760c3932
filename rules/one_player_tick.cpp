#include "one_player_tick.h"

#include "collision.h"
#include "computer_car.h"
#include "parking_bay.h"
#include "playfield.h"

namespace rules {

void OnePlayerTick(CarSprite& player, CarSprite& computer, RandomSource& random,
                   const std::function<AfterRoundEnd(RoundEnd)>& roundEnds) {
    // Each test re-reads the cars: the player's keys may move them while a message is shown.
    if (CarsCollide(player, computer) && roundEnds(RoundEnd::Crash) == AfterRoundEnd::StopTheTick)
        return;
    ClampToPlayfield(player, computer);
    WanderComputerCar(computer, random);
    if (CarIsParked(player))
        roundEnds(RoundEnd::Parked);
}

} // namespace rules

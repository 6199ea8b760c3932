#pragma once

namespace rules {

// One car picture on a game window, in twips. The picture control that shows the car
// is the only owner of these numbers; the rules read and write them in place.
struct CarSprite {
    float left = 0;
    float top = 0;
    float width = 510;
    float height = 570;
};

// How far one key release moves a car.
inline constexpr int MoveStep = 100;

enum class Direction { Right, Left, Up, Down };

// Moves the car by one MoveStep. No bound applies: a car may leave the playfield
// until the next tick puts it back.
void StepCar(CarSprite& car, Direction direction);

} // namespace rules

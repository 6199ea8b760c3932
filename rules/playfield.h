#pragma once

#include "car_sprite.h"

namespace rules {

// The bounds that keep the cars on the client area of a game window, in twips. (The client
// area's own size belongs to the window: platform::Form::ClientWidthTwips and ...HeightTwips.)
struct Playfield {
    static constexpr float RightBound = 4150;
    static constexpr float LeftBound = 50;
    static constexpr float TopBound = 100;
    static constexpr float BottomBound = 2520;

    // A car that crossed the left or top bound is put back further in than the bound.
    static constexpr float LeftReturn = 120;
    static constexpr float TopReturn = 120;
};

// The boundary rule of every tick: puts both cars back inside the playfield.
void ClampToPlayfield(CarSprite& first, CarSprite& second);

} // namespace rules

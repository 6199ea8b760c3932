#include "playfield.h"

namespace rules {

void ClampToPlayfield(CarSprite& first, CarSprite& second) {
    // Always all eight checks in this order, each re-reading the field: the right-bound
    // checks come first, so a car far off to the left still ends at 120, never at 4150.
    // Comparisons are strict, so a car standing exactly on a bound stays there.
    if (first.left > Playfield::RightBound)
        first.left = Playfield::RightBound;
    if (second.left > Playfield::RightBound)
        second.left = Playfield::RightBound;
    if (first.left < Playfield::LeftBound)
        first.left = Playfield::LeftReturn;
    if (second.left < Playfield::LeftBound)
        second.left = Playfield::LeftReturn;
    if (first.top < Playfield::TopBound)
        first.top = Playfield::TopReturn;
    if (second.top < Playfield::TopBound)
        second.top = Playfield::TopReturn;
    if (first.top > Playfield::BottomBound)
        first.top = Playfield::BottomBound;
    if (second.top > Playfield::BottomBound)
        second.top = Playfield::BottomBound;
}

} // namespace rules

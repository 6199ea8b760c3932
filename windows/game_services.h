#pragma once

#include "rules/clock.h"
#include "rules/random_source.h"

// What the game windows take from outside: the clock their speed is measured against and
// the computer car's random source. The program hands in the real ones, tests scripted ones.
struct GameServices {
    rules::Clock& clock;
    rules::RandomSource& random;
};

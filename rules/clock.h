#pragma once

namespace rules {

// The time of day as the game reads it: seconds since local midnight, fraction included,
// as a single-precision real. Single precision is part of the game: after 9 a.m. a reading
// cannot resolve steps finer than 1/256 s.
class Clock {
public:
    virtual ~Clock() = default;
    virtual float SecondsSinceMidnight() = 0;
};

} // namespace rules

#pragma once

namespace rules {

// Where the computer car's chance comes from. The game gives no seed of its own: before
// each draw the source is reseeded from the clock.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void ReseedFromClock() = 0;
    // Uniform on [0, 1): never exactly 1.
    virtual float Next() = 0;
};

} // namespace rules

#pragma once

#include "rules/clock.h"
#include "rules/random_source.h"

#include <cstdint>

namespace platform {

// The computer car's dice: a small 64-bit generator that takes the clock into its state
// at every reseed.
class ClockSeededRandom final : public rules::RandomSource {
public:
    explicit ClockSeededRandom(rules::Clock& clock) : m_clock(clock) {}

    void ReseedFromClock() override;
    float Next() override;

private:
    rules::Clock& m_clock;
    std::uint64_t m_state = 0x9E3779B97F4A7C15ull;
};

} // namespace platform

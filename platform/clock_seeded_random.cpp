#include "clock_seeded_random.h"

#include <bit>

namespace platform {

namespace {

// splitmix64: a well-mixed 64-bit output for every step of a simple counter.
std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

void ClockSeededRandom::ReseedFromClock() {
    // The clock reading is mixed into the state instead of replacing it. The clock steps by as
    // much as 1/128 s (rules/clock.h), so reseeds closer together than one step see the same
    // reading; replacing the state would make the computer car repeat one jump for all of
    // them, a visible straight run. Mixing keeps every tick's draw fresh and still makes the
    // sequence depend on when it was played.
    const auto reading = std::bit_cast<std::uint32_t>(m_clock.SecondsSinceMidnight());
    m_state ^= static_cast<std::uint64_t>(reading) * 0xD6E8FEB86659FD93ull;
    SplitMix(m_state);
}

float ClockSeededRandom::Next() {
    // The top 24 bits fill a float's mantissa exactly: values k / 2^24 for k in 0 .. 2^24 - 1,
    // so the largest is 1 - 2^-24 and 1.0 itself cannot come out (a float division or
    // std::generate_canonical<float> can round up to 1).
    const std::uint64_t bits = SplitMix(m_state) >> 40;
    return static_cast<float>(bits) * 0x1.0p-24f;
}

} // namespace platform

#pragma once

#include "rules/clock.h"

#include <chrono>

namespace platform {

// The desktop's wall clock in local time.
class SystemClock final : public rules::Clock {
public:
    float SecondsSinceMidnight() override;
};

// The reading for one instant, for the clock above and for tests that need a chosen instant.
float SecondsSinceMidnight(std::chrono::system_clock::time_point now);

} // namespace platform

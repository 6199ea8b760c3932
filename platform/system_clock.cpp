#include "system_clock.h"

#include <chrono>
#include <ctime>

namespace platform {

float SystemClock::SecondsSinceMidnight() {
    return platform::SecondsSinceMidnight(std::chrono::system_clock::now());
}

float SecondsSinceMidnight(std::chrono::system_clock::time_point now) {
    using namespace std::chrono;
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &whole); // Windows' thread-safe localtime, its arguments the other way round
#else
    localtime_r(&whole, &local);
#endif
    // to_time_t may round; take the fraction from the same whole second it reported.
    const duration<double> fraction = now - system_clock::from_time_t(whole);
    const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction.count();
    // Only the final value is narrowed: the game's clock is single precision, its coarseness
    // in the evening is part of how the game measures its speed.
    return static_cast<float>(seconds);
}

} // namespace platform

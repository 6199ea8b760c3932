#include "game_speed.h"

#include "rounding.h"

#include <algorithm>
#include <limits>

namespace rules {

namespace {

constexpr float SecondsPerDay = 86400;

} // namespace

void RunCalibrationLoop() {
    // The loop's whole point is to take time, so every pass must really run. An empty loop is
    // deleted by both g++ and clang++ at -O2, and clang++ also sees through
    // std::atomic_signal_fence. A volatile counter survives but adds a store and a load to
    // every pass, so it would time the memory system as much as the loop. The empty asm
    // statement below tells the compiler that the counter, held in a floating-point register,
    // may have changed in a way it cannot see: each comparison and each addition must then be
    // done in turn on the real double, yet the statement emits no instruction of its own.
    // The limit and the step are fixed before the first pass.
    const double limit = CalibrationPasses;
    const double step = 1;
    for (double counter = 1; counter <= limit; counter += step) {
#if defined(__x86_64__) || defined(__i386__)
        asm volatile("" : "+x"(counter));
#elif defined(__aarch64__)
        asm volatile("" : "+w"(counter));
#elif defined(__GNUC__)
        asm volatile("" : "+m"(counter));
#else
        static_cast<void>(*static_cast<volatile double*>(&counter));
#endif
    }
}

GameSpeed CalibrateGameSpeed(Clock& clock) {
    const float start = clock.SecondsSinceMidnight();
    RunCalibrationLoop();
    const float end = clock.SecondsSinceMidnight();
    return GameSpeedFromReadings(start, end);
}

GameSpeed GameSpeedFromReadings(float start, float end) {
    float elapsed = end - start;
    // A later reading below the earlier one means the clock passed midnight during the
    // loop: the measurement spans a day boundary, so the true elapsed time is one day more.
    if (elapsed < 0)
        elapsed += SecondsPerDay;

    GameSpeed result;
    result.speed = elapsed * SpeedFactor;
    // A timer takes a non-negative count of milliseconds; a corrected elapsed time is always
    // inside that, the clamp only keeps a broken clock from producing a nonsense interval.
    result.interval = std::max<std::int32_t>(0, RoundToInt32(result.speed));
    return result;
}

std::int32_t TimerIntervalFromCalibration(const GameSpeed& measured) {
    return std::max(measured.interval, IntervalTooShortToTime);
}

} // namespace rules

#pragma once

#include "clock.h"

#include <cstdint>

namespace rules {

// Empty passes of the busy loop that a game window times when it loads.
inline constexpr std::int32_t CalibrationPasses = 1'000'000;
// Turns the loop's seconds into the tick period in milliseconds.
inline constexpr std::int16_t SpeedFactor = 400;

struct GameSpeed {
    float speed = 0;           // the loop's seconds times SpeedFactor, unrounded: what the player is told
    std::int32_t interval = 0; // the tick period in milliseconds: what the timer runs on
};

// Times the busy loop against the clock. Blocks the calling thread for the loop's length.
GameSpeed CalibrateGameSpeed(Clock& clock);

// What CalibrateGameSpeed makes of the clock's two readings, without the loop in between.
GameSpeed GameSpeedFromReadings(float start, float end);

// The interval a window's timer is set to when the loop finished within one step of the
// clock: the measured 0 says the period is too short to tell, not "never", so the timer keeps
// the 1 ms it had before any measurement. (How often a timer really ticks at that interval is
// the window layer's business: platform::TimerControl::DesktopTimerPeriod.)
inline constexpr std::int32_t IntervalTooShortToTime = 1;

// The interval a window's timer is set to after a calibration, in milliseconds.
std::int32_t TimerIntervalFromCalibration(const GameSpeed& measured);

// The message that tells the player the measured speed is the windows' (windows/game_speed_report.h),
// in the player's language.

// The busy loop alone: CalibrationPasses empty passes of a double-precision counter.
// Public so that a benchmark can time it without a clock in between.
void RunCalibrationLoop();

} // namespace rules

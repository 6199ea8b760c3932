#include "rules/game_speed.h"

#include "support/scripted_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using rules::CalibrateGameSpeed;

namespace {

struct CalibrationCase {
    const char* name;
    float start, end;
    float speed;
    int interval;
    int timerInterval; // what the window's timer is set to
};

void PrintTo(const CalibrationCase& c, std::ostream* out) {
    *out << c.name;
}

class Calibration : public ::testing::TestWithParam<CalibrationCase> {};

TEST_P(Calibration, SpeedAndInterval) {
    const CalibrationCase& c = GetParam();
    ScriptedClock clock{c.start, c.end};
    const rules::GameSpeed result = CalibrateGameSpeed(clock);
    EXPECT_EQ(clock.Reads(), 2);
    EXPECT_EQ(result.speed, c.speed);
    EXPECT_EQ(result.interval, c.interval);
    EXPECT_EQ(rules::TimerIntervalFromCalibration(result), c.timerInterval);
    // What the player is told of the speed: tests/windows/game_speed_report_test.cpp.
}

// Readings are chosen so that end - start is exact in single precision.
INSTANTIATE_TEST_SUITE_P(
    ScriptedClock, Calibration,
    ::testing::Values(CalibrationCase{"EqualReadings", 36000.5f, 36000.5f, 0, 0, 1},
                      CalibrationCase{"ReportUnroundedTimerRounded", 100, 100.0546875f, 21.875f, 22, 22},
                      CalibrationCase{"HalfGoesDownToEven", 100, 100.03125f, 12.5f, 12, 12},
                      // 13.5 / 400 has no exact single-precision value, so no clock gives a speed of exactly
                      // 13.5; the rounding test covers that half.
                      CalibrationCase{"ExactlyHalfGivesZero", 0, 0.00125f, 0.5f, 0, 1},
                      CalibrationCase{"OneClockStepOf128th", 70000, 70000.0078125f, 3.125f, 3, 3},
                      CalibrationCase{"WholeSpeed", 10, 10.0625f, 25, 25, 25},
                      // The clock passed midnight during the loop: one day is added back.
                      CalibrationCase{"MidnightWrap", 86399.9375f, 0.0625f, 50, 50, 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Calibration, IntervalIsNeverNegative) {
    // A clock that jumps back by less than a day (set back by hand) still gives a timer a
    // count it accepts.
    ScriptedClock clock{100, 99.5f};
    const rules::GameSpeed result = CalibrateGameSpeed(clock);
    EXPECT_GE(result.interval, 0);
    EXPECT_GE(rules::TimerIntervalFromCalibration(result), 1);
}

TEST(CalibrationLoop, TakesMeasurableTime) {
    // The loop must survive the optimiser: a million double-precision passes cannot finish
    // in under 50 microseconds on any machine this game runs on, while a deleted loop
    // takes well under one.
    using clock = std::chrono::steady_clock;
    auto shortest = clock::duration::max();
    for (int run = 0; run < 3; ++run) {
        const auto start = clock::now();
        rules::RunCalibrationLoop();
        shortest = std::min(shortest, clock::now() - start);
    }
    EXPECT_GT(shortest, std::chrono::microseconds(50));
}

} // namespace

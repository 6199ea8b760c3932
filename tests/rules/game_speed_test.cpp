#include "rules/game_speed.h"

#include "support/scripted_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using rules::CalibrateGameSpeed;
using rules::GameSpeedReport;

namespace {

struct CalibrationCase {
    const char* name;
    float start, end;
    float speed;
    int interval;
    int timerInterval; // what the window's timer is set to
    const char* report;
};

void PrintTo(const CalibrationCase& c, std::ostream* out) {
    *out << c.name;
}

class Calibration : public ::testing::TestWithParam<CalibrationCase> {};

TEST_P(Calibration, SpeedIntervalAndReport) {
    const CalibrationCase& c = GetParam();
    ScriptedClock clock{c.start, c.end};
    const rules::GameSpeed result = CalibrateGameSpeed(clock);
    EXPECT_EQ(clock.Reads(), 2);
    EXPECT_EQ(result.speed, c.speed);
    EXPECT_EQ(result.interval, c.interval);
    EXPECT_EQ(rules::TimerIntervalFromCalibration(result), c.timerInterval);
    EXPECT_EQ(GameSpeedReport(result.speed), c.report);
}

// Readings are chosen so that end - start is exact in single precision.
INSTANTIATE_TEST_SUITE_P(
    ScriptedClock, Calibration,
    ::testing::Values(CalibrationCase{"EqualReadings", 36000.5f, 36000.5f, 0, 0, 1, "Game speed = 0"},
                      CalibrationCase{"ReportUnroundedTimerRounded", 100, 100.0546875f, 21.875f, 22, 22,
                                      "Game speed = 21.875"},
                      CalibrationCase{"HalfGoesDownToEven", 100, 100.03125f, 12.5f, 12, 12, "Game speed = 12.5"},
                      // 13.5 / 400 has no exact single-precision value, so no clock gives a speed of exactly
                      // 13.5; the rounding test covers that half.
                      CalibrationCase{"ExactlyHalfGivesZero", 0, 0.00125f, 0.5f, 0, 1, "Game speed = 0.5"},
                      CalibrationCase{"OneClockStepOf128th", 70000, 70000.0078125f, 3.125f, 3, 3, "Game speed = 3.125"},
                      CalibrationCase{"WholeSpeed", 10, 10.0625f, 25, 25, 25, "Game speed = 25"},
                      // The clock passed midnight during the loop: one day is added back.
                      CalibrationCase{"MidnightWrap", 86399.9375f, 0.0625f, 50, 50, 50, "Game speed = 50"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Calibration, IntervalIsNeverNegative) {
    // A clock that jumps back by less than a day (set back by hand) still gives a timer a
    // count it accepts.
    ScriptedClock clock{100, 99.5f};
    const rules::GameSpeed result = CalibrateGameSpeed(clock);
    EXPECT_GE(result.interval, 0);
    EXPECT_GE(rules::TimerIntervalFromCalibration(result), 1);
}

TEST(GameSpeedReport, WritesAtMostSevenSignificantDigits) {
    EXPECT_EQ(GameSpeedReport(-3.125f), "Game speed = -3.125");
    EXPECT_EQ(GameSpeedReport(1.0f / 3.0f), "Game speed = 0.3333333");
    EXPECT_EQ(GameSpeedReport(1234567.0f), "Game speed = 1234567");
    EXPECT_EQ(GameSpeedReport(123.456789f), "Game speed = 123.4568");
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

// The one message that tells the player the game's speed, as the windows show it (in the game's
// own English here; tests/windows/translations_test.cpp reads it in every language).
#include "game_speed_report.h"

#include "rules/game_speed.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ReportCase {
    const char* name;
    float start, end; // the clock's readings around the calibration loop
    const char* report;
};

void PrintTo(const ReportCase& c, std::ostream* out) {
    *out << c.name;
}

class ReportOfACalibration : public ::testing::TestWithParam<ReportCase> {};

// The speed as measured, unrounded: the figure the player reads is the one the game runs on.
TEST_P(ReportOfACalibration, TellsTheMeasuredSpeed) {
    const ReportCase& c = GetParam();
    EXPECT_EQ(GameSpeedReport(rules::GameSpeedFromReadings(c.start, c.end).speed).toStdString(), c.report);
}

// The calibrations of tests/rules/game_speed_test.cpp.
INSTANTIATE_TEST_SUITE_P(
    ScriptedClock, ReportOfACalibration,
    ::testing::Values(ReportCase{"EqualReadings", 36000.5f, 36000.5f, "Game speed = 0"},
                      ReportCase{"ReportUnroundedTimerRounded", 100, 100.0546875f, "Game speed = 21.875"},
                      ReportCase{"HalfGoesDownToEven", 100, 100.03125f, "Game speed = 12.5"},
                      ReportCase{"ExactlyHalfGivesZero", 0, 0.00125f, "Game speed = 0.5"},
                      ReportCase{"OneClockStepOf128th", 70000, 70000.0078125f, "Game speed = 3.125"},
                      ReportCase{"WholeSpeed", 10, 10.0625f, "Game speed = 25"},
                      ReportCase{"MidnightWrap", 86399.9375f, 0.0625f, "Game speed = 50"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameSpeedReport, WritesAtMostSevenSignificantDigits) {
    EXPECT_EQ(GameSpeedReport(-3.125f).toStdString(), "Game speed = -3.125");
    EXPECT_EQ(GameSpeedReport(1.0f / 3.0f).toStdString(), "Game speed = 0.3333333");
    EXPECT_EQ(GameSpeedReport(1234567.0f).toStdString(), "Game speed = 1234567");
    EXPECT_EQ(GameSpeedReport(123.456789f).toStdString(), "Game speed = 123.4568");
}

} // namespace

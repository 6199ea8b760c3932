#include "platform/system_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

using namespace std::chrono;

namespace {

// Builds an instant from a local date and time, with a fraction of a second.
system_clock::time_point LocalTime(int hour, int minute, int second, milliseconds fraction) {
    std::tm when{};
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 13;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_sec = second;
    when.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&when)) + fraction;
}

TEST(SystemClock, SecondsSinceLocalMidnightWithFraction) {
    EXPECT_EQ(platform::SecondsSinceMidnight(LocalTime(0, 0, 0, 0ms)), 0.0f);
    EXPECT_EQ(platform::SecondsSinceMidnight(LocalTime(0, 0, 1, 500ms)), 1.5f);
    EXPECT_EQ(platform::SecondsSinceMidnight(LocalTime(1, 0, 0, 250ms)), 3600.25f);
    EXPECT_EQ(platform::SecondsSinceMidnight(LocalTime(23, 59, 59, 0ms)), 86399.0f);
}

TEST(SystemClock, IsSinglePrecisionAndCoarseInTheEvening) {
    // After 18:12 the reading steps by 1/128 s: a value between two steps cannot be told apart.
    const float reading = platform::SecondsSinceMidnight(LocalTime(20, 0, 0, 3ms));
    EXPECT_EQ(reading, 72000.0f);
}

TEST(SystemClock, ReadsTheRealClock) {
    platform::SystemClock clock;
    const float reading = clock.SecondsSinceMidnight();
    EXPECT_GE(reading, 0.0f);
    EXPECT_LT(reading, 86401.0f);
}

} // namespace

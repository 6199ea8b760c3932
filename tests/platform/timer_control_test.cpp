#include "platform/timer_control.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(TimerControl, IntervalZeroNeverFires) {
    int ticks = 0;
    platform::TimerControl timer([&] { ++ticks; }, 0, true);
    EXPECT_FALSE(timer.IsRunning());
    QTest::qWait(100);
    EXPECT_EQ(ticks, 0);
}

TEST(TimerControl, ANegativeIntervalIsTakenAsZero) {
    int ticks = 0;
    platform::TimerControl timer([&] { ++ticks; }, 5, true);
    timer.SetInterval(-20);
    EXPECT_EQ(timer.Interval(), 0);
    EXPECT_FALSE(timer.IsRunning());
    QTest::qWait(50);
    EXPECT_EQ(ticks, 0);
}

TEST(TimerControl, TicksWhileEnabledOnly) {
    int ticks = 0;
    platform::TimerControl timer([&] { ++ticks; }, 2, false);
    QTest::qWait(40);
    EXPECT_EQ(ticks, 0);
    timer.SetEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 2000);
    timer.SetEnabled(false);
    const int stopped = ticks;
    QTest::qWait(40);
    EXPECT_EQ(ticks, stopped);
}

TEST(TimerControl, NoTickStartsWhileAnEarlierOneIsStillRunning) {
    int started = 0;
    int depth = 0;
    int deepest = 0;
    platform::TimerControl* self = nullptr;
    platform::TimerControl timer(
        [&] {
            ++started;
            deepest = std::max(deepest, ++depth);
            if (started == 1) {
                // The first tick waits, as one does in a message box: the event loop goes on for
                // longer than a period, so Qt's timer comes due inside it, and the timer is also
                // asked to tick directly.
                self->Tick();
                QEventLoop wait;
                QTimer::singleShot(platform::TimerControl::ShortestPeriod * 3, &wait, &QEventLoop::quit);
                wait.exec();
            }
            --depth;
        },
        1, true);
    self = &timer;
    QTRY_VERIFY_WITH_TIMEOUT(started >= 2, 5000); // once the first has returned, ticks go on
    EXPECT_EQ(deepest, 1) << "a tick began inside another";
}

struct PaceCase {
    const char* name;
    std::int32_t interval;
    std::int32_t shortestGap; // milliseconds between two ticks, at the least
};

void PrintTo(const PaceCase& c, std::ostream* out) {
    *out << c.name;
}

class TimerPace : public ::testing::TestWithParam<PaceCase> {};

TEST_P(TimerPace, TicksNoMoreOftenThanItsPeriod) {
    // An upper bound over a stretch of real time: a slow or busy machine only fires fewer
    // ticks, never more.
    const PaceCase& c = GetParam();
    int ticks = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    platform::TimerControl timer([&] { ++ticks; }, c.interval, true);
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 5000);
    QTest::qWait(700);
    const qint64 stretch = elapsed.elapsed();
    EXPECT_LE(ticks, stretch / c.shortestGap) << ticks << " ticks in " << stretch << " ms";
    EXPECT_EQ(timer.Interval(), c.interval) << "the interval reads back as set";
}

INSTANTIATE_TEST_SUITE_P(Intervals, TimerPace,
                         ::testing::Values(PaceCase{"OneMillisecond", 1, 55}, PaceCase{"Twenty", 20, 55},
                                           PaceCase{"FiftyFour", 54, 55}, PaceCase{"FiftyFive", 55, 55},
                                           PaceCase{"Ninety", 90, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

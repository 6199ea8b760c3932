#include "platform/timer_control.h"

#include <QEventLoop>
#include <QTest>

#include <gtest/gtest.h>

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
    int nestedAttempts = 0;
    platform::TimerControl* self = nullptr;
    platform::TimerControl timer(
        [&] {
            ++started;
            // A tick that waits, as one does in a message box: the event loop goes on, and the
            // timer is asked to tick again, both by Qt and directly.
            ++nestedAttempts;
            self->Tick();
            QEventLoop wait;
            QTimer::singleShot(60, &wait, &QEventLoop::quit);
            wait.exec();
        },
        1, true);
    self = &timer;
    QTRY_VERIFY_WITH_TIMEOUT(started >= 1, 2000);
    EXPECT_EQ(started, 1) << "no second tick began inside the first";
    QTRY_VERIFY_WITH_TIMEOUT(started >= 2, 2000); // once it has returned, ticks go on
    EXPECT_GE(nestedAttempts, 2);
}

} // namespace

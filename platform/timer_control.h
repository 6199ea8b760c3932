#pragma once

#include <QTimer>

#include <cstdint>
#include <functional>

namespace platform {

// A window's tick: while enabled with an interval above 0, the handler runs once per
// interval on the event thread, but never more often than once per DesktopTimerPeriod.
class TimerControl {
public:
    // The game was made on a desktop whose window timers advanced with its system clock,
    // 1193182 / 65536 times a second: a timer set to anything from 1 to 54 ms fired about
    // every 55 ms. The game's pace (how often the computer car jumps, how often a crash is
    // looked for) was made for that, so a shorter interval ticks at this period here too.
    static constexpr std::int32_t DesktopTimerPeriod = 55;

    TimerControl(std::function<void()> handler, std::int32_t interval, bool enabled);

    void SetEnabled(bool enabled);
    bool Enabled() const { return m_enabled; }
    // In milliseconds, read back as set. 0 means the timer never fires; a negative interval is
    // taken as 0.
    void SetInterval(std::int32_t interval);
    std::int32_t Interval() const { return m_interval; }
    // True while the timer is really counting towards a tick.
    bool IsRunning() const { return m_timer.isActive(); }

    // What happens when the interval has elapsed: the handler runs, unless an earlier tick of
    // this timer is still running. Public so that a tick can also be driven at a chosen moment.
    // The handler must not destroy this timer: a Form's handlers never do, since a close that
    // comes while one runs waits for it to end (Form::RunHandler).
    void Tick();

private:
    void Apply();

    QTimer m_timer;
    std::function<void()> m_handler;
    std::int32_t m_interval;
    bool m_enabled;
    bool m_inTick = false;
};

} // namespace platform

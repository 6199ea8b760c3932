#include "timer_control.h"

#include <algorithm>

namespace platform {

TimerControl::TimerControl(std::function<void()> handler, std::int32_t interval, bool enabled)
    : m_handler(std::move(handler)), m_interval(std::max<std::int32_t>(0, interval)), m_enabled(enabled) {
    // The tick period is the game's speed measurement, so it should not be stretched by
    // Qt's coalescing of coarse timers.
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
    Apply();
}

void TimerControl::SetEnabled(bool enabled) {
    m_enabled = enabled;
    Apply();
}

void TimerControl::SetInterval(std::int32_t interval) {
    // A negative interval cannot be a period; it stops the ticks like 0 does.
    m_interval = std::max<std::int32_t>(0, interval);
    Apply();
}

void TimerControl::Apply() {
    // A QTimer with interval 0 fires on every pass of the event loop; the game's timer with
    // interval 0 never fires, so 0 is never handed to Qt.
    if (m_enabled && m_interval > 0)
        m_timer.start(std::max(m_interval, DesktopTimerPeriod));
    else
        m_timer.stop();
}

void TimerControl::Tick() {
    // A tick that waits in a message box must not be joined by the next tick of the same
    // timer: the cars would still overlap and crash boxes would pile up.
    if (m_inTick)
        return;
    m_inTick = true;
    m_handler();
    // Still this timer's own member: a window closed while the handler ran (from a message box
    // it waited in) destroys its timers, but only once the handler is done and the event loop
    // runs again (Form::RunHandler defers the close). A handler that destroyed its own timer
    // would leave this write to freed memory.
    m_inTick = false;
}

} // namespace platform

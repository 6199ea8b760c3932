#pragma once

#include <string>
#include <utility>
#include <vector>

namespace e2e {

// The built game, started as a player starts it, on a given X display.
//
// Its wall clock runs fast: on this kind of machine the calibration loop takes well under a
// millisecond, and the game's single-precision clock steps by 1/4096 s to 1/128 s depending
// on the hour, so a real calibration mostly measures 0 and the tick never runs at all. With
// fast_wall_clock preloaded, the wall clock starts at 01:00 today (fine clock steps) and runs
// 100 times fast, so the loop measures tens of milliseconds and the game ticks. The monotonic
// clock and all timeouts are left alone, so Qt's timers keep real time.
class GameProcess {
public:
    // `clockRate`: how many times faster than real time the wall clock runs.
    GameProcess(const std::string& executable, const std::string& display, int clockRate = 100);
    // The same with more environment, set last: another Qt platform, say.
    GameProcess(const std::string& executable, const std::string& display, int clockRate,
                const std::vector<std::pair<std::string, std::string>>& environment);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    int Pid() const { return m_pid; }
    bool Running();
    // Waits up to `ms` for the game to end; its exit code, or -1 if it is still running or
    // was ended by a signal.
    int WaitForExit(int ms);

private:
    int m_pid = -1;
    int m_status = -1;
    bool m_ended = false;
};

} // namespace e2e

#pragma once

#include <string>
#include <utility>
#include <vector>

namespace e2e {

// The built game, started as a player starts it, on a given X display, on the real clock.
//
// A benchmark may ask for a fast wall clock instead: with fast_wall_clock preloaded, the wall
// clock starts at 01:00 today (the finest steps of the game's single-precision clock) and runs
// `clockRate` times fast, so the calibration loop measures a longer tick than the real one.
// The monotonic clock and all timeouts are left alone, so Qt's timers keep real time.
class GameProcess {
public:
    // `clockRate`: how many times faster than real time the wall clock runs; 1 is the real clock.
    GameProcess(const std::string& executable, const std::string& display, int clockRate = 1);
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

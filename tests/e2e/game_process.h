#pragma once

#include <string>
#include <utility>
#include <vector>

namespace e2e {

// A program started on a given X display and the real clock, as a desktop starts it: the
// built game, one of the benchmark's floor windows, or the game under a tracer.
class GameProcess {
public:
    using Environment = std::vector<std::pair<std::string, std::string>>;

    // The program alone. `environment` is set last: another Qt platform, say. An empty
    // `display` leaves the program without one (a Wayland client).
    GameProcess(const std::string& executable, const std::string& display, const Environment& environment = {});
    // A command line (a program with its arguments, looked up on PATH when it has no slash),
    // its standard error written to `stderrFile` when one is given.
    GameProcess(const std::vector<std::string>& command, const std::string& display, const Environment& environment,
                const std::string& stderrFile = {});
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    int Pid() const { return m_pid; }
    bool Running();
    // Waits up to `ms`; true once the program has ended, with its wait status in WaitStatus().
    bool WaitForEnd(int ms);
    int WaitStatus() const { return m_status; }
    // Waits up to `ms` for the program to end; its exit code, or -1 if it is still running or
    // was ended by a signal.
    int WaitForExit(int ms);

private:
    int m_pid = -1;
    int m_status = -1;
    bool m_ended = false;
};

} // namespace e2e

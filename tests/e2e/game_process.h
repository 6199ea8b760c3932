#pragma once

#include <string>
#include <utility>
#include <vector>

namespace e2e {

// The built game, started as a player starts it, on a given X display and the real clock.
class GameProcess {
public:
    // `environment` is set last: another Qt platform, say.
    GameProcess(const std::string& executable, const std::string& display,
                const std::vector<std::pair<std::string, std::string>>& environment = {});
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

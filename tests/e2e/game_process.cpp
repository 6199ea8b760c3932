#include "game_process.h"

#include "x_session.h"

#include <csignal>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

namespace e2e {

GameProcess::GameProcess(const std::string& executable, const std::string& display, int clockRate)
    : GameProcess(executable, display, clockRate, {}) {}

GameProcess::GameProcess(const std::string& executable, const std::string& display, int clockRate,
                         const std::vector<std::pair<std::string, std::string>>& environment) {
    static const std::string runtimeDir = [] {
        const auto dir = std::filesystem::temp_directory_path() / ("pondrigo-e2e-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
        return dir.string();
    }();
    const std::string preload = FAST_WALL_CLOCK;
    std::tm oneOClock{};
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &oneOClock);
    oneOClock.tm_hour = 1;
    oneOClock.tm_min = 0;
    oneOClock.tm_sec = 0;
    const std::string start = std::to_string(std::mktime(&oneOClock));
    const std::string rate = std::to_string(clockRate);
    m_pid = fork();
    if (m_pid < 0)
        throw std::runtime_error("fork failed");
    if (m_pid == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
        if (clockRate != 1) {
            setenv("LD_PRELOAD", preload.c_str(), 1);
            setenv("FAST_WALL_CLOCK_START", start.c_str(), 1);
            setenv("FAST_WALL_CLOCK_RATE", rate.c_str(), 1);
        }
        for (const auto& [name, value] : environment)
            setenv(name.c_str(), value.c_str(), 1);
        execl(executable.c_str(), executable.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
}

GameProcess::~GameProcess() {
    if (Running()) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
}

bool GameProcess::Running() {
    if (m_ended)
        return false;
    if (waitpid(m_pid, &m_status, WNOHANG) == m_pid)
        m_ended = true;
    return !m_ended;
}

int GameProcess::WaitForExit(int ms) {
    WaitUntil([this] { return !Running(); }, ms);
    if (!m_ended || !WIFEXITED(m_status))
        return -1;
    return WEXITSTATUS(m_status);
}

} // namespace e2e

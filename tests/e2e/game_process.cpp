#include "game_process.h"

#include "x_session.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

namespace e2e {

GameProcess::GameProcess(const std::string& executable, const std::string& display,
                         const std::vector<std::pair<std::string, std::string>>& environment) {
    static const std::string runtimeDir = [] {
        const auto dir = std::filesystem::temp_directory_path() / ("pondrigo-e2e-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
        return dir.string();
    }();
    m_pid = fork();
    if (m_pid < 0)
        throw std::runtime_error("fork failed");
    if (m_pid == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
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

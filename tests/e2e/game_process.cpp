/*
 * Runs a command as a child process and follows it to its end. The arguments are laid out before
 * the fork; the child then sets its environment, redirects its standard error and becomes the
 * program. Running collects the wait status, and both waits and the destructor go through it. A
 * program still running when its object goes is killed.
 */
#include "game_process.h"

#include "x_session.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace e2e {

GameProcess::GameProcess(const std::string& executable, const std::string& display, const Environment& environment)
    : GameProcess(std::vector<std::string>{executable}, display, environment) {}

GameProcess::GameProcess(const std::vector<std::string>& command, const std::string& display,
                         const Environment& environment, const std::string& stderrFile) {
    // Made once and shared by all programs this process starts; the process id in the name keeps
    // test runs side by side apart. XDG_RUNTIME_DIR must be open to its owner alone.
    static const std::string runtimeDir = [] {
        const auto dir = std::filesystem::temp_directory_path() / ("pondrigo-e2e-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
        return dir.string();
    }();
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    // execvp finds the end of the arguments by this null.
    argv.push_back(nullptr);
    m_pid = fork();
    if (m_pid < 0)
        throw std::runtime_error("fork failed");
    if (m_pid == 0) {
        if (display.empty())
            unsetenv("DISPLAY");
        else
            setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
        for (const auto& [name, value] : environment)
            setenv(name.c_str(), value.c_str(), 1);
        if (!stderrFile.empty()) {
            const int err = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(err, STDERR_FILENO);
            close(err);
        }
        execvp(argv[0], argv.data());
        // Reached only if execvp fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent; 127 is also the shell's status for a command not found.
        _exit(127);
    }
}

GameProcess::~GameProcess() {
    // Until it is waited for, the child keeps its process id, so the signal cannot reach another
    // process.
    if (Running()) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
}

bool GameProcess::Running() {
    if (m_ended)
        return false;
    // WNOHANG gives 0 while the child runs. Its end can be collected only once, hence m_ended.
    if (waitpid(m_pid, &m_status, WNOHANG) == m_pid)
        m_ended = true;
    return !m_ended;
}

bool GameProcess::WaitForEnd(int ms) {
    return WaitUntil([this] { return !Running(); }, ms);
}

int GameProcess::WaitForExit(int ms) {
    WaitForEnd(ms);
    if (!m_ended || !WIFEXITED(m_status))
        return -1;
    return WEXITSTATUS(m_status);
}

} // namespace e2e

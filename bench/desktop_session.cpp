/*
 * Starts a private D-Bus daemon for benchmark programs and reads a process's CPU time and peak
 * memory from /proc. The constructor makes the runtime directory, forks the daemon and blocks
 * until its address arrives through a pipe; the destructor stops and reaps it before deleting the
 * directory. The two /proc readers share no state with the bus and need only a pid.
 */
#include "desktop_session.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

SessionBus::SessionBus() {
    const auto runtime = std::filesystem::temp_directory_path() / ("pondrigo-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    m_runtimeDirectory = runtime.string();
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        throw std::runtime_error("pipe failed");
    m_pid = fork();
    if (m_pid < 0)
        throw std::runtime_error("fork failed");
    if (m_pid == 0) {
        close(pipeFds[0]);
        // Its one complaint here, that it may not raise its file limit, says nothing about the game.
        freopen("/dev/null", "w", stderr);
        const std::string fd = "--print-address=" + std::to_string(pipeFds[1]);
        execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--nopidfile", fd.c_str(),
               static_cast<char*>(nullptr));
        // Reached only if exec fails; _exit skips the exit handlers and stdio buffers inherited
        // from the parent.
        _exit(127);
    }
    // With this copy of the write end closed, a daemon that dies early gives end of file, so the
    // loop below ends instead of blocking.
    close(pipeFds[1]);
    char c;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n')
        m_address += c;
    close(pipeFds[0]);
    if (m_address.empty())
        throw std::runtime_error("dbus-daemon did not start");
}

SessionBus::~SessionBus() {
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(m_runtimeDirectory, ignored);
}

double CpuSeconds(int pid) {
    // Each thread's schedstat starts with its time on a CPU in nanoseconds; /proc/<pid>/stat
    // counts in 10 ms ticks, too coarse for a start-up.
    long long nanoseconds = 0;
    std::error_code error;
    // A pid that is gone sets error and yields no entries, so the sum stays 0; threads that have
    // already ended are not counted.
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long running = 0;
        if (schedstat >> running)
            nanoseconds += running;
    }
    return static_cast<double>(nanoseconds) / 1e9;
}

// From "VmHWM:   20480 kB", stol skips the blanks and stops at the unit, giving 20480; without
// such a line the result is -1.
long PeakRssKib(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

} // namespace bench

/*
 * Starts programs with fork and exec and follows each to its end. Running() polls for the end:
 * when the child is gone it keeps the wait status and sets m_ended, and the waits and End() go
 * through it, so the status has a meaning only once m_ended is set. A LinePipe is made before the
 * program that writes to it, hands over its write end as the inherited descriptor, and is read
 * after the start.
 */
#include "process.h"

#include "scratch_directory.h"
#include "waiting.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace e2e {

Environment With(Environment base, const Environment& more) {
    // The child applies the list from front to back, so for a name in both the later entry, from
    // `more`, wins.
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

Environment OnXDisplay(const std::string& display) {
    static const ScratchDirectory runtimeDir("runtime");
    return {{"DISPLAY", display}, {"QT_QPA_PLATFORM", "xcb"}, {"XDG_RUNTIME_DIR", runtimeDir.Path().string()}};
}

Process::Process(Launch launch) : m_log(launch.log) {
    if (launch.command.empty())
        throw std::invalid_argument("a program to start is needed");
    // The pointers lead into launch.command's own strings, which must stay unchanged until the
    // exec; execvp wants the list closed by a null pointer.
    std::vector<char*> argv;
    for (std::string& word : launch.command)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid < 0)
        throw std::runtime_error("fork failed");
    if (m_pid == 0) {
        // A test that dies (a failed check under the sanitizers aborts it, CTest's time-out kills
        // it) takes its programs with it: one left running would hold the test's output open, or
        // a display, until someone ends it by hand.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the test died between the fork and the prctl, its death signal was missed for good; a
        // changed parent shows that.
        if (getppid() != parent)
            _exit(126);
        for (const auto& [name, value] : launch.environment) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        if (!launch.log.empty()) {
            const int log = open(launch.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (log < 0)
                _exit(126);
            // The copies made by dup2 don't carry O_CLOEXEC, so they outlive the exec while `log`
            // itself closes there.
            dup2(log, STDERR_FILENO);
            if (launch.logged == Logged::OutputAndError)
                dup2(log, STDOUT_FILENO);
        }
        // Done in the child alone, so the test's own descriptor stays close-on-exec for the other
        // programs it starts.
        if (launch.inheritedFd >= 0)
            fcntl(launch.inheritedFd, F_SETFD, 0);
        execvp(argv[0], argv.data());
        // Reached only when the exec failed; _exit keeps the child from running the test's exit
        // handlers or flushing its copied buffers.
        _exit(127);
    }
}

Process::~Process() {
    End();
}

bool Process::Running() {
    if (m_ended || m_pid <= 0)
        return false;
    // WNOHANG gives 0 while the child runs. Once it is reaped its pid may be reused, so m_ended
    // stops further calls and signals.
    if (waitpid(m_pid, &m_status, WNOHANG) == m_pid)
        m_ended = true;
    return !m_ended;
}

bool Process::WaitForEnd(int ms) {
    return WaitUntil([this] { return !Running(); }, ms);
}

int Process::WaitForExit(int ms) {
    WaitForEnd(ms);
    if (!m_ended || !WIFEXITED(m_status))
        return -1;
    return WEXITSTATUS(m_status);
}

void Process::End() {
    if (m_pid <= 0 || !Running())
        return;
    kill(m_pid, SIGTERM);
    if (!WaitForEnd(5000)) {
        kill(m_pid, SIGKILL);
        if (waitpid(m_pid, &m_status, 0) == m_pid)
            m_ended = true;
    }
}

std::string Process::Log() const {
    std::ifstream in(m_log);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

LinePipe::LinePipe() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    m_read = fds[0];
    m_write = fds[1];
}

LinePipe::~LinePipe() {
    for (const int fd : {m_read, m_write})
        if (fd >= 0)
            close(fd);
}

std::string LinePipe::ReadLine(int ms) {
    // While the test holds a write end too, the pipe never reports its end, and a program that
    // died silently would cost the whole wait.
    if (m_write >= 0) {
        close(m_write);
        m_write = -1;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    std::string line;
    for (;;) {
        // One deadline covers the whole line: each byte gets only the time that is left.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        pollfd fd{m_read, POLLIN, 0};
        if (left <= 0 || poll(&fd, 1, static_cast<int>(left)) <= 0)
            return {};
        char c;
        // Byte by byte, so nothing past the newline is taken from the pipe. At the pipe's end a
        // line without its newline is dropped.
        if (read(m_read, &c, 1) != 1)
            return {};
        if (c == '\n')
            return line;
        line += c;
    }
}

std::string CommandOutput(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[65536];
        std::size_t read;
        while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            text.append(buffer, read);
        pclose(pipe);
    }
    return text;
}

int MajorRelease(const std::string& program) {
    const std::string version = CommandOutput(program + " --version 2>/dev/null");
    const std::size_t digit = version.find_first_of("0123456789");
    return digit == std::string::npos ? 0 : std::atoi(version.c_str() + digit);
}

} // namespace e2e

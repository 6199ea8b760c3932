#include "process.h"

#include "scratch_directory.h"
#include "waiting.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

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

namespace {

// The program's whole environment, "NAME=value" each: the test's own with the launch's changes
// made in order.
std::vector<std::string> EnvironmentFor(const Environment& changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry)
        entries.emplace_back(*entry);
    for (const auto& [name, value] : changes) {
        const std::string prefix = name + "=";
        std::erase_if(entries, [&](const std::string& entry) { return entry.starts_with(prefix); });
        if (value)
            entries.push_back(prefix + *value);
    }
    return entries;
}

// Where the program lies, looked up on the PATH it is given as execvp would, or its name as it
// is when it is nowhere (exec then fails and the child ends with 127, as a shell's does).
std::string ProgramPath(const std::string& name, const std::vector<std::string>& environment) {
    if (name.find('/') != std::string::npos)
        return name;
    std::string path = "/usr/local/bin:/usr/bin:/bin";
    for (const std::string& entry : environment)
        if (entry.starts_with("PATH="))
            path = entry.substr(5);
    for (std::size_t from = 0; from <= path.size();) {
        const std::size_t colon = std::min(path.find(':', from), path.size());
        const std::string dir = colon > from ? path.substr(from, colon - from) : ".";
        const std::string candidate = dir + "/" + name;
        struct stat info {};
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
        from = colon + 1;
    }
    return name;
}

// For the child between fork() and exec(): `from` becomes `to`, kept across the exec.
void Redirect(int from, int to) {
    if (from == to)
        fcntl(to, F_SETFD, 0);
    else
        dup2(from, to);
}

} // namespace

Process::Process(Launch launch) : m_group(launch.ownGroup), m_log(launch.log) {
    if (launch.command.empty())
        throw std::invalid_argument("a program to start is needed");
    for (const std::string& word : launch.command)
        m_name += (m_name.empty() ? "" : " ") + word;
    if (m_name.size() > 200)
        m_name = m_name.substr(0, 200) + "...";
    // Everything the child needs is made here, before the fork: the test runs other threads (a
    // D-Bus connection's, a rig's service), and one of them may hold a lock of the allocator's
    // or of the environment's at the fork, which the child would then wait for for ever. Between
    // fork() and exec() the child makes only async-signal-safe calls.
    std::vector<std::string> environment = EnvironmentFor(launch.environment);
    const std::string program = ProgramPath(launch.command[0], environment);
    std::vector<char*> argv, envp;
    for (std::string& word : launch.command)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    int log = -1;
    if (!launch.log.empty()) {
        log = open(launch.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (log < 0)
            throw std::runtime_error("cannot open the log " + launch.log.string() + " for " + m_name);
    }
    const bool bothToLog = launch.logged == Logged::OutputAndError;
    const int output = launch.output, inherited = launch.inheritedFd;
    const bool ownGroup = launch.ownGroup;
    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid == 0) {
        // A test that dies (a failed check under the sanitizers aborts it, CTest's time-out kills
        // it) takes its programs with it: one left running would hold the test's output open, or
        // a display, until someone ends it by hand.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(126);
        if (ownGroup)
            setpgid(0, 0);
        if (log >= 0) {
            Redirect(log, STDERR_FILENO);
            if (bothToLog)
                Redirect(log, STDOUT_FILENO);
        }
        if (output >= 0)
            Redirect(output, STDOUT_FILENO);
        if (inherited >= 0)
            fcntl(inherited, F_SETFD, 0);
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    if (log >= 0)
        close(log);
    if (m_pid < 0)
        throw std::runtime_error("fork failed for " + m_name);
    // Set from both sides, so that the group is there before this returns, whichever runs first.
    if (ownGroup)
        setpgid(m_pid, m_pid);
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

void Process::Signal(int signal) {
    // Only a child of the test's that has not been reaped: neither its pid nor its group's can
    // have been given to another process. Never 0 or -1, which name every process we may signal.
    if (m_pid <= 1 || !Running())
        return;
    kill(m_group ? -m_pid : m_pid, signal);
}

void Process::End() {
    if (!Running())
        return;
    Signal(SIGTERM);
    if (!WaitForEnd(5000))
        Kill();
}

void Process::Kill() {
    Signal(SIGKILL);
    if (!WaitForEnd(5000))
        std::fprintf(stderr, "%s (pid %d) has not ended 5 s after SIGKILL: it is left to the kernel\n",
                     m_name.c_str(), m_pid);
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

std::string CommandOutput(const std::string& command, int ms) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    std::unique_ptr<Process> shell;
    try {
        Launch launch{{"sh", "-c", command}};
        launch.output = fds[1];
        launch.ownGroup = true;
        shell = std::make_unique<Process>(launch);
    } catch (...) {
        close(fds[0]);
        close(fds[1]);
        throw;
    }
    close(fds[1]);
    // Its output is read as it comes (a screenshot does not fit in a pipe), to its end: the end
    // of the pipe, once the shell and all it started have closed it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    const auto left = [&] {
        return static_cast<int>(std::max<long long>(
            0, std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count()));
    };
    std::string text;
    bool closed = false;
    while (!closed && left() > 0) {
        pollfd fd{fds[0], POLLIN, 0};
        const int ready = poll(&fd, 1, left());
        if (ready < 0 && errno != EINTR)
            break;
        if (ready <= 0)
            continue;
        char buffer[65536];
        const ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got > 0)
            text.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR)
            closed = true;
    }
    close(fds[0]);
    if (!closed || !shell->WaitForEnd(left())) {
        shell->Kill();
        throw std::runtime_error("the command `" + command + "` did not end within " + std::to_string(ms) +
                                 " ms, and was killed; it had written " + std::to_string(text.size()) + " bytes");
    }
    return text;
}

int MajorRelease(const std::string& program) {
    const std::string version = CommandOutput(program + " --version 2>/dev/null");
    const std::size_t digit = version.find_first_of("0123456789");
    return digit == std::string::npos ? 0 : std::atoi(version.c_str() + digit);
}

} // namespace e2e

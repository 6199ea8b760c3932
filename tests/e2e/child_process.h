#pragma once

#include <string>
#include <utility>
#include <vector>

namespace e2e {

// A child process of the test: a program started on a given display and the real clock, as a
// desktop starts it (the built game, a benchmark's floor window, the game under a tracer, a
// window manager), ended with the test if it is still running.
class ChildProcess {
public:
    using Environment = std::vector<std::pair<std::string, std::string>>;

    // The program alone. `environment` is set last: another Qt platform, say; a name with an
    // empty value is taken out of the environment.
    ChildProcess(const std::string& executable, const std::string& display, const Environment& environment = {});
    // A command line (a program with its arguments, looked up on PATH when it has no slash),
    // its standard error written to `stderrFile` when one is given.
    ChildProcess(const std::vector<std::string>& command, const std::string& display, const Environment& environment,
                const std::string& stderrFile = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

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

// The standard output of a shell command, for what is asked through a tool (a compositor's,
// D-Bus's).
std::string CommandOutput(const std::string& command);

} // namespace e2e

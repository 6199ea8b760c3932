#pragma once

// The one way the tests start a program: a server (Xvfb, a compositor, a bus), the game, a
// tool run to its end. Every program started here ends with the test, even with a test that
// crashes: the kernel sends it SIGKILL when the test goes (the parent-death signal).

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

// Changes to the test's own environment for a program: a value sets the variable (an empty
// value sets it empty), std::nullopt takes it out.
using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;

// `base`, then `more` on top of it.
Environment With(Environment base, const Environment& more);

// The environment of a program on an X display, as a desktop session starts it: DISPLAY,
// Qt's X11 platform, and one runtime directory for every program of the test run (gone with it).
Environment OnXDisplay(const std::string& display);

// Which of a program's streams go to its log.
enum class Logged { OutputAndError, ErrorOnly };

struct Launch {
    // The program (looked up on PATH when it has no slash) and its arguments.
    std::vector<std::string> command;
    Environment environment = {};
    // Where the logged streams go (truncated first); empty: where the test's own go.
    std::filesystem::path log = {};
    Logged logged = Logged::OutputAndError;
    // One descriptor of the test's that the program keeps, under the same number (a pipe's end
    // it is told of on its command line: Xvfb's -displayfd, dbus-daemon's --print-address).
    int inheritedFd = -1;
    // A descriptor of the test's (a pipe's write end) that takes the program's standard output
    // instead of the log.
    int output = -1;
    // The program leads a process group of its own, and its end ends the whole group: what a
    // shell command starts (each program of a pipeline) goes with it.
    bool ownGroup = false;
};

class Process {
public:
    explicit Process(Launch launch);
    // End()s it.
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    int Pid() const { return m_pid; }
    bool Running();
    // Waits up to `ms`; true once the program has ended, with its wait status in WaitStatus().
    bool WaitForEnd(int ms);
    int WaitStatus() const { return m_status; }
    // Waits up to `ms` for the program to end; its exit code, or -1 if it is still running or
    // was ended by a signal.
    int WaitForExit(int ms);
    // SIGTERM, up to 5 s for the program to end, then SIGKILL and up to 5 s more (a program
    // stuck in the kernel is left, and said so); nothing if it has ended.
    void End();
    // SIGKILL at once (to its whole group, with Launch::ownGroup), and up to 5 s for its end.
    void Kill();
    // What the program has written to its log so far.
    std::string Log() const;

private:
    void Signal(int signal);

    int m_pid = -1;
    int m_status = -1;
    bool m_ended = false;
    bool m_group = false;
    std::string m_name;
    std::filesystem::path m_log;
};

// A pipe that a program writes one line to through its write end (Launch::inheritedFd).
class LinePipe {
public:
    LinePipe();
    ~LinePipe();
    LinePipe(const LinePipe&) = delete;
    LinePipe& operator=(const LinePipe&) = delete;

    int WriteEnd() const { return m_write; }
    // Once the program is started: the test's copy of the write end closes, and the line comes
    // within `ms` (without its newline), or "" if the program ended or said nothing in time.
    std::string ReadLine(int ms);

private:
    int m_read = -1, m_write = -1;
};

// The standard output of a shell command, for what is asked through a tool (a compositor's,
// D-Bus's). The command has `ms` to end: past that it is killed, with all it started, and this
// throws std::runtime_error naming it, so that a tool whose desktop no longer answers fails the
// test instead of holding it.
std::string CommandOutput(const std::string& command, int ms = 20000);

// The major release of a program by what `program --version` says ("mutter 48.7" is 48); 0 when
// it says no number.
int MajorRelease(const std::string& program);

} // namespace e2e

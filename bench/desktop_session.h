#pragma once

// What the play benchmark needs beyond the end-to-end tests' X server: a session bus of its
// own, programs started on that display and bus as a desktop starts them (no test preloads),
// and their CPU time and peak memory.

#include <string>
#include <vector>

namespace bench {

// A private `dbus-daemon --session` and runtime directory, as every desktop session has.
// Without a bus, libdbus tries to start one itself at a Qt program's first accessibility
// update, a cost no player pays.
class SessionBus {
public:
    SessionBus();
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    const std::string& Address() const { return m_address; }
    const std::string& RuntimeDirectory() const { return m_runtimeDirectory; }

private:
    int m_pid = -1;
    std::string m_address;
    std::string m_runtimeDirectory;
};

// A program on the given display and bus; killed when it goes out of scope.
class Program {
public:
    Program(const std::string& executable, const std::vector<std::string>& arguments, const std::string& display,
            const SessionBus& bus);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    int Pid() const { return m_pid; }

private:
    int m_pid = -1;
};

// Seconds on a CPU of all the process's threads, to the nanosecond.
double CpuSeconds(int pid);
// The process's peak resident memory (VmHWM) in KiB.
long PeakRssKib(int pid);

} // namespace bench

#pragma once

// What the play benchmark needs beyond what the end-to-end tests have: a session bus of its
// own, and the CPU time and peak memory of the programs it starts.

#include <string>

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

// Seconds on a CPU of all the process's threads, to the nanosecond.
double CpuSeconds(int pid);
// The process's peak resident memory (VmHWM) in KiB.
long PeakRssKib(int pid);

} // namespace bench

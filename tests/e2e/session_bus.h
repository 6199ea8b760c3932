#pragma once

// A private D-Bus session bus, as every desktop session has one. The programs started on a
// test's display talk to it instead of the developer's own bus, and a machine without a bus
// (or with dbus-x11, which would start one behind the program's back) behaves the same.

#include <string>

namespace e2e {

class SessionBus {
public:
    SessionBus();
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    // What DBUS_SESSION_BUS_ADDRESS is set to.
    const std::string& Address() const { return m_address; }
    // The bus's socket, the one a program connects to.
    const std::string& SocketPath() const { return m_socketPath; }

private:
    int m_pid = -1;
    std::string m_directory;
    std::string m_socketPath;
    std::string m_address;
};

} // namespace e2e

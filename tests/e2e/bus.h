#pragma once

// A D-Bus bus of the test's own: a dbus-daemon in a scratch directory, so that the programs a
// test starts (the game, a compositor) talk to it and to nothing of the desktop the tests run
// on, with or without one; a machine with dbus-x11, which would start a bus behind the
// program's back, behaves the same.
//
// No Qt header here: the rig's X11 headers define names (Bool, Status) that Qt uses.

#include "process.h"
#include "scratch_directory.h"

#include <memory>
#include <string>

class QDBusConnection;
class QString;

namespace e2e {

class Bus {
public:
    // `name` tells the buses of one test apart (a session bus, a stand-in system bus).
    explicit Bus(const std::string& name = "session");
    ~Bus();
    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;

    // What DBUS_SESSION_BUS_ADDRESS (or DBUS_SYSTEM_BUS_ADDRESS) is set to.
    const std::string& Address() const { return m_address; }
    // The bus's socket, the one a program connects to.
    std::string SocketPath() const { return m_socket.string(); }
    // The test's own connection to the bus, made when first asked for (Qt needs an application
    // object: a test program that has none gets one).
    QDBusConnection Connection() const;
    // Waits up to `ms` for a service to own `name` on the bus.
    bool WaitForName(const QString& name, int ms) const;

private:
    ScratchDirectory m_directory;
    std::filesystem::path m_socket;
    std::unique_ptr<Process> m_daemon;
    std::string m_address;
    mutable std::string m_connectionName;
};

} // namespace e2e

#pragma once

// A D-Bus bus of the test's own (a dbus-daemon in a temporary directory), so that a compositor
// and the game talk to it and to nothing of the desktop the tests run on, with or without one.

#include <QDBusConnection>

#include <filesystem>
#include <string>

namespace e2e {

class PrivateBus {
public:
    // `name` tells the buses of one test apart (a session bus, a stand-in system bus).
    PrivateBus(const std::filesystem::path& dir, const std::string& name);
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    const std::string& Address() const { return m_address; }
    // The test's own connection to the bus.
    QDBusConnection Connection() const;
    // Waits up to `ms` for a service to own `name` on the bus.
    bool WaitForName(const QString& name, int ms) const;

private:
    int m_pid = -1;
    std::string m_address;
    QString m_connectionName;
};

} // namespace e2e

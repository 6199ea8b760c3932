/*
 * Runs a private dbus-daemon on a socket in a scratch directory and gives the test a Qt connection
 * to it. The constructor waits for the daemon to print its address and throws if none comes.
 * Connection() connects on first use and remembers only the connection's name, which later calls
 * and the destructor look it up by.
 */
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include "bus.h"

#include "waiting.h"

#include <stdexcept>

namespace e2e {

namespace {

void EnsureApplication() {
    if (QCoreApplication::instance())
        return;
    // QCoreApplication keeps references to argc and argv, so they are static like the application
    // and outlive this call.
    static int argc = 1;
    static char name[] = "pondrigo-tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

} // namespace

Bus::Bus(const std::string& name) : m_directory(name + "-bus"), m_socket(m_directory.Path() / "bus") {
    LinePipe address;
    m_daemon = std::make_unique<Process>(Launch{
        {"dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=unix:path=" + m_socket.string(),
         "--print-address=" + std::to_string(address.WriteEnd())},
        {},
        // It warns at every start that it may not raise its file limit, which a test cannot help.
        "/dev/null",
        Logged::ErrorOnly,
        address.WriteEnd()});
    m_address = address.ReadLine(20000);
    if (m_address.empty())
        throw std::runtime_error("dbus-daemon did not start (package dbus-daemon: bash scripts/install-deps.sh test)");
}

Bus::~Bus() {
    if (!m_connectionName.empty())
        QDBusConnection::disconnectFromBus(QString::fromStdString(m_connectionName));
}

QDBusConnection Bus::Connection() const {
    if (m_connectionName.empty()) {
        EnsureApplication();
        // Qt keeps connections by name for the whole process; naming this one after the bus's
        // directory tells buses apart.
        const QString name = QString::fromStdString("pondrigo-" + m_directory.Path().filename().string());
        // The daemon listens once it has printed its address.
        if (!QDBusConnection::connectToBus(QString::fromStdString(m_address), name).isConnected()) {
            // Qt keeps a failed connection under its name too; dropping it lets a later call try
            // afresh.
            QDBusConnection::disconnectFromBus(name);
            throw std::runtime_error("cannot connect to the test's bus at " + m_address);
        }
        m_connectionName = name.toStdString();
    }
    return QDBusConnection(QString::fromStdString(m_connectionName));
}

bool Bus::WaitForName(const QString& name, int ms) const {
    const QDBusConnection bus = Connection();
    return WaitUntil([&] { return bus.interface()->isServiceRegistered(name).value(); }, ms);
}

} // namespace e2e

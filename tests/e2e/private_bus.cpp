#include "private_bus.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>

#include "x_session.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace e2e {

namespace {

// QtDBus needs an application object; a test program that has none gets one here.
void EnsureApplication() {
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "pondrigo-tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

} // namespace

PrivateBus::PrivateBus(const std::filesystem::path& dir, const std::string& name) {
    EnsureApplication();
    const std::filesystem::path socket = dir / (name + "-bus");
    m_address = "unix:path=" + socket.string();
    m_pid = fork();
    if (m_pid < 0)
        throw std::runtime_error("fork failed");
    if (m_pid == 0) {
        // Ends with the test, even one its runner kills at a timeout.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // It warns at every start that it may not raise its file limit, which a test cannot help.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        close(quiet);
        const std::string address = "--address=" + m_address;
        execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--nopidfile", address.c_str(),
               static_cast<char*>(nullptr));
        _exit(127);
    }
    m_connectionName = QString::fromStdString("pondrigo-" + name + "-" + std::to_string(m_pid));
    const bool up = WaitUntil(
        [&] {
            if (!std::filesystem::exists(socket))
                return false;
            if (QDBusConnection::connectToBus(QString::fromStdString(m_address), m_connectionName).isConnected())
                return true;
            // A failed connection stays under its name: it goes, so that the next try is a new one.
            QDBusConnection::disconnectFromBus(m_connectionName);
            return false;
        },
        20000);
    if (!up)
        throw std::runtime_error("dbus-daemon did not start (is the dbus-daemon package installed?)");
}

PrivateBus::~PrivateBus() {
    QDBusConnection::disconnectFromBus(m_connectionName);
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}

QDBusConnection PrivateBus::Connection() const { return QDBusConnection(m_connectionName); }

bool PrivateBus::WaitForName(const QString& name, int ms) const {
    return WaitUntil([&] { return Connection().interface()->isServiceRegistered(name).value(); }, ms);
}

} // namespace e2e

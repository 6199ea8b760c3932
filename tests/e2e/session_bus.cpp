/*
 * Runs a dbus-daemon of its own as a child process, with its socket in a temporary directory, and
 * learns its address through a pipe. The constructor returns only once the address has been read;
 * the destructor ends the daemon and reaps it before removing the directory.
 */
#include "session_bus.h"

#include "temporary_directory.h"

#include <csignal>
#include <cstdio>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

namespace e2e {

SessionBus::SessionBus() : m_directory(MakeTemporaryDirectory("bus")) {
    m_socketPath = m_directory + "/bus";
    const std::string listen = "--address=unix:path=" + m_socketPath;
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        throw std::runtime_error("pipe failed");
    m_pid = fork();
    if (m_pid < 0)
        throw std::runtime_error("fork failed");
    if (m_pid == 0) {
        close(pipeFds[0]);
        // Its one complaint here, that it may not raise its file limit, says nothing about the game.
        if (!std::freopen("/dev/null", "w", stderr))
            _exit(126);
        const std::string printTo = "--print-address=" + std::to_string(pipeFds[1]);
        execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--nopidfile", listen.c_str(), printTo.c_str(),
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // While the parent held this write end, read could never report end of file if the daemon died
    // without printing an address.
    close(pipeFds[1]);
    char c;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n')
        m_address += c;
    close(pipeFds[0]);
    // No address means the pipe closed first, as when execlp fails and the child exits with 127.
    // Cleanup happens here because a constructor that throws gets no destructor call.
    if (m_address.empty()) {
        if (m_pid > 0)
            waitpid(m_pid, nullptr, 0);
        RemoveTemporaryDirectory(m_directory);
        throw std::runtime_error("dbus-daemon did not start (package dbus-daemon: bash scripts/install-deps.sh test)");
    }
}

SessionBus::~SessionBus() {
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    RemoveTemporaryDirectory(m_directory);
}

} // namespace e2e

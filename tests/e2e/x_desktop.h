#pragma once

// One way to set up a real X desktop for a test: its own Xvfb, its own session bus, and, when
// asked, a window manager, each ready before the test goes on.

#include "bus.h"
#include "process.h"
#include "scratch_directory.h"
#include "x_session.h"

#include <memory>
#include <string>

namespace e2e {

// openbox with its system-wide configuration and a home of its own.
class Openbox {
public:
    explicit Openbox(XSession& x, const std::string& display);
    ~Openbox();
    Openbox(const Openbox&) = delete;
    Openbox& operator=(const Openbox&) = delete;

private:
    ScratchDirectory m_home{"openbox"};
    std::unique_ptr<Process> m_process;
};

struct DesktopOptions {
    bool windowManager = false;
    // Without one, the program looks for a bus as it does on a bare X server: a case of its own.
    bool sessionBus = true;
};

class XDesktop {
public:
    explicit XDesktop(DesktopOptions options = {});
    ~XDesktop();
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;

    XSession& X() { return *m_x; }
    const std::string& DisplayName() const { return m_server->DisplayName(); }
    // The bus's socket, or empty when the desktop has none.
    std::string BusSocket() const { return m_bus ? m_bus->SocketPath() : std::string(); }
    // The bus's address, or empty when the desktop has none.
    std::string BusAddress() const { return m_bus ? m_bus->Address() : std::string(); }
    // What a program started on this desktop is given: its X display (OnXDisplay()), and the
    // session bus, or none at all, whatever the test runner's own environment has.
    e2e::Environment Environment() const;

    // The X server goes away under the programs, as when a session ends.
    void LoseServer();

private:
    std::unique_ptr<XvfbServer> m_server;
    std::unique_ptr<XSession> m_x;
    std::unique_ptr<Bus> m_bus;
    std::unique_ptr<Openbox> m_windowManager;
};

} // namespace e2e

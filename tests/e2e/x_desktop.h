#pragma once

// One way to set up a real X desktop for a test: its own Xvfb, its own session bus, and, when
// asked, a window manager, each ready before the test goes on. It is a Desktop like the
// Wayland ones, so the suites written for every desktop play on it too.

#include "bus.h"
#include "desktop.h"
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

class XDesktop : public Desktop {
public:
    explicit XDesktop(DesktopOptions options = {});
    ~XDesktop() override;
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

    // The server's keyboard as a desktop's keyboard settings set it (setxkbmap): a layout, or
    // several ("us,ru"), each with its variant. Throws if the server did not take it.
    void SetKeymap(const std::string& layouts, const std::string& variants = {});

    // Desktop: "x" bare, "openbox" with it.
    std::string Name() const override { return m_windowManager ? "openbox" : "x"; }
    e2e::Environment ClientEnvironment() const override;
    std::string XDisplay() const override { return DisplayName(); }
    std::string SessionBusAddress() const override { return BusAddress(); }
    std::vector<Toplevel> Toplevels() override;
    void Click(Point at) override { m_x->Click(at); }
    void Activate(const Toplevel& window) override;
    // A key's evdev code is its X keycode less 8, on every X server of today (evdev, libinput).
    void KeyDown(int evdevCode) override { m_x->PressKeycode(static_cast<unsigned int>(evdevCode + 8), true); }
    void KeyUp(int evdevCode) override { m_x->PressKeycode(static_cast<unsigned int>(evdevCode + 8), false); }
    void SetKeyboardLayout(const std::string& layout) override { SetKeymap(layout); }
    Shot Screenshot() override { return m_x->Screen(); }
    Shot ScreenshotOf(const Area& area) override { return m_x->Grab(area.x, area.y, area.width, area.height); }
    void Maximize(const Toplevel& window) override;
    void Fullscreen(const Toplevel& window) override;
    // No window manager to grant them; openbox keeps a window at the fixed size it asks for.
    bool MaximizesFixedSizeWindows() const override { return false; }
    bool FullscreensFixedSizeWindows() const override { return false; }
    void Close(const Toplevel& window) override;

private:
    std::unique_ptr<XvfbServer> m_server;
    std::unique_ptr<XSession> m_x;
    std::unique_ptr<Bus> m_bus;
    std::unique_ptr<Openbox> m_windowManager;
};

} // namespace e2e

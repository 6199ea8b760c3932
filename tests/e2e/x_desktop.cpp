#include "x_desktop.h"

#include <X11/Xatom.h>

#include <stdexcept>

namespace e2e {

namespace {

bool HasWmState(Display* display, Window window) {
    return !LongProperty(display, window, "WM_STATE", XInternAtom(display, "WM_STATE", False)).empty();
}

} // namespace

Openbox::Openbox(XSession& x, const std::string& display) {
    // Its one complaint, that Debian's menu file is missing, says nothing about the game.
    m_process = std::make_unique<Process>(Launch{{"openbox"},
                                                 With(OnXDisplay(display), {{"HOME", m_home.Path().string()}}),
                                                 "/dev/null",
                                                 Logged::ErrorOnly});
    Display* d = x.display();
    const bool announced = WaitUntil(
        [&] {
            return !LongProperty(d, DefaultRootWindow(d), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty() ||
                   !m_process->Running();
        },
        20000);
    if (!announced || !m_process->Running())
        throw std::runtime_error("openbox did not start (package openbox: bash scripts/install-deps.sh test)");
    // openbox names itself before it takes windows on: a window mapped in between is never
    // managed and never seen (one start in eight here). Ready is when it has managed a window
    // of ours; a map it let pass is made again.
    const Window probe = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 20, 20, 0, 0, 0);
    bool managed = false;
    for (int attempt = 0; attempt < 40 && !managed; ++attempt) {
        XUnmapWindow(d, probe);
        XMapWindow(d, probe);
        XSync(d, False);
        managed = WaitUntil([&] { return HasWmState(d, probe); }, 500);
    }
    XDestroyWindow(d, probe);
    XSync(d, False);
    if (!managed)
        throw std::runtime_error("openbox took on no window in 20 s");
}

Openbox::~Openbox() = default;

XDesktop::XDesktop(DesktopOptions options)
    : m_server(std::make_unique<XvfbServer>()), m_x(std::make_unique<XSession>(m_server->DisplayName())) {
    if (options.sessionBus)
        m_bus = std::make_unique<Bus>();
    if (options.windowManager)
        m_windowManager = std::make_unique<Openbox>(*m_x, m_server->DisplayName());
}

XDesktop::~XDesktop() {
    m_windowManager.reset();
    m_x.reset();
    m_server.reset();
    m_bus.reset();
}

Environment XDesktop::Environment() const {
    return With(OnXDisplay(DisplayName()),
                {{"DBUS_SESSION_BUS_ADDRESS", m_bus ? std::optional(m_bus->Address()) : std::nullopt}});
}

void XDesktop::LoseServer() {
    m_windowManager.reset();
    m_x.reset();
    m_server.reset();
}

} // namespace e2e

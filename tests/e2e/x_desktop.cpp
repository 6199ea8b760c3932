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
    // Its one complaint, that Debian's menu file is missing, says nothing about the game; nor do
    // its messages on each new keymap, about keys of its bindings that the keymap lacks.
    m_process = std::make_unique<Process>(Launch{{"openbox"},
                                                 With(OnXDisplay(display), {{"HOME", m_home.Path().string()}}),
                                                 "/dev/null",
                                                 Logged::OutputAndError});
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

namespace {

Window WindowOf(const Toplevel& toplevel) {
    return static_cast<Window>(std::stoul(toplevel.id));
}

} // namespace

e2e::Environment XDesktop::ClientEnvironment() const {
    return With(Environment(), {{"WAYLAND_DISPLAY", std::nullopt}});
}

std::vector<Toplevel> XDesktop::Toplevels() {
    std::vector<Toplevel> toplevels;
    for (const auto& [window, title] : m_x->TitledWindows()) {
        // Under a window manager, the windows it has taken on: not its own (openbox maps one).
        if (m_windowManager && !HasWmState(m_x->display(), window))
            continue;
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_x->display(), window, &attributes))
            continue; // gone since the listing
        const Point at = m_x->Origin(window);
        toplevels.push_back({std::to_string(window), title, {at.x, at.y, attributes.width, attributes.height}});
    }
    return toplevels;
}

void XDesktop::Activate(const Toplevel& window) {
    XRaiseWindow(m_x->display(), WindowOf(window));
    m_x->Focus(WindowOf(window));
}

void XDesktop::Maximize(const Toplevel& window) {
    m_x->RequestState(WindowOf(window), "_NET_WM_STATE_MAXIMIZED_HORZ");
    m_x->RequestState(WindowOf(window), "_NET_WM_STATE_MAXIMIZED_VERT");
}

void XDesktop::Fullscreen(const Toplevel& window) {
    m_x->RequestState(WindowOf(window), "_NET_WM_STATE_FULLSCREEN");
}

void XDesktop::Close(const Toplevel& window) {
    m_x->RequestClose(WindowOf(window));
}

void XDesktop::SetKeymap(const std::string& layouts, const std::string& variants) {
    Process setxkbmap({{SETXKBMAP, "-display", DisplayName(), "-layout", layouts, "-variant", variants}});
    if (setxkbmap.WaitForExit(20000) != 0)
        throw std::runtime_error("setxkbmap -layout " + layouts + " failed");
    // The server names the keymap it took in the root window's _XKB_RULES_NAMES: the rules,
    // the model, the layouts, the variants and the options, each ended by a zero.
    Display* d = m_x->display();
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::vector<std::string> names;
    if (XGetWindowProperty(d, DefaultRootWindow(d), XInternAtom(d, "_XKB_RULES_NAMES", False), 0, 1024, False,
                           XA_STRING, &type, &format, &count, &after, &data) == Success &&
        data) {
        const char* text = reinterpret_cast<const char*>(data);
        for (unsigned long at = 0; at < count; at += names.back().size() + 1)
            names.emplace_back(text + at);
        XFree(data);
    }
    const std::string taken = names.size() > 2 ? names[2] : "";
    if (taken != layouts)
        throw std::runtime_error("the X server has the layout '" + taken + "', not '" + layouts + "'");
}

void XDesktop::LoseServer() {
    m_windowManager.reset();
    m_x.reset();
    m_server.reset();
}

std::unique_ptr<Desktop> StartBareX() {
    return std::make_unique<XDesktop>(DesktopOptions{.windowManager = false});
}

std::unique_ptr<Desktop> StartOpenbox() {
    return std::make_unique<XDesktop>(DesktopOptions{.windowManager = true});
}

} // namespace e2e

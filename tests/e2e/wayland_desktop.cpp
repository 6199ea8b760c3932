/*
 * Picks a desktop to start from one fixed table, and finds a running desktop's windows by exact
 * title, at once or by polling until a single one matches.
 */
#include "wayland_desktop.h"

#include <stdexcept>

namespace e2e {

const std::vector<DesktopToStart>& WaylandDesktops() {
    // Built on the first call and kept, so references into it stay valid.
    static const std::vector<DesktopToStart> desktops = {
        {"sway", StartSway, false},
        {"weston", StartWeston, true},
        {"KWin", StartKWin, false},
        {"mutter", StartMutter, true},
    };
    return desktops;
}

const DesktopToStart& WaylandDesktopNamed(const std::string& name) {
    for (const DesktopToStart& desktop : WaylandDesktops())
        if (name == desktop.name)
            return desktop;
    // Case counts: "kwin" ends here, "KWin" does not.
    throw std::runtime_error("no Wayland desktop called " + name);
}

std::vector<Toplevel> ToplevelsTitled(WaylandDesktop& desktop, const std::string& title) {
    std::vector<Toplevel> found;
    for (Toplevel& window : desktop.Toplevels())
        if (window.title == title)
            found.push_back(std::move(window));
    return found;
}

std::optional<Toplevel> WaitForToplevel(WaylandDesktop& desktop, const std::string& title, int ms) {
    std::optional<Toplevel> window;
    WaitUntil(
        [&] {
            window.reset();
            auto found = ToplevelsTitled(desktop, title);
            // Two windows of one title count as not found: polling goes on, and a timeout gives an
            // empty result.
            if (found.size() == 1)
                window = found[0];
            return found.size() == 1;
        },
        ms);
    return window;
}

} // namespace e2e

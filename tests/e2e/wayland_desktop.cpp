#include "wayland_desktop.h"

namespace e2e {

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
            if (found.size() == 1)
                window = found[0];
            return found.size() == 1;
        },
        ms);
    return window;
}

} // namespace e2e

#include "wayland_desktop.h"

#include <cstdio>

namespace e2e {

std::string CommandOutput(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[65536];
        std::size_t read;
        while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            text.append(buffer, read);
        pclose(pipe);
    }
    return text;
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
            if (found.size() == 1)
                window = found[0];
            return found.size() == 1;
        },
        ms);
    return window;
}

} // namespace e2e

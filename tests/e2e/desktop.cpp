/*
 * Keeps one table of desktops, from which the Wayland list and the lookup by name are drawn.
 */
#include "desktop.h"

#include <stdexcept>

namespace e2e {

const std::vector<DesktopToStart>& Desktops() {
    // Built on the first call, so a static initializer in another source file can already use the
    // table.
    static const std::vector<DesktopToStart> desktops = {
        // Xvfb alone: no window manager, so no frames at all.
        {"x", StartBareX, false, false},
        {"openbox", StartOpenbox, false, false},
        {"sway", StartSway, true, false},
        {"weston", StartWeston, true, true},
        {"KWin", StartKWin, true, false},
        {"mutter", StartMutter, true, true},
#ifdef PONDRIGO_WINDOWS_GAME
        // The Windows build, under Wine on Xvfb with openbox.
        {"wine", StartWine, false, false},
#endif
    };
    return desktops;
}

const std::vector<DesktopToStart>& WaylandDesktops() {
    static const std::vector<DesktopToStart> wayland = [] {
        std::vector<DesktopToStart> rows;
        // Copies rows in table order: sway, weston, KWin, mutter.
        for (const DesktopToStart& desktop : Desktops())
            if (desktop.wayland)
                rows.push_back(desktop);
        return rows;
    }();
    return wayland;
}

// The match is exact, case included: "KWin" is found, "kwin" throws. The reference points into the
// static table and stays valid between calls.
const DesktopToStart& DesktopNamed(const std::string& name) {
    for (const DesktopToStart& desktop : Desktops())
        if (name == desktop.name)
            return desktop;
    throw std::runtime_error("no desktop called " + name);
}

} // namespace e2e

#include "platform_choice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include <QByteArray>

namespace platform {

namespace {

// XDG_CURRENT_DESKTOP is a colon-separated list ("ubuntu:GNOME"); its names are matched
// without regard to case.
bool ListsDesktop(const std::string& desktops, const std::string& wanted) {
    std::istringstream names(desktops);
    for (std::string name; std::getline(names, name, ':');) {
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name == wanted)
            return true;
    }
    return false;
}

} // namespace

std::optional<std::string> PreferredPlatforms(const EnvironmentReader& environment) {
    if (!environment("QT_QPA_PLATFORM").empty())
        return std::nullopt;
    const bool onWayland = !environment("WAYLAND_DISPLAY").empty() || environment("XDG_SESSION_TYPE") == "wayland";
    if (!onWayland || environment("DISPLAY").empty() || !ListsDesktop(environment("XDG_CURRENT_DESKTOP"), "gnome"))
        return std::nullopt;
    // Wayland after X11: should the X server not answer, the game still opens on Wayland.
    return "xcb;wayland";
}

void PreferPlatforms() {
    const auto platforms = PreferredPlatforms([](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    });
    if (platforms)
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platforms));
}

} // namespace platform

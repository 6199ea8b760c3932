/*
 * Checks which Qt platforms the program asks for in a given desktop session. Each row of the table
 * holds a whole environment, made by copying one GNOME-on-Wayland session and changing a variable
 * or two. A lookup over that map is handed to the function in place of the process's own
 * environment, so the desktop the tests run on does not affect the result. The answer is either an
 * ordered list of platforms or no value, which leaves the choice to Qt.
 */
#include "platform/platform_choice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Environment = std::map<std::string, std::string>;

std::optional<std::string> Preferred(const Environment& environment) {
    return platform::PreferredPlatforms([&](const char* name) {
        const auto found = environment.find(name);
        // A name missing from the map reads as an empty string, just like the rows that set a
        // variable to "".
        return found == environment.end() ? std::string() : found->second;
    });
}

// A GNOME session on Wayland with XWayland, as gnome-session starts its programs.
const Environment Gnome = {{"XDG_CURRENT_DESKTOP", "GNOME"},
                           {"XDG_SESSION_TYPE", "wayland"},
                           {"WAYLAND_DISPLAY", "wayland-0"},
                           {"DISPLAY", ":0"}};

// Takes the map by value, so the shared session stays unchanged and calls can be nested, as the
// X11 row does.
Environment With(Environment environment, const std::string& name, const std::string& value) {
    environment[name] = value;
    return environment;
}

TEST(PreferredPlatforms, X11FirstUnderGnomeOnWaylandWithAnXServerOtherwiseQtsChoice) {
    // qtsChoice holds no value, which differs from an empty string: a row expecting it fails on
    // any string at all.
    const std::optional<std::string> x11First = "xcb;wayland", qtsChoice;
    const struct {
        const char* what;
        Environment environment;
        std::optional<std::string> preferred;
    } cases[] = {
        {"GNOME on Wayland with XWayland", Gnome, x11First},
        {"Ubuntu's GNOME", With(Gnome, "XDG_CURRENT_DESKTOP", "ubuntu:GNOME"), x11First},
        {"GNOME Classic", With(Gnome, "XDG_CURRENT_DESKTOP", "GNOME-Classic:GNOME"), x11First},
        {"the name in another case", With(Gnome, "XDG_CURRENT_DESKTOP", "gnome"), x11First},
        {"no session type, a Wayland display", With(Gnome, "XDG_SESSION_TYPE", ""), x11First},
        {"a session type, no Wayland display", With(Gnome, "WAYLAND_DISPLAY", ""), x11First},
        {"the player's own platform", With(Gnome, "QT_QPA_PLATFORM", "wayland"), qtsChoice},
        {"no X server", With(Gnome, "DISPLAY", ""), qtsChoice},
        {"GNOME on X11", With(With(Gnome, "XDG_SESSION_TYPE", "x11"), "WAYLAND_DISPLAY", ""), qtsChoice},
        {"KDE Plasma", With(Gnome, "XDG_CURRENT_DESKTOP", "KDE"), qtsChoice},
        {"sway", With(Gnome, "XDG_CURRENT_DESKTOP", "sway"), qtsChoice},
        {"a name that only holds GNOME's", With(Gnome, "XDG_CURRENT_DESKTOP", "NotGNOME"), qtsChoice},
        {"no desktop named", With(Gnome, "XDG_CURRENT_DESKTOP", ""), qtsChoice},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Preferred(c.environment), c.preferred) << c.what;
}

} // namespace

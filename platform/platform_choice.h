#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// Reads one environment variable; "" when it is not set.
using EnvironmentReader = std::function<std::string(const char* name)>;

// The Qt platforms the game asks for, in order of preference, where it knows better than Qt's
// own choice; nothing where Qt's choice stands.
//
// Under GNOME on Wayland with an X server there (XWayland), X11 first: mutter frames X11 windows
// itself, with the whole title, no maximize button on a window of fixed size and dialogs over
// their window, where on Wayland Qt draws a frame of its own that has none of that (docs/desktops.md).
// A platform the player chose (QT_QPA_PLATFORM) stands.
std::optional<std::string> PreferredPlatforms(const EnvironmentReader& environment);

// Asks Qt for the preferred platforms, if any. Called before the application object is made.
void PreferPlatforms();

} // namespace platform

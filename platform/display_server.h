#pragma once

#include <QStringView>

namespace platform {

enum class DisplayServer { X11, Wayland, Other };

// The display server the game's windows are on. Every quirk that differs between X11 and
// Wayland asks here.
DisplayServer CurrentDisplayServer();

// The display server behind one of Qt's platform plugins: "xcb" is X11; "wayland" and its
// kinds ("wayland-egl", "wayland-brcm" ...) are Wayland; any other ("offscreen", "vnc" ...)
// is neither.
DisplayServer DisplayServerOfPlatform(QStringView platformName);

} // namespace platform

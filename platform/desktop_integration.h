#pragma once

namespace platform {

// What the game does for the desktop family it was built for, at three moments of its life.
// Linux desktops (X11 and Wayland): desktop_integration_linux.cpp; Windows:
// desktop_integration_windows.cpp. Each build compiles one of them.

// Before the application object is made, while Qt's choice of its platform can still be swayed.
void PrepareTheDesktopBeforeApplication();

// Once the application object is made, before the first window.
void PrepareTheDesktop();

// Once the program's first window is on screen.
void FirstWindowShown();

} // namespace platform

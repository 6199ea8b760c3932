#pragma once

class QWidget;

namespace platform {

// What the game does for the desktop family it was built for. Linux desktops:
// desktop_integration_linux.cpp, which asks whether the game is on X11 or Wayland and hands on
// to that display server's file (x11_*.cpp, wayland_*.cpp); Windows:
// desktop_integration_windows.cpp. Each build compiles one of them.

// Before the application object is made, while Qt's choice of its platform can still be swayed.
void PrepareTheDesktopBeforeApplication();

// Once the application object is made, before the first window.
void PrepareTheDesktop();

// A fixed-size window kept at its size, whatever maximizes or fullscreens it (window_states.h).
void KeepFixedSizeOnTheDesktop(QWidget& window);

// A minimized window brought back on screen.
void BringBack(QWidget& window);

// Each time a game window has been shown.
void WindowShownOnTheDesktop(QWidget& window);

} // namespace platform

#pragma once

class QWidget;

// What only a game window on X11 needs (window_states.h asks for it there).
namespace platform::x11 {

// A window manager that maximizes or fullscreens the fixed-size window is told the normal
// state again.
void KeepNormalState(QWidget& window);

// Brings back a minimized window: mapping an iconic window asks the window manager to restore
// it.
void BringBack(QWidget& window);

// Once the program's first window is on screen, the X server's detectable auto-repeat
// (x11_keyboard.h).
void WindowShown();

} // namespace platform::x11

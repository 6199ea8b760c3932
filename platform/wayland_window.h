#pragma once

class QWidget;

// What only a game window on Wayland needs (window_states.h asks for it there).
namespace platform::wayland {

// The compositor decides a window's size; Qt tells it the fixed size, save where Qt needs help
// with it (qt_workarounds/).
void KeepFixedSize(QWidget& window);

// Brings back a minimized window: xdg-shell has no request that does, so a new surface comes up
// on screen.
void BringBack(QWidget& window);

} // namespace platform::wayland

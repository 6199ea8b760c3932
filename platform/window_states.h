#pragma once

class QWidget;

namespace platform {

// What a window of the game needs from the display server it is on. Each desktop family's own
// part is in its file (desktop_integration.h).

// Keeps a fixed-size window what it is, whatever maximizes or fullscreens it: a frame's button,
// a window manager or a compositor. On X11 the window manager is told the normal state; on
// Wayland, where the compositor decides, the window takes the size the compositor configures
// and stays one surface, the compositor still told its fixed size. Call once the window has
// been shown, and again whenever it has fixed its size anew.
void KeepFixedSize(QWidget& window);

// Brings a window back as soon as anything minimizes it. For a modal box: minimized, it
// would leave every other window of the program blocked with nothing on screen to answer.
void KeepOnScreen(QWidget& window);

// Each time a game window has been shown.
void WindowShown(QWidget& window);

} // namespace platform

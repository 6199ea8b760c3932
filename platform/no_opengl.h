#pragma once

namespace platform {

// Keeps Qt's X11 platform from loading an OpenGL driver the game has no use for, unless the
// player's environment asks Qt for one (their settings stand). Called before the QApplication is
// made.
void LeaveOpenGlUnloaded();

} // namespace platform

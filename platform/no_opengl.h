#pragma once

namespace platform {

// The game paints every window with Qt's raster engine and hands the display server plain
// shared-memory pictures, so it has no use for an OpenGL driver. Called before the
// QApplication is made, this keeps Qt from loading one on X11 and on Wayland, unless the
// player's environment asks Qt for one (their settings stand).
void LeaveOpenGlUnloaded();

// The name under which the game offers Qt's Wayland platform its buffer integration: plain
// shared memory, Qt's own window frames, no OpenGL.
inline constexpr const char* SharedMemoryBufferIntegration = "pondrigo-shared-memory";

} // namespace platform

#pragma once

namespace platform {

// Keeps Qt's focus window a window that is on the display server.
//
// A window that is closed loses its platform window (Qt destroys it with the close), while the
// game keeps the window itself for its next load. On Wayland Qt hears that a window has the
// keyboard only after a round trip to the compositor, so an activation can arrive after the
// window it names was closed: Qt then makes that window, without a platform window, its focus
// window. The next activation request of any window (a click on a button, a game window shown
// again) asks Qt's xdg-shell integration for a token from the focus window's surface, and
// Qt 6.4 reads that surface without checking that there is one: the game dies. So such an
// activation is taken back the moment it is made; the compositor's own word on the window that
// really has the keyboard follows as ever.
//
// Call once, after the application object is made.
void KeepFocusOffClosedWindows();

} // namespace platform

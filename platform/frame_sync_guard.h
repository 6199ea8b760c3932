#pragma once

namespace platform {

// Keeps a Wayland window's surface until Qt has taken in the compositor's word on its last frame.
//
// Qt 6.4's Wayland windows ask the compositor, with each frame they show, to say when the frame
// is on screen (a wl_callback), and take that word in on a thread of their own. A window that is
// hidden or closed drops its surface and destroys the callback still waiting, on the program's
// own thread and without the lock that thread takes. When the word arrives in that moment both
// threads destroy the one callback, and libwayland ends the program ("wl_proxy_unref: Assertion
// `proxy->refcount > 0' failed"): a player answering a message box, or closing a window, sees
// the game vanish. So before a window is hidden or its surface destroyed, the game waits until
// Qt has taken the word in, for as long as Qt itself waits for a frame the compositor is slow to
// confirm (100 ms; a compositor gives no word at all for a window it does not show).
//
// Call once, after the application object is made.
void FinishFramesBeforeHiding();

} // namespace platform

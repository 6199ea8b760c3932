#pragma once

#include <cstdint>

class QKeyEvent;

namespace platform {

// The key code of a released key, as the display server hands it to a window. The key labelled
// D gives 68 under any keyboard layout: under a layout of Latin letters (us, fr, de, Dvorak) by
// the letter the layout gives it, as Qt reports it; under one without them (ru, gr), by the
// key's letter in the keymap, found from the physical key the event carries. On X11 that keymap
// is the X server's live one; on Wayland, where Qt keeps the compositor's keymap to itself, the
// key is read at its place on a US keyboard. Events without a physical key (as Qt's offscreen
// platform sends) are read by Qt's key alone.
std::int16_t KeyCodeOfEvent(const QKeyEvent& event);

} // namespace platform

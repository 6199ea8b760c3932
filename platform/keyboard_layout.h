#pragma once

#include <cstdint>

class QKeyEvent;
struct xkb_keymap;

namespace platform {

// The virtual key code of a key event. The key labelled D gives 68 under any keyboard layout:
// under a layout of Latin letters (us, fr, de, Dvorak) by the letter the layout gives it, as
// Qt reports it; under one without them (ru, gr), by the key's letter in the keymap, found
// from the physical key the event carries. Events without one (as Qt's offscreen platform
// sends) are read by Qt's key alone.
std::int16_t VirtualKeyCode(const QKeyEvent& event);

// The same for a key that Qt reports as `qtKey` and that is the xkb keycode `keycode` of
// `keymap`. When Qt's key is a letter of another script, or no key Qt knows, the code is the
// key's letter A to Z:
// - in the first layout (group) of the keymap that has the Latin letters a to z, the letter
//   at the key's base level; a key without one there gives 0, even if a US keyboard has a
//   letter at its place, since the Latin layout's own letter key gives that letter already;
// - when no layout of the keymap has them, the letter at the same place (by xkb key name) on
//   a US keyboard, and 0 where the US keyboard has no letter: a key that has no Latin letter
//   anywhere moves nothing.
// With no keymap (nullptr), the keycode is read at its place on a US keyboard.
std::int16_t VirtualKeyCode(int qtKey, std::uint32_t keycode, xkb_keymap* keymap);

} // namespace platform

#pragma once

#include <cstdint>

struct xkb_context;
struct xkb_keymap;

namespace platform {

// Reading a key's letter in an xkb keymap, for the Linux desktops (X11 and Wayland), where a
// layout of another script leaves Qt without the key's Latin letter. Works without a display;
// the X server's live keymap comes from x11_keyboard.h.

// The key code of a key that Qt reports as `qtKey` and that is the xkb keycode `keycode` of
// `keymap`. When Qt's key is a letter of another script, or no key Qt knows, the code is the
// key's letter A to Z:
// - in the first layout (group) of the keymap that has the Latin letters a to z, the letter
//   at the key's base level; a key without one there gives 0, even if a US keyboard has a
//   letter at its place, since the Latin layout's own letter key gives that letter already;
// - when no layout of the keymap has them, the letter at the same place (by xkb key name) on
//   a US keyboard, and 0 where the US keyboard has no letter: a key that has no Latin letter
//   anywhere moves nothing.
// With no keymap (nullptr), the keycode is read at its place on a US keyboard.
std::int16_t KeyCodeInKeymap(int qtKey, std::uint32_t keycode, xkb_keymap* keymap);

// The program's one xkb context, for every keymap it compiles; nullptr if xkbcommon cannot
// make one.
xkb_context* KeymapContext();

} // namespace platform

#pragma once

#include <Qt>

#include <cstdint>

struct xkb_context;
struct xkb_keymap;

namespace platform {

// The game's key codes: the desktop's virtual key codes, as 16-bit values.
namespace keys {
inline constexpr std::int16_t Left = 37;
inline constexpr std::int16_t Up = 38;
inline constexpr std::int16_t Right = 39;
inline constexpr std::int16_t Down = 40;
inline constexpr std::int16_t C = 67;
inline constexpr std::int16_t D = 68;
inline constexpr std::int16_t V = 86;
inline constexpr std::int16_t X = 88;
} // namespace keys

// The modifier bits handed to Form_Keyup with each key.
namespace shift {
inline constexpr std::int16_t Shift = 1;
inline constexpr std::int16_t Ctrl = 2;
inline constexpr std::int16_t Alt = 4;
} // namespace shift

// How a key becomes the code a window's Form_Keyup gets, from Qt's key and an xkb keymap:
// everything here works without a display. The released key event is read in key_event.h,
// with the X server's live keymap from x11_keyboard.h.

// The key code of a Qt key: letters 65 to 90 whatever the Shift or Caps Lock state, digits
// 48 to 57, arrows 37 to 40 and the usual codes for the rest. A key with no code gives 0,
// which no window acts on.
std::int16_t KeyCodeOfQtKey(int qtKey);

// Qt names a key by the upper case of the character the active layout gives it; a letter of
// another script (Cyrillic, Greek), or a key Qt has no name for, is read in the keymap.
bool NeedsTheKeymap(int qtKey);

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

std::int16_t ShiftState(Qt::KeyboardModifiers modifiers);

// The program's one xkb context, for every keymap it compiles; nullptr if xkbcommon cannot
// make one.
xkb_context* KeymapContext();

} // namespace platform

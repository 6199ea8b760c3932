#pragma once

#include <Qt>

#include <cstdint>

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

// How a key becomes the code a window's Form_Keyup gets, from Qt's key (and, on Linux
// desktops, an xkb keymap: keymap_key_codes.h): everything here works without a display. The
// released key event is read in key_event.h.

// The key code of a Qt key: letters 65 to 90 whatever the Shift or Caps Lock state, digits
// 48 to 57, arrows 37 to 40 and the usual codes for the rest. A key with no code gives 0,
// which no window acts on.
std::int16_t KeyCodeOfQtKey(int qtKey);

// Qt names a key by the upper case of the character the active layout gives it; a letter of
// another script (Cyrillic, Greek), or a key Qt has no name for, is read in the keymap.
bool NeedsTheKeymap(int qtKey);

std::int16_t ShiftState(Qt::KeyboardModifiers modifiers);

} // namespace platform

#pragma once

struct xkb_keymap;

namespace platform {

// Everything that asks the X server about its keyboard. On other display servers each does
// nothing or has nothing to give.

// The X server's keymap, as it is now: after `setxkbmap` or a desktop's layout switcher it is
// the new one. nullptr when the game is not on X11 or the server has no XKB.
xkb_keymap* LiveX11Keymap();

// On X11 a held key sends release-press pairs, and Qt can only guess which releases are
// repeats by peeking at the next event, which races. Asking the X server for detectable
// auto-repeat makes it send no release until the key really goes up. The window layer asks
// once its first window is shown: the round trip need not delay that window, and no key
// release can reach a window before it is mapped.
void UseDetectableAutoRepeat();

} // namespace platform

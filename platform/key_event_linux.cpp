#include "key_event.h"

#include "display_server.h"
#include "key_codes.h"
#include "keymap_key_codes.h"
#include "x11_keyboard.h"

#include <QKeyEvent>

namespace platform {

std::int16_t KeyCodeOfEvent(const QKeyEvent& event) {
    // On xcb and Wayland the native scan code is the xkb keycode; Qt's other platforms, the
    // offscreen one among them, leave it 0 or mean something else by it.
    const std::uint32_t keycode = event.nativeScanCode();
    if (keycode == 0 || !NeedsTheKeymap(event.key()))
        return KeyCodeOfQtKey(event.key());
    switch (CurrentDisplayServer()) {
    case DisplayServer::X11: {
        xkb_keymap* keymap = LiveX11Keymap();
        return keymap ? KeyCodeInKeymap(event.key(), keycode, keymap) : KeyCodeOfQtKey(event.key());
    }
    case DisplayServer::Wayland:
        // Getting the compositor's keymap would take a second wl_keyboard on Qt's seat with
        // its own listener on Qt's event queue. The key's US place gives the same letters for
        // every keymap whose groups have no Latin letters, or whose Latin group has them where
        // a US keyboard does (us, fr and de for D, C, X and V); only a Latin group with letters
        // elsewhere (Dvorak) is read differently: there D, C, X and V are read where a US
        // keyboard has them.
        return KeyCodeInKeymap(event.key(), keycode, nullptr);
    case DisplayServer::Other: break;
    }
    return KeyCodeOfQtKey(event.key());
}

} // namespace platform

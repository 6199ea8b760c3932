#include "key_event.h"

#include "key_codes.h"

#include <QKeyEvent>

namespace platform {

std::int16_t KeyCodeOfEvent(const QKeyEvent& event) {
    // On Windows the game's key codes are the system's own virtual-key codes, which Qt's Windows
    // platform hands on unchanged. Windows gives a letter key the virtual key of the letter the
    // layout prints on it, and under a layout of another script (Russian, Greek) the letter a US
    // keyboard has there: D, C, X and V are found without reading a keymap.
    if (const quint32 virtualKey = event.nativeVirtualKey(); virtualKey != 0 && virtualKey < 0x100)
        return static_cast<std::int16_t>(virtualKey);
    // A key event made by the program itself (a test's) carries no virtual key.
    return KeyCodeOfQtKey(event.key());
}

} // namespace platform

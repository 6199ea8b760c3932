/*
 * Turns Qt's keys and modifiers into the numbers the game works with, by fixed rules and with no
 * state kept. KeyCodeOfQtKey answers from the Qt key alone, while NeedsTheKeymap tells a caller
 * when that answer would be no use and the physical key must be looked up.
 */
#include "key_codes.h"

#include <QChar>

namespace platform {

bool NeedsTheKeymap(int qtKey) {
    if (qtKey == 0 || qtKey == Qt::Key_unknown)
        return true;
    // Qt's named keys, such as Key_Left at 0x01000012, lie above Unicode's last code point, so
    // they stop here and are not taken for characters.
    if (qtKey < 0x80 || qtKey > 0x10ffff)
        return false;
    const auto character = static_cast<char32_t>(qtKey);
    return QChar::isLetter(character) && QChar::script(character) != QChar::Script_Latin;
}

std::int16_t KeyCodeOfQtKey(int qtKey) {
    // Qt already reports letters as their upper-case code and digits as themselves.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<std::int16_t>(qtKey);
    // Qt numbers F1 to F24 in one run, so F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<std::int16_t>(112 + (qtKey - Qt::Key_F1));
    switch (qtKey) {
    case Qt::Key_Left: return keys::Left;
    case Qt::Key_Up: return keys::Up;
    case Qt::Key_Right: return keys::Right;
    case Qt::Key_Down: return keys::Down;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Meta: return 91;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    default: return 0;
    }
}

// The bits combine, so Ctrl with Alt gives 2 | 4 = 6; a modifier without a bit here, such as Meta,
// is dropped.
std::int16_t ShiftState(Qt::KeyboardModifiers modifiers) {
    std::int16_t state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= shift::Shift;
    if (modifiers & Qt::ControlModifier)
        state |= shift::Ctrl;
    if (modifiers & Qt::AltModifier)
        state |= shift::Alt;
    return state;
}

} // namespace platform

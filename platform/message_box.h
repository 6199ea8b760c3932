#pragma once

#include <QString>

class QWidget;

namespace platform {

// The title of every message box of the game. Not translated: it is the game's name alone, the
// one word a player of any language knows the game's boxes by (the desktop entry's name,
// which carries more, is translated).
inline constexpr const char* ApplicationTitle = "Pondrigo";

// The game's one kind of message: modal for the whole application, the text, one OK button,
// no icon, titled "Pondrigo". Returns once the player has dismissed it (OK, Enter, Escape or
// the close box).
void MsgBox(QWidget* owner, const QString& text);

} // namespace platform

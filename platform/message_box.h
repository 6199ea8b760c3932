#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace platform {

// The title of every message box of the game. Not translated: it is the game's name alone, the
// one word a player of any language knows the game's boxes by (the desktop entry's name,
// which carries more, is translated).
inline constexpr const char* ApplicationTitle = "Pondrigo";

// What a frame's title bar keeps beside its title: a frame centres the title between the icon
// on one side and the buttons on the other, so a title needs its own width plus the wider side
// twice. The widest frame the game meets is Qt's own on Wayland: icon side 35 pixels, button
// side 76 (minimize, maximize, close).
inline constexpr int TitleBarReserve = 2 * 76;

// The font window managers draw titles in, or one as wide: bold, in the desktop's font or a
// smaller one.
QFont TitleFont();

// The game's one kind of message: modal for the whole application, the text, one OK button,
// no icon, titled "Pondrigo", standing over `parent` (the window it belongs to; nullptr for
// none). Returns once the player has dismissed it (OK, Enter, Escape or the close box).
void MsgBox(QWidget* parent, const QString& text);

} // namespace platform

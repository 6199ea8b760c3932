// Qt 6.8, on Wayland: a false warning on standard error whenever a window that had the keyboard is
// closed, on compositors that offer text input (zwp_text_input_v3: mutter, KWin, sway). Checked in
// Debian 13's Qt 6.8.2 (its sources, QWaylandTextInputv3::zwp_text_input_v3_leave(), and
// OnEveryDesktop.ClosingTheLastWindowEndsTheGame on mutter, which sees the lines without this).
// Debian 12's Qt 6.4.2 writes the same finding at debug level only (qwaylandtextinputv2.cpp).
//
// When a window is closed its surface goes first, so the compositor's word that text input has
// left it names no surface; Qt compares that with the surface it last entered and warns
// "qt.qpa.wayland.textinput: ... Got leave event for surface 0x0 focused surface 0x..." at every
// close, though nothing is amiss: the game has no text to input. That one category's warnings
// are turned off; rules a player sets (QT_LOGGING_RULES, qtlogging.ini) still take precedence.
#include "qt_workarounds.h"

#include <QLoggingCategory>

namespace platform::qt_workarounds {

void QuietTextInputLeavingAClosedWindow() {
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.wayland.textinput.warning=false"));
}

} // namespace platform::qt_workarounds

#include "system_colours.h"

namespace platform {

// Qt has no "active window border" colour on Linux desktops, and following the desktop theme
// for "button face" would put the cars on whatever a theme chooses (a dark theme turns the
// options window black). Both are fixed at the values of the classic desktop the game was drawn
// for, so the cars always stand on the grey they were coloured against.
QColor ActiveBorderColour() {
    return QColor(180, 180, 180);
}

QColor ButtonFaceColour() {
    return QColor(240, 240, 240);
}

} // namespace platform

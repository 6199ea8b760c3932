#pragma once

#include <QColor>

namespace platform {

// The two desktop colours the windows are painted with. Qt has no "active window border"
// colour, and following the desktop theme for "button face" would put the cars on whatever
// a theme chooses (a dark theme turns the options window black). Both are fixed at the
// values of the classic desktop the game was drawn for, so the cars always stand on the
// grey they were coloured against.
inline QColor ActiveBorderColour() {
    return QColor(180, 180, 180);
}
inline QColor ButtonFaceColour() {
    return QColor(240, 240, 240);
}

} // namespace platform

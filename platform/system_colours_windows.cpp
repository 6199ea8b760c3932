#include "system_colours.h"

#include <windows.h>

namespace platform {

namespace {

QColor SystemColour(int index) {
    const COLORREF colour = GetSysColor(index);
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

} // namespace

// Windows' own system colours, as the player's settings give them.
QColor ActiveBorderColour() {
    return SystemColour(COLOR_ACTIVEBORDER); // 10
}

QColor ButtonFaceColour() {
    return SystemColour(COLOR_BTNFACE); // 15
}

} // namespace platform

#pragma once

#include <QColor>

namespace platform {

// The two desktop colours the windows are painted with: the game windows stand on the colour of
// an active window's border, the options window on that of a button's face.
// Windows has both among its system colours (system_colours_windows.cpp); Linux desktops have
// neither (system_colours.cpp).
QColor ActiveBorderColour();
QColor ButtonFaceColour();

} // namespace platform

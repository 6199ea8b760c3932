#pragma once

#include "picture_control.h"

#include <QWidget>

namespace platform {

// What a screen reader (over AT-SPI on Linux) is told of the game's windows. Qt describes a
// plain top-level widget as a "filler" and knows nothing of pictures a window paints itself;
// the game's windows are frames, and their pictures graphics a screen reader can name.

// Has Qt describe every game window as a window (a frame) and every picture stand-in as a
// graphic. Idempotent; the first Form made calls it.
void DescribeTheGamesWindows();

// A picture of a window as a screen reader finds it: an empty child of the window that stands
// where the picture is drawn and bears its name. It draws nothing and takes no mouse and no
// keyboard: the window paints the picture itself (Form::paintEvent).
class PictureStandIn : public QWidget {
public:
    PictureStandIn(QWidget* window, const PictureControl& picture);

    // Stands where the picture now is, the client area's corner at `origin`.
    void Follow(QPoint origin);

private:
    const PictureControl& m_picture;
};

} // namespace platform

#pragma once

#include "picture_control.h"

#include <QPoint>
#include <QWidget>

#include <vector>

namespace platform {

// What a screen reader (over AT-SPI on Linux) is told of the game's windows. Qt describes a
// plain top-level widget as a "filler" and knows nothing of pictures a window paints itself;
// the game's windows are frames, and their pictures graphics a screen reader can name.

// Has Qt describe every game window as a window (a frame) and every picture stand-in as a
// graphic. Idempotent; the first game window made calls it.
void DescribeTheGamesWindows();

// A picture of a window as a screen reader finds it: an empty child of the window that stands
// where the picture is drawn and bears its name. It draws nothing and takes no mouse and no
// keyboard: the window paints the picture itself (FormWindow::paintEvent).
class PictureStandIn : public QWidget {
public:
    PictureStandIn(QWidget* window, const PictureControl& picture);

    // Stands where the picture now is, the client area's corner at `origin`.
    void Follow(QPoint origin);

private:
    const PictureControl& m_picture;
};

// The pictures of one window as a screen reader finds them, there while the window is loaded.
class PictureStandIns {
public:
    void Create(QWidget& window, const std::vector<const PictureControl*>& pictures);
    // Puts each stand-in where its picture now is, the client area's corner at `origin`.
    void Follow(QPoint origin);
    void Destroy();

private:
    std::vector<PictureStandIn*> m_standIns;
};

} // namespace platform

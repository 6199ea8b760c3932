#include "desktop_integration.h"

#include <QWidget>

namespace platform {

// Qt's Windows platform needs nothing of the game before or after the application object is
// made: it draws with the raster engine unless asked for OpenGL, and the release it makes for
// each repeat of a held key is marked as a repeat, which the windows pass over.
void PrepareTheDesktopBeforeApplication() {}

void PrepareTheDesktop() {}

// Windows itself keeps a fixed-size window at its size: Qt gives its frame no maximize button
// and answers Windows' question for the size limits with the fixed size.
void KeepFixedSizeOnTheDesktop(QWidget&) {}

void BringBack(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
}

void WindowShownOnTheDesktop(QWidget&) {}

} // namespace platform

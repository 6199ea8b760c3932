#include "desktop_integration.h"

#include <QWidget>

#include <windows.h>
#include <shobjidl.h>

namespace platform {

// Qt's Windows platform needs little of the game before or after the application object is
// made: it draws with the raster engine unless asked for OpenGL, and the release it makes for
// each repeat of a held key is marked as a repeat, which the windows pass over.
void PrepareTheDesktopBeforeApplication() {
    // The taskbar groups the program's windows, and pins it, by its application user model id:
    // the same one that its Start-menu shortcut carries, so that the windows gather under the
    // shortcut's icon. Before any window is made: a window takes the id the process has then.
    SetCurrentProcessExplicitAppUserModelID(L"" PONDRIGO_APP_ID);
}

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

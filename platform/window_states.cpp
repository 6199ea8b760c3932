/*
 * Leaves fixed sizes and shown notices to the desktop's own code, and undoes minimizing through a
 * queued call.
 */
#include "window_states.h"

#include "desktop_integration.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {

void KeepFixedSize(QWidget& window) {
    window.winId();
    KeepFixedSizeOnTheDesktop(window);
}

void KeepOnScreen(QWidget& window) {
    // Creates the native window if needed; without it windowHandle() below could be null.
    window.winId();
    QPointer<QWidget> guarded(&window);
    QObject::connect(window.windowHandle(), &QWindow::windowStateChanged, &window, [guarded](Qt::WindowState state) {
        if (state != Qt::WindowMinimized)
            return;
        // Not from inside the state change: the platform is still busy with it.
        QTimer::singleShot(0, guarded, [guarded] {
            // A minimized widget still counts as visible; one hidden or closed meanwhile must not
            // come back.
            if (!guarded || !guarded->isVisible())
                return;
            BringBack(*guarded);
            guarded->raise();
            guarded->activateWindow();
        });
    });
}

void WindowShown(QWidget& window) {
    WindowShownOnTheDesktop(window);
}

} // namespace platform

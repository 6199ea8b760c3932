#include "window_states.h"

#include "display_server.h"
#include "wayland_window.h"
#include "x11_window.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

bool OnWayland() {
    return CurrentDisplayServer() == DisplayServer::Wayland;
}

} // namespace

void KeepFixedSize(QWidget& window) {
    window.winId();
    if (OnWayland())
        wayland::KeepFixedSize(window);
    else
        x11::KeepNormalState(window);
}

void KeepOnScreen(QWidget& window) {
    window.winId();
    QPointer<QWidget> guarded(&window);
    QObject::connect(window.windowHandle(), &QWindow::windowStateChanged, &window, [guarded](Qt::WindowState state) {
        if (state != Qt::WindowMinimized)
            return;
        // Not from inside the state change: the platform is still busy with it.
        QTimer::singleShot(0, guarded, [guarded] {
            if (!guarded || !guarded->isVisible())
                return;
            if (OnWayland())
                wayland::BringBack(*guarded);
            else
                x11::BringBack(*guarded);
            guarded->raise();
            guarded->activateWindow();
        });
    });
}

void WindowShown(QWidget&) {
    if (!OnWayland())
        x11::WindowShown();
}

} // namespace platform

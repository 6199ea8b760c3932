#include "window_states.h"

#include "display_server.h"
#include "qt_workarounds/qt_workarounds.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

bool OnWayland() {
    return CurrentDisplayServer() == DisplayServer::Wayland;
}

// On X11 a window manager that maximizes a fixed-size window is told the normal state again.
class NormalStateKeeper : public QObject {
public:
    static constexpr const char* Name = "NormalStateKeeper";

    explicit NormalStateKeeper(QWidget& window) : QObject(&window) {
        setObjectName(Name);
        QWindow* handle = window.windowHandle();
        QObject::connect(handle, &QWindow::windowStateChanged, this, [handle](Qt::WindowState) {
            constexpr Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
            const Qt::WindowStates states = handle->windowStates();
            if (states & enlarged)
                handle->setWindowStates(states & ~enlarged);
        });
    }
};

} // namespace

void KeepFixedSize(QWidget& window) {
    window.winId();
    if (!OnWayland()) {
        if (!window.findChild<QObject*>(NormalStateKeeper::Name, Qt::FindDirectChildrenOnly))
            new NormalStateKeeper(window);
    } else {
        // The compositor decides; Qt tells it the fixed size, save where Qt needs help with it.
        qt_workarounds::KeepFixedSizeOnWayland(window);
    }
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
            if (OnWayland()) {
                // xdg-shell has no request that brings a minimized window back; a new
                // surface comes up on screen.
                guarded->hide();
                guarded->show();
            } else {
                // Mapping an iconic window asks the window manager to restore it.
                guarded->setWindowState(guarded->windowState() & ~Qt::WindowMinimized);
                guarded->show();
            }
            guarded->raise();
            guarded->activateWindow();
        });
    });
}

} // namespace platform

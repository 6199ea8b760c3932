#include "window_states.h"

#include "display_server.h"
#include "wayland_toplevel.h"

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

// On Wayland the compositor has the last word on a window's state and size: a kiosk compositor
// fullscreens or maximizes every window it gets, and there is no taking that back. xdg-shell
// lets a fullscreen surface be smaller than configured, but a maximized one must take exactly
// the configured size. Qt 6.4 bounds every configured size by the window's own largest size,
// so a fixed-size window would commit its fixed size while maximized: a protocol error that
// ends the program. So the window's own limit is lifted and it takes whatever size the
// compositor configures, showing its client area centred in it (see Form), while the
// compositor is still told the fixed size: it then floats the window, offers no maximize and
// does not let the player resize it, as before. The window stays one surface throughout.
class ConfiguredSizeTaker : public QObject {
public:
    explicit ConfiguredSizeTaker(QWidget& window) : QObject(&window), m_window(window) {
        QWindow* handle = window.windowHandle();
        // Each show makes a new toplevel, which Qt tells its own limits.
        QObject::connect(handle, &QWindow::visibleChanged, this, [this](bool visible) {
            if (visible)
                Apply();
        });
        setObjectName(Name);
        Apply();
    }

    static constexpr const char* Name = "ConfiguredSizeTaker";

    // A widget that fixes its size (QWidget::setFixedSize) sets its window's limit again,
    // without a signal.
    void Apply() {
        QWindow* handle = m_window.windowHandle();
        handle->setMaximumSize({QWIDGETSIZE_MAX, QWIDGETSIZE_MAX});
        if (handle->isVisible())
            TellCompositorFixedSize(*handle, m_window.maximumSize());
    }

private:
    QWidget& m_window;
};

} // namespace

void KeepFixedSize(QWidget& window) {
    window.winId();
    if (!OnWayland()) {
        if (!window.findChild<QObject*>(NormalStateKeeper::Name, Qt::FindDirectChildrenOnly))
            new NormalStateKeeper(window);
    } else if (QObject* keeper = window.findChild<QObject*>(ConfiguredSizeTaker::Name, Qt::FindDirectChildrenOnly)) {
        static_cast<ConfiguredSizeTaker*>(keeper)->Apply();
    } else {
        new ConfiguredSizeTaker(window);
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

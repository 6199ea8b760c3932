#include "window_states.h"

#include "display_server.h"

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

// Qt's Wayland frame offers maximize on every window, and a compositor that has been asked
// for it configures the window maximized at the screen's size. A surface that then commits any
// other size is a protocol error, which ends the program; and Qt sends no request to take the
// maximize back before the compositor has answered it. So on Wayland the window leaves the
// screen at once and comes back as a new surface, which starts in the normal state; the
// compositor's answer then goes to a surface that no longer exists. Elsewhere the window
// manager is simply told the normal state.
class FixedSizeKeeper : public QObject {
public:
    explicit FixedSizeKeeper(QWidget& window) : QObject(&window), m_window(window) {
        QObject::connect(window.windowHandle(), &QWindow::windowStateChanged, this,
                         [this](Qt::WindowState) { Check(); });
    }

private:
    void Check() {
        QWindow* handle = m_window.windowHandle();
        const Qt::WindowStates states = handle->windowStates();
        constexpr Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
        if (!(states & enlarged))
            return;
        if (!OnWayland()) {
            handle->setWindowStates(states & ~enlarged);
            return;
        }
        if (m_renewing)
            return;
        m_renewing = true;
        // Not from inside the state change: the frame that asked is still handling its click.
        QTimer::singleShot(0, this, [this] {
            m_renewing = false;
            if (!m_window.isVisible())
                return;
            m_window.hide();
            m_window.windowHandle()->setWindowStates(Qt::WindowNoState);
            m_window.show();
            m_window.raise();
            m_window.activateWindow();
        });
    }

    QWidget& m_window;
    bool m_renewing = false;
};

} // namespace

void KeepFixedSize(QWidget& window) {
    window.winId();
    new FixedSizeKeeper(window);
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

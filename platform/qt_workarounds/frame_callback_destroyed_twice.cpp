// Qt 6.4 only, on Wayland: a frame's callback destroyed on two threads at once when a window is
// hidden just as the compositor confirms the frame; libwayland then ends the program. Checked in
// Debian 12's Qt 6.4.2 (its sources, and frame_callback_race on KWin, which dies without this).
// Mended in Qt by 2022's change 445585 to qtwayland: QWaylandWindow::reset() destroys the callback
// under the frame lock, and the callback's handler finds it gone. Debian 13's Qt 6.8.2 has the
// mend (read in its sources; frame_callback_race passes there without this).
//
// Qt 6.4's Wayland windows ask the compositor, with each frame they show, to say when the frame
// is on screen (a wl_callback), and take that word in on a thread of their own. A window that is
// hidden or closed drops its surface and destroys the callback still waiting, on the program's
// own thread and without the lock that thread takes. When the word arrives in that moment both
// threads destroy the one callback, and libwayland ends the program ("wl_proxy_unref: Assertion
// `proxy->refcount > 0' failed"): a player answering a message box, or closing a window, sees
// the game vanish. So before a window is hidden or its surface destroyed, the game waits until
// Qt has taken the word in, for as long as Qt itself waits for a frame the compositor is slow to
// confirm (100 ms; a compositor gives no word at all for a window it does not show).
#include "qt_workarounds.h"

#include "platform/display_server.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <qpa/qplatformwindow.h>

// Debian 12 packages no private headers of QtWaylandClient. The one function needed is declared
// here as qtwayland 6.4.2 declares it (qwaylandwindow_p.h): the class derives from QObject, then
// from QPlatformWindow, which places the platform window in it; its code is in libQt6WaylandClient.
// So it is built for that release alone (PRIVATE_CLASSES_OF in workarounds.cmake).

QT_BEGIN_NAMESPACE
namespace QtWaylandClient {
class QWaylandWindow : public QObject, public QPlatformWindow {
public:
    // True once no frame callback is waiting, false if `timeout` ms passed first.
    bool waitForFrameSync(int timeout);
};
} // namespace QtWaylandClient
QT_END_NAMESPACE

namespace platform::qt_workarounds {

namespace {

// Qt's own wait for a frame that is not confirmed (QWaylandWindow's frame callback timeout).
constexpr int FrameConfirmationMs = 100;

void FinishFrame(QWindow* window) {
    if (QPlatformWindow* platformWindow = window->handle())
        static_cast<QtWaylandClient::QWaylandWindow*>(platformWindow)->waitForFrameSync(FrameConfirmationMs);
}

// Watches every window the program makes: a window's surface goes with a hide (visibleChanged
// comes before it) or with its platform window (SurfaceAboutToBeDestroyed comes before that).
class FrameSyncGuard final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::PlatformSurface || !watched->isWindowType())
            return false;
        auto* window = static_cast<QWindow*>(watched);
        switch (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType()) {
        case QPlatformSurfaceEvent::SurfaceCreated:
            connect(window, &QWindow::visibleChanged, this, &FrameSyncGuard::OnVisibleChanged,
                    static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection));
            break;
        case QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed:
            FinishFrame(window);
            break;
        }
        return false;
    }

private:
    void OnVisibleChanged(bool visible) {
        if (!visible)
            FinishFrame(static_cast<QWindow*>(sender()));
    }
};

} // namespace

void FinishFramesBeforeHiding() {
    if (CurrentDisplayServer() != DisplayServer::Wayland)
        return;
    qGuiApp->installEventFilter(new FrameSyncGuard(qGuiApp));
}

} // namespace platform::qt_workarounds

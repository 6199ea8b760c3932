#include "frame_sync_guard.h"

#include "display_server.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <qpa/qplatformwindow.h>

// Debian packages no private headers of QtWaylandClient. The one function needed is declared here
// as qtwayland 6.4 declares it (qwaylandwindow_p.h): the class derives from QObject, then from
// QPlatformWindow, which places the platform window in it; its code is in libQt6WaylandClient.
static_assert(QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0),
              "written for Qt 6.4's Wayland windows: read frame_sync_guard.cpp against this Qt's");

QT_BEGIN_NAMESPACE
namespace QtWaylandClient {
class QWaylandWindow : public QObject, public QPlatformWindow {
public:
    // True once no frame callback is waiting, false if `timeout` ms passed first.
    bool waitForFrameSync(int timeout);
};
} // namespace QtWaylandClient
QT_END_NAMESPACE

namespace platform {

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

} // namespace platform

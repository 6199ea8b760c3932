#include "focus_guard.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace platform {

void KeepFocusOffClosedWindows() {
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [](QWindow* window) {
        if (!window || window->handle())
            return;
        // At once, from inside the activation: queued, it could land behind a click that is
        // already waiting.
        QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(nullptr);
    });
}

} // namespace platform

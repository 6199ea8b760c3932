#include "wayland_toplevel.h"

#include "display_server.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include "xdg-shell-client-protocol.h"

// What this file does leans on how Qt's Wayland plugin works inside (its toplevels, handed out
// through the native interface, and the one connection below), not on a promise of Qt's: a new
// Qt needs this file read against its plugin again before the game is built with it.
static_assert(QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0),
              "written for Qt 6.4's Wayland plugin: read wayland_toplevel.cpp against this Qt's");

namespace platform {

void TellCompositorFixedSize(QWindow& window, QSize size) {
    if (CurrentDisplayServer() != DisplayServer::Wayland)
        return;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native)
        return;
    // Qt's xdg-shell integration hands out its toplevel; the requests below are double-buffered
    // and so apply with Qt's next commit, after the limits Qt sent itself.
    auto* toplevel = static_cast<xdg_toplevel*>(native->nativeResourceForWindow("xdg_toplevel", &window));
    if (!toplevel)
        return;
    xdg_toplevel_set_min_size(toplevel, size.width(), size.height());
    xdg_toplevel_set_max_size(toplevel, size.width(), size.height());
}

void StopActivationRequestsOnFocusChanges() {
    if (CurrentDisplayServer() != DisplayServer::Wayland)
        return;
    // The plugin's connection is the one from the application to a function with the application
    // as its context; nobody else's is touched.
    QObject::disconnect(qGuiApp, &QGuiApplication::focusObjectChanged, qGuiApp, nullptr);
}

} // namespace platform

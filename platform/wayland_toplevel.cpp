#include "wayland_toplevel.h"

#include "display_server.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include "xdg-shell-client-protocol.h"

// Qt's Wayland plugin hands out a window's xdg_toplevel through its native interface (Qt 6.4 and
// 6.8 alike, read in their sources); a Qt that does not hands out nothing, and the compositor is
// then told only the limits Qt tells it.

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

} // namespace platform

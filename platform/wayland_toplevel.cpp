#include "wayland_toplevel.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include "xdg-shell-client-protocol.h"

namespace platform {

void TellCompositorFixedSize(QWindow& window, QSize size) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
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

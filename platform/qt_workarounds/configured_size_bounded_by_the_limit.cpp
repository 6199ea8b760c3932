// Qt 6.4 only, on Wayland: a fixed-size window that a compositor maximizes answers with its fixed
// size, a protocol error that ends the game. Checked in Debian 12's Qt 6.4.2 (its sources,
// QWaylandWindow::setGeometry_helper(), and kiosk_tests on cage and ACompositorsRequest on sway,
// KWin and mutter, which see the game end without this). Mended in Qt: Debian 13's Qt 6.8.2 takes
// the configured size as it comes (read in its sources; the same tests pass there without this).
//
// On Wayland the compositor has the last word on a window's state and size: a kiosk compositor
// fullscreens or maximizes every window it gets, and there is no taking that back. xdg-shell
// lets a fullscreen surface be smaller than configured, but a maximized one must take exactly the
// configured size. Qt 6.4 bounds every configured size by the window's own largest size, so a
// fixed-size window would commit its fixed size while maximized. So the window's own limit is
// lifted and it takes whatever size the compositor configures, showing its client area centred
// in it (see Form), while the compositor is still told the fixed size, through xdg-shell requests
// of the game's own on the toplevel that Qt's native interface hands out: it then floats the
// window, offers no maximize and does not let the player resize it. The window stays one surface
// throughout.
#include "qt_workarounds.h"

#include "platform/display_server.h"

#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include "xdg-shell-client-protocol.h"

namespace platform::qt_workarounds {

namespace {

// Tells the compositor that a shown window's smallest and largest sizes are both `size`,
// whatever limits Qt has given the window itself; a new surface (after a hide) needs it said
// again.
void TellCompositorFixedSize(QWindow& window, QSize size) {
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

class ConfiguredSizeTaker : public QObject {
public:
    static constexpr const char* Name = "ConfiguredSizeTaker";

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

void TakeConfiguredSize(QWidget& window) {
    if (QObject* taker = window.findChild<QObject*>(ConfiguredSizeTaker::Name, Qt::FindDirectChildrenOnly))
        static_cast<ConfiguredSizeTaker*>(taker)->Apply();
    else
        new ConfiguredSizeTaker(window);
}

} // namespace

void TakeConfiguredSizesWhileFixed() {
    if (CurrentDisplayServer() == DisplayServer::Wayland)
        SetFixedSizeKeeper(&TakeConfiguredSize);
}

} // namespace platform::qt_workarounds

// Qt 6.4 and 6.8, on Wayland: a closed window made Qt's focus window, and the next activation
// request reads that window's surface, which it no longer has. Checked in Debian 12's Qt 6.4.2
// and Debian 13's Qt 6.8.2 (their sources, and closed_window_race on sway and KWin, which dies
// without this in both). Not mended in Qt as of 6.8.2.
//
// A window that is closed loses its platform window (Qt destroys it with the close), while the
// game keeps the window itself for its next load. On Wayland Qt hears that a window has the
// keyboard only after a round trip to the compositor, so an activation can arrive after the
// window it names was closed: Qt then makes that window, without a platform window, its focus
// window. The next activation request of any window (a click on a button, a game window shown
// again) asks Qt's xdg-shell integration for a token from the focus window's surface
// (QWaylandXdgSurface::requestActivate), and neither release checks that there is one: the game
// dies. So such an activation is taken back the moment it is made; the compositor's own word on
// the window that really has the keyboard follows as ever.
#include "qt_workarounds.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace platform::qt_workarounds {

void KeepFocusOffClosedWindows() {
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [](QWindow* window) {
        if (!window || window->handle())
            return;
        // At once, from inside the activation: queued, it could land behind a click that is
        // already waiting. Qt 6.5 renamed the call.
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        QWindowSystemInterface::handleFocusWindowChanged<QWindowSystemInterface::SynchronousDelivery>(nullptr);
#else
        QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(nullptr);
#endif
    });
}

} // namespace platform::qt_workarounds

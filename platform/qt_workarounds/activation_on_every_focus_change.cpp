// Qt 6.4 only, on Wayland: an activation request made on every change of the focus object, which
// a compositor takes for a call for attention. Checked in Debian 12's Qt 6.4.2 (its sources, and
// wayland_tests' "no call for attention while the boxes are answered" on sway, which sees sway
// mark the window urgent without this). Gone from Debian 13's Qt 6.8.2 (read in its sources:
// QWaylandIntegration makes no such connection; a window asks for activation only as it is shown
// or when asked to).
//
// Qt 6.4's Wayland plugin asks the compositor to activate the focus window (xdg-activation)
// whenever the focus object of the application changes, a box's closing included. The request
// lands once the compositor has already moved the focus on (to the next box, to the game
// window), and a compositor takes an activation request for a window it has not focused as a
// call for attention: sway marks the window urgent, a red title. The game's windows need no such
// request: the compositor gives them the focus as they open. The plugin makes that request from a
// single connection of its own, made with the application (QWaylandIntegration's constructor),
// so one disconnect is enough.
#include "qt_workarounds.h"

#include "platform/display_server.h"

#include <QGuiApplication>

namespace platform::qt_workarounds {

void StopActivationRequestsOnFocusChanges() {
    if (CurrentDisplayServer() != DisplayServer::Wayland)
        return;
    // The plugin's connection is the one from the application to a function with the application
    // as its context; nobody else's is touched.
    QObject::disconnect(qGuiApp, &QGuiApplication::focusObjectChanged, qGuiApp, nullptr);
}

} // namespace platform::qt_workarounds

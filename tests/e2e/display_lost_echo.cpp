// The game's application set-up on an X display that the test takes away once a window is
// shown. Qt's X11 platform then says, in its own words, what failed in the instant the server
// went (a buffer it could not get, say); the game keeps those echoes off the player's terminal
// and lets everything else through.
//
// Shows a window and prints "shown", then asks the X server for the input focus until the
// connection is broken (the test ends the server in that time; the program is not in Qt's event
// loop, so Qt's own watcher does not end it first). It then writes one warning as the platform
// would and one as any other part of the program would, and ends with status 0.
#include "platform/application.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QWidget>

#include <cstdio>

#include <xcb/xcb.h>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::PrepareApplication(application);
    QWidget window;
    window.resize(312, 213);
    window.show();
    QApplication::processEvents();
    const auto* x11 = application.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        std::fprintf(stderr, "display_lost_echo: not on X11\n");
        return 1;
    }
    xcb_connection_t* connection = x11->connection();
    std::fprintf(stderr, "shown\n");
    std::fflush(stderr);
    while (!xcb_connection_has_error(connection))
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    const QLoggingCategory platformCategory("qt.qpa.xcb");
    qCWarning(platformCategory) << "an echo of the lost display";
    qWarning() << "a warning of the game's own";
    return 0;
}

// The game's application set-up on an X display that the test takes away once a window is
// shown. Qt's X11 platform then says, in its own words, what failed in the instant the server
// went (a buffer it could not get, say); the game keeps those echoes off the player's terminal
// and lets everything else through.
//
// Shows a window and prints "shown", then waits, without reading from the X connection, until the
// server has closed its end (the test ends the server in that time; the program is not in Qt's
// event loop, so Qt's own watcher does not end it first). It then writes to the server that is
// gone, as a window drawn in that instant does, and must live through it: the write fails. Once
// the connection is seen broken, it writes one warning as the platform would and one as any other
// part of the program would, and ends with status 0.
#include "platform/application.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QWidget>

#include <cerrno>
#include <cstdio>

#include <poll.h>
#include <unistd.h>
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
    pollfd server{xcb_get_file_descriptor(connection), POLLRDHUP, 0};
    while (!(server.revents & (POLLRDHUP | POLLHUP)))
        if (poll(&server, 1, -1) < 0)
            return 1;
    // What Qt writes to the socket in that instant (a window drawn, say) cannot be timed from
    // outside: the write is made here, on the same socket, as any would be.
    static constexpr char request[4] = {};
    if (write(server.fd, request, sizeof request) != -1 || errno != EPIPE) {
        std::fprintf(stderr, "display_lost_echo: a write to the server that is gone did not fail\n");
        return 1;
    }
    while (!xcb_connection_has_error(connection))
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    const QLoggingCategory platformCategory("qt.qpa.xcb");
    qCWarning(platformCategory) << "an echo of the lost display";
    qWarning() << "a warning of the game's own";
    return 0;
}

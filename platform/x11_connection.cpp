#include "x11_connection.h"

#include "display_server.h"

// Qt first: the X11 headers define macros (None, Bool, KeyPress) that clash with Qt's names.
#include <QGuiApplication>
#include <QtGlobal>

#if QT_CONFIG(xcb)
#include <X11/Xlib.h>
#include <xcb/xcb.h>
#endif

#include <cstring>

#include <atomic>
#include <csignal>
#include <cstdlib>

#include <unistd.h>

namespace platform {

#if QT_CONFIG(xcb)
namespace {

// Set once the program is on its way out, by Qt's own report of the broken connection
// (which ends the program with exit(1)) or by a normal end.
std::atomic<bool> g_ending{false};

int OnDisplayLost(Display*) {
    // Xlib's own handler writes three lines of request counts that tell a player nothing, and
    // would follow Qt's line if Xlib is used while Qt is already ending the program.
    if (!g_ending.exchange(true)) {
        static constexpr char line[] = "The X11 connection broke. Did the X11 server die?\n";
        [[maybe_unused]] const auto written = write(STDERR_FILENO, line, sizeof line - 1);
    }
    // Xlib must not get control back from this handler, and nothing that runs at exit can
    // reach the display any more.
    _exit(1);
}

// Qt's own connection, which Qt watches and reports broken in one line of its own.
xcb_connection_t* g_connection = nullptr;
QtMessageHandler g_nextHandler = nullptr;

void DropEchoesOfTheLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // A window drawn in the instant the server goes fails to get its shared memory, and Qt's
    // X11 platform says so before its watcher sees the broken connection: a line about a
    // buffer size where the player needs the one about the display. Once the connection is
    // broken, the platform's own warnings are all such echoes.
    const bool fromThePlatform = context.category && std::strncmp(context.category, "qt.qpa.", 7) == 0;
    if (fromThePlatform && g_connection && xcb_connection_has_error(g_connection))
        return;
    g_nextHandler(type, context, message);
}

// A write to the X server's socket after the server has gone raises SIGPIPE, which ends a program
// at once and says nothing: a window drawn in the instant the server went ended the game that way
// before Qt's watcher could report the broken connection. Caught, the write fails instead
// (EPIPE), the connection is marked broken, and the report follows. A handler that does nothing,
// not SIG_IGN, so that a program the game starts gets the default again.
void OnBrokenPipe(int) {}

} // namespace
#endif

void EndInOneLineWhenTheDisplayGoes() {
#if QT_CONFIG(xcb)
    if (CurrentDisplayServer() != DisplayServer::X11)
        return;
    std::atexit([] { g_ending = true; });
    XSetIOErrorHandler(OnDisplayLost);
    struct sigaction brokenPipe {};
    brokenPipe.sa_handler = OnBrokenPipe;
    sigemptyset(&brokenPipe.sa_mask);
    brokenPipe.sa_flags = SA_RESTART;
    sigaction(SIGPIPE, &brokenPipe, nullptr);
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        g_connection = x11->connection();
        g_nextHandler = qInstallMessageHandler(DropEchoesOfTheLostDisplay);
    }
#endif
}

} // namespace platform

// Qt 6.4 to 6.8, on Wayland: the program hangs for ever in Qt's teardown, after its last window
// has gone, now and then on a loaded machine (the game closed on two processors beside two busy
// loops: Debian 12 hung 3 times in 130 on sway and 2 in 60 on KWin, Debian 13 5 in 60 on KWin).
// Checked in Debian 12's Qt 6.4.2 and Debian 13's Qt 6.8.2: both releases' sources
// (src/client/qwaylanddisplay.cpp, class EventThread, alike in both), backtraces of the hung game
// on both, and teardown_race, which hangs without this in its first or second life on both. Not
// mended in either release.
//
// Qt reads the Wayland connection on two threads of its own: one for the default event queue,
// which hands the events to the program's thread to dispatch, and one for the frame callbacks'
// queue. libwayland lets a thread read only once every thread that has prepared a read has read
// or cancelled (wl_display_prepare_read, wl_display_read_events). The program's thread prepares
// the default queue's read on behalf of its event thread, each time it has dispatched what that
// thread handed over, and then wakes the thread to poll and read. When the dispatch that closes
// the last window is followed by the program's end before the event thread has woken,
// ~QWaylandDisplay tells the thread to quit; it wakes to find both "reading" and "quitting" set,
// takes the quit, and ends without cancelling the read prepared for it (EventThread::run, its
// waitForReading). libwayland's count of readers stays one too many for ever. The frame queue's
// thread, woken by the compositor's last words, then waits in wl_display_read_events for that
// reader, and the program's thread waits in QThread::wait() for it:
//
//   main            QThread::wait <- QWaylandDisplay::~QWaylandDisplay <- ~QWaylandIntegration
//                   <- ~QGuiApplicationPrivate <- ~QApplication
//   WaylandEventThr pthread_cond_wait <- wl_display_read_events <- (the frame queue's EventThread)
//   the other WaylandEventThread gone; wl_display's reader_count 1 with no reader left.
//
// A player sees the window go while the program stays, holding its Wayland connection.
//
// The game saves nothing and keeps nothing between runs, so once its windows and the game's own
// objects are gone, nothing it has needs Qt's teardown: on Wayland the program ends there, with
// the status its event loop ended with, and the compositor lets go of what the connection held.
// Standard output and error are flushed first; in a sanitizer build the leak check that the end
// of the process would run is run first, so that no leak report goes unseen.
#include "qt_workarounds.h"

#include "platform/display_server.h"

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define PONDRIGO_LEAK_CHECK_AT_EXIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define PONDRIGO_LEAK_CHECK_AT_EXIT 1
#endif
#endif
#ifdef PONDRIGO_LEAK_CHECK_AT_EXIT
#include <sanitizer/lsan_interface.h>
#endif

namespace platform::qt_workarounds {

namespace {

[[noreturn]] void EndBeforeWaylandTeardown(int exitStatus) {
    std::fflush(nullptr);
#ifdef PONDRIGO_LEAK_CHECK_AT_EXIT
    // Ends the program with the sanitizer's status if it finds a leak, as at a normal end.
    __lsan_do_leak_check();
#endif
    std::_Exit(exitStatus);
}

} // namespace

void EndWithoutWaylandTeardown() {
    if (CurrentDisplayServer() == DisplayServer::Wayland)
        SetProgramEnder(&EndBeforeWaylandTeardown);
}

} // namespace platform::qt_workarounds

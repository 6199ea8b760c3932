/*
 * Keeps one request at a time in flight on a private xcb connection and polls for its reply, so
 * that the waiting thread can still notice a deadline or a stop. The destructor sets the flag
 * under the mutex, wakes the thread and joins it before closing the connection, which the thread
 * uses until it returns.
 */
#include "x_server_watch.h"

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <poll.h>

namespace e2e {

XServerWatch::XServerWatch(const std::string& display, int ms) : m_display(display), m_ms(ms) {
    m_connection = xcb_connect(display.c_str(), nullptr);
    // xcb_connect returns an object even on failure, which must still be released here: no
    // destructor runs when a constructor throws.
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        throw std::runtime_error("cannot open display " + display + " to watch it");
    }
    m_thread = std::thread([this] { Watch(); });
}

XServerWatch::~XServerWatch() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_stopping.notify_all();
    m_thread.join();
    xcb_disconnect(m_connection);
}

bool XServerWatch::Stopped(int ms) {
    std::unique_lock lock(m_mutex);
    return m_stopping.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stop; });
}

void XServerWatch::Watch() {
    using Clock = std::chrono::steady_clock;
    while (!Stopped(1000)) {
        const xcb_get_input_focus_cookie_t asked = xcb_get_input_focus(m_connection);
        // xcb only queues the request; unsent, it would run into the deadline.
        xcb_flush(m_connection);
        const auto sent = Clock::now();
        for (;;) {
            void* reply = nullptr;
            xcb_generic_error_t* error = nullptr;
            // An error counts as an answer too.
            if (xcb_poll_for_reply(m_connection, asked.sequence, &reply, &error)) {
                std::free(reply);
                std::free(error);
                break;
            }
            if (xcb_connection_has_error(m_connection))
                return;
            const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent).count();
            if (waited > m_ms) {
                std::fprintf(stderr,
                             "the X server %s has not answered a request for %lld ms: the test ends here, as any "
                             "Xlib call it makes would wait for ever\n",
                             m_display.c_str(), static_cast<long long>(waited));
                std::fflush(stderr);
                std::abort();
            }
            if (Stopped(0))
                return;
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            // Returns early when bytes arrive, else after 100 ms: a 30000 ms deadline fires by
            // about 30.1 s.
            poll(&fd, 1, 100);
        }
    }
}

} // namespace e2e

#pragma once

// A watch on an X server that a test talks to. Xlib waits for a server's answer for ever, so a
// server that stops answering (Xvfb starved, XWayland stuck on its compositor) would hold the
// test inside whatever Xlib call it made, saying nothing. The watch asks the server about once a
// second on a connection of its own, from a thread of its own; an answer that takes longer than
// the deadline ends the test process with a line that names the server and the wait (the
// test's programs go with it, by their parent-death signal). A server that goes away is no hang:
// the watch just stops.

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct xcb_connection_t;

namespace e2e {

class XServerWatch {
public:
    // Throws if the server cannot be reached at all.
    explicit XServerWatch(const std::string& display, int ms = 30000);
    ~XServerWatch();
    XServerWatch(const XServerWatch&) = delete;
    XServerWatch& operator=(const XServerWatch&) = delete;

private:
    void Watch();
    // Waits up to `ms` unless stopped meanwhile; true once stopped.
    bool Stopped(int ms);

    const std::string m_display;
    const int m_ms;
    xcb_connection_t* m_connection = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_stopping;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace e2e

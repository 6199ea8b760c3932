#include "wayland_round_trip.h"

#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <stdexcept>

#include <poll.h>

namespace e2e {

namespace {

void Answered(void* done, wl_callback*, std::uint32_t) {
    *static_cast<bool*>(done) = true;
}
const wl_callback_listener SyncListener = {Answered};

} // namespace

bool RoundTrip(wl_display* display, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    bool done = false;
    wl_callback* sync = wl_display_sync(display);
    if (!sync)
        return false;
    wl_callback_add_listener(sync, &SyncListener, &done);
    bool broken = false;
    while (!done && !broken) {
        // The events already read are handled first; then this thread reads what comes.
        if (wl_display_prepare_read(display) != 0) {
            broken = wl_display_dispatch_pending(display) < 0;
            continue;
        }
        // A compositor that reads nothing fills the socket: what is left is sent as it drains.
        const bool unsent = wl_display_flush(display) < 0;
        if (unsent && errno != EAGAIN) {
            wl_display_cancel_read(display);
            broken = true;
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd fd{wl_display_get_fd(display), static_cast<short>(POLLIN | (unsent ? POLLOUT : 0)), 0};
        const int ready = poll(&fd, 1, static_cast<int>(std::max<long long>(0, left.count())));
        if (ready <= 0 || !(fd.revents & (POLLIN | POLLERR | POLLHUP))) {
            wl_display_cancel_read(display);
            if (ready < 0 && errno != EINTR)
                broken = true;
            else if (std::chrono::steady_clock::now() >= end)
                break;
            continue;
        }
        broken = wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0;
    }
    // Destroyed, its answer is dropped if it comes late: `done` goes with this frame.
    wl_callback_destroy(sync);
    return done;
}

void RoundTripOrThrow(wl_display* display, const std::string& compositor, int ms) {
    if (!RoundTrip(display, ms))
        throw std::runtime_error(compositor + " did not answer the test's round trip within " + std::to_string(ms) +
                                 " ms (or dropped its connection)");
}

} // namespace e2e

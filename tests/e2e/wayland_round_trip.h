#pragma once

// A round trip to a Wayland compositor that ends. wl_display_roundtrip() waits for the answer for
// ever: a compositor that stops answering would hold the test there, saying nothing.

#include <string>

struct wl_display;

namespace e2e {

// Sends every request queued on `display` and waits up to `ms` for the compositor to have
// answered them all, its events handled meanwhile; false when it did not answer in time or the
// connection broke.
bool RoundTrip(wl_display* display, int ms);
// The same, throwing std::runtime_error that names `compositor` and the wait when it fails.
void RoundTripOrThrow(wl_display* display, const std::string& compositor, int ms = 10000);

} // namespace e2e

#pragma once

// How the tests wait: for a condition, polled, never for a fixed time where a condition can be
// seen.

#include <functional>

namespace e2e {

// Polls `done` every 5 ms for up to `ms`; true as soon as it holds.
bool WaitUntil(const std::function<bool()>& done, int ms);
// A fixed pause, for pacing input as a player paces it, and for the few checks that something
// does not happen (docs/testing.md lists them).
void Sleep(int ms);

} // namespace e2e

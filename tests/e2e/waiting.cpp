/*
 * Pauses the calling thread, once or between polls, with the polling limit kept on the steady
 * clock.
 */
#include "waiting.h"

#include <chrono>
#include <thread>

namespace e2e {

void Sleep(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool WaitUntil(const std::function<bool()>& done, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // Tested before the deadline, so even 0 ms polls once.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        Sleep(5);
    }
    return true;
}

} // namespace e2e

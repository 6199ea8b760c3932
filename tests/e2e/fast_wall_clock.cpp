// Preloaded into the game by the end-to-end tests and the benchmarks: the wall clock starts at
// FAST_WALL_CLOCK_START (seconds since the epoch) and runs FAST_WALL_CLOCK_RATE times fast.
// Only the wall clock: the monotonic clock and every timeout (poll, select, sleeps) keep real
// time, so the game's timers tick at their real intervals and its event loop idles as usual.
// (libfaketime's rate also scales poll timeouts, which sets Qt's event loop spinning.)
#include <dlfcn.h>
#include <sys/time.h>
#include <time.h>

#include <cstdlib>

namespace {

using ClockGettime = int (*)(clockid_t, timespec*);

struct FastWallClock {
    ClockGettime real = nullptr;
    double rate = 1;
    double fakeStart = 0;
    double realStart = 0;

    FastWallClock() {
        real = reinterpret_cast<ClockGettime>(dlsym(RTLD_NEXT, "clock_gettime"));
        timespec now{};
        real(CLOCK_REALTIME, &now);
        realStart = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
        fakeStart = realStart;
        if (const char* start = std::getenv("FAST_WALL_CLOCK_START"))
            fakeStart = std::atof(start);
        if (const char* factor = std::getenv("FAST_WALL_CLOCK_RATE"))
            rate = std::atof(factor);
    }

    void Adjust(timespec* ts) const {
        const double realNow = static_cast<double>(ts->tv_sec) + static_cast<double>(ts->tv_nsec) * 1e-9;
        const double fakeNow = fakeStart + (realNow - realStart) * rate;
        ts->tv_sec = static_cast<time_t>(fakeNow);
        ts->tv_nsec = static_cast<long>((fakeNow - static_cast<double>(ts->tv_sec)) * 1e9);
    }
};

const FastWallClock& Clock() {
    static const FastWallClock clock;
    return clock;
}

} // namespace

extern "C" {

int clock_gettime(clockid_t id, timespec* ts) {
    const FastWallClock& clock = Clock();
    const int result = clock.real(id, ts);
    if (result == 0 && (id == CLOCK_REALTIME || id == CLOCK_REALTIME_COARSE))
        clock.Adjust(ts);
    return result;
}

int gettimeofday(struct timeval* tv, void*) {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tv->tv_sec = ts.tv_sec;
    tv->tv_usec = ts.tv_nsec / 1000;
    return 0;
}

time_t time(time_t* out) {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    if (out)
        *out = ts.tv_sec;
    return ts.tv_sec;
}

} // extern "C"

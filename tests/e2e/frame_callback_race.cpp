// A window of the game's window layer, run on whatever display the environment names, hidden and
// shown again CYCLES times (200 when not given) while it draws frame after frame. Each hide is
// aimed at the moment in which Qt 6.4 used to destroy a frame's callback twice, once on each of
// its threads, so that libwayland ended the program: as Qt's frame thread takes in the
// compositor's word that a frame is on screen, between its handler's start and the callback's end.
//
// That moment lasts microseconds. Hides left to chance landed in it once in a few hundred cycles
// on a quick machine and not once in 2000 on a slower one. So this program takes Qt's calls of
// wl_proxy_destroy first (its own definition below, exported, comes before libwayland's), holds
// Qt's frame thread for a while just before it destroys a callback, and hides the window while it
// is held. The hold is well within the 100 ms that Qt and the game's workaround wait for a frame
// to be confirmed, so a window that waits for the word comes through, and one that does not
// destroys the callback under the held thread.
//
// Ends with status 0 after the last cycle; what it saw goes to standard error.
#include "race_arguments.h"

#include "platform/application.h"
#include "platform/qt_workarounds/qt_workarounds.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <wayland-client.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <dlfcn.h>
#include <unistd.h>

namespace {

constexpr std::chrono::milliseconds FrameThreadHeldFor{20};
constexpr qint64 FrameConfirmedWithinMs = 2000;

// True while Qt's frame thread is held, about to destroy the callback of a confirmed frame.
std::atomic<bool> frameBeingTakenIn{false};

using ProxyDestroyer = void (*)(wl_proxy*);

ProxyDestroyer LibwaylandsProxyDestroy() {
    static const auto destroy = reinterpret_cast<ProxyDestroyer>(dlsym(RTLD_NEXT, "wl_proxy_destroy"));
    return destroy;
}

// Draws a new frame every few milliseconds, more often than any compositor shows one, so that a
// frame callback is nearly always on its way. Not from its own paint: Qt 6.8 commits every such
// frame at once, tens of thousands a second, and KWin, copying each, falls seconds behind with
// its word that a frame is on screen.
class EverDrawingWindow final : public QWidget {
public:
    int frames = 0;

    EverDrawingWindow() {
        connect(&m_nextFrame, &QTimer::timeout, this, qOverload<>(&QWidget::update));
        m_nextFrame.start(FrameEveryMs);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), ++frames % 2 ? Qt::red : Qt::green); }

private:
    static constexpr int FrameEveryMs = 4;
    QTimer m_nextFrame;
};

// Hides the window once Qt's frame thread is held taking in a frame's word; false if no frame
// was confirmed in time.
bool HideAsAFrameIsTakenIn(QWidget& window) {
    QElapsedTimer waited;
    waited.start();
    while (!frameBeingTakenIn.load()) {
        if (waited.hasExpired(FrameConfirmedWithinMs))
            return false;
        QCoreApplication::processEvents();
    }
    window.hide();
    return true;
}

} // namespace

// Qt's Wayland plugin destroys every proxy through here; libwayland's own does the work. A frame
// callback has no destructor request of its own, so its end is a call of this.
extern "C" void wl_proxy_destroy(wl_proxy* proxy) {
    const bool onAnotherThread = gettid() != getpid();
    if (onAnotherThread && std::strcmp(wl_proxy_get_class(proxy), "wl_callback") == 0) {
        frameBeingTakenIn = true;
        std::this_thread::sleep_for(FrameThreadHeldFor);
        frameBeingTakenIn = false;
    }
    LibwaylandsProxyDestroy()(proxy);
}

int main(int argc, char** argv) {
    // Readied as the game readies its application, before and after it is made.
    const e2e::RaceArguments arguments(argc, argv);
    platform::qt_workarounds::LeaveOut(arguments.leftOut);
    platform::PrepareBeforeApplication();
    QApplication application(argc, argv);
    platform::PrepareApplication(application);
    const int cycles = arguments.rest.empty() ? 200 : std::atoi(arguments.rest.front().c_str());
    if (!LibwaylandsProxyDestroy()) {
        std::fprintf(stderr, "frame_callback_race: libwayland's wl_proxy_destroy was not found\n");
        return 1;
    }

    EverDrawingWindow window;
    window.resize(312, 213);
    for (int cycle = 0; cycle < cycles; ++cycle) {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window, 10000)) {
            std::fprintf(stderr, "frame_callback_race: the window was not shown again in cycle %d\n", cycle);
            return 1;
        }
        const int shown = window.frames;
        if (!QTest::qWaitFor([&] { return window.frames > shown + 2; }, 10000)) {
            std::fprintf(stderr, "frame_callback_race: the window drew no frames in cycle %d\n", cycle);
            return 1;
        }
        if (!HideAsAFrameIsTakenIn(window)) {
            std::fprintf(stderr, "frame_callback_race: no frame was confirmed on Qt's frame thread in cycle %d\n", cycle);
            return 1;
        }
    }
    std::fprintf(stderr, "frame_callback_race: %d cycles, each window hidden as a frame was confirmed\n", cycles);
    return 0;
}

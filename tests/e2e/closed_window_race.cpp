// The game's own windows, run on whatever display the environment names, through one race that
// a compositor can set up but rarely does: a match window is closed by the compositor while an
// activation of it is still on its way, and the player then clicks the options window.
//
// On Wayland, Qt learns that a window has the keyboard only after a round trip to the
// compositor. When the compositor closes the window within that round trip, Qt handles the close
// (which takes the window's surface away) and then the activation of the window that no longer
// has one. Here both are queued exactly so, in that order, and handled in one pass: the timing
// that random play hits about once in 25 runs, every time. Then the player's click on a button
// of the options window whose game window is open: the game asks for that window's activation.
//
// Ends with status 0 once the click has shown the one-player window again;
// a crash in between is the fault it exists to catch. What it saw goes to standard error.
#include "form3.h"
#include "game_services.h"
#include "race_arguments.h"
#include "support/message_box_answerer.h"

#include "platform/application.h"
#include "platform/clock_seeded_random.h"
#include "platform/form_window.h"
#include "platform/qt_workarounds/qt_workarounds.h"
#include "platform/system_clock.h"

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <cstdio>

namespace {

using platform::WindowOf;

int Fail(const char* what) {
    std::fprintf(stderr, "closed_window_race: %s\n", what);
    return 1;
}

// The window system's word that a window has the keyboard: Qt 6.5 renamed the call.
void Activated(QWindow* window) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QWindowSystemInterface::handleFocusWindowChanged(window);
#else
    QWindowSystemInterface::handleWindowActivated(window);
#endif
}

} // namespace

int main(int argc, char** argv) {
    // Readied as the game readies its application, before and after it is made.
    platform::qt_workarounds::LeaveOut(e2e::RaceArguments(argc, argv).leftOut);
    platform::PrepareBeforeApplication();
    QApplication application(argc, argv);
    platform::PrepareApplication(application);

    platform::SystemClock clock;
    platform::ClockSeededRandom random(clock);
    Form3 options(GameServices{clock, random});
    // The load messages of both game windows are answered as a player answers them.
    MessageBoxAnswerer player;
    options.Show();
    if (!QTest::qWaitForWindowExposed(&WindowOf(options), 20000))
        return Fail("the options window was never shown");

    QTest::mouseClick(options.OnePlayer, Qt::LeftButton);
    Form2* parking = options.Form2Instance();
    if (!parking || !QTest::qWaitForWindowExposed(&WindowOf(*parking), 20000))
        return Fail("the one-player window was never shown");
    QTest::mouseClick(options.TwoPlayer, Qt::LeftButton);
    Form1* match = options.Form1Instance();
    if (!match || !QTest::qWaitForWindowExposed(&WindowOf(*match), 20000))
        return Fail("the two-player window was never shown");
    QWindow* matchWindow = WindowOf(*match).windowHandle();
    if (!QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == matchWindow; }, 20000))
        return Fail("the two-player window never had the keyboard");
    // The player goes back to the options window.
    Activated(WindowOf(options).windowHandle());
    QWindowSystemInterface::flushWindowSystemEvents();

    // The compositor's close of the match window, then the late word that the match window has
    // the keyboard, handled in one pass.
    QWindowSystemInterface::handleCloseEvent(matchWindow);
    Activated(matchWindow);
    QWindowSystemInterface::flushWindowSystemEvents();
    if (WindowOf(*match).isVisible())
        return Fail("the two-player window did not close");

    // What Qt's focus window is now, for the log.
    const QWindow* focus = QGuiApplication::focusWindow();
    std::fprintf(stderr, "closed_window_race: after the race the focus window is %s\n",
                 !focus                 ? "none"
                 : focus != matchWindow ? "another window"
                 : focus->handle()      ? "the closed match window, with its platform window"
                                        : "the closed match window, without its platform window");

    // The player's click on "One player": the one-player window, loaded, is shown again and
    // asks to be activated.
    QTest::mouseClick(options.OnePlayer, Qt::LeftButton);
    if (!WindowOf(*parking).isVisible())
        return Fail("the one-player window is not shown");
    std::fprintf(stderr, "closed_window_race: the one-player window is shown\n");
    return 0;
}

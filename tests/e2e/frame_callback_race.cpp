// A window of the game's window layer, run on whatever display the environment names, hidden and
// shown again CYCLES times (400 when not given) while it draws frame after frame: each hide comes
// a random few milliseconds after a frame, so some land just as the compositor's word that a
// frame is on screen arrives. That is the moment in which Qt 6.4 used to destroy the word's
// callback twice, once on each of its threads, and libwayland ended the program.
//
// Ends with status 0 after the last cycle; what it saw goes to standard error.
#include "race_arguments.h"

#include "platform/application.h"
#include "platform/qt_workarounds/qt_workarounds.h"

#include <QApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

// Draws a new frame as soon as the last is drawn, so that a frame callback is nearly always on
// its way.
class EverDrawingWindow final : public QWidget {
public:
    int frames = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), ++frames % 2 ? Qt::red : Qt::green);
        update();
    }
};

} // namespace

int main(int argc, char** argv) {
    // Readied as the game readies its application, before and after it is made.
    const e2e::RaceArguments arguments(argc, argv);
    platform::qt_workarounds::LeaveOut(arguments.leftOut);
    platform::PrepareBeforeApplication();
    QApplication application(argc, argv);
    platform::PrepareApplication(application);
    const int cycles = arguments.rest.empty() ? 400 : std::atoi(arguments.rest.front().c_str());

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
        QTest::qWait(QRandomGenerator::global()->bounded(20));
        window.hide();
    }
    std::fprintf(stderr, "frame_callback_race: %d cycles\n", cycles);
    return 0;
}

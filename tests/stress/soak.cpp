// A long evening at both game windows, on Qt's offscreen platform: a million ticks of each,
// driven through the windows' own timers, a key release every few ticks, and every message box
// answered as soon as it shows. While each box is open, its window's timer ticks once more, as
// a real timer would while a player reads the box.
//
// Prints the crashes and parkings, the most boxes open at once and the peak resident memory
// after 10,000 ticks and at the end; fails when the memory grew by 1 MiB or more, when two
// boxes were ever open at once, or when a window stopped finding crashes and parkings.
//
// soak [ticks]   (1,000,000 by default)
#include "form3.h"
#include "platform/form_window.h"
#include "support/scripted_clock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <string>

namespace {

// A random source that plays back the same long run of draws every time: the computer car
// goes everywhere, and each soak is the same soak.
class ReplayedRandom final : public rules::RandomSource {
public:
    void ReseedFromClock() override {}
    float Next() override { return static_cast<float>(m_draws.Next() >> 40) / static_cast<float>(1 << 24); }

    struct Sequence {
        std::uint64_t state = 0x9E3779B97F4A7C15u;
        std::uint64_t Next() {
            state = state * 6364136223846793005u + 1442695040888963407u;
            return state;
        }
    };

private:
    Sequence m_draws;
};

// Peak resident set size of this process so far, in KiB.
long PeakRssKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

int OpenBoxes() {
    int open = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(widget) && widget->isVisible())
            ++open;
    return open;
}

// Answers every message box as soon as its event loop runs, and lets the box's window tick
// once before that, as its timer would while the box waits for the player.
class QuickPlayer : public QObject {
public:
    int mostOpen = 0;
    long boxes = 0;
    long crashes[2] = {0, 0};
    long parkings = 0;
    // The game windows, once they are open: whose box is whose.
    Form1* two = nullptr;
    Form2* one = nullptr;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box || event->type() != QEvent::Show)
            return false;
        ++boxes;
        const int open = OpenBoxes();
        mostOpen = std::max(mostOpen, open);
        const QString text = box->text();
        if (text == QLatin1String("Bang! You flop!"))
            ++crashes[IsWindowOf(two, box->parentWidget()) ? 0 : 1];
        else if (text == QLatin1String("Nice parking slick!"))
            ++parkings;
        // Only from the first box: were the tick to open a second one, its own tick would open
        // a third, and so on without end.
        if (open == 1)
            QMetaObject::invokeMethod(
                this, [this, owner = box->parentWidget()] { TickOwner(owner); }, Qt::QueuedConnection);
        QPointer<QMessageBox> answered(box);
        QMetaObject::invokeMethod(
            this,
            [answered] {
                if (answered && !answered->buttons().isEmpty())
                    answered->buttons().front()->click();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    static bool IsWindowOf(platform::Form* form, const QWidget* widget) {
        return form && widget == &platform::WindowOf(*form);
    }

    void TickOwner(QWidget* owner) {
        platform::TimerControl* timer = nullptr;
        if (IsWindowOf(two, owner) && two->Timer1)
            timer = two->Timer1.get();
        if (IsWindowOf(one, owner) && one->Timer1)
            timer = one->Timer1.get();
        if (timer && timer->IsRunning())
            timer->Tick();
    }
};

void Release(QWidget* window, int key) {
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(window, &release);
}

// Player 1 and player 2 at random, all eight keys.
int TwoPlayerKey(ReplayedRandom::Sequence& keys) {
    static constexpr int Keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                                   Qt::Key_D,    Qt::Key_C,     Qt::Key_X,  Qt::Key_V};
    return Keys[keys.Next() >> 61];
}

// From the start place, a straight run to the parking place (20 left, 23 up); elsewhere,
// arrows at random until a crash puts the car back at the start.
int OnePlayerKey(ReplayedRandom::Sequence& keys, std::deque<int>& planned, const Form2& form) {
    if (planned.empty()) {
        if (form.Image1->left == 4000 && form.Image1->top == 2500) {
            planned.insert(planned.end(), 20, Qt::Key_Left);
            planned.insert(planned.end(), 23, Qt::Key_Up);
        } else {
            static constexpr int Arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
            planned.push_back(Arrows[keys.Next() >> 62]);
        }
    }
    const int key = planned.front();
    planned.pop_front();
    return key;
}

void QuietOffscreenWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && !message.startsWith(QLatin1String("This plugin does not support")))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(QuietOffscreenWarnings);
    QApplication application(argc, argv);
    const long ticks = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    constexpr long EarlyTicks = 10'000;
    constexpr long KeyEvery = 3;

    QuickPlayer player;
    application.installEventFilter(&player);

    // Readings 0 and 25 s measure a 10 s tick: no tick comes by itself, the soak drives them all.
    ScriptedClock clock;
    ReplayedRandom random;
    Form3 options(GameServices{clock, random});
    options.Show();
    clock.Queue(0);
    clock.Queue(25);
    options.TwoPlayer->click();
    clock.Queue(0);
    clock.Queue(25);
    options.OnePlayer->click();
    Form1* two = options.Form1Instance();
    Form2* one = options.Form2Instance();
    if (!two || !one || !platform::WindowOf(*two).isVisible() || !platform::WindowOf(*one).isVisible()) {
        std::fprintf(stderr, "soak: the game windows did not open\n");
        return 1;
    }
    player.two = two;
    player.one = one;

    ReplayedRandom::Sequence keys;
    std::deque<int> planned;
    long earlyPeak = 0;
    for (long tick = 1; tick <= ticks; ++tick) {
        two->Timer1->Tick();
        one->Timer1->Tick();
        if (tick % KeyEvery == 0) {
            Release(&platform::WindowOf(*two), TwoPlayerKey(keys));
            Release(&platform::WindowOf(*one), OnePlayerKey(keys, planned, *one));
        }
        // Repaints (and whatever else the windows have queued) run as they would between ticks.
        if (tick % 8 == 0)
            QApplication::processEvents();
        if (tick == EarlyTicks)
            earlyPeak = PeakRssKiB();
    }
    QApplication::processEvents();
    const long finalPeak = PeakRssKiB();

    std::printf("soak ticks per window      %ld\n", ticks);
    std::printf("soak crashes, two player   %ld\n", player.crashes[0]);
    std::printf("soak crashes, one player   %ld\n", player.crashes[1]);
    std::printf("soak parkings              %ld\n", player.parkings);
    std::printf("soak boxes answered        %ld\n", player.boxes);
    std::printf("soak most boxes open       %d\n", player.mostOpen);
    std::printf("soak peak RSS at 10k ticks %.2f MiB\n", earlyPeak / 1024.0);
    std::printf("soak peak RSS at the end   %.2f MiB\n", finalPeak / 1024.0);
    std::printf("soak peak RSS growth       %ld KiB\n", finalPeak - earlyPeak);

    bool good = true;
    if (player.mostOpen != 1) {
        std::fprintf(stderr, "soak: %d message boxes were open at once\n", player.mostOpen);
        good = false;
    }
    if (ticks >= 10 * EarlyTicks && finalPeak - earlyPeak >= 1024) {
        std::fprintf(stderr, "soak: the peak memory grew by %ld KiB\n", finalPeak - earlyPeak);
        good = false;
    }
    if (player.crashes[0] == 0 || player.crashes[1] == 0 || player.parkings == 0) {
        std::fprintf(stderr, "soak: a window stopped finding crashes or parkings\n");
        good = false;
    }
    platform::WindowOf(*two).close();
    platform::WindowOf(*one).close();
    platform::WindowOf(options).close();
    return good ? 0 : 1;
}

// Measures the game as a player meets it, on its own Xvfb, side by side with a minimal Qt 6
// window built by the same toolchain, and prints a table:
//   start-up          exec to the first window mapped, median of 11 runs
//   peak memory       VmHWM once both game windows are open (the floor: its one window)
//   key to pixels     XTest key release to the first screen grab that shows the car moved
//   CPU               user + system seconds over 10 s of a two-player match at two ticks
// Run: build/default/bench/play_bench
#include "game_process.h"
#include "player.h"
#include "sprites.h"
#include "x_session.h"

#include "rules/game_speed.h"

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

using Clock = std::chrono::steady_clock;
using e2e::Point;

namespace {

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds from spawning `executable` to the server mapping its first top-level window.
double StartupMs(e2e::XSession& x, const std::string& executable, const std::string& display) {
    Display* d = x.display();
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, True); // drop old events
    const auto start = Clock::now();
    e2e::GameProcess process(executable, display);
    double mapped = -1;
    while (Ms(Clock::now() - start) < 10000) {
        while (XPending(d)) {
            XEvent event;
            XNextEvent(d, &event);
            if (event.type == MapNotify && mapped < 0)
                mapped = Ms(Clock::now() - start);
        }
        if (mapped >= 0)
            break;
        e2e::Sleep(1);
    }
    XSelectInput(d, DefaultRootWindow(d), NoEventMask);
    return mapped;
}

long StatusKb(int pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return -1;
}

double CpuSeconds(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            user = std::stol(field);
        if (i == 15)
            system = std::stol(field);
    }
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

Window OpenTwoPlayer(e2e::XSession& x, Window options) {
    return e2e::OpenGameWindow(x, options, e2e::TwoPlayerButton, e2e::TwoPlayerLoadMessages);
}
Window OpenOnePlayer(e2e::XSession& x, Window options) {
    return e2e::OpenGameWindow(x, options, e2e::OnePlayerButton, e2e::OnePlayerLoadMessages);
}

bool CarAt(e2e::XSession& x, const e2e::Sprite& car, Point at) {
    return e2e::FindSprite(x.Grab(at.x, at.y, car.width, car.height), car, 0, 0, car.width, car.height).size() == 1;
}

void Row(const char* what, const std::string& game, const std::string& floor, const std::string& ratio) {
    std::printf("| %-52s | %10s | %10s | %10s |\n", what, game.c_str(), floor.c_str(), ratio.c_str());
}

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

} // namespace

int main() {
    // The calibration loop here, to pick clock rates that give the game the wanted ticks.
    std::vector<double> loops;
    for (int i = 0; i < 21; ++i) {
        const auto start = Clock::now();
        rules::RunCalibrationLoop();
        loops.push_back(Ms(Clock::now() - start));
    }
    const double loopMs = Median(loops);

    e2e::XvfbServer server;
    e2e::XSession x(server.DisplayName());
    const std::string display = server.DisplayName();
    const e2e::Sprite red = e2e::LoadSprite(std::string(PONDRIGO_SOURCE_DIR) + "/windows/pictures/red_car.gif");

    std::vector<double> gameStart, floorStart;
    for (int run = 0; run < 11; ++run) {
        gameStart.push_back(StartupMs(x, PONDRIGO_GAME, display));
        x.WaitForWindows(e2e::OptionsTitle, 0, 3000);
        floorStart.push_back(StartupMs(x, FLOOR_WINDOW, display));
        x.WaitForWindows("Floor", 0, 3000);
    }

    long gameRss = -1, floorRss = -1;
    std::vector<double> keyToPixels;
    {
        e2e::GameProcess game(PONDRIGO_GAME, display);
        const auto options = x.WaitForWindows(e2e::OptionsTitle, 1, 10000);
        if (!options.empty()) {
            e2e::Sleep(300);
            // The one-player window opens right over the options window: move it aside.
            if (const Window onePlayer = OpenOnePlayer(x, options[0])) {
                XMoveWindow(x.display(), onePlayer, 0, 0);
                XSync(x.display(), False);
                e2e::Sleep(200);
            }
            const Window form = OpenTwoPlayer(x, options[0]);
            e2e::Sleep(300);
            gameRss = StatusKb(game.Pid(), "VmHWM");

            // Key release to pixels, in the two-player window: the red car steps left and right.
            if (form) {
                const Point client = x.Origin(form);
                x.Focus(form);
                for (int i = 0; i < 50; ++i) {
                    const bool left = i % 2 == 0;
                    const Point expected{client.x + (left ? 257 : 264), client.y + 168};
                    x.KeyDown(left ? XK_Left : XK_Right);
                    XSync(x.display(), False);
                    e2e::Sleep(5);
                    x.KeyUp(left ? XK_Left : XK_Right);
                    XSync(x.display(), False);
                    const auto released = Clock::now();
                    while (!CarAt(x, red, expected) && Ms(Clock::now() - released) < 2000) {
                    }
                    keyToPixels.push_back(Ms(Clock::now() - released));

                    e2e::Sleep(20);
                }
            }
        }
    }
    x.WaitForWindows(e2e::OptionsTitle, 0, 3000);
    {
        e2e::GameProcess floor(FLOOR_WINDOW, display);
        x.WaitForWindows("Floor", 1, 10000);
        e2e::Sleep(500);
        floorRss = StatusKb(floor.Pid(), "VmHWM");
    }
    x.WaitForWindows("Floor", 0, 3000);

    // CPU over 10 s of a two-player match with no keys, at two ticks. The tick is what the
    // game measures; the clock rate is chosen so that the measured loop gives about the tick.
    struct CpuRun {
        int tickMs;
        int rate;
        double seconds;
    };
    std::vector<CpuRun> cpu;
    for (int tick : {1, 20}) {
        const int rate = std::max(1, static_cast<int>(tick / (loopMs * rules::SpeedFactor / 1000.0) + 0.5));
        e2e::GameProcess game(PONDRIGO_GAME, display, rate);
        const auto options = x.WaitForWindows(e2e::OptionsTitle, 1, 10000);
        if (options.empty())
            continue;
        e2e::Sleep(300);
        if (!OpenTwoPlayer(x, options[0]))
            continue;
        const double before = CpuSeconds(game.Pid());
        e2e::Sleep(10000);
        cpu.push_back({tick, rate, CpuSeconds(game.Pid()) - before});
    }
    double floorCpu = -1;
    {
        e2e::GameProcess floor(FLOOR_WINDOW, display);
        x.WaitForWindows("Floor", 1, 10000);
        e2e::Sleep(300);
        const double before = CpuSeconds(floor.Pid());
        e2e::Sleep(10000);
        floorCpu = CpuSeconds(floor.Pid()) - before;
    }

    std::printf("Calibration loop here: %.3f ms (median of 21)\n\n", loopMs);
    Row("measure", "game", "floor", "game/floor");
    std::printf("|%s|%s|%s|%s|\n", std::string(54, '-').c_str(), std::string(12, '-').c_str(),
                std::string(12, '-').c_str(), std::string(12, '-').c_str());
    const double gs = Median(gameStart), fs = Median(floorStart);
    Row("start-up to first window mapped, median of 11", Fixed(gs, 1) + " ms", Fixed(fs, 1) + " ms", Fixed(gs / fs, 2));
    Row("peak RSS, both game windows open", Fixed(gameRss / 1024.0, 1) + " MiB", Fixed(floorRss / 1024.0, 1) + " MiB",
        Fixed(static_cast<double>(gameRss) / static_cast<double>(floorRss), 2));
    if (!keyToPixels.empty()) {
        Row("key release to pixels, median of 50", Fixed(Median(keyToPixels), 2) + " ms", "-", "-");
        Row("key release to pixels, worst of 50",
            Fixed(*std::max_element(keyToPixels.begin(), keyToPixels.end()), 2) + " ms", "-", "-");
    }
    for (const CpuRun& run : cpu) {
        const std::string what = "CPU over 10 s, two-player, ~" + std::to_string(run.tickMs) + " ms tick (clock x" +
                                 std::to_string(run.rate) + ")";
        Row(what.c_str(), Fixed(run.seconds, 2) + " s", Fixed(floorCpu, 2) + " s", "-");
    }
    return 0;
}

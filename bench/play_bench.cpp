// Measures the game as a player meets it, on its own Xvfb and session bus, beside two floors
// built by the same toolchain (bench/floor_window.cpp): a fair floor that shows what the game
// shows (the icon, an 18 pt bold label, two buttons; for memory three windows and a message
// box) and a bare window, which shows the price of all that. Prints a table:
//   start-up          exec to the first window mapped and to its first frame drawn (X DAMAGE),
//                     wall and CPU time; the three programs run in turn, the order reversed
//                     every round
//   peak memory       VmHWM: the game with both game windows open and their five messages
//                     answered; the fair floor with its three windows and its box answered
//   key to pixels     XTest key release to the first screen grab that shows the car moved
//   CPU               over 10 s of a two-player and of a one-player match at the game's own
//                     pace (the real clock), and of the floors standing idle
// Then the same on the Wayland desktops of the Wayland tests (sway, weston, KWin, mutter, each
// started as the tests start it): start-up to the first frame (on sway the moment sway maps the
// window, which it does with the window's first committed frame; elsewhere the program's own
// commit of its first buffer, from its protocol trace), peak memory, key release to the frame
// committed after the game took it, and CPU over 10 s of a match.
// Then, where the Linux build was configured with the Windows game (PONDRIGO_WINDOWS_GAME), the
// same start-up, memory and key rows for the Windows game under Wine on Xvfb, against the same
// floors built for Windows by the same toolchain as the game (the Windows build's
// bench/floor_window.exe), each started by `wine` in a prefix of the benchmark's own whose
// server and services are started before the rounds, as Windows' own run before a player starts
// a program.
// Run: build/default/bench/play_bench [rounds] [x11|wine|wayland|sway|weston|KWin|mutter]
//      (41 rounds, X11, Wine, sway, KWin and mutter unless told; weston by name only)
#include "evidence.h"
#include "process_figures.h"
#include "bus.h"
#include "wayland_rows.h"
#include "process.h"
#include "desktop.h"
#include "player.h"
#include "sprites.h"
#include "scratch_directory.h"
#include "x_session.h"

#include "rules/game_speed.h"

#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <poll.h>

using Clock = std::chrono::steady_clock;
using e2e::Point;

namespace {

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The value below which `share` of the values lie (nearest rank).
double Quantile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[rank];
}

double Median(const std::vector<double>& values) {
    return Quantile(values, 0.5);
}

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Median and, in brackets, the middle half of the values; a measurement that failed (-1) is
// left out.
std::string Spread(std::vector<double> values, int decimals, const std::string& unit) {
    std::erase_if(values, [](double value) { return value < 0; });
    if (values.empty())
        return "-";
    return Fixed(Median(values), decimals) + unit + " (" + Fixed(Quantile(values, 0.25), decimals) + "-" +
           Fixed(Quantile(values, 0.75), decimals) + ")";
}

std::vector<double> Ratios(const std::vector<double>& game, const std::vector<double>& floor) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < game.size() && i < floor.size(); ++i)
        if (game[i] >= 0 && floor[i] > 0)
            ratios.push_back(game[i] / floor[i]);
    return ratios;
}

struct Program {
    std::vector<std::string> command;

    std::vector<std::string> CommandLine() const { return command; }
    std::vector<std::string> With(const std::string& argument) const {
        std::vector<std::string> line = command;
        line.push_back(argument);
        return line;
    }
    // For the tag on its standard error: each word's file name ("wine pondrigo.exe").
    std::string Name() const {
        std::string name;
        for (const std::string& word : command)
            name += (name.empty() ? "" : " ") + std::filesystem::path(word).filename().string();
        return name;
    }
};

// The programs measured on one X server: the game and the floor (floor_window.cpp), each as
// that row runs it, and what their environment has besides the session's.
struct Programs {
    Program game, floor;
    e2e::Environment environment;
};

struct Startup {
    double mapMs = -1, mapCpuMs = -1, frameMs = -1, frameCpuMs = -1;
};

struct Session {
    e2e::XDesktop& desktop;
    e2e::XSession& x;
    const std::string& display;
    const e2e::Bus& bus;
    int damageEvents;
    const Programs& programs;
    std::string row; // "X11" or "Wine": the step's first word on a child's standard error
};

// Started as a desktop starts a program: on the session's bus and in its runtime directory.
e2e::Environment OnBus(const Session& s) {
    return e2e::With(e2e::With(e2e::OnXDisplay(s.display), {{"DBUS_SESSION_BUS_ADDRESS", s.bus.Address()}}),
                     s.programs.environment);
}

// From spawning the program to the server mapping its first top-level window and to the
// program's first drawing into it. A Qt window has no background of its own, so mapping it
// draws nothing: the first damage to it is the program's first frame.
Startup MeasureStartup(Session& s, const Program& program) {
    Display* d = s.x.display();
    const Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, True);
    std::map<Window, Damage> damages;
    Startup result;
    Window mapped = 0;
    const auto start = Clock::now();
    {
        bench::TaggedErrors errors(s.row + ": start-up", program.Name());
        e2e::Process running({program.CommandLine(), OnBus(s), errors.File(), e2e::Logged::ErrorOnly});
        while (result.frameMs < 0 && Ms(Clock::now() - start) < 10000) {
            if (!XPending(d)) {
                pollfd fd{ConnectionNumber(d), POLLIN, 0};
                poll(&fd, 1, 20);
                continue;
            }
            XEvent event;
            XNextEvent(d, &event);
            const double now = Ms(Clock::now() - start);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                // Watched from its creation, long before it can be drawn into.
                damages[event.xcreatewindow.window] =
                    XDamageCreate(d, event.xcreatewindow.window, XDamageReportNonEmpty);
                XFlush(d);
            } else if (event.type == MapNotify && !mapped && !event.xmap.override_redirect) {
                mapped = event.xmap.window;
                result.mapMs = now;
                result.mapCpuMs = bench::CpuSeconds(running.Pid()) * 1000;
            } else if (event.type == s.damageEvents + XDamageNotify && mapped &&
                       reinterpret_cast<XDamageNotifyEvent&>(event).drawable == mapped) {
                result.frameMs = now;
                result.frameCpuMs = bench::CpuSeconds(running.Pid()) * 1000;
            }
        }
    }
    XSelectInput(d, root, NoEventMask);
    // The program's windows, and their damage records with them, go when its connection
    // closes: wait for that before the next program starts.
    XWindowAttributes attributes;
    e2e::WaitUntil([&] { return !mapped || !XGetWindowAttributes(d, mapped, &attributes); }, 3000);
    XSync(d, True);
    return result;
}

Window OpenTwoPlayer(Session& s, Window options) {
    return e2e::OpenGameWindow(s.desktop, options, e2e::TwoPlayerButton, e2e::TwoPlayerLoadMessages);
}
Window OpenOnePlayer(Session& s, Window options) {
    return e2e::OpenGameWindow(s.desktop, options, e2e::OnePlayerButton, e2e::OnePlayerLoadMessages);
}

// The game with both game windows open and their load messages answered.
double GamePeakMib(Session& s) {
    bench::TaggedErrors errors(s.row + ": peak RSS", s.programs.game.Name());
    e2e::Process game({s.programs.game.CommandLine(), OnBus(s), errors.File(), e2e::Logged::ErrorOnly});
    double mib = -1;
    const auto options = s.x.WaitForWindows(e2e::OptionsTitle, 1, 10000);
    if (!options.empty()) {
        e2e::Sleep(300);
        // The one-player window opens right over the options window: move it aside.
        if (const Window onePlayer = OpenOnePlayer(s, options[0])) {
            XMoveWindow(s.x.display(), onePlayer, 0, 0);
            XSync(s.x.display(), False);
            e2e::Sleep(200);
        }
        if (OpenTwoPlayer(s, options[0])) {
            e2e::Sleep(300);
            mib = bench::PeakRssKib(game.Pid()) / 1024.0;
        }
    }
    return mib;
}

double FloorPeakMib(Session& s, const char* mode, std::size_t windows, bool box) {
    bench::TaggedErrors errors(s.row + ": peak RSS", s.programs.floor.Name() + " " + mode);
    e2e::Process floor({s.programs.floor.With(mode), OnBus(s), errors.File(), e2e::Logged::ErrorOnly});
    if (s.x.WaitForWindows("Floor", windows, 10000).size() != windows)
        return -1;
    if (box && !e2e::AnswerTheBox(s.desktop))
        return -1;
    e2e::Sleep(300);
    return bench::PeakRssKib(floor.Pid()) / 1024.0;
}

bool CarAt(e2e::XSession& x, const e2e::Sprite& car, Point at) {
    return e2e::FindSprite(x.Grab(at.x, at.y, car.width, car.height), car, 0, 0, car.width, car.height).size() == 1;
}

// In the two-player window the red car steps left and right, one key release at a time.
std::vector<double> KeyToPixels(Session& s) {
    const e2e::Sprite red = e2e::LoadSprite(std::string(PONDRIGO_SOURCE_DIR) + "/windows/pictures/red_car.gif");
    bench::TaggedErrors errors(s.row + ": key release to pixels", s.programs.game.Name());
    e2e::Process game({s.programs.game.CommandLine(), OnBus(s), errors.File(), e2e::Logged::ErrorOnly});
    std::vector<double> times;
    const auto options = s.x.WaitForWindows(e2e::OptionsTitle, 1, 10000);
    if (options.empty())
        return times;
    e2e::Sleep(300);
    const Window form = OpenTwoPlayer(s, options[0]);
    if (!form)
        return times;
    e2e::Sleep(300);
    const Point client = s.x.Origin(form);
    s.x.Focus(form);
    for (int i = 0; i < 50; ++i) {
        const bool left = i % 2 == 0;
        const Point expected{client.x + (left ? 257 : 264), client.y + 168};
        s.x.KeyDown(left ? XK_Left : XK_Right);
        XSync(s.x.display(), False);
        e2e::Sleep(5);
        s.x.KeyUp(left ? XK_Left : XK_Right);
        XSync(s.x.display(), False);
        const auto released = Clock::now();
        while (!CarAt(s.x, red, expected) && Ms(Clock::now() - released) < 2000) {
        }
        times.push_back(Ms(Clock::now() - released));
        e2e::Sleep(20);
    }
    return times;
}

// CPU seconds over 10 s of a match with no keys, at the pace the game sets itself.
double MatchCpuSeconds(Session& s, bool twoPlayer) {
    bench::TaggedErrors errors(s.row + (twoPlayer ? ": CPU, two-player match" : ": CPU, one-player match"),
                               s.programs.game.Name());
    e2e::Process game({s.programs.game.CommandLine(), OnBus(s), errors.File(), e2e::Logged::ErrorOnly});
    const auto options = s.x.WaitForWindows(e2e::OptionsTitle, 1, 10000);
    if (options.empty())
        return -1;
    e2e::Sleep(300);
    if (!(twoPlayer ? OpenTwoPlayer(s, options[0]) : OpenOnePlayer(s, options[0])))
        return -1;
    const double before = bench::CpuSeconds(game.Pid());
    e2e::Sleep(10000);
    return bench::CpuSeconds(game.Pid()) - before;
}

std::string CpuOver10s(double seconds) {
    return seconds < 0 ? "-" : Fixed(seconds, 3) + " s (" + Fixed(seconds * 10, 2) + "%)";
}

void Row(const std::string& what, const std::string& game, const std::string& fair, const std::string& fairRatio,
         const std::string& bare, const std::string& bareRatio) {
    std::printf("| %-52s | %-23s | %-23s | %-18s | %-23s | %-18s |\n", what.c_str(), game.c_str(), fair.c_str(),
                fairRatio.c_str(), bare.c_str(), bareRatio.c_str());
}

void PrintTableHead() {
    Row("measure", "game", "fair floor", "game/fair", "bare window", "game/bare");
    std::printf("|%s|%s|%s|%s|%s|%s|\n", std::string(54, '-').c_str(), std::string(25, '-').c_str(),
                std::string(25, '-').c_str(), std::string(20, '-').c_str(), std::string(25, '-').c_str(),
                std::string(20, '-').c_str());
}

void PrintWaylandRows(const std::string& name, int rounds, const e2e::Bus& bus) {
    constexpr int MemoryRounds = 5;
    const std::vector<std::string> programs[3] = {{PONDRIGO_GAME}, {FLOOR_WINDOW, "start"}, {FLOOR_WINDOW, "bare"}};
    const bench::WaylandFigures w = bench::MeasureOnWayland(name, programs, rounds, MemoryRounds, bus);
    std::printf("\nOn %s: start-up %d rounds, the order reversed every round, first frame when %s; peak RSS %d "
                "rounds.\n\n",
                name.c_str(), rounds, w.firstFrameHow.c_str(), MemoryRounds);
    if (!w.failure.empty())
        std::printf("Figures missing on %s: %s\n\n", name.c_str(), w.failure.c_str());
    PrintTableHead();
    const auto& f = w.firstFrameMs;
    Row(name + ": start-up to first frame, wall", Spread(f[0], 1, " ms"), Spread(f[1], 1, " ms"),
        Spread(Ratios(f[0], f[1]), 2, ""), Spread(f[2], 1, " ms"), Spread(Ratios(f[0], f[2]), 2, ""));
    const auto& m = w.peakMib;
    Row(name + ": peak RSS (game: 3 windows, 5 boxes)", Spread(m[0], 1, " MiB"), Spread(m[1], 1, " MiB"),
        Spread(Ratios(m[0], m[1]), 2, ""), Spread(m[2], 1, " MiB"), Spread(Ratios(m[0], m[2]), 2, ""));
    const auto& keys = w.keyToPixelsMs;
    if (!keys.empty()) {
        Row(name + ": key release to frame, median of 50", Fixed(Median(keys), 2) + " ms", "-", "-", "-", "-");
        Row(name + ": key release to frame, worst of 50",
            Fixed(*std::max_element(keys.begin(), keys.end()), 2) + " ms", "-", "-", "-", "-");
    }
    Row(name + ": CPU over 10 s, two-player match", CpuOver10s(w.twoPlayerCpu), CpuOver10s(w.fairIdleCpu) + " idle",
        "-", CpuOver10s(w.bareIdleCpu) + " idle", "-");
    Row(name + ": CPU over 10 s, one-player match", CpuOver10s(w.onePlayerCpu), CpuOver10s(w.fairIdleCpu) + " idle",
        "-", CpuOver10s(w.bareIdleCpu) + " idle", "-");
}

std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

int RunOnX11(int rounds, const e2e::Bus& bus);
#ifdef PONDRIGO_WINDOWS_GAME
int RunOnWine(int rounds, const e2e::Bus& bus);
#endif

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 41;
    const std::string only = argc > 2 ? argv[2] : "";
    std::vector<std::string> wayland;
    std::string choices = "x11|wine|wayland";
    for (const e2e::DesktopToStart& desktop : e2e::WaylandDesktops()) {
        wayland.emplace_back(desktop.name);
        choices += std::string("|") + desktop.name;
    }
    if (!only.empty() && only != "x11" && only != "wine" && only != "wayland" &&
        std::find(wayland.begin(), wayland.end(), only) == wayland.end()) {
        std::fprintf(stderr, "Usage: play_bench [rounds] [%s]\n", choices.c_str());
        return 2;
    }
    std::printf("Load average at the start (1, 5, 15 min): %s\n", LoadAverage().c_str());
    e2e::Bus bus;
    if (only.empty() || only == "x11") {
        if (const int status = RunOnX11(rounds, bus); status != 0)
            return status;
    }
    if (only.empty() || only == "wine") {
#ifdef PONDRIGO_WINDOWS_GAME
        if (const int status = RunOnWine(rounds, bus); status != 0)
            return status;
#else
        if (only == "wine") {
            std::fprintf(stderr, "No Wine row: the build was configured without PONDRIGO_WINDOWS_GAME "
                                 "(bash scripts/windows.sh builds it)\n");
            return 2;
        }
#endif
    }
    // weston by name only: it places the one-player window where it likes, now and then over the
    // options window's two-player button and the part of its title bar that raises it; the
    // memory row's click then misses and that round's figure is lost.
    for (const std::string& name : wayland)
        if (((only.empty() || only == "wayland") && name != "weston") || only == name)
            PrintWaylandRows(name, rounds, bus);
    std::printf("\nLoad average at the end (1, 5, 15 min): %s\n", LoadAverage().c_str());
    return 0;
}

namespace {

// The rows of one X server (Xvfb alone: the bench brings its own bus), `name` before each; the
// CPU rows where `cpuRows`.

int RunOnX(e2e::XDesktop& desktop, const std::string& name, int rounds, const e2e::Bus& bus, const Programs& programs,
           bool cpuRows) {
    e2e::XSession& x = desktop.X();
    int damageEvents = 0, damageErrors = 0;
    if (!XDamageQueryExtension(x.display(), &damageEvents, &damageErrors)) {
        std::fprintf(stderr, "The X server has no DAMAGE extension\n");
        return 1;
    }
    Session s{desktop, x, desktop.DisplayName(), bus, damageEvents, programs, name.empty() ? "X11" : name};

    const Program game = programs.game;
    const Program fair{programs.floor.With("start")};
    const Program bare{programs.floor.With("bare")};
    // Each program's first start pays for filling the disk cache and starting the bus's
    // accessibility service: not counted.
    const Program* started[] = {&game, &fair, &bare};
    for (const Program* program : started)
        MeasureStartup(s, *program);

    std::vector<Startup> startups[3];
    for (int round = 0; round < rounds; ++round) {
        std::vector<int> order{0, 1, 2};
        if (round % 2 == 1)
            std::reverse(order.begin(), order.end());
        for (int which : order)
            startups[which].push_back(MeasureStartup(s, *started[which]));
    }
    auto field = [&](int which, double Startup::*member) {
        std::vector<double> values;
        for (const Startup& startup : startups[which])
            values.push_back(startup.*member);
        return values;
    };

    constexpr int MemoryRounds = 5;
    std::vector<double> memory[3];
    for (int round = 0; round < MemoryRounds; ++round) {
        std::vector<int> order{0, 1, 2};
        if (round % 2 == 1)
            std::reverse(order.begin(), order.end());
        for (int which : order) {
            if (which == 0)
                memory[0].push_back(GamePeakMib(s));
            else if (which == 1)
                memory[1].push_back(FloorPeakMib(s, "memory", 3, true));
            else
                memory[2].push_back(FloorPeakMib(s, "bare", 1, false));
            x.WaitForWindows(e2e::OptionsTitle, 0, 3000);
            x.WaitForWindows("Floor", 0, 3000);
        }
    }

    const std::vector<double> keys = KeyToPixels(s);
    x.WaitForWindows(e2e::OptionsTitle, 0, 3000);
    double twoPlayerCpu = -1, onePlayerCpu = -1, fairCpu = -1, bareCpu = -1;
    if (cpuRows) {
        twoPlayerCpu = MatchCpuSeconds(s, true);
        x.WaitForWindows(e2e::OptionsTitle, 0, 3000);
        onePlayerCpu = MatchCpuSeconds(s, false);
        x.WaitForWindows(e2e::OptionsTitle, 0, 3000);
        bench::TaggedErrors fairErrors(s.row + ": CPU, idle", fair.Name());
        bench::TaggedErrors bareErrors(s.row + ": CPU, idle", bare.Name());
        e2e::Process fairIdle({fair.CommandLine(), OnBus(s), fairErrors.File(), e2e::Logged::ErrorOnly});
        e2e::Process bareIdle({bare.CommandLine(), OnBus(s), bareErrors.File(), e2e::Logged::ErrorOnly});
        x.WaitForWindows("Floor", 2, 10000);
        e2e::Sleep(300);
        const double fairBefore = bench::CpuSeconds(fairIdle.Pid());
        const double bareBefore = bench::CpuSeconds(bareIdle.Pid());
        e2e::Sleep(10000);
        fairCpu = bench::CpuSeconds(fairIdle.Pid()) - fairBefore;
        bareCpu = bench::CpuSeconds(bareIdle.Pid()) - bareBefore;
    }

    const std::string on = name.empty() ? "" : name + ": ";
    if (!name.empty())
        std::printf("\n%s", on.c_str());
    std::printf("Start-up: %d rounds, the three programs in turn, the order reversed every round. Peak RSS: %d "
                "rounds.\nMedian (25th-75th percentile); a ratio is the median of each round's ratio.\n\n",
                rounds, MemoryRounds);
    PrintTableHead();
    struct StartupRow {
        const char* what;
        double Startup::*member;
    };
    for (const StartupRow& row : {StartupRow{"start-up to first map, wall", &Startup::mapMs},
                                  StartupRow{"start-up to first map, CPU", &Startup::mapCpuMs},
                                  StartupRow{"start-up to first frame, wall", &Startup::frameMs},
                                  StartupRow{"start-up to first frame, CPU", &Startup::frameCpuMs}}) {
        const auto g = field(0, row.member), f = field(1, row.member), b = field(2, row.member);
        Row(on + row.what, Spread(g, 1, " ms"), Spread(f, 1, " ms"), Spread(Ratios(g, f), 2, ""), Spread(b, 1, " ms"),
            Spread(Ratios(g, b), 2, ""));
    }
    Row(on + "peak RSS (game: 3 windows, 5 boxes answered)", Spread(memory[0], 1, " MiB"),
        Spread(memory[1], 1, " MiB"), Spread(Ratios(memory[0], memory[1]), 2, ""), Spread(memory[2], 1, " MiB"),
        Spread(Ratios(memory[0], memory[2]), 2, ""));
    if (!keys.empty()) {
        Row(on + "key release to pixels, median of 50", Fixed(Median(keys), 2) + " ms", "-", "-", "-", "-");
        Row(on + "key release to pixels, worst of 50", Fixed(*std::max_element(keys.begin(), keys.end()), 2) + " ms",
            "-", "-", "-", "-");
    } else {
        Row(on + "key release to pixels", "- (the car was not seen)", "-", "-", "-", "-");
    }
    if (cpuRows) {
        Row(on + "CPU over 10 s, two-player match, real pace", CpuOver10s(twoPlayerCpu), CpuOver10s(fairCpu) + " idle",
            "-", CpuOver10s(bareCpu) + " idle", "-");
        Row(on + "CPU over 10 s, one-player match, real pace", CpuOver10s(onePlayerCpu), CpuOver10s(fairCpu) + " idle",
            "-", CpuOver10s(bareCpu) + " idle", "-");
    }
    return 0;
}

int RunOnX11(int rounds, const e2e::Bus& bus) {
    std::vector<double> loops;
    for (int i = 0; i < 21; ++i) {
        const auto start = Clock::now();
        rules::RunCalibrationLoop();
        loops.push_back(Ms(Clock::now() - start));
    }
    std::printf("Calibration loop here: %.3f ms (median of 21)\n", Median(loops));
    e2e::XDesktop desktop({.windowManager = false, .sessionBus = false});
    return RunOnX(desktop, "", rounds, bus, {{{PONDRIGO_GAME}}, {{FLOOR_WINDOW}}, {}}, true);
}

#ifdef PONDRIGO_WINDOWS_GAME
// The Windows game and floor under Wine, in a prefix of the benchmark's own, made afresh. Its
// server is kept running (`wineserver -p`) and its services started before the rounds, by the
// uncounted first start of each program: what every start then pays is the program's own start
// through Wine's loader, as a Windows program's start is its own with Windows' services running.
int RunOnWine(int rounds, const e2e::Bus& bus) {
    for (const char* program : {PONDRIGO_WINDOWS_GAME, WINDOWS_FLOOR_WINDOW})
        if (!std::filesystem::exists(program)) {
            std::fprintf(stderr, "No Wine row: %s is missing (bash scripts/windows.sh builds it)\n", program);
            return 1;
        }
    e2e::ScratchDirectory home("wine-bench");
    const std::string prefix = (home.Path() / "prefix").string();
    const e2e::Environment wine{{"WINEPREFIX", prefix}, {"WINEDEBUG", "-all"}, {"WINEDLLOVERRIDES", "mscoree,mshtml="}};
    e2e::XDesktop desktop({.windowManager = false, .sessionBus = false});
    const e2e::Environment environment = e2e::With(desktop.Environment(), wine);
    e2e::Process boot({{WINEBOOT, "--init"}, environment, home.Path() / "wineboot.log"});
    if (boot.WaitForExit(600000) != 0) {
        std::fprintf(stderr, "wineboot --init could not make the benchmark's Wine prefix:\n%s\n", boot.Log().c_str());
        return 1;
    }
    e2e::Process({{WINESERVER, "--wait"}, environment}).WaitForExit(600000);
    e2e::Process server({{WINESERVER, "-f", "-p"}, environment});
    const int status = RunOnX(desktop, "Wine", rounds, bus,
                              {{{WINE, PONDRIGO_WINDOWS_GAME}}, {{WINE, WINDOWS_FLOOR_WINDOW}}, wine}, false);
    // Wine's services end before the X server they are connected to.
    e2e::Process({{WINESERVER, "-k"}, environment}).WaitForExit(20000);
    server.WaitForEnd(20000);
    return status;
}
#endif

} // namespace

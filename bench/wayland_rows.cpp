#include "wayland_rows.h"

#include "evidence.h"
#include "process_figures.h"

#include "process.h"
#include "scratch_directory.h"
#include "log_follower.h"
#include "game_steps.h"
#include "sprites.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

#include <linux/input-event-codes.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

e2e::Environment OnBus(const e2e::Desktop& desktop, const e2e::Bus& bus, bool traced = false) {
    auto environment = desktop.ClientEnvironment();
    environment.emplace_back("DBUS_SESSION_BUS_ADDRESS", bus.Address());
    if (traced)
        environment.emplace_back("WAYLAND_DEBUG", "client");
    return environment;
}

// The stamp libwayland 1.21 puts on each line of a protocol trace, and the rig's reader puts on a
// later release's (wayland_debug_line.h): the wall clock's microseconds, cut to 32 bits, printed
// in milliseconds.
double TraceStampNow() {
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    return static_cast<double>(static_cast<std::uint32_t>(us)) / 1000.0;
}

// Milliseconds from one stamp to a later one, across the 32-bit wrap.
double StampsApart(double from, double to) {
    double ms = to - from;
    if (ms < 0)
        ms += 4294967296.0 / 1000.0;
    return ms;
}

// A program as its errors are tagged: "pondrigo", "floor_window memory".
std::string ProgramName(const std::vector<std::string>& program) {
    std::string name = std::filesystem::path(program[0]).filename().string();
    for (std::size_t i = 1; i < program.size(); ++i)
        name += " " + program[i];
    return name;
}

std::string Located(const e2e::Toplevel& window) {
    return window.id + " \"" + window.title + "\" at " + std::to_string(window.client.x) + "," +
           std::to_string(window.client.y) + " " + std::to_string(window.client.width) + "x" +
           std::to_string(window.client.height);
}

// A program's own protocol trace (WAYLAND_DEBUG=client, its standard error), read as it grows.
class ProtocolTrace : public e2e::LogFollower {
public:
    using LogFollower::LogFollower;

    static std::optional<double> Stamp(const std::string& line) {
        static const std::regex stamp(R"(^\[\s*(\d+\.\d+)\])");
        std::smatch m;
        if (!std::regex_search(line, m, stamp))
            return std::nullopt;
        return std::stod(m[1]);
    }
};

// Watches a trace for a surface's next frame: a buffer attached to it, then committed.
class FrameWatch {
public:
    // `surface` "" is any surface.
    explicit FrameWatch(std::string surface = "") : m_surface(std::move(surface)) {}
    // The stamp of the frame's commit once `line` completes it.
    std::optional<double> Feed(const std::string& line) {
        static const std::regex attach(R"(-> wl_surface@(\d+)\.attach\(wl_buffer@)");
        static const std::regex commit(R"(-> wl_surface@(\d+)\.commit\(\))");
        std::smatch m;
        if (std::regex_search(line, m, attach) && (m_surface.empty() || m[1] == m_surface)) {
            m_attached = m[1];
        } else if (!m_attached.empty() && std::regex_search(line, m, commit) && m[1] == m_attached) {
            return ProtocolTrace::Stamp(line);
        }
        return std::nullopt;
    }

private:
    std::string m_surface, m_attached;
};

// From spawning the program to its first frame: where the desktop tells the moment it maps a
// window (sway maps a window with its first committed frame and says so at once), that moment;
// elsewhere the program's own commit of its first buffer, from its protocol trace.
double FirstFrameMs(e2e::Desktop& desktop, const std::vector<std::string>& program,
                    const e2e::Bus& bus, const std::string& step) {
    double ms = -1;
    TaggedErrors errors(step, ProgramName(program));
    if (const auto maps = desktop.WatchMaps()) {
        const auto start = Clock::now();
        e2e::Process running({program, OnBus(desktop, bus), errors.File(), e2e::Logged::ErrorOnly});
        if (maps->WaitForNewWindowOf(running.Pid(), 10000))
            ms = Ms(Clock::now() - start);
    } else {
        {
            ProtocolTrace trace(errors.File());
            FrameWatch frame;
            const double start = TraceStampNow();
            e2e::Process running({program, OnBus(desktop, bus, true), errors.File(), e2e::Logged::ErrorOnly});
            e2e::WaitUntil(
                [&] {
                    for (const std::string& line : trace.NewLines())
                        if (const auto at = frame.Feed(line)) {
                            ms = StampsApart(start, *at);
                            return true;
                        }
                    return false;
                },
                10000);
        }
    }
    e2e::WaitUntil([&] { return desktop.Toplevels().empty(); }, 5000);
    return ms;
}

// How many message boxes a program has put away, from a protocol log that shows each toplevel
// made, titled and destroyed: the program's own trace, or weston's log of its clients' requests.
// weston gives a new box the number of the box just closed, so the boxes on screen cannot be
// told apart there; the boxes destroyed can be counted.
class BoxCount {
public:
    explicit BoxCount(std::filesystem::path log) : m_log(std::move(log)) {}

    int Closed() {
        Read();
        return m_closed;
    }
    // Whether the log has shown a toplevel of that title: the log follows the program.
    bool Titled(const std::string& title) {
        Read();
        return m_titles.count(title) > 0;
    }

private:
    void Read() {
        // "client 0x..." in weston's log, where every client is logged; objects are numbered per
        // client.
        static const std::regex client(R"(client (0x[0-9a-f]+) )");
        static const std::regex made(R"(xdg_surface@\d+\.get_toplevel\(new id xdg_toplevel@(\d+)\))");
        static const std::regex titled(R"re(xdg_toplevel@(\d+)\.set_title\("(.*)"\))re");
        static const std::regex destroyed(R"(xdg_toplevel@(\d+)\.destroy\(\))");
        for (const std::string& line : m_log.NewLines()) {
            std::smatch m;
            std::string who;
            if (std::regex_search(line, m, client))
                who = m[1];
            if (std::regex_search(line, m, made)) {
                m_titleOf[who + "@" + m[1].str()] = "";
            } else if (std::regex_search(line, m, titled)) {
                const auto known = m_titleOf.find(who + "@" + m[1].str());
                if (known != m_titleOf.end()) {
                    known->second = m[2];
                    m_titles.insert(m[2]);
                }
            } else if (std::regex_search(line, m, destroyed)) {
                const auto known = m_titleOf.find(who + "@" + m[1].str());
                if (known != m_titleOf.end()) {
                    m_closed += known->second == e2e::BoxTitle;
                    m_titleOf.erase(known);
                }
            }
        }
    }

    ProtocolTrace m_log;
    std::map<std::string, std::string> m_titleOf; // live toplevels by client and number
    std::set<std::string> m_titles;
    int m_closed = 0;
};

// Where the boxes a program puts away are counted while it runs: its own trace if it is traced;
// untraced, the desktop's own log of its clients' requests where it keeps one (weston); elsewhere
// nowhere, and a box is told from the next by the compositor's number for it.
class BoxLog {
public:
    BoxLog(e2e::Desktop& desktop, const std::filesystem::path& trace = {}) {
        if (!trace.empty()) {
            m_count.emplace(trace);
        } else if ((m_desktopsLog = desktop.LogClientRequests())) {
            m_count.emplace(m_desktopsLog->File());
        }
    }
    ~BoxLog() {
        m_count.reset();
        m_desktopsLog.reset();
    }
    BoxLog(const BoxLog&) = delete;
    BoxLog& operator=(const BoxLog&) = delete;

    bool Counts() const { return m_count.has_value(); }
    int Closed() { return m_count ? m_count->Closed() : 0; }
    // Waits for the log to show a toplevel of that title (at once where there is no log).
    bool Shows(const std::string& title, int ms) {
        return !m_count || e2e::WaitUntil([&] { return m_count->Titled(title); }, ms);
    }

private:
    std::unique_ptr<e2e::ClientRequestLog> m_desktopsLog;
    std::optional<BoxCount> m_count;
};

// Answers the load boxes as a player does, turning to each and pressing Enter, and waits for
// each to be put away before the next: by the count of boxes destroyed where there is a log, by
// the compositor's number for the box elsewhere.
// The tests press only once the game's own protocol log shows the box has the keyboard. The
// figures here are taken from a game that is not traced, as a player runs it, so that sign is
// not there; and a compositor may hand a new box the keyboard a moment after it names it active
// (sway on a loaded machine, mutter 48), so an Enter sent at once can reach the window behind it
// or no window. As a player would, the bench presses Enter again while the same box stays, a
// second apart, up to five times: the box then goes, or the figure is reported missing.
bool AnswerBoxes(e2e::Desktop& desktop, int count, BoxLog& log, Evidence& evidence) {
    const int closedBefore = log.Closed();
    for (int i = 0; i < count; ++i) {
        const auto box = e2e::WaitForToplevel(desktop, e2e::BoxTitle, 10000);
        if (!box) {
            evidence.Note("box " + std::to_string(i + 1) + " of " + std::to_string(count) + " not seen in 10 s");
            return false;
        }
        evidence.Note("box " + std::to_string(i + 1) + " of " + std::to_string(count) + ": " + Located(*box));
        const auto gone = [&] {
            if (log.Counts())
                return log.Closed() > closedBefore + i;
            const auto now = e2e::ToplevelsTitled(desktop, e2e::BoxTitle);
            return now.empty() || now[0].id != box->id;
        };
        desktop.Activate(*box);
        if (!e2e::AnswerBox(desktop, *box, gone, 1000, 5)) {
            evidence.Note("box " + std::to_string(i + 1) + " still there after five presses of Enter");
            return false;
        }
        evidence.Note("box " + std::to_string(i + 1) + " answered");
    }
    return true;
}

// The window of that title once the desktop shows it where it lists it: the red car drawn at
// `where` in it. sway lists a new window before it shows it: the window is placed, and given its
// title bar, in a transaction that waits for the program's next commit (up to 200 ms, longer on
// a loaded machine), and until then a click at the place listed meets no window and the place
// listed may still move by the title bar's height. The tests wait the same way (StartGame).
std::optional<e2e::Toplevel> WaitUntilShown(e2e::Desktop& desktop, const std::string& title, e2e::Point where,
                                            Evidence& evidence) {
    static const e2e::Sprite red = e2e::LoadPicture("red_car.gif");
    if (!e2e::WaitForToplevel(desktop, title, 10000)) {
        evidence.Note("no window \"" + title + "\" in 10 s");
        return std::nullopt;
    }
    if (!e2e::WaitForSpriteAt(desktop, title, red, where, 10000)) {
        const auto window = e2e::WaitForToplevel(desktop, title, 0);
        evidence.Note("the red car not shown at " + std::to_string(where.x) + "," + std::to_string(where.y) +
                      " in " + (window ? Located(*window) : "\"" + title + "\", gone,") + " within 10 s");
        return std::nullopt;
    }
    const auto window = e2e::WaitForToplevel(desktop, title, 0);
    if (window)
        evidence.Note("shown: " + Located(*window));
    return window;
}

std::optional<e2e::Toplevel> WaitUntilOptionsShown(e2e::Desktop& desktop, Evidence& evidence) {
    return WaitUntilShown(desktop, e2e::OptionsTitle, e2e::OptionsRedCar, evidence);
}

void Click(e2e::Desktop& desktop, const e2e::Toplevel& window, e2e::Point at, Evidence& evidence) {
    desktop.Activate(window);
    const e2e::Point on{window.client.x + at.x, window.client.y + at.y};
    evidence.Note("activated " + Located(window) + ", clicking at " + std::to_string(on.x) + "," +
                  std::to_string(on.y));
    desktop.Click(on);
}

// Opens a mode's window from the options window, its load boxes answered.
bool OpenMode(e2e::Desktop& desktop, bool twoPlayer, BoxLog& log, Evidence& evidence) {
    const auto options = WaitUntilOptionsShown(desktop, evidence);
    if (!options || !log.Shows(e2e::OptionsTitle, 5000)) {
        evidence.Note("the options window did not open");
        return false;
    }
    Click(desktop, *options, twoPlayer ? e2e::TwoPlayerButton : e2e::OnePlayerButton, evidence);
    if (!AnswerBoxes(desktop, twoPlayer ? e2e::TwoPlayerLoadMessages : e2e::OnePlayerLoadMessages, log, evidence))
        return false;
    const auto form = e2e::WaitForToplevel(desktop, e2e::GameTitle, 10000);
    evidence.Note(form ? "game window " + Located(*form) : std::string("no game window in 10 s"));
    return form.has_value();
}

// The game with both game windows open and their five load boxes answered; -1 and why if not.
double GamePeakMib(e2e::Desktop& desktop, const std::vector<std::string>& game, const e2e::Bus& bus,
                   const std::string& step, std::string& failure) {
    double mib = -1;
    Evidence evidence(desktop.Name() + "-peak-" + step);
    {
        TaggedErrors errors(desktop.Name() + ": peak RSS " + step, ProgramName(game));
        BoxLog log(desktop);
        e2e::Process running({game, OnBus(desktop, bus), errors.File(), e2e::Logged::ErrorOnly});
        evidence.Note("started the game");
        const auto options = WaitUntilOptionsShown(desktop, evidence);
        if (!options) {
            failure = "the options window was not shown";
        } else if (!log.Shows(e2e::OptionsTitle, 5000)) {
            failure = "the options window is not in the desktop's protocol log";
        } else {
            evidence.Note("options window " + Located(*options));
            Click(desktop, *options, e2e::OnePlayerButton, evidence);
            if (!AnswerBoxes(desktop, e2e::OnePlayerLoadMessages, log, evidence)) {
                failure = "the one-player load boxes were not answered";
            } else if (!e2e::WaitForToplevel(desktop, e2e::GameTitle, 10000)) {
                failure = "the one-player window did not open";
            } else {
                // The one-player window may open over the options window; the click raises it
                // again. Where the options window is now is asked afresh.
                const auto optionsNow = e2e::WaitForToplevel(desktop, e2e::OptionsTitle, 10000);
                if (optionsNow)
                    Click(desktop, *optionsNow, e2e::TwoPlayerButton, evidence);
                if (!optionsNow)
                    failure = "the options window went";
                else if (!AnswerBoxes(desktop, e2e::TwoPlayerLoadMessages, log, evidence))
                    failure = "the two-player load boxes were not answered";
                // Three windows: KWin tells apart two of one title by adding " <2>" to the second.
                else if (!e2e::WaitUntil([&] { return desktop.Toplevels().size() == 3; }, 10000))
                    failure = "the two-player window did not open";
                else {
                    e2e::Sleep(300);
                    mib = PeakRssKib(running.Pid()) / 1024.0;
                }
            }
        }
        if (!failure.empty())
            failure += " (" + evidence.Keep(desktop, {errors.File()}) + ")";
    }
    e2e::WaitUntil([&] { return desktop.Toplevels().empty(); }, 5000);
    return mib;
}

// A floor with its windows open and its box, if it shows one, answered; -1 and why if not.
double FloorPeakMib(e2e::Desktop& desktop, const std::vector<std::string>& floor, std::size_t windows,
                    bool box, const e2e::Bus& bus, const std::string& step, std::string& failure) {
    double mib = -1;
    Evidence evidence(desktop.Name() + "-" + ProgramName(floor) + "-peak-" + step);
    {
        TaggedErrors errors(desktop.Name() + ": peak RSS " + step, ProgramName(floor));
        BoxLog log(desktop);
        e2e::Process running({floor, OnBus(desktop, bus), errors.File(), e2e::Logged::ErrorOnly});
        evidence.Note("started " + ProgramName(floor));
        if (!e2e::WaitUntil([&] { return e2e::ToplevelsTitled(desktop, "Floor").size() == windows; }, 10000))
            failure = "its " + std::to_string(windows) + " windows were not listed";
        else if (!log.Shows("Floor", 5000))
            failure = "its windows are not in the desktop's protocol log";
        else if (box && !AnswerBoxes(desktop, 1, log, evidence))
            failure = "its box was not answered";
        if (failure.empty()) {
            e2e::Sleep(300);
            mib = PeakRssKib(running.Pid()) / 1024.0;
        } else {
            failure += " (" + evidence.Keep(desktop, {errors.File()}) + ")";
        }
    }
    e2e::WaitUntil([&] { return desktop.Toplevels().empty(); }, 5000);
    return mib;
}

// In the two-player window the red car steps left and right, one key release at a time: from
// the release sent to the compositor to the game's commit of the frame drawn after it took the
// release (its protocol trace shows both); the screen is checked to show the car where the
// last step put it.
std::vector<double> KeyToPixels(e2e::Desktop& desktop, const std::vector<std::string>& game,
                                const e2e::Bus& bus, std::string& failure) {
    std::vector<double> times;
    Evidence evidence(desktop.Name() + "-keys");
    {
        TaggedErrors errors(desktop.Name() + ": key release to frame", ProgramName(game));
        const std::filesystem::path& file = errors.File();
        e2e::Process running({game, OnBus(desktop, bus, true), file, e2e::Logged::ErrorOnly});
        ProtocolTrace trace(file);
        BoxLog log(desktop, file);
        if (!OpenMode(desktop, true, log, evidence)) {
            failure = "the two-player window did not open";
        } else {
            // The game window's surface: the one whose toplevel took the game's title last.
            static const std::regex role(R"(-> xdg_wm_base@\d+\.get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@(\d+)\))");
            static const std::regex toplevel(R"(-> xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@(\d+)\))");
            static const std::regex title(R"re(-> xdg_toplevel@(\d+)\.set_title\("(.*)"\))re");
            std::map<std::string, std::string> surfaceOfRole, surfaceOfToplevel;
            std::string surface;
            std::smatch m;
            for (const std::string& line : trace.NewLines()) {
                if (std::regex_search(line, m, role))
                    surfaceOfRole[m[1]] = m[2];
                else if (std::regex_search(line, m, toplevel))
                    surfaceOfToplevel[m[2]] = surfaceOfRole[m[1]];
                else if (std::regex_search(line, m, title) && m[2] == e2e::GameTitle)
                    surface = surfaceOfToplevel[m[1]];
            }
            // The red car at its start place, where the desktop shows the window.
            constexpr e2e::Point redStart{264, 168};
            const auto form = WaitUntilShown(desktop, e2e::GameTitle, redStart, evidence);
            if (!form) {
                failure = "the two-player window was not shown with the red car at its start place";
            } else if (surface.empty()) {
                failure = "the game window's surface was not found in its trace";
            } else {
                evidence.Note("game window wl_surface@" + surface + ", " + Located(*form));
                desktop.Activate(*form);
                e2e::Sleep(300);
                trace.NewLines();
                for (int i = 0; i < 50 && failure.empty(); ++i) {
                    const int key = i % 2 == 0 ? KEY_LEFT : KEY_RIGHT;
                    desktop.KeyDown(key);
                    e2e::Sleep(5);
                    const double released = TraceStampNow();
                    desktop.KeyUp(key);
                    static const std::regex release(R"(\] wl_keyboard@\d+\.key\(\d+, \d+, (\d+), 0\))");
                    bool taken = false;
                    FrameWatch frame(surface);
                    std::optional<double> at;
                    e2e::WaitUntil(
                        [&] {
                            for (const std::string& line : trace.NewLines()) {
                                std::smatch k;
                                if (!taken && std::regex_search(line, k, release) && std::stoi(k[1]) == key)
                                    taken = true;
                                else if (taken && !at)
                                    at = frame.Feed(line);
                            }
                            return at.has_value();
                        },
                        2000);
                    if (!at)
                        failure = "no frame followed key release " + std::to_string(i);
                    else
                        times.push_back(StampsApart(released, *at));
                    e2e::Sleep(20);
                }
                evidence.Note("50 key releases sent and each followed by a frame");
                // 50 steps, left and right in turn: the red car is back at its start place, in the
                // window where the desktop lists it now.
                static const e2e::Sprite red = e2e::LoadPicture("red_car.gif");
                if (failure.empty() && !e2e::WaitForSpriteAt(desktop, e2e::GameTitle, red, redStart, 5000))
                    failure = "the red car is not back at its start place on the screen";
            }
        }
        if (!failure.empty())
            failure += " (" + evidence.Keep(desktop, {file}) + ")";
    }
    e2e::WaitUntil([&] { return desktop.Toplevels().empty(); }, 5000);
    if (!failure.empty())
        times.clear();
    return times;
}

// CPU seconds over 10 s of a match with no keys, at the pace the game sets itself.
double MatchCpuSeconds(e2e::Desktop& desktop, const std::vector<std::string>& game, bool twoPlayer,
                       const e2e::Bus& bus, std::string& failure) {
    double seconds = -1;
    Evidence evidence(desktop.Name() + (twoPlayer ? "-cpu-two-player" : "-cpu-one-player"));
    {
        TaggedErrors errors(desktop.Name() + (twoPlayer ? ": CPU, two-player match" : ": CPU, one-player match"),
                            ProgramName(game));
        // weston's log only while the boxes are answered, off during the match.
        std::optional<BoxLog> log;
        log.emplace(desktop);
        e2e::Process running({game, OnBus(desktop, bus), errors.File(), e2e::Logged::ErrorOnly});
        const bool open = OpenMode(desktop, twoPlayer, *log, evidence);
        log.reset();
        if (open) {
            e2e::Sleep(300);
            const double before = CpuSeconds(running.Pid());
            e2e::Sleep(10000);
            seconds = CpuSeconds(running.Pid()) - before;
        } else {
            failure = std::string(twoPlayer ? "the two-player" : "the one-player") + " window did not open (" +
                      evidence.Keep(desktop, {errors.File()}) + ")";
        }
    }
    e2e::WaitUntil([&] { return desktop.Toplevels().empty(); }, 5000);
    return seconds;
}

std::unique_ptr<e2e::Desktop> Start(const std::string& name) {
    return e2e::DesktopNamed(name).start();
}

} // namespace

WaylandFigures MeasureOnWayland(const std::string& name, const std::vector<std::string> (&programs)[3], int rounds,
                                int memoryRounds, const e2e::Bus& bus) {
    WaylandFigures figures;
    try {
        const auto desktop = Start(name);
        figures.firstFrameHow =
            desktop->WatchMaps() ? name + " maps the window" : std::string("the program commits its first buffer");
        // Each program's first start fills the disk cache: not counted.
        for (const auto& program : programs)
            FirstFrameMs(*desktop, program, bus, name + ": first start");
        for (int round = 0; round < rounds; ++round)
            for (int i = 0; i < 3; ++i) {
                const int which = round % 2 == 0 ? i : 2 - i;
                figures.firstFrameMs[which].push_back(
                    FirstFrameMs(*desktop, programs[which], bus, name + ": start-up round " + std::to_string(round)));
            }
        for (int round = 0; round < memoryRounds; ++round) {
            std::string failure;
            const std::string step = "round-" + std::to_string(round);
            figures.peakMib[0].push_back(GamePeakMib(*desktop, programs[0], bus, step, failure));
            if (!failure.empty())
                figures.failure += "peak RSS, round " + std::to_string(round) + ": " + failure + ". ";
            for (const int which : {1, 2}) {
                std::string floorFailure;
                figures.peakMib[which].push_back(
                    which == 1 ? FloorPeakMib(*desktop, {programs[1][0], "memory"}, 3, true, bus, step, floorFailure)
                               : FloorPeakMib(*desktop, programs[2], 1, false, bus, step, floorFailure));
                if (!floorFailure.empty())
                    figures.failure += "peak RSS, round " + std::to_string(round) + ", " +
                                       (which == 1 ? "the fair floor: " : "the bare window: ") + floorFailure + ". ";
            }
        }
        std::string keyFailure;
        figures.keyToPixelsMs = KeyToPixels(*desktop, programs[0], bus, keyFailure);
        if (!keyFailure.empty())
            figures.failure += "key release to pixels: " + keyFailure + ". ";
        for (const bool twoPlayer : {true, false}) {
            std::string cpuFailure;
            (twoPlayer ? figures.twoPlayerCpu : figures.onePlayerCpu) =
                MatchCpuSeconds(*desktop, programs[0], twoPlayer, bus, cpuFailure);
            if (!cpuFailure.empty())
                figures.failure += std::string(twoPlayer ? "CPU, two-player match: " : "CPU, one-player match: ") +
                                   cpuFailure + ". ";
        }
        {
            TaggedErrors fairErrors(name + ": CPU, idle", ProgramName(programs[1]));
            TaggedErrors bareErrors(name + ": CPU, idle", ProgramName(programs[2]));
            e2e::Process fair({programs[1], OnBus(*desktop, bus), fairErrors.File(), e2e::Logged::ErrorOnly});
            e2e::Process bare({programs[2], OnBus(*desktop, bus), bareErrors.File(), e2e::Logged::ErrorOnly});
            if (e2e::WaitUntil([&] { return e2e::ToplevelsTitled(*desktop, "Floor").size() == 2; }, 10000)) {
                e2e::Sleep(300);
                const double fairBefore = CpuSeconds(fair.Pid()), bareBefore = CpuSeconds(bare.Pid());
                e2e::Sleep(10000);
                figures.fairIdleCpu = CpuSeconds(fair.Pid()) - fairBefore;
                figures.bareIdleCpu = CpuSeconds(bare.Pid()) - bareBefore;
            }
        }
        e2e::WaitUntil([&] { return desktop->Toplevels().empty(); }, 5000);
    } catch (const std::exception& error) {
        figures.failure = error.what();
    }
    return figures;
}

} // namespace bench

#include "game_on_a_desktop.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <linux/input-event-codes.h>

namespace e2e {

namespace {

// Each thread of a process: its name, its state and what the kernel has it wait in, so that a game
// that should have ended shows where it stands.
std::vector<std::string> Threads(int pid) {
    std::vector<std::string> threads;
    std::error_code error;
    // With the error code given, a process that is already gone yields an empty list instead of an
    // exception.
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        const auto read = [&](const char* file) {
            std::ifstream in(task.path() / file);
            std::string line;
            std::getline(in, line);
            return line;
        };
        // stat: "TID (NAME) STATE ..."; the name may hold spaces, the state follows its ')'.
        const std::string stat = read("stat");
        // Searched from the end because a name may itself hold ") ": in "12 (a) b) S 1" the last
        // match is the one before S. A thread that ends before its file is read leaves no match
        // and shows as "?".
        const auto state = stat.rfind(") ");
        threads.push_back(read("comm") + " " + (state == std::string::npos ? "?" : stat.substr(state + 2, 1)) +
                          " in " + read("wchan"));
    }
    return threads;
}

// Every thread's backtrace, by gdb, for a game that should have ended: where it waits in Qt and in
// the libraries below it (their exported names; Debian's debug symbols are not fetched). Under a
// minute, or what gdb said by then. A desktop that forbids tracing another user's or a sibling's
// process (Yama's ptrace_scope) gets gdb's word for it instead.
std::string Backtraces(int pid) {
    // gdb's own minute, and time beyond it for what it said to come through.
    return CommandOutput("DEBUGINFOD_URLS= timeout 60 gdb -nx -batch -iex 'set debuginfod enabled off' -p " +
                             std::to_string(pid) + " -ex 'thread apply all bt' 2>&1 | grep -v '^\\[New LWP'",
                         70000);
}

} // namespace

// The order matters, as each place presumes the steps before it. At 15 twips to the pixel, places
// round to the nearest: red goes from 3960 to 3860 twips, 257.33 pixels, so 257; green goes from
// 120 to 220, 14.67 pixels, so 15.
const std::vector<KeyStep> KeySteps = {
    {KEY_LEFT, true, {257, 168}}, {KEY_UP, true, {257, 161}}, {KEY_RIGHT, true, {264, 161}},
    {KEY_DOWN, true, {264, 168}}, {KEY_V, false, {15, 8}},    {KEY_C, false, {15, 15}},
    {KEY_X, false, {8, 15}},      {KEY_D, false, {8, 8}},
};

void GameOnADesktop::Start(const DesktopToStart& desktop) {
    ASSERT_NO_THROW(m_desktop = desktop.start()) << desktop.name << " could not be started";
    m_wayland = desktop.wayland;
    m_logDir = std::make_unique<ScratchDirectory>("game-log");
    m_log = m_logDir->Path() / "stderr";
    m_reader = std::make_unique<GrowingLog>(m_log);
    // WAYLAND_DEBUG=client has libwayland write each request and event to standard error, which is
    // what Log() reads.
    Launch launch = GameLaunch(*m_desktop, m_wayland ? Environment{{"WAYLAND_DEBUG", "client"}} : Environment{});
    launch.log = m_log;
    launch.logged = Logged::ErrorOnly;
    StartedGame started = StartGame(*m_desktop, launch);
    // Kept before the checks below, which return at once when they fail, so that Stop and
    // Diagnosis still have the process.
    m_game = std::move(started.process);
    ASSERT_TRUE(started.options.has_value()) << "the options window did not appear";
    // Drawn once the first car shows.
    ASSERT_TRUE(started.drawn) << "the options window was not drawn";
}

// The game goes first, while its desktop is still there, and the directory that holds its log goes
// last.
void GameOnADesktop::Stop() {
    m_game.reset();
    m_desktop.reset();
    m_logDir.reset();
}

std::string GameOnADesktop::Diagnosis() {
    std::ostringstream text;
    text << "\nwindows on screen:";
    for (const Toplevel& window : m_desktop->Toplevels())
        text << " '" << window.title << "' (" << window.client.width << "x" << window.client.height << ")";
    text << (m_game->Running() ? "\nthe game still runs" : "\nthe game has ended");
    if (m_game->Running())
        text << ", its threads:" << Joined(Threads(m_game->Pid())) << "\nwhere they wait:\n" << Backtraces(m_game->Pid());
    text << "\nits last lines:" << Joined(Log().LastLines(25));
    return text.str();
}

::testing::AssertionResult GameOnADesktop::WaitForKeyboardOn(const std::string& title) {
    if (!m_wayland)
        return ::testing::AssertionSuccess();
    if (WaitUntil(
            [&] {
                // Load boxes share one title and closed ones stay in the log's list, so only the
                // newest window counts. Log() reads again at each try and so sees what was written
                // meanwhile.
                const auto windows = Log().Titled(title);
                return !windows.empty() && windows.back().hasKeyboard;
            },
            5000))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the keyboard never came to '" << title << "'" << Diagnosis();
}

::testing::AssertionResult GameOnADesktop::GameHasTakenAllSentBefore() {
    if (!m_wayland)
        return ::testing::AssertionFailure() << "the sign reads the game's Wayland protocol log";
    // Counted before the tap, so that a Shift release from an earlier call cannot pass for this
    // one.
    const std::size_t releasesBefore = Log().keyReleases.size();
    m_desktop->TapKey(KEY_LEFTSHIFT);
    // Rewritten as the wait gets further, so that a timeout names the step that was still missing.
    std::string waitingFor = "the Shift key never reached the game";
    const bool taken = WaitUntil(
        [&] {
            const ProtocolLog& log = Log();
            const auto release =
                std::find_if(log.keyReleases.begin() + static_cast<std::ptrdiff_t>(releasesBefore),
                             log.keyReleases.end(), [](const auto& r) { return r.second == KEY_LEFTSHIFT; });
            if (release == log.keyReleases.end())
                return false;
            // Runs over every surface, as one that has not answered is enough to keep the wait
            // going.
            for (const auto& [id, surface] : log.surfaces) {
                // The newest configure older than the release: with configures at 10, 40 and 90 in
                // the log and the release at 60, it is the one at 40. Earlier ones need no answer
                // of their own, as xdg-shell lets a client acknowledge just the last of several.
                const auto last = std::find_if(surface.configures.rbegin(), surface.configures.rend(),
                                               [&](const auto& c) { return c.first < release->first; });
                // A destroyed surface, or one with no configure before the release, owes no
                // answer.
                if (!surface.destroyed && last != surface.configures.rend() && !surface.acked.count(last->second)) {
                    waitingFor = "xdg_surface@" + id + " never answered configure " + last->second;
                    return false;
                }
            }
            return true;
        },
        5000);
    if (taken)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << waitingFor << Diagnosis();
}

// Needs at least one car, as the first fixes the origin. All cars are looked for in one
// screenshot, so they are seen at the same moment.
std::optional<Point> GameOnADesktop::AreaShowing(const Toplevel& window, const std::vector<Car>& cars) {
    const Shot shot = m_desktop->Screenshot();
    const Area& a = window.client;
    const auto first = FindSprite(shot, *cars[0].sprite, a.x, a.y, a.width, a.height);
    if (first.size() != 1)
        return std::nullopt;
    // With the first car due at 264, 168 and found at 314, 268, the area begins at 50, 100; a car
    // due at 8, 8 must then show at 58, 108.
    const Point origin{first[0].x - cars[0].at.x, first[0].y - cars[0].at.y};
    for (const Car& car : cars) {
        const Point at{origin.x + car.at.x, origin.y + car.at.y};
        // The searched area is just as large as the sprite, so a match can only lie at that very
        // place.
        if (FindSprite(shot, *car.sprite, at.x, at.y, car.sprite->width, car.sprite->height).size() != 1)
            return std::nullopt;
    }
    return origin;
}

void GameOnADesktop::AnswerLoadBox(int message, int msToCome) {
    const auto box = WaitForToplevel(*m_desktop, BoxTitle, msToCome);
    ASSERT_TRUE(box.has_value()) << "load box " << message << " did not come" << Diagnosis();
    // mutter 48 moves the keyboard to a box a moment after it shows it: the game's log tells
    // when, and only then is Enter pressed.
    m_desktop->Activate(*box);
    ASSERT_TRUE(WaitForKeyboardOn(BoxTitle)) << "load box " << message;
    // The wait also ends when the game does, so that a crash is not waited out; the check after it
    // tells the two apart.
    ASSERT_TRUE(AnswerBox(*m_desktop, *box, [&] { return !m_game->Running() || LoadBoxGone(message, *box); }))
        << "load box " << message << " was not answered" << Diagnosis();
    ASSERT_TRUE(m_game->Running()) << "the game ended at load box " << message << ":"
                                   << Joined(Log().LastLines(15));
}

bool GameOnADesktop::LoadBoxGone(int message, const Toplevel& box) {
    if (m_wayland) {
        // A compositor may give the next box the number this one had: the game's own log tells.
        const auto boxes = Log().Titled(BoxTitle);
        // Boxes are answered in turn and `message` counts from 0: once box 2 is put away three are
        // destroyed, and 3 > 2; while it is open there are two.
        return std::count_if(boxes.begin(), boxes.end(), [](const auto& w) { return w.destroyed; }) > message;
    }
    // X gives no new window the number of one just gone.
    const auto open = m_desktop->Toplevels();
    return std::none_of(open.begin(), open.end(), [&](const Toplevel& window) { return window.id == box.id; });
}

void GameOnADesktop::OpenTwoPlayer() {
    OpenMode(TwoPlayerButton, TwoPlayerLoadMessages, {{&red, {264, 168}}, {&green, {8, 8}}});
}

void GameOnADesktop::OpenOnePlayer() {
    // The player's car starts at 4000, 2500 twips (267, 167 pixels).
    OpenMode(OnePlayerButton, OnePlayerLoadMessages, {{&red, {267, 167}}});
}

void GameOnADesktop::OpenMode(Point button, int loadMessages, const std::vector<Car>& cars) {
    const auto options = Window(OptionsTitle);
    ASSERT_TRUE(options.has_value());
    // The button's place is relative to the client area, while the click takes screen coordinates.
    m_desktop->Click({options->client.x + button.x, options->client.y + button.y});
    // A failed ASSERT returns only from AnswerLoadBox itself, so it has to be checked for here to
    // stop the loop.
    for (int message = 0; message < loadMessages; ++message)
        ASSERT_NO_FATAL_FAILURE(AnswerLoadBox(message));
    if (m_wayland) {
        // Closed boxes are counted too, so a box too many or too few shows here.
        EXPECT_EQ(Log().Titled(BoxTitle).size(), static_cast<std::size_t>(loadMessages));
    }
    const auto form = WaitForToplevel(*m_desktop, GameTitle, 10000);
    ASSERT_TRUE(form.has_value()) << "the game window did not open after its load boxes" << Diagnosis();
    EXPECT_EQ(form->client.width, 312);
    EXPECT_EQ(form->client.height, 213);
    for (const Car& car : cars)
        ASSERT_TRUE(WaitForSpriteAt(GameTitle, *car.sprite, car.at));
}

} // namespace e2e

// Brisk random play of the real game on one desktop of the suites' table (X bare and under
// openbox, sway, weston, KWin, mutter), the way a restless player and a busy desktop treat it
// together: clicks anywhere on the game's windows (the mode buttons above all), the players'
// keys, Enter, Escape and Space, boxes answered, the desktop's own maximize, fullscreen and
// close of any of the game's windows (boxes too), the keyboard layout switched between us and
// ru, and what only this desktop offers (its row's own moves); each after a random pause of up
// to 60 ms. When the game ends normally, by closing its last window, it is started again. The
// play is drawn from the seed, so a seed that finds a fault is printed and can be given back;
// the desktop's timing still varies from run to run.
//
// Fails (status 1) as soon as the game dies of a signal or ends with another status than 0,
// writes anything to its standard error, shows more windows than it has, or its peak memory
// grows (see played_game.h); prints the seed, what was done, and the game's last lines.
//
// random_play DESKTOP SEED SECONDS [GAME]; with PLAY_TRACE set, each move is printed as it is
// made.
// DESKTOP is a row's name (x, openbox, sway, weston, KWin, mutter); GAME is the game's binary
// (the sanitizer build's, say), by default the one built with this program.
#include "played_game.h"

#include "desktop.h"
#include "game_steps.h"

#include <linux/input-event-codes.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The players' keys, the arrows, Enter (answers a box), Escape and Space.
const int Keys[] = {KEY_D, KEY_C, KEY_X, KEY_V, KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_ENTER, KEY_ESC, KEY_SPACE};

// Where the 312 x 213 area of a window stands in a client area that the desktop may have made
// larger (Qt centres it there).
e2e::Point AreaOrigin(const e2e::Area& client) {
    return {client.x + std::max(0, client.width - 312) / 2, client.y + std::max(0, client.height - 213) / 2};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s DESKTOP SEED SECONDS [GAME]\n", argv[0]);
        return 2;
    }
    const std::string desktopName = argv[1];
    const e2e::DesktopToStart& row = e2e::DesktopNamed(desktopName);
    const unsigned long seed = std::strtoul(argv[2], nullptr, 10);
    const auto length = std::chrono::seconds(std::atoi(argv[3]));
    const std::string game = argc == 5 ? argv[4] : PONDRIGO_GAME;
    std::printf("random play on %s: seed %lu, %lld s, %s\n", row.name, seed, static_cast<long long>(length.count()),
                game.c_str());
    std::fflush(stdout);
    std::mt19937 draw(seed);
    auto below = [&](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); };

    std::unique_ptr<e2e::Desktop> desktop;
    try {
        desktop = row.start();
    } catch (const std::exception& error) {
        std::printf("%s could not be started: %s\n", row.name, error.what());
        return 1;
    }
    const std::vector<std::string> ownMoves = desktop->OwnMoves();
    stress::PlayedGame played(*desktop, game);
    std::map<std::string, int> done;
    std::map<std::string, int> refused;
    std::string lastRefusal;
    // The moves that came before a failure; every move as it is made when PLAY_TRACE is set.
    std::deque<std::string> lastMoves;
    const bool trace = std::getenv("PLAY_TRACE") != nullptr;
    const auto begin = std::chrono::steady_clock::now();
    auto Elapsed = [&] {
        return static_cast<long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin).count());
    };
    auto report = [&](bool failed) {
        std::printf("seed %lu on %s: %s in %d starts;", seed, row.name, failed ? "FAILED" : "no death",
                    played.Starts());
        for (const auto& [what, count] : done)
            std::printf(" %s %d,", what.c_str(), count);
        int refusals = 0;
        for (const auto& [what, count] : refused)
            refusals += count;
        std::printf(" refused by the desktop %d", refusals);
        for (const auto& [what, count] : refused)
            std::printf("%s %s %d", what == refused.begin()->first ? " (" : ",", what.c_str(), count);
        std::printf("%s;", refused.empty() ? "" : ")");
        if (const auto memory = played.LongestJudged())
            std::printf(" peak RSS early/late %ld/%ld kB (a run of %.0f s), most growth %ld kB\n", memory->earlyKb,
                        memory->lateKb, memory->lateSeconds, played.MostGrowthKb());
        else if (played.Sanitized())
            std::printf(" peak RSS not judged (the sanitizer build holds freed memory back)\n");
        else
            std::printf(" peak RSS early/late -/- (no run outlived its early point)\n");
        if (!lastRefusal.empty())
            std::printf("the desktop's last refusal: %s\n", lastRefusal.c_str());
    };
    auto fail = [&] {
        std::printf("the play failed at %lld ms: %s", Elapsed(), played.Fault().c_str());
        std::printf("the last moves:\n");
        for (const std::string& move : lastMoves)
            std::printf("  %s\n", move.c_str());
        report(true);
        return 1;
    };

    if (!played.Start())
        return fail();
    const auto end = std::chrono::steady_clock::now() + length;
    while (std::chrono::steady_clock::now() < end) {
        if (!played.Running()) {
            if (!played.EndedNormally())
                return fail();
            ++done["normal ends"];
            if (trace)
                std::printf("%lld ms: the game ended normally\n", Elapsed());
            if (!played.Start())
                return fail();
        }
        std::vector<e2e::Toplevel> windows;
        try {
            windows = desktop->Toplevels();
        } catch (const std::exception& refusal) {
            ++refused["listing"];
            lastRefusal = refusal.what();
            continue;
        }
        if (!played.Check(windows))
            return fail();
        if (windows.empty())
            continue;
        const e2e::Toplevel& window = windows[static_cast<std::size_t>(below(static_cast<int>(windows.size())))];
        const e2e::Area& area = window.client;
        const std::string title = stress::GivenTitle(window);
        const int move = below(14 + static_cast<int>(ownMoves.size()));
        // A window may go between the listing and the move: the desktop's refusal, or a request
        // about a window that is gone, is part of the play.
        auto attempt = [&](const std::string& what, auto&& act) {
            lastMoves.push_back(std::to_string(Elapsed()) + " ms: " + what + " on '" + window.title + "' " + window.id);
            if (lastMoves.size() > 20)
                lastMoves.pop_front();
            if (trace)
                std::printf("%s\n", lastMoves.back().c_str());
            try {
                act();
                ++done[what];
            } catch (const std::exception& refusal) {
                ++refused[what];
                lastRefusal = what + ": " + refusal.what();
                // On one line: sway's answers come as indented JSON.
                lastRefusal.erase(std::unique(lastRefusal.begin(), lastRefusal.end(),
                                              [](char a, char b) { return std::isspace(a) && std::isspace(b); }),
                                  lastRefusal.end());
                std::replace(lastRefusal.begin(), lastRefusal.end(), '\n', ' ');
            }
        };
        switch (move) {
        case 0:
        case 1:
        case 2:
            if (title == e2e::OptionsTitle && area.width >= 312 && area.height >= 213) {
                // One of the mode buttons, wherever the window's client area stands.
                const e2e::Point origin = AreaOrigin(area);
                const e2e::Point at{origin.x + (below(2) ? 176 : 24) + below(113), origin.y + 136 + below(65)};
                attempt("mode button clicks", [&] { desktop->Click(at); });
                break;
            }
            [[fallthrough]];
        case 3:
            if (area.width > 0 && area.height > 0) {
                const e2e::Point at{area.x + below(area.width), area.y + below(area.height)};
                attempt("clicks", [&] { desktop->Click(at); });
            }
            break;
        case 4:
        case 5:
        case 6: {
            const int key = Keys[below(static_cast<int>(std::size(Keys)))];
            const int times = 1 + below(3);
            attempt("keys", [&] { desktop->TapKey(key, times); });
            break;
        }
        case 7:
            // A box, as a player answers it: turned to and Enter pressed.
            if (title == e2e::BoxTitle)
                attempt("boxes answered", [&] {
                    desktop->Activate(window);
                    desktop->TapKey(KEY_ENTER);
                });
            else
                attempt("activations", [&] { desktop->Activate(window); });
            break;
        case 8: attempt("maximizes", [&] { desktop->Maximize(window); }); break;
        case 9:
            if (desktop->FullscreensAMaximizedWindowSafely())
                attempt("fullscreens", [&] { desktop->Fullscreen(window); });
            break;
        case 10:
        case 11: {
            // Closes mostly the game windows and boxes; the options window too, now and then,
            // which ends the game when it is the last. Every other run of the game keeps it
            // for its first 20 s, so that there are runs that live long enough for their
            // memory to be judged (played_game.h).
            if (title == e2e::OptionsTitle && !((played.Starts() % 2 == 0 || played.Age() >= 20s) && below(8) == 0))
                break;
            if (move == 10) {
                attempt("closes", [&] { desktop->Close(window); });
                break;
            }
            // A player in a hurry: the window given the keyboard and closed at once, then a
            // mode button clicked at once. The word that the window has the keyboard may reach
            // the game after the close.
            const auto options = std::find_if(windows.begin(), windows.end(), [](const e2e::Toplevel& w) {
                return stress::GivenTitle(w) == e2e::OptionsTitle && w.client.width >= 312 && w.client.height >= 213;
            });
            const bool button = below(2);
            attempt("closes in a hurry", [&] {
                desktop->Activate(window);
                desktop->Close(window);
                if (options != windows.end() && options->id != window.id) {
                    const e2e::Point origin = AreaOrigin(options->client);
                    desktop->Click({origin.x + (button ? 232 : 80), origin.y + 168});
                }
            });
            break;
        }
        case 12: {
            const std::string layout = below(2) ? "us" : "ru";
            attempt("layout switches", [&] { desktop->SetKeyboardLayout(layout); });
            break;
        }
        case 13: break; // a pause alone
        default: {
            const std::size_t own = static_cast<std::size_t>(move - 14);
            const unsigned choice = draw();
            attempt(ownMoves[own], [&] { desktop->MakeOwnMove(own, window, choice); });
            break;
        }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(below(61)));
    }
    if (!played.Running() && !played.EndedNormally())
        return fail();
    // What the game wrote during the last move counts too.
    if (!played.Check({}))
        return fail();
    report(false);
    return 0;
}

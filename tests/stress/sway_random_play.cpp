// Brisk random play of the real game on sway, headless, the way a restless player and a busy
// desktop treat it together: clicks anywhere on the game's windows (the mode buttons above
// all), the players' keys and Enter, the compositor's fullscreen, floating, workspace moves
// and closes of the game's windows, and keyboard layouts switched between us and ru; each
// after a random pause of up to 60 ms. When the game ends by closing its last window, it is
// started again. The play is drawn from the seed, so a seed that finds a fault is printed and
// can be given back; sway's timing still varies from run to run.
//
// Fails (status 1) as soon as the game dies of a signal or ends with another status than 0;
// prints the seed, what was done, and the game's last lines.
//
// sway_random_play SEED SECONDS
#include "process.h"
#include "scratch_directory.h"
#include "sway_desktop.h"
#include "desktop.h"

#include <linux/input-event-codes.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const OptionsTitle = "Tarquel's Pondrigo - Options";

// The players' keys, the arrows, Enter (answers a box), Escape and Space.
const int Keys[] = {KEY_D, KEY_C, KEY_X, KEY_V, KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_ENTER, KEY_ESC, KEY_SPACE};

std::string LastLines(const fs::path& file, std::size_t count) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::string text;
    for (std::size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
        text += lines[i] + "\n";
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SEED SECONDS\n", argv[0]);
        return 2;
    }
    const unsigned long seed = std::strtoul(argv[1], nullptr, 10);
    const auto length = std::chrono::seconds(std::atoi(argv[2]));
    std::printf("random play on sway: seed %lu, %lld s\n", seed, static_cast<long long>(length.count()));
    std::fflush(stdout);
    std::mt19937 draw(seed);
    auto below = [&](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); };

    const std::unique_ptr<e2e::Desktop> desktop = e2e::StartSway();
    auto sway = [&](const std::string& command) {
        // A window may have gone in between: sway's refusal is part of the play.
        e2e::CommandOutput(e2e::SwaymsgCommand(*desktop, "-- \"" + command + "\""));
    };
    const e2e::ScratchDirectory directory("random-play");
    const fs::path log = directory.Path() / "stderr";
    std::unique_ptr<e2e::Process> game;
    std::map<std::string, int> done;
    int starts = 0;

    const auto end = std::chrono::steady_clock::now() + length;
    while (std::chrono::steady_clock::now() < end) {
        if (!game || !game->Running()) {
            if (game) {
                const int status = game->WaitStatus();
                if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                    std::printf("seed %lu: the game %s %d after %d starts\n", seed,
                                WIFSIGNALED(status) ? "died of signal" : "ended with status",
                                WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status), starts);
                    std::printf("its last lines:\n%s", LastLines(log, 40).c_str());
                    return 1;
                }
            }
            game = std::make_unique<e2e::Process>(
                e2e::Launch{{PONDRIGO_GAME}, desktop->ClientEnvironment(), log, e2e::Logged::ErrorOnly});
            ++starts;
            e2e::WaitForToplevel(*desktop, OptionsTitle, 20000);
            sway("workspace 1");
        }
        const std::vector<e2e::Toplevel> windows = desktop->Toplevels();
        if (windows.empty())
            continue;
        const e2e::Toplevel& window = windows[static_cast<std::size_t>(below(static_cast<int>(windows.size())))];
        const std::string target = "[con_id=" + window.id + "] ";
        const e2e::Area& area = window.client;
        switch (below(12)) {
        case 0:
        case 1:
        case 2:
            if (window.title == OptionsTitle && area.width >= 312 && area.height >= 213) {
                // One of the mode buttons, wherever the window's client area stands.
                const int left = area.x + (area.width - 312) / 2, top = area.y + (area.height - 213) / 2;
                desktop->Click({left + (below(2) ? 176 : 24) + below(113), top + 136 + below(65)});
                ++done["mode button clicks"];
                break;
            }
            [[fallthrough]];
        case 3:
            if (area.width > 0 && area.height > 0)
                desktop->Click({area.x + below(area.width), area.y + below(area.height)});
            ++done["clicks"];
            break;
        case 4:
        case 5:
        case 6:
            desktop->TapKey(Keys[below(static_cast<int>(std::size(Keys)))], 1 + below(3));
            ++done["keys"];
            break;
        case 7:
            sway(target + "fullscreen toggle");
            ++done["fullscreen toggles"];
            break;
        case 8:
            sway(target + "floating toggle");
            ++done["floating toggles"];
            break;
        case 9:
            sway(target + "move container to workspace " + std::to_string(1 + below(2)));
            sway("workspace " + std::to_string(1 + below(2)));
            ++done["workspace moves"];
            break;
        case 10:
            // Closes mostly the game windows and boxes; the options window too, now and then.
            if (window.title != OptionsTitle || below(4) == 0) {
                // As the close box would (the desktop's Close), but the window may have gone.
                sway(target + "kill");
                ++done["closes"];
            }
            break;
        case 11:
            desktop->SetKeyboardLayout(below(2) ? "us" : "ru");
            ++done["layout switches"];
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(below(61)));
    }
    if (game && !game->Running()) {
        const int status = game->WaitStatus();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::printf("seed %lu: the game ended badly (wait status %d)\n", seed, status);
            std::printf("its last lines:\n%s", LastLines(log, 40).c_str());
            return 1;
        }
    }
    std::printf("seed %lu: no death in %d starts;", seed, starts);
    for (const auto& [what, count] : done)
        std::printf(" %s %d,", what.c_str(), count);
    std::printf("\n");
    game.reset();
    return 0;
}

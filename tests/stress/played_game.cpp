#include "played_game.h"

#include "game_steps.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

namespace stress {

namespace {

using namespace std::chrono_literals;

// The early point of a run's memory: by then the game has opened its windows and boxes many
// times over and answered the desktop's requests, so Qt's caches, the fonts and the pictures
// are in. A run that ends sooner is not judged.
constexpr auto EarlyPoint = 10s;

// How much a run's peak may grow from its early point to its last look without a leak: the
// pixel buffers the play can give the game for the first time after the early point. The
// game's five windows (options, two match windows, a box in each) may all be made fullscreen
// or maximized on a 1024 x 768 screen at once, and each then takes 3 MiB per buffer, of which
// Qt keeps up to three while the compositor holds on to them: 45 MiB. (KWin, which grants the
// fullscreen to every window, shows a step of 17 MiB within a few seconds.) What grows past
// that is kept without end: the buffers of closed windows, say. Smaller leaks are the sanitizer
// round's to find: LeakSanitizer reports them at each normal end of the game.
constexpr long AllowedGrowthKb = 48 * 1024;

// The game's peak resident memory (VmHWM), as the kernel counts it, in kB; 0 once it is gone.
long PeakRssKb(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// Whether the process runs under AddressSanitizer, which holds freed memory back (up to 256 MiB)
// to catch its use after the free: its peak grows by design, and is not judged.
bool UnderAddressSanitizer(int pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("/libasan.so") != std::string::npos)
            return true;
    return false;
}

} // namespace

std::string GivenTitle(const e2e::Toplevel& window) {
    static const std::regex mark(R"( <\d+>$)");
    return std::regex_replace(window.title, mark, "");
}

PlayedGame::PlayedGame(e2e::Desktop& desktop, std::string binary)
    : m_desktop(desktop), m_binary(std::move(binary)), m_log(m_directory.Path() / "stderr") {}

bool PlayedGame::Start() {
    m_game.reset();
    // The sanitizer build's leak check at a normal end leaves system libraries alone; the
    // other builds ignore it. It unwinds each allocation the slow way: Debian's Qt keeps no frame
    // pointers, and only the slow unwinder names Qt's own functions, by which lsan.supp matches
    // the leaks that are Qt's.
    e2e::Launch launch = e2e::GameLaunch(m_desktop, {{"LSAN_OPTIONS", std::string("suppressions=") + PONDRIGO_SOURCE_DIR +
                                                                       "/tests/e2e/lsan.supp:print_suppressions=0"},
                                                  {"ASAN_OPTIONS", "fast_unwind_on_malloc=0"}});
    launch.command = {m_binary};
    launch.log = m_log;
    launch.logged = e2e::Logged::ErrorOnly;
    m_game = std::make_unique<e2e::Process>(launch);
    m_lines = std::make_unique<e2e::LogFollower>(m_log);
    m_started = std::chrono::steady_clock::now();
    m_memory = {};
    m_earlyTaken = false;
    ++m_starts;
    // The sanitizer build starts several times slower than the others.
    const bool came = e2e::WaitForToplevel(m_desktop, e2e::OptionsTitle, 60000).has_value();
    if (!came)
        return Fail(m_game->Running() ? "the options window did not come within 60 s of a start"
                                      : "the game ended before its options window came");
    m_sanitized = UnderAddressSanitizer(m_game->Pid());
    return true;
}

bool PlayedGame::Running() {
    if (m_game->Running())
        return true;
    const int status = m_game->WaitStatus();
    if (WIFSIGNALED(status))
        Fail("the game died of signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")");
    else if (WEXITSTATUS(status) != 0)
        Fail("the game ended with status " + std::to_string(WEXITSTATUS(status)));
    return false;
}

bool PlayedGame::Check(const std::vector<e2e::Toplevel>& windows) {
    const std::vector<std::string> said = m_lines->NewLines();
    const auto line = std::find_if(said.begin(), said.end(), [](const std::string& l) { return !l.empty(); });
    if (line != said.end())
        return Fail("the game wrote to its standard error: " + *line);

    const auto count = [&](const std::string& title) {
        return std::count_if(windows.begin(), windows.end(),
                             [&](const e2e::Toplevel& w) { return GivenTitle(w) == title; });
    };
    // A window of each kind exists once; the two match windows share their title, so two of
    // that title are the most there may be. Each match window waits in at most one box.
    if (count(e2e::OptionsTitle) > 1)
        return Fail(std::to_string(count(e2e::OptionsTitle)) + " options windows on screen at once");
    if (count(e2e::GameTitle) > 2)
        return Fail(std::to_string(count(e2e::GameTitle)) + " match windows on screen at once, for two modes");
    if (count(e2e::BoxTitle) > 2)
        return Fail(std::to_string(count(e2e::BoxTitle)) + " boxes on screen at once");

    const long peak = m_sanitized ? 0 : PeakRssKb(m_game->Pid());
    if (peak > 0) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_started).count();
        if (!m_earlyTaken && seconds >= std::chrono::duration<double>(EarlyPoint).count()) {
            m_memory.earlyKb = peak;
            m_earlyTaken = true;
        }
        if (m_earlyTaken) {
            m_memory.lateKb = peak;
            m_memory.lateSeconds = seconds;
            m_mostGrowthKb = std::max(m_mostGrowthKb, peak - m_memory.earlyKb);
            if (!m_longest || seconds >= m_longest->lateSeconds)
                m_longest = m_memory;
            if (peak - m_memory.earlyKb > AllowedGrowthKb)
                return Fail("the game's peak memory grew from " + std::to_string(m_memory.earlyKb) + " kB at " +
                            std::to_string(EarlyPoint.count()) + " s to " + std::to_string(peak) + " kB at " +
                            std::to_string(static_cast<int>(seconds)) + " s, more than the " +
                            std::to_string(AllowedGrowthKb / 1024) + " MiB allowed");
        }
    }
    return true;
}

bool PlayedGame::Fail(const std::string& what) {
    // The game's last lines, with whatever it wrote since the last look. A sanitizer's report
    // at the game's end is written whole before the game has ended.
    if (m_game->Running())
        m_game->WaitForEnd(5000);
    m_fault = what + "\nits last lines:\n" + LastLines(60);
    return false;
}

std::string PlayedGame::LastLines(std::size_t count) const {
    std::ifstream in(m_log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::ostringstream text;
    for (std::size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
        text << "  " << lines[i] << "\n";
    return text.str();
}

} // namespace stress

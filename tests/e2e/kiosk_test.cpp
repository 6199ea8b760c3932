// The game under kiosk compositors, which make every window they get fill the screen: weston's
// kiosk shell (fullscreen) and cage (maximized), both on headless back ends, no input. What the
// game asks of the compositor is read from its own protocol log (WAYLAND_DEBUG).
#include <gtest/gtest.h>

#include "wayland_debug_line.h"

#include "process.h"
#include "scratch_directory.h"
#include "waiting.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The unprivileged user a compositor that refuses root runs as.
constexpr int Nobody = 65534;

struct Kiosk {
    const char* name;
    // Whether the compositor starts the game itself, as its one application.
    bool startsTheGame;
};

void PrintTo(const Kiosk& kiosk, std::ostream* out) {
    *out << kiosk.name;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A protocol log, its lines in one form whichever libwayland wrote them.
std::string ReadProtocolLog(const std::filesystem::path& path) {
    std::istringstream lines(ReadFile(path));
    std::string text;
    for (std::string line; std::getline(lines, line);)
        text += e2e::InOneForm(line) + '\n';
    return text;
}

// True while the process exists and has not ended (a child not yet reaped counts as ended).
bool IsRunning(int pid) {
    if (pid <= 0)
        return false;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text))
        return false;
    const std::size_t close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z';
}

class OnAKioskCompositor : public ::testing::TestWithParam<Kiosk> {
protected:
    void SetUp() override {
        m_protocolLog = m_runtimeDir / "game-protocol.log";
        const std::string socket = "pondrigo-kiosk";
        if (GetParam().startsTheGame) {
            // cage refuses to run as root; its runtime directory is then the user's own.
            ASSERT_EQ(chown(m_runtimeDir.c_str(), Nobody, Nobody), 0);
            const std::string pidFile = (m_runtimeDir / "game.pid").string();
            // A copy of the game that nobody may run: the build may lie where only its owner
            // goes (a clone in root's home, as on a fresh machine).
            const std::filesystem::path game = m_runtimeDir / "pondrigo";
            std::filesystem::copy_file(PONDRIGO_GAME, game);
            ASSERT_EQ(chown(game.c_str(), Nobody, Nobody), 0);
            // The change of user clears the parent-death signal; setpriv sets it again for cage.
            m_compositor = std::make_unique<e2e::Process>(e2e::Launch{
                {"setpriv", "--reuid=" + std::to_string(Nobody), "--regid=" + std::to_string(Nobody),
                 "--clear-groups", "--pdeathsig=KILL", "cage", "--", "sh", "-c",
                 R"(echo $$ > "$0" && exec "$1" 2> "$2")", pidFile, game.string(), m_protocolLog.string()},
                Environment(),
                m_runtimeDir / "compositor.log"});
            ASSERT_TRUE(e2e::WaitUntil(
                [&] {
                    std::ifstream in(pidFile);
                    return static_cast<bool>(in >> m_gamePid);
                },
                20000))
                << "cage did not start the game: " << ReadFile(m_runtimeDir / "compositor.log");
        } else {
            m_compositor = std::make_unique<e2e::Process>(
                e2e::Launch{{"weston", "--backend=headless-backend.so", "--shell=kiosk-shell.so",
                             "--socket=" + socket, "--idle-time=0"},
                            Environment(),
                            m_runtimeDir / "compositor.log"});
            ASSERT_TRUE(e2e::WaitUntil([&] { return std::filesystem::exists(m_runtimeDir / socket); }, 20000))
                << "weston did not open its socket: " << ReadFile(m_runtimeDir / "compositor.log");
            m_game = std::make_unique<e2e::Process>(e2e::Launch{
                {PONDRIGO_GAME}, e2e::With(Environment(), {{"WAYLAND_DISPLAY", socket}}), m_protocolLog,
                e2e::Logged::ErrorOnly});
            m_gamePid = m_game->Pid();
        }
    }

    void TearDown() override {
        // The game first, so that it does not outlive its compositor; under cage it is not
        // this test's child.
        if (m_gamePid > 0 && IsRunning(m_gamePid)) {
            kill(m_gamePid, SIGTERM);
            e2e::WaitUntil([&] { return !IsRunning(m_gamePid); }, 5000);
        }
        m_game.reset();
        m_compositor.reset();
    }

    e2e::Environment Environment() const {
        return {{"XDG_RUNTIME_DIR", m_runtimeDir.string()},
                {"DISPLAY", std::nullopt},
                {"QT_QPA_PLATFORM", "wayland"},
                {"WAYLAND_DEBUG", "1"},
                {"WLR_BACKENDS", "headless"},
                {"WLR_RENDERER", "pixman"},
                {"WLR_LIBINPUT_NO_DEVICES", "1"}};
    }

    // The toplevel windows the game has made so far.
    int Toplevels() const {
        static const std::regex request(R"(-> xdg_surface@\d+\.get_toplevel\()");
        const std::string log = ReadProtocolLog(m_protocolLog);
        return static_cast<int>(std::distance(std::sregex_iterator(log.begin(), log.end(), request), {}));
    }

    // The size the compositor last configured for the toplevel and the window geometry the
    // game last set, from the protocol log.
    struct Sizes {
        int configuredWidth = 0, configuredHeight = 0, width = 0, height = 0;
    };
    std::optional<Sizes> LastSizes() const {
        static const std::regex configure(R"(xdg_toplevel@\d+\.configure\((\d+), (\d+),)");
        static const std::regex geometry(R"(-> xdg_surface@\d+\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\))");
        const std::string log = ReadProtocolLog(m_protocolLog);
        Sizes sizes;
        for (std::sregex_iterator it(log.begin(), log.end(), configure), end; it != end; ++it) {
            if (std::stoi((*it)[1]) > 0) {
                sizes.configuredWidth = std::stoi((*it)[1]);
                sizes.configuredHeight = std::stoi((*it)[2]);
            }
        }
        for (std::sregex_iterator it(log.begin(), log.end(), geometry), end; it != end; ++it) {
            sizes.width = std::stoi((*it)[1]);
            sizes.height = std::stoi((*it)[2]);
        }
        if (sizes.configuredWidth == 0 || sizes.width == 0)
            return std::nullopt;
        return sizes;
    }

    const e2e::ScratchDirectory m_runtime{"kiosk"};
    const std::filesystem::path m_runtimeDir = m_runtime.Path();
    std::filesystem::path m_protocolLog;
    std::unique_ptr<e2e::Process> m_compositor;
    std::unique_ptr<e2e::Process> m_game;
    int m_gamePid = -1;
};

// A compositor that fills the screen with every window answers a new window the same way:
// the options window must stay the one window it was, at the size the compositor gives it.
TEST_P(OnAKioskCompositor, TheOptionsWindowStaysOneWindowAtTheSizeGiven) {
    ASSERT_TRUE(e2e::WaitUntil([&] { return Toplevels() >= 1; }, 30000))
        << "the options window never came; the compositor's log:\n"
        << ReadFile(m_runtimeDir / "compositor.log") << "\nthe game's:\n"
        << ReadFile(m_protocolLog).substr(0, 3000);
    // Five seconds, measured, in which a loop would make thousands.
    const auto end = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < end) {
        ASSERT_TRUE(IsRunning(m_gamePid)) << "the game ended; the compositor's log:\n"
                                          << ReadFile(m_runtimeDir / "compositor.log");
        ASSERT_LE(Toplevels(), 1) << "the game makes its window again and again";
        e2e::Sleep(100);
    }
    EXPECT_EQ(Toplevels(), 1);
    EXPECT_TRUE(IsRunning(m_gamePid));
    // Maximized, xdg-shell has the window take exactly the configured size.
    std::optional<Sizes> sizes;
    EXPECT_TRUE(e2e::WaitUntil(
        [&] {
            sizes = LastSizes();
            return sizes && sizes->width == sizes->configuredWidth && sizes->height == sizes->configuredHeight;
        },
        5000))
        << "configured " << (sizes ? sizes->configuredWidth : 0) << " x " << (sizes ? sizes->configuredHeight : 0)
        << ", the window set " << (sizes ? sizes->width : 0) << " x " << (sizes ? sizes->height : 0);
    static const std::regex protocolError(R"(wl_display@\d+\.error\(|[Pp]rotocol error)");
    EXPECT_FALSE(std::regex_search(ReadProtocolLog(m_protocolLog), protocolError)) << "the compositor reported a protocol error";
}

INSTANTIATE_TEST_SUITE_P(Kiosks, OnAKioskCompositor,
                         ::testing::Values(Kiosk{"weston_kiosk_shell", false}, Kiosk{"cage", true}),
                         [](const ::testing::TestParamInfo<Kiosk>& info) { return std::string(info.param.name); });

} // namespace

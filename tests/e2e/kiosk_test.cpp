// The game under kiosk compositors, which make every window they get fill the screen: weston's
// kiosk shell (fullscreen) and cage (maximized), both on headless back ends, no input. The game
// is started as on every desktop (game_steps.h); what it asks of the compositor is read from its
// own protocol log (WAYLAND_DEBUG).
#include <gtest/gtest.h>

#include "wayland_debug_line.h"

#include "desktop.h"
#include "game_steps.h"
#include "process.h"
#include "scratch_directory.h"
#include "waiting.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

struct Kiosk {
    const char* name;
    std::unique_ptr<e2e::Desktop> (*start)();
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

class OnAKioskCompositor : public ::testing::TestWithParam<Kiosk> {
protected:
    void SetUp() override {
        ASSERT_NO_THROW(m_desktop = GetParam().start()) << GetParam().name << " could not be started";
        e2e::Launch launch = e2e::GameLaunch(*m_desktop, {{"WAYLAND_DEBUG", "1"}});
        launch.log = m_protocolLog;
        launch.logged = e2e::Logged::ErrorOnly;
        m_game = std::make_unique<e2e::Process>(launch);
    }

    void TearDown() override {
        // The game first, so that it does not outlive its compositor.
        m_game.reset();
        m_desktop.reset();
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

    const e2e::ScratchDirectory m_logs{"kiosk"};
    const std::filesystem::path m_protocolLog = m_logs.Path() / "game-protocol.log";
    std::unique_ptr<e2e::Desktop> m_desktop;
    std::unique_ptr<e2e::Process> m_game;
};

// A compositor that fills the screen with every window answers a new window the same way:
// the options window must stay the one window it was, at the size the compositor gives it.
TEST_P(OnAKioskCompositor, TheOptionsWindowStaysOneWindowAtTheSizeGiven) {
    ASSERT_TRUE(e2e::WaitForToplevel(*m_desktop, e2e::OptionsTitle, 30000).has_value())
        << "the options window never came; the game's log:\n"
        << ReadFile(m_protocolLog).substr(0, 3000);
    // Five seconds, measured, in which a loop would make thousands.
    const auto end = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < end) {
        ASSERT_TRUE(m_game->Running()) << "the game ended; its log:\n" << ReadFile(m_protocolLog).substr(0, 3000);
        ASSERT_LE(Toplevels(), 1) << "the game makes its window again and again";
        e2e::Sleep(100);
    }
    EXPECT_EQ(Toplevels(), 1);
    EXPECT_TRUE(m_game->Running());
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
                         ::testing::Values(Kiosk{"weston_kiosk_shell", e2e::StartWestonKiosk},
                                           Kiosk{"cage", e2e::StartCage}),
                         [](const ::testing::TestParamInfo<Kiosk>& info) { return std::string(info.param.name); });

} // namespace

// The game paints with Qt's raster engine into shared memory: it must map no OpenGL driver
// (Mesa, a DRI driver, LLVM) nor Qt's OpenGL integrations that bring one, and say nothing about
// leaving them out, on Wayland and on X11, with every kind of window it shows open. And on
// Wayland it still wears the frame each desktop gives a window: Qt's own where the compositor
// leaves the frame to the program (weston, mutter), the compositor's elsewhere (sway, KWin).
// gtest first: the X11 headers define None, which gtest uses as a name.
#include <gtest/gtest.h>

#include "process.h"
#include "scratch_directory.h"
#include "game_on_x.h"
#include "player.h"
#include "sprites.h"
#include "desktop.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <linux/input-event-codes.h>

namespace {

namespace fs = std::filesystem;

// The files of OpenGL drivers and of Qt's OpenGL integrations mapped into a process; the small
// GL dispatch libraries (libEGL, libGLX, libOpenGL, libGLdispatch) that Qt's own libraries link
// load no driver and are left aside.
std::set<std::string> OpenGlDriversMapped(int pid) {
    static const std::regex driver(
        R"((mesa|/dri/|_dri\.so|LLVM|gallium|libglapi|libdrm_|libvulkan_|nvidia|wayland-egl|EglClientHwIntegration|xcbglintegrations|xcb-glx-integration|xcb-egl-integration))",
        std::regex::icase);
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> found;
    for (std::string line; std::getline(maps, line);) {
        const auto path = line.find('/');
        if (path != std::string::npos && std::regex_search(line.substr(path), driver))
            found.insert(line.substr(path));
    }
    return found;
}

// Lines of the game's standard error that speak of OpenGL or of Qt's integrations for it.
std::vector<std::string> OpenGlComplaints(const fs::path& stderrFile) {
    static const std::regex trace(R"(^\[\s*\d+\.\d+\])"); // WAYLAND_DEBUG's protocol lines
    static const std::regex about(R"((integration|egl|opengl|\bglx?\b|mesa|dri|llvm))", std::regex::icase);
    std::ifstream in(stderrFile);
    std::vector<std::string> found;
    for (std::string line; std::getline(in, line);)
        if (!std::regex_search(line, trace) && std::regex_search(line, about))
            found.push_back(line);
    return found;
}

// A directory of the test's own for the game's standard error, removed with the test.
struct LogDirectory {
    fs::path StderrFile() const { return directory.Path() / "stderr"; }
    e2e::ScratchDirectory directory{"opengl-log"};
};

template <typename Lines>
std::string Joined(const Lines& lines) {
    std::ostringstream text;
    for (const auto& line : lines)
        text << "\n  " << line;
    return text.str();
}


class TheGameOnWayland : public ::testing::TestWithParam<e2e::DesktopToStart> {
protected:
    void TearDown() override {
        m_game.reset();
        m_desktop.reset();
    }

    // Answers a mode's load boxes as a player does, turning to each and pressing Enter.
    void AnswerBoxes(int count) {
        for (int i = 0; i < count; ++i) {
            const auto box = e2e::WaitForToplevel(*m_desktop, e2e::BoxTitle, 10000);
            ASSERT_TRUE(box.has_value()) << "load box " << i << " did not come";
            m_desktop->Activate(*box);
            m_desktop->TapKey(KEY_ENTER);
            // The game's log says when it has put the box away: some compositors give the next
            // box the number of the last at once.
            ASSERT_TRUE(e2e::WaitUntil([&] { return BoxesClosed() > i; }, 5000))
                << "load box " << i << " was not answered";
        }
    }

    // How many message boxes the game has made and put away, from its protocol log.
    int BoxesClosed() const {
        static const std::regex made(R"(-> xdg_surface@\d+\.get_toplevel\(new id xdg_toplevel@(\d+)\))");
        static const std::regex titled(R"re(-> xdg_toplevel@(\d+)\.set_title\("(.*)"\))re");
        static const std::regex destroyed(R"(-> xdg_toplevel@(\d+)\.destroy\(\))");
        std::ifstream in(m_log.StderrFile());
        std::map<std::string, std::string> titleOf; // live toplevels by object number
        int closed = 0;
        std::smatch m;
        for (std::string line; std::getline(in, line);) {
            if (std::regex_search(line, m, made))
                titleOf[m[1]] = "";
            else if (std::regex_search(line, m, titled) && titleOf.count(m[1]))
                titleOf[m[1]] = m[2];
            else if (std::regex_search(line, m, destroyed) && titleOf.count(m[1])) {
                closed += titleOf[m[1]] == e2e::BoxTitle;
                titleOf.erase(m[1]);
            }
        }
        return closed;
    }

    bool CarShows(const std::string& title, const e2e::Sprite& car) {
        const auto window = e2e::WaitForToplevel(*m_desktop, title, 0);
        if (!window)
            return false;
        const e2e::Area& a = window->client;
        return e2e::FindSprite(m_desktop->Screenshot(), car, a.x, a.y, a.width, a.height).size() == 1;
    }

    // The sizes the game gave its windows' surfaces (xdg_surface.set_window_geometry): the
    // 312 x 213 area alone, or with the frame Qt draws around it.
    std::vector<std::pair<int, int>> WindowGeometries() const {
        static const std::regex geometry(R"(-> xdg_surface@\d+\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\))");
        std::ifstream in(m_log.StderrFile());
        std::vector<std::pair<int, int>> sizes;
        std::smatch m;
        for (std::string line; std::getline(in, line);)
            if (std::regex_search(line, m, geometry))
                sizes.emplace_back(std::stoi(m[1]), std::stoi(m[2]));
        return sizes;
    }

    std::unique_ptr<e2e::Desktop> m_desktop;
    std::unique_ptr<e2e::Process> m_game;
    LogDirectory m_log;
};

TEST_P(TheGameOnWayland, MapsNoOpenGlDriverAndWearsTheDesktopsFrame) {
    ASSERT_NO_THROW(m_desktop = GetParam().start()) << GetParam().name << " could not be started";
    const fs::path stderrFile = m_log.StderrFile();
    m_game = std::make_unique<e2e::Process>(
        e2e::Launch{{PONDRIGO_GAME}, e2e::With(m_desktop->ClientEnvironment(), {{"WAYLAND_DEBUG", "client"}}),
                    stderrFile, e2e::Logged::ErrorOnly});
    const e2e::Sprite red = e2e::LoadPicture("red_car.gif");
    const auto options = e2e::WaitForToplevel(*m_desktop, e2e::OptionsTitle, 20000);
    ASSERT_TRUE(options.has_value()) << "the options window did not appear";
    ASSERT_TRUE(e2e::WaitUntil([&] { return CarShows(e2e::OptionsTitle, red); }, 10000))
        << "the options window was not drawn";

    // Every kind of window the game shows: the options window, message boxes, a match.
    m_desktop->Activate(*options);
    m_desktop->Click({options->client.x + e2e::TwoPlayerButton.x, options->client.y + e2e::TwoPlayerButton.y});
    ASSERT_NO_FATAL_FAILURE(AnswerBoxes(e2e::TwoPlayerLoadMessages));
    ASSERT_TRUE(e2e::WaitUntil([&] { return CarShows(e2e::GameTitle, red); }, 10000))
        << "the two-player window was not drawn";

    ASSERT_TRUE(m_game->Running());
    EXPECT_EQ(Joined(OpenGlDriversMapped(m_game->Pid())), "");
    EXPECT_EQ(Joined(OpenGlComplaints(stderrFile)), "");

    const auto sizes = WindowGeometries();
    ASSERT_FALSE(sizes.empty()) << "the game set no window geometry";
    const auto [width, height] = sizes.front(); // the options window's
    if (GetParam().framedByQt)
        EXPECT_TRUE(width > 312 && height > 213)
            << "the options window is " << width << " x " << height << ", without the frame Qt draws";
    else
        EXPECT_TRUE(width == 312 && height == 213)
            << "the options window is " << width << " x " << height << ": a frame of Qt's under the compositor's";
}

INSTANTIATE_TEST_SUITE_P(, TheGameOnWayland, ::testing::ValuesIn(e2e::WaylandDesktops()),
                         [](const auto& info) { return std::string(info.param.name); });

class TheGameOnX : public e2e::GameOnX {
protected:
    LogDirectory m_log;
};

TEST_F(TheGameOnX, MapsNoOpenGlDriver) {
    const fs::path stderrFile = m_log.StderrFile();
    ASSERT_NO_FATAL_FAILURE(StartGame({PONDRIGO_GAME}, {}, stderrFile.string()));
    // Every kind of window the game shows: the options window, message boxes, a match.
    ASSERT_NE(OpenTwoPlayer(), 0u) << "the two-player window did not open";
    ASSERT_TRUE(game->Running());
    EXPECT_EQ(Joined(OpenGlDriversMapped(game->Pid())), "");
    EXPECT_EQ(Joined(OpenGlComplaints(stderrFile)), "");
}

} // namespace

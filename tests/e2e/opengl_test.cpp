// The game paints with Qt's raster engine into shared memory: it must map no OpenGL driver
// (Mesa, a DRI driver, LLVM) nor Qt's OpenGL integrations that bring one, and say nothing about
// leaving them out, on every desktop, with every kind of window it shows open. And on Wayland it
// still wears the frame each desktop gives a window: Qt's own where the compositor leaves the
// frame to the program (weston, mutter), the compositor's elsewhere (sway, KWin).
#include "game_on_a_desktop.h"

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// The files of OpenGL drivers and of Qt's OpenGL integrations mapped into a process; the small
// GL dispatch libraries (libEGL, libGLX, libOpenGL, libGLdispatch) that Qt's own libraries link
// load no driver and are left aside.
std::vector<std::string> OpenGlDriversMapped(int pid) {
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
    return {found.begin(), found.end()};
}

// Lines of the game's standard error (its protocol log's aside) that speak of OpenGL or of Qt's
// integrations for it.
std::vector<std::string> OpenGlComplaints(const std::vector<std::string>& stderrLines) {
    static const std::regex about(R"((integration|egl|opengl|\bglx?\b|mesa|dri|llvm))", std::regex::icase);
    std::vector<std::string> found;
    for (const std::string& line : stderrLines)
        if (std::regex_search(line, about))
            found.push_back(line);
    return found;
}

class TheGame : public e2e::GameOnADesktop, public ::testing::TestWithParam<e2e::DesktopToStart> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start(GetParam())); }
    void TearDown() override { Stop(); }
};

TEST_P(TheGame, MapsNoOpenGlDriverAndWearsTheDesktopsFrame) {
    // Every kind of window the game shows: the options window, message boxes, a match.
    ASSERT_NO_FATAL_FAILURE(OpenTwoPlayer());
    ASSERT_TRUE(m_game->Running());
    EXPECT_EQ(e2e::Joined(OpenGlDriversMapped(m_game->Pid())), "");
    EXPECT_EQ(e2e::Joined(OpenGlComplaints(Log().otherLines)), "");

    // On X the frame is the window manager's, or there is none: nothing of it is the game's.
    if (!m_wayland)
        return;
    const auto& windows = Log().toplevels;
    ASSERT_FALSE(windows.empty() || windows.front().geometries.empty()) << "the game set no window geometry";
    const auto [width, height] = windows.front().geometries.front(); // the options window's
    if (GetParam().framedByQt)
        EXPECT_TRUE(width > 312 && height > 213)
            << "the options window is " << width << " x " << height << ", without the frame Qt draws";
    else
        EXPECT_TRUE(width == 312 && height == 213)
            << "the options window is " << width << " x " << height << ": a frame of Qt's under the compositor's";
}

INSTANTIATE_TEST_SUITE_P(, TheGame, ::testing::ValuesIn(e2e::Desktops()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

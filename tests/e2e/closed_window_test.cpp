// A game window closed by the compositor while word of its activation is still on the way, then
// a click on the options window: on every compositor that offers xdg-activation, the request Qt
// makes for that click must not find a focus window without a surface. The race is set up by
// the game's own windows in a program of their own (closed_window_race.cpp), in the one order
// that used to end the game.
// gtest first: the X11 headers define None, which gtest uses as a name.
#include <gtest/gtest.h>

#include "process.h"
#include "scratch_directory.h"
#include "desktop.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/wait.h>

namespace {

// The compositors whose xdg-activation the game's request reaches.
const e2e::DesktopToStart Desktops[] = {e2e::DesktopNamed("sway"), e2e::DesktopNamed("KWin")};

std::string Contents(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

std::string Described(int status) {
    if (WIFEXITED(status))
        return "ended with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return std::string("died of ") + strsignal(WTERMSIG(status));
    return "wait status " + std::to_string(status);
}

class AClosedGameWindow : public testing::TestWithParam<e2e::DesktopToStart> {};

TEST_P(AClosedGameWindow, LeavesNoFocusBehindForTheNextClick) {
    const std::unique_ptr<e2e::Desktop> desktop = GetParam().start();
    const e2e::ScratchDirectory directory("closed-window-race");
    const std::filesystem::path log = directory.Path() / "stderr";
    e2e::Process race({{CLOSED_WINDOW_RACE}, desktop->ClientEnvironment(), log, e2e::Logged::ErrorOnly});
    ASSERT_TRUE(race.WaitForEnd(90000)) << "the race was still running after 90 s:\n" << Contents(log);
    EXPECT_TRUE(WIFEXITED(race.WaitStatus()) && WEXITSTATUS(race.WaitStatus()) == 0)
        << "the game's windows " << Described(race.WaitStatus()) << ":\n"
        << Contents(log);
}

INSTANTIATE_TEST_SUITE_P(OnAWaylandDesktop, AClosedGameWindow, testing::ValuesIn(Desktops),
                         [](const testing::TestParamInfo<e2e::DesktopToStart>& info) { return std::string(info.param.name); });

} // namespace

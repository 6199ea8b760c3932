// A window hidden while the compositor's word that its last frame is shown is on the way (see
// frame_callback_race.cpp), many times over: the game's window layer must come through it. KWin
// confirms each frame at once, so there the word lands in the moment of a hide within a few
// hundred cycles (without the game's guard, every run of the program died within 150 cycles).
// gtest first: the X11 headers define None, which gtest uses as a name.
#include <gtest/gtest.h>

#include "desktop.h"
#include "process.h"
#include "protocol_log.h"
#include "scratch_directory.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>

namespace {

std::string Described(int status) {
    if (WIFEXITED(status))
        return "ended with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return std::string("died of ") + strsignal(WTERMSIG(status));
    return "wait status " + std::to_string(status);
}

class AWindowHiddenAsItsFrameIsShown : public testing::TestWithParam<e2e::DesktopToStart> {};

TEST_P(AWindowHiddenAsItsFrameIsShown, LeavesTheGameRunning) {
    const std::unique_ptr<e2e::Desktop> desktop = GetParam().start();
    const e2e::ScratchDirectory directory("frame-callback-race");
    const std::filesystem::path log = directory.Path() / "stderr";
    e2e::Process race({{FRAME_CALLBACK_RACE, "400"},
                       e2e::With(desktop->ClientEnvironment(), {{"WAYLAND_DEBUG", "client"}}),
                       log,
                       e2e::Logged::ErrorOnly});
    ASSERT_TRUE(race.WaitForEnd(240000)) << "the race was still running after 240 s";
    e2e::GrowingLog trace(log);
    const e2e::ProtocolLog& said = trace.Read();
    EXPECT_TRUE(WIFEXITED(race.WaitStatus()) && WEXITSTATUS(race.WaitStatus()) == 0)
        << "the window " << Described(race.WaitStatus()) << "; it said:" << e2e::Joined(said.otherLines)
        << "\nits last protocol lines:" << e2e::Joined(said.LastLines(12));
}

INSTANTIATE_TEST_SUITE_P(OnAWaylandDesktop, AWindowHiddenAsItsFrameIsShown, testing::Values(e2e::DesktopNamed("KWin")),
                         [](const testing::TestParamInfo<e2e::DesktopToStart>& info) { return std::string(info.param.name); });

} // namespace

// Races that a compositor can set up but rarely does, each set up by a program of the game's own
// windows (see each program), on the compositors where it bites: the program must end with
// status 0, the game's windows having come through it.
//
// - A match window closed by the compositor while word of its activation is still on the way,
//   then a click on the options window (closed_window_race): on every compositor that offers
//   xdg-activation, the request Qt makes for that click must not find a focus window without a
//   surface.
// - A window hidden again and again, each time just after a frame, while the compositor's word
//   that the frame is on screen may be arriving (frame_callback_race): on KWin, which confirms
//   each frame at once, some hides land in that moment within a few hundred cycles.
// gtest first: the X11 headers define None, which gtest uses as a name.
#include <gtest/gtest.h>

#include "desktop.h"
#include "process.h"
#include "protocol_log.h"
#include "scratch_directory.h"

#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace {

struct Race {
    const char* name;
    std::vector<std::string> command;
    const char* desktop;
};
void PrintTo(const Race& race, std::ostream* out) {
    *out << race.name << " on " << race.desktop;
}

const Race Races[] = {
    {"AClosedGameWindowLeavesNoFocusBehindForTheNextClick", {CLOSED_WINDOW_RACE}, "sway"},
    {"AClosedGameWindowLeavesNoFocusBehindForTheNextClick", {CLOSED_WINDOW_RACE}, "KWin"},
    {"AWindowHiddenAsItsFrameIsConfirmedLeavesTheGameRunning", {FRAME_CALLBACK_RACE, "400"}, "KWin"},
};

std::string Described(int status) {
    if (WIFEXITED(status))
        return "ended with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return std::string("died of ") + strsignal(WTERMSIG(status));
    return "wait status " + std::to_string(status);
}

class ARaceOfTheGamesWindows : public testing::TestWithParam<Race> {};

TEST_P(ARaceOfTheGamesWindows, EndsWithTheWindowsWhole) {
    const Race& race = GetParam();
    const std::unique_ptr<e2e::Desktop> desktop = e2e::DesktopNamed(race.desktop).start();
    const e2e::ScratchDirectory directory("race");
    const std::filesystem::path log = directory.Path() / "stderr";
    // The protocol log, as in the suites, for a failure to show what the program last did.
    e2e::Process program(
        {race.command, e2e::With(desktop->ClientEnvironment(), {{"WAYLAND_DEBUG", "client"}}), log, e2e::Logged::ErrorOnly});
    ASSERT_TRUE(program.WaitForEnd(240000)) << "the program was still running after 240 s";
    e2e::GrowingLog trace(log);
    const e2e::ProtocolLog& said = trace.Read();
    EXPECT_TRUE(WIFEXITED(program.WaitStatus()) && WEXITSTATUS(program.WaitStatus()) == 0)
        << "the game's windows " << Described(program.WaitStatus()) << "; the program said:" << e2e::Joined(said.otherLines)
        << "\nits last protocol lines:" << e2e::Joined(said.LastLines(12));
}

INSTANTIATE_TEST_SUITE_P(OnAWaylandDesktop, ARaceOfTheGamesWindows, testing::ValuesIn(Races),
                         [](const testing::TestParamInfo<Race>& info) {
                             return std::string(info.param.name) + "_" + info.param.desktop;
                         });

} // namespace

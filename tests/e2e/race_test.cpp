// Races that a compositor can set up but rarely does, each set up by a program of the game's own
// windows (each program's head says which race), on the compositors where it bites: the program
// must end with status 0, the game's windows having come through it.
//
// Each race is the proof of one of the game's workarounds for Qt (platform/qt_workarounds/, whose
// workarounds.cmake names each workaround's race, its compositors and its arguments). Where
// this build carries the workaround, the race is run twice: with it, the windows must come
// through; without it, the program must die of the fault (or, where the fault is a hang, end the
// run that hung and say so), or the workaround is not needed on this Qt. Where this build does not carry it (Qt has mended the fault), the race is run on Qt's own
// defaults and the windows must come through.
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
    // The workaround the race is the proof of, and the program's arguments for a run without it:
    // a longer run where the fault needs many tries to show.
    const char* workaround;
    std::vector<std::string> withoutIt;
    // Where the fault is a hang rather than a death: what the program says as it ends, with status
    // 1, the run that hung.
    const char* hangSaid;
};
void PrintTo(const Race& race, std::ostream* out) {
    *out << race.name << " on " << race.desktop;
}

// A row for each race and compositor, written by tests/CMakeLists.txt from
// platform/qt_workarounds/workarounds.cmake, where each workaround names the race that proves it.
const std::vector<Race> Races = {
#include "qt_workaround_races.inc"
};

// The workarounds this build carries for its Qt, as platform/qt_workarounds/CMakeLists.txt chose.
bool CarriedByThisBuild(const std::string& workaround) {
    const std::string carried = PONDRIGO_QT_WORKAROUNDS;
    return ("," + carried + ",").find("," + workaround + ",") != std::string::npos;
}

std::string Described(int status) {
    if (WIFEXITED(status))
        return "ended with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return std::string("died of ") + strsignal(WTERMSIG(status));
    return "wait status " + std::to_string(status);
}

struct Outcome {
    bool ended;
    int waitStatus;
    std::string said;
};

Outcome RunTheRace(const Race& race, const std::vector<std::string>& command) {
    const std::unique_ptr<e2e::Desktop> desktop = e2e::DesktopNamed(race.desktop).start();
    const e2e::ScratchDirectory directory("race");
    const std::filesystem::path log = directory.Path() / "stderr";
    // The protocol log, as in the suites, for a failure to show what the program last did.
    e2e::Process program(
        {command, e2e::With(desktop->ClientEnvironment(), {{"WAYLAND_DEBUG", "client"}}), log, e2e::Logged::ErrorOnly});
    if (!program.WaitForEnd(600000))
        return {false, 0, "the program was still running after 600 s"};
    e2e::GrowingLog trace(log);
    const e2e::ProtocolLog& said = trace.Read();
    return {true, program.WaitStatus(),
            "the program said:" + e2e::Joined(said.otherLines) + "\nits last protocol lines:" + e2e::Joined(said.LastLines(12))};
}

bool CameThrough(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class ARaceOfTheGamesWindows : public testing::TestWithParam<Race> {};

TEST_P(ARaceOfTheGamesWindows, EndsWithTheWindowsWhole) {
    const Race& race = GetParam();
    // Where Qt has mended the fault, the race runs as long as it takes to kill a Qt that has it.
    const bool mended = !CarriedByThisBuild(race.workaround);
    const Outcome outcome = RunTheRace(race, mended && !race.withoutIt.empty() ? race.withoutIt : race.command);
    EXPECT_TRUE(outcome.ended && CameThrough(outcome.waitStatus))
        << "the game's windows " << Described(outcome.waitStatus) << " with " << race.workaround
        << (mended ? " not built for this Qt" : "") << "; " << outcome.said;
}

// The races whose workaround this build carries, each run without it.
class ARaceWithoutItsWorkaround : public testing::TestWithParam<Race> {};

TEST_P(ARaceWithoutItsWorkaround, KillsTheGame) {
    const Race& race = GetParam();
    std::vector<std::string> command = race.withoutIt.empty() ? race.command : race.withoutIt;
    command.insert(command.begin() + 1, {"--without", race.workaround});
    const Outcome outcome = RunTheRace(race, command);
    // A death by a signal; under AddressSanitizer, which catches the program's fatal signal, its
    // report of it and an end with status 1.
    const bool died = outcome.ended && (WIFSIGNALED(outcome.waitStatus) ||
                                        (WIFEXITED(outcome.waitStatus) && WEXITSTATUS(outcome.waitStatus) != 0 &&
                                         outcome.said.find("AddressSanitizer:DEADLYSIGNAL") != std::string::npos));
    const bool hung = race.hangSaid && outcome.ended && WIFEXITED(outcome.waitStatus) &&
                      WEXITSTATUS(outcome.waitStatus) == 1 && outcome.said.find(race.hangSaid) != std::string::npos;
    EXPECT_TRUE(died || hung)
        << "without " << race.workaround << " the game's windows "
        << (outcome.ended ? Described(outcome.waitStatus) : "were still there")
        << ": this Qt may no longer need it (read its sources, and drop it for this release); " << outcome.said;
}

std::vector<Race> RacesWhoseWorkaroundIsBuilt() {
    std::vector<Race> races;
    for (const Race& race : Races)
        if (CarriedByThisBuild(race.workaround))
            races.push_back(race);
    return races;
}

// Where no workaround is proved by a race, there is no race to run.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ARaceOfTheGamesWindows);
INSTANTIATE_TEST_SUITE_P(OnAWaylandDesktop, ARaceOfTheGamesWindows, testing::ValuesIn(Races),
                         [](const testing::TestParamInfo<Race>& info) {
                             return std::string(info.param.name) + "_" + info.param.desktop;
                         });

// On a Qt that has mended every fault a race is for, there is nothing to run without.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ARaceWithoutItsWorkaround);
INSTANTIATE_TEST_SUITE_P(OnAWaylandDesktop, ARaceWithoutItsWorkaround, testing::ValuesIn(RacesWhoseWorkaroundIsBuilt()),
                         [](const testing::TestParamInfo<Race>& info) {
                             return std::string(info.param.name) + "_" + info.param.desktop;
                         });

} // namespace

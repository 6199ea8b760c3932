#pragma once

// The game as the random play runs it on a desktop, and what ends a play as a failure: a death
// by a signal or another end than a normal one, any line the game writes to its standard error
// (a protocol error, a Qt warning, a sanitizer's report: the game says nothing there when all
// is well), more windows of a kind than the game can have, and memory that grows while it runs.

#include "desktop.h"
#include "process.h"
#include "log_follower.h"
#include "scratch_directory.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace stress {

// A window's title as the game gave it. KWin marks a caption it already shows on another
// window with " <2>", " <3>" ... at its end; that mark is taken off.
std::string GivenTitle(const e2e::Toplevel& window);

class PlayedGame {
public:
    // The game `binary` is started on `desktop` by Start(), as often as it ends normally.
    PlayedGame(e2e::Desktop& desktop, std::string binary);

    // Starts the game afresh and waits for its options window; false, with Fault() set, when
    // it did not come.
    bool Start();
    // Whether the game still runs; once it has ended, whether that was a normal end (status
    // 0), else Fault() says how it ended.
    bool Running();
    bool EndedNormally() const { return m_fault.empty(); }

    // Looks at the game between two moves: what it wrote to standard error, its peak memory,
    // and the windows on screen (as the desktop listed them for the move). False, with Fault()
    // set, on anything that fails the play.
    bool Check(const std::vector<e2e::Toplevel>& windows);

    // What failed the play, with the game's last lines.
    std::string Fault() const { return m_fault; }
    int Starts() const { return m_starts; }
    // How long the game has run since its last start.
    std::chrono::steady_clock::duration Age() const { return std::chrono::steady_clock::now() - m_started; }

    // Peak memory of one run of the game: at its early point and at its last look.
    struct Memory {
        long earlyKb = 0, lateKb = 0;
        double lateSeconds = 0; // how long it had run at its last look
    };
    // Of the run judged over the longest time, if any run lived past the early point.
    std::optional<Memory> LongestJudged() const { return m_longest; }
    // The most by which any run's peak grew from its early point to its last look.
    long MostGrowthKb() const { return m_mostGrowthKb; }
    // Whether the game runs under AddressSanitizer, whose memory is not judged.
    bool Sanitized() const { return m_sanitized; }

private:
    bool Fail(const std::string& what);
    std::string LastLines(std::size_t count) const;

    e2e::Desktop& m_desktop;
    std::string m_binary;
    e2e::ScratchDirectory m_directory{"random-play"};
    std::filesystem::path m_log;
    std::unique_ptr<e2e::Process> m_game;
    std::unique_ptr<e2e::LogFollower> m_lines;
    std::chrono::steady_clock::time_point m_started;
    int m_starts = 0;
    std::string m_fault;
    Memory m_memory;
    bool m_earlyTaken = false;
    std::optional<Memory> m_longest;
    long m_mostGrowthKb = 0;
    bool m_sanitized = false;
};

} // namespace stress

#pragma once

// The game on a Wayland desktop of the Wayland tests (sway, weston, KWin, mutter) against the
// same floors: start-up to the first frame, peak memory with the game's windows open, key
// release to the frame that shows the car moved, and CPU over 10 s of a match.

#include "bus.h"

#include <string>
#include <vector>

namespace bench {

struct WaylandFigures {
    // How the first frame was taken on this desktop.
    std::string firstFrameHow;
    // Per program (the game, the fair floor, the bare window), one value per round.
    std::vector<double> firstFrameMs[3];
    std::vector<double> peakMib[3];
    // The game in its two-player window: one value per key release.
    std::vector<double> keyToPixelsMs;
    // CPU seconds over 10 s: the game's two matches, the two floors standing idle; -1 if missing.
    double twoPlayerCpu = -1, onePlayerCpu = -1, fairIdleCpu = -1, bareIdleCpu = -1;
    std::string failure; // why figures are missing, if they are
};

// `desktop` is "sway", "weston", "KWin" or "mutter"; `programs` are the three command lines,
// in the order of the figures.
WaylandFigures MeasureOnWayland(const std::string& desktop, const std::vector<std::string> (&programs)[3], int rounds,
                                int memoryRounds, const e2e::Bus& bus);

} // namespace bench

#pragma once

// The game on sway (headless, as the Wayland tests run it) against the same floors: start-up to
// the first frame, and peak memory with the game's windows open.

#include "desktop_session.h"

#include <string>
#include <vector>

namespace bench {

struct SwayFigures {
    // Per program (the game, the fair floor, the bare window), one value per round.
    std::vector<double> firstFrameMs[3];
    std::vector<double> peakMib[3];
    std::string failure; // why the figures are missing, if they are
};

// `programs` are the three command lines, in the order of the figures.
SwayFigures MeasureOnSway(const std::vector<std::string> (&programs)[3], int rounds, int memoryRounds,
                          const SessionBus& bus);

} // namespace bench

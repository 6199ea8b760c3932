#pragma once

namespace platform {

// When the X server goes away under the game, the game ends with status 1 and one line on
// stderr, whichever part of the toolkit notices first. Does nothing on other platforms.
void EndInOneLineWhenTheDisplayGoes();

} // namespace platform

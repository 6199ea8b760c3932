#include "desktop_integration.h"

namespace platform {

// Qt's Windows platform needs nothing of the game before or after the application object is
// made: it draws with the raster engine unless asked for OpenGL, and the release it makes for
// each repeat of a held key is marked as a repeat, which the windows pass over.
void PrepareTheDesktopBeforeApplication() {}

void PrepareTheDesktop() {}

void FirstWindowShown() {}

} // namespace platform

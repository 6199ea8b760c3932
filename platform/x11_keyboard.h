#pragma once

namespace platform {

// On X11 a held key sends release-press pairs, and Qt can only guess which releases are
// repeats by peeking at the next event, which races. Asking the X server for detectable
// auto-repeat makes it send no release until the key really goes up. Does nothing on other
// platforms.
void UseDetectableAutoRepeat();

} // namespace platform

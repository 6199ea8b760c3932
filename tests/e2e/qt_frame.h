#pragma once

namespace e2e {

// The frame Qt draws round a window where a Wayland compositor leaves the frame to the program
// (weston, mutter), and takes into the window: 3 pixels round it, a 30-pixel title bar above,
// the close box 17 pixels left of the bar's right end. Only the rigs of those desktops know it.
struct QtFrame {
    static constexpr int border = 3, titleBar = 30, closeBoxFromRight = 17;
};

} // namespace e2e

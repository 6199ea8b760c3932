#pragma once

// Places and pixels on a desktop's screen, whichever display server shows it.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace e2e {

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// A rectangle on the desktop's screen, in its pixels (on Wayland, the output's logical pixels).
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Area&) const = default;
    bool Contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

// Pixels as 0xRRGGBB, row by row.
struct Shot {
    // A pixel off the screen: no colour of the screen's, so no picture ever matches it.
    static constexpr std::uint32_t OffScreen = 0xFF000000;

    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

    // The part of this shot that `area` covers, in the area's own coordinates (its top left is
    // 0,0); what lies off this shot is OffScreen.
    Shot Crop(const Area& area) const {
        Shot part{area.width, area.height, std::vector<std::uint32_t>(static_cast<std::size_t>(std::max(0, area.width * area.height)), OffScreen)};
        for (int y = 0; y < area.height; ++y)
            for (int x = 0; x < area.width; ++x)
                if (area.x + x >= 0 && area.y + y >= 0 && area.x + x < width && area.y + y < height)
                    part.pixels[static_cast<std::size_t>(y * area.width + x)] = At(area.x + x, area.y + y);
        return part;
    }
};

} // namespace e2e

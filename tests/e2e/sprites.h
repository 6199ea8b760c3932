#pragma once

#include "screen.h"

#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

// A car picture as a player sees it: its opaque pixels and their colours.
struct Sprite {
    int width = 0, height = 0;
    struct Pixel {
        int x, y;
        std::uint32_t rgb;
    };
    std::vector<Pixel> opaque;
};

Sprite LoadSprite(const std::string& gifPath);
// One of the game's own pictures, by its file name in windows/pictures/.
Sprite LoadPicture(const std::string& name);
// Its top `rows` rows alone: what shows of a car whose lower part a window stands over.
Sprite TopRows(const Sprite& sprite, int rows);

// Every place in `area` (x, y, width, height on the screen) where all of the sprite's opaque
// pixels show exactly its colours.
std::vector<Point> FindSprite(const Shot& shot, const Sprite& sprite, int left, int top, int width, int height);

} // namespace e2e

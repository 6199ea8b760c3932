#pragma once

#include "x_session.h"

#include <cstdint>
#include <optional>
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

// Every place in `area` (x, y, width, height on the screen) where all of the sprite's opaque
// pixels show exactly its colours.
std::vector<Point> FindSprite(const Shot& shot, const Sprite& sprite, int left, int top, int width, int height);

// Where the sprite stands in a game window's client area (312 x 213), if it shows there
// exactly once.
std::optional<Point> SpriteInWindow(XSession& x, Window window, const Sprite& sprite);

} // namespace e2e

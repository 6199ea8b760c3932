/*
 * Turns GIF pictures into lists of opaque pixels and searches screenshots for exact copies of
 * them. Transparent pixels are dropped on loading, so whatever shows through them cannot spoil a
 * match.
 */
#include "sprites.h"

#include "support/game_file_reader.h"

#include <algorithm>

namespace e2e {

Sprite LoadSprite(const std::string& gifPath) {
    const GifFile gif = ReadGif(ReadBytes(gifPath));
    Sprite sprite{gif.imageWidth, gif.imageHeight, {}};
    for (int y = 0; y < gif.imageHeight; ++y)
        for (int x = 0; x < gif.imageWidth; ++x) {
            const int index = gif.indices[static_cast<std::size_t>(y * gif.imageWidth + x)];
            if (index == gif.transparentIndex)
                continue;
            const auto& c = gif.table[static_cast<std::size_t>(index)];
            // Packed as 0xRRGGBB to compare directly with a Shot's pixels: table bytes 255, 128, 0
            // become 0xFF8000.
            sprite.opaque.push_back({x, y, (std::uint32_t{c[0]} << 16) | (std::uint32_t{c[1]} << 8) | c[2]});
        }
    return sprite;
}

std::vector<Point> FindSprite(const Shot& shot, const Sprite& sprite, int left, int top, int width, int height) {
    std::vector<Point> found;
    // Only places where the whole sprite fits inside both the rectangle and the shot are tried,
    // which keeps At within its pixels. With left 10, width 50 and a sprite 20 wide, x runs from
    // 10 to 40 on a wide enough shot.
    for (int y = std::max(0, top); y + sprite.height <= std::min(shot.height, top + height); ++y)
        for (int x = std::max(0, left); x + sprite.width <= std::min(shot.width, left + width); ++x) {
            bool all = true;
            for (const auto& p : sprite.opaque)
                if (shot.At(x + p.x, y + p.y) != p.rgb) {
                    all = false;
                    break;
                }
            if (all)
                found.push_back({x, y});
        }
    return found;
}

Sprite LoadPicture(const std::string& name) {
    return LoadSprite(std::string(PONDRIGO_SOURCE_DIR) + "/windows/pictures/" + name);
}

Sprite TopRows(const Sprite& sprite, int rows) {
    Sprite top{sprite.width, std::min(rows, sprite.height), {}};
    for (const auto& p : sprite.opaque)
        if (p.y < top.height)
            top.opaque.push_back(p);
    return top;
}

} // namespace e2e

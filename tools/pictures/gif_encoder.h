#pragma once

#include "picture_data.h"

#include <cstdint>
#include <vector>

namespace pictures {

// The settings of a still, single-image GIF89a with a transparent colour.
struct GifSettings {
    std::vector<Rgb> table; // 2, 4, ..., 256 entries
    bool tableSorted = false;
    std::uint8_t transparentIndex = 0;
    std::uint8_t disposal = 0;
    bool loopForever = false; // adds the NETSCAPE2.0 looping extension with loop count 0
    std::uint8_t minimumCodeSize = 8;
};

std::vector<std::uint8_t> EncodeGif(const GifSettings& settings, const IndexedImage& image);

// The LZW-compressed image data alone, before it is cut into sub-blocks.
std::vector<std::uint8_t> LzwEncode(const std::vector<std::uint8_t>& indices, int minimumCodeSize);

} // namespace pictures

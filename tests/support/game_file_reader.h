#pragma once

// Reading the game's files back in the tests: a small, strict GIF reader that keeps every
// header field so a test can check each one and decodes the LZW data on its own (it shares no
// code with the encoder that wrote the file); and the raw bytes and little-endian numbers of
// the icons and the Windows resource file.

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct GifFile {
    std::string signature;
    int screenWidth = 0, screenHeight = 0;
    bool globalTable = false;
    int colourResolutionBits = 0;
    bool tableSorted = false;
    int tableEntries = 0;
    int backgroundIndex = -1;
    int aspect = -1;
    std::vector<std::array<std::uint8_t, 3>> table;

    bool hasLoopExtension = false;
    int loopCount = -1;

    bool hasControl = false;
    int disposal = -1;
    bool userInput = false;
    bool transparencyFlag = false;
    int delay = -1;
    int transparentIndex = -1;

    int imageCount = 0;
    int imageLeft = -1, imageTop = -1, imageWidth = 0, imageHeight = 0;
    bool localTable = false, interlaced = false;
    int minimumCodeSize = 0;
    std::vector<std::uint8_t> indices;
    bool trailer = false;
    std::size_t bytesAfterTrailer = 0;
};

GifFile ReadGif(const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadBytes(const std::string& path);

// Little-endian reads, for the icon and resource formats.
inline int Le16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8);
}
inline std::uint32_t Le32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(Le16(bytes, at)) | (static_cast<std::uint32_t>(Le16(bytes, at + 2)) << 16);
}

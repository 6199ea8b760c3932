#pragma once

// What the game's pictures look like, as data: the car shape as a letter map, each car's
// colours, the bay's lines, and the program icon as pixel maps. make_pictures turns this
// into the files the game embeds; the picture tests check those files against it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pictures {

struct Rgb {
    std::uint8_t red, green, blue;
    bool operator==(const Rgb&) const = default;
};

// A picture as colour-table indices, row by row from the top.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices;
    std::uint8_t At(int x, int y) const { return indices[static_cast<std::size_t>(y * width + x)]; }
};

// One letter a pixel: K guard ring, R body, S frame, G inner ring, Y centre, '.' transparent.
extern const std::array<const char*, 38> CarShape;
inline constexpr int CarWidth = 34;
inline constexpr int CarHeight = 38;

struct CarPicture {
    std::string fileName;
    // The colours of the five parts, in the order K, R, S, G, Y.
    std::array<Rgb, 5> parts;
    // The colour table as stored, in index order.
    std::array<Rgb, 8> table;
    std::uint8_t transparentIndex;
};

extern const std::array<CarPicture, 4> CarPictures;

// The colour index of a letter of CarShape in one car picture.
std::uint8_t CarIndexOf(const CarPicture& car, char letter);
IndexedImage CarPixels(const CarPicture& car);

inline constexpr int BayWidth = 40;
inline constexpr int BayHeight = 41;
inline constexpr std::uint8_t BayTransparentIndex = 3;
inline constexpr std::uint8_t BayBlackIndex = 6;
extern const std::string BayFileName;
// 256 entries; 6 onwards black.
std::vector<Rgb> BayTable();
// True where the bay's frame is drawn: rows 0 and 1 across, columns 0, 1, 38 and 39 down
// to row 39, and only the outer columns 0 and 39 in the last row.
bool BayIsBlack(int x, int y);
IndexedImage BayPixels();

// The program icon: one hexadecimal digit a pixel, an index into the standard 16-colour
// palette, '.' transparent.
extern const std::array<Rgb, 16> StandardPalette;
extern const std::array<const char*, 32> Icon32;
extern const std::array<const char*, 16> Icon16;
// The sizes, in pixels, that the desktop's icon comes in besides 16 and 32, each made from
// Icon32 (the desktop's icon lists: 48 for menus and KDE's favourites, 64 and more for app
// grids and software centres, which want at least 64).
inline constexpr std::array<int, 4> LargerIconSizes = {48, 64, 128, 256};

} // namespace pictures

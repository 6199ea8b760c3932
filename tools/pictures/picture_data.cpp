/*
 * Holds the pictures as data and turns the car and bay descriptions into colour-table indices. All
 * the cars share one letter map: CarPixels walks it from the top row down and asks CarIndexOf for
 * each letter's place in that car's own table. The bay has no map; BayPixels asks BayIsBlack about
 * each pixel instead. The icon maps and their palette are plain constants whose digits index the
 * palette directly.
 */
#include "picture_data.h"

#include <stdexcept>

namespace pictures {

// The letters name parts, not colours, so a change of shape here changes every car. Each row must
// have CarWidth characters, because CarPixels reads that many without checking, and the number of
// rows must stay equal to CarHeight.
const std::array<const char*, 38> CarShape = {
    "......KKKKKKKKKKKKKKKKKKKKKK......", "....KKKKKKKKKKKKKKKKKKKKKKKKKK....", "...KKKKKKKKKKKKKKKKKKKKKKKKKKKK...",
    "..KKKKKKKKKKKKKKKKKKKKKKKKKKKKKK..", ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.", ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.",
    "KKKKKKKSSSRRRRRRRRRRRRRRSSSKKKKKKK", "KKKKKKRSSRRRRRRRRRRRRRRRRSSRKKKKKK", "KKKKKRRRSRRRRRRRRRRRRRRRRSRRRKKKKK",
    "KKKKRRRRSRRRRRRRRRRRRRRRRSRRRRKKKK", "KKKKRRRRSRRRRRRRRRRRRRRRRSRRRRKKKK", "KKKKRRRRSRRRRRRRRRRRRRRRRSRRRRKKKK",
    "KKKKRRRRSSRRRRRRRRRRRRRRSSRRRRKKKK", "KKKKRRRRSSSSSSSSSSSSSSSSSSRRRRKKKK", "KKKKRRRRSSRRRRRRRRRRRRRRSSRRRRKKKK",
    "KKKKRRRRSRSSSSSSSSSSSSSSRSRRRRKKKK", "KKKKRRRRSRSSSSGGGGGGSSSSRSRRRRKKKK", "KKKKRRRRSRSSSGGGYYGGGSSSRSRRRRKKKK",
    "KKKKRRRRSRSSSGGYYYYGGSSSRSRRRRKKKK", "KKKKRRRRSRSSSGGYYYYGGSSSRSRRRRKKKK", "KKKKRRRRSRSSSGGGYYGGGSSSRSRRRRKKKK",
    "KKKKRRRRSRSSSSGGGGGGSSSSRSRRRRKKKK", "KKKKRRRRSRSSSSSSSSSSSSSSRSRRRRKKKK", "KKKKRRRRSSRRRRRRRRRRRRRRSSRRRRKKKK",
    "KKKKRRRRSSSSSSSSSSSSSSSSSSRRRRKKKK", "KKKKRRRRSSRRRRRRRRRRRRRRSSRRRRKKKK", "KKKKRRRRSRRRRRRRRRRRRRRRRSRRRRKKKK",
    "KKKKRRRRSRRRRRRRRRRRRRRRRSRRRRKKKK", "KKKKRRRRSRRRRRRRRRRRRRRRRSRRRRKKKK", "KKKKKRRRSRRRRRRRRRRRRRRRRSRRRKKKKK",
    "KKKKKKRSSRRRRRRRRRRRRRRRRSSRKKKKKK", "KKKKKKKSSSRRRRRRRRRRRRRRSSSKKKKKKK", ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.", "..KKKKKKKKKKKKKKKKKKKKKKKKKKKKKK..", "...KKKKKKKKKKKKKKKKKKKKKKKKKKKK...",
    "....KKKKKKKKKKKKKKKKKKKKKKKKKK....", "......KKKKKKKKKKKKKKKKKKKKKK......",
};

namespace {

// CarIndexOf finds a part's colour in a table by exact equality. Using these constants on both
// sides keeps the two in step when a shade changes.
constexpr Rgb Black{4, 4, 4};
constexpr Rgb Green{4, 132, 4};
constexpr Rgb Grey{132, 132, 132};
constexpr Rgb Red{252, 4, 4};
constexpr Rgb PaleYellow{252, 252, 132};
constexpr Rgb Brown{132, 68, 4};
constexpr Rgb Blue{4, 4, 252};
constexpr Rgb Pink{252, 4, 132};
// Never drawn: the colour behind the transparent index.
constexpr Rgb Lavender{196, 196, 252};
// Fills up the tables to their full size. The bay's lines are drawn with it as well: BayBlackIndex
// is 6, the first filler entry of BayTable, so they are 0, 0, 0 and not the 4, 4, 4 of Black.
constexpr Rgb Unused{0, 0, 0};

// The order must match CarPicture::parts, since a letter's position here is the index there.
constexpr const char* PartLetters = "KRSGY";

} // namespace

// The last number of each car is the place of Lavender in its table, and it has to move when the
// table is reordered. Each part's colour must also appear in the table, or CarIndexOf throws. Two
// parts may share a colour: in the green car both K and Y are Black and come out as index 0.
const std::array<CarPicture, 4> CarPictures = {{
    {"red_car.gif",
     {Black, Red, Grey, Green, PaleYellow},
     {Black, Green, Grey, Lavender, Red, PaleYellow, Unused, Unused},
     3},
    {"green_car.gif",
     {Black, Green, Grey, Red, Black},
     {Black, Green, Grey, Red, Lavender, PaleYellow, Unused, Unused},
     4},
    {"black_car.gif", {Red, Black, Grey, Green, Brown}, {Black, Green, Brown, Grey, Red, Lavender, Unused, Unused}, 5},
    {"blue_car.gif", {Green, Blue, Grey, Black, Pink}, {Black, Green, Pink, Grey, Blue, Lavender, Unused, Unused}, 5},
}};

// For the red car, R is part 1, whose colour Red stands at index 4 of the table, so the result is
// 4; '.' gives 3. An unknown letter and a part colour absent from the table both end in the
// exception.
std::uint8_t CarIndexOf(const CarPicture& car, char letter) {
    if (letter == '.')
        return car.transparentIndex;
    for (int part = 0; part < 5; ++part) {
        if (PartLetters[part] != letter)
            continue;
        // The first entry of the stored table with the part's colour.
        for (std::size_t index = 0; index < car.table.size(); ++index) {
            // Passing over the transparent index keeps a part visible even if its colour equals
            // the one stored there.
            if (index != car.transparentIndex && car.table[index] == car.parts[static_cast<std::size_t>(part)])
                return static_cast<std::uint8_t>(index);
        }
    }
    throw std::invalid_argument(std::string("no colour for letter ") + letter + " in " + car.fileName);
}

// Row by row from the top, as IndexedImage::At expects: 34 * 38 = 1292 indices.
IndexedImage CarPixels(const CarPicture& car) {
    IndexedImage image{CarWidth, CarHeight, {}};
    for (const char* row : CarShape)
        for (int x = 0; x < CarWidth; ++x)
            image.indices.push_back(CarIndexOf(car, row[x]));
    return image;
}

const std::string BayFileName = "bay.gif";

std::vector<Rgb> BayTable() {
    // The order is fixed by the index constants: Lavender must stay at BayTransparentIndex, 3, and
    // the six colours named here must end before BayBlackIndex, 6.
    std::vector<Rgb> table = {Black, Green, Grey, Lavender, Red, PaleYellow};
    table.resize(256, Unused);
    return table;
}

// The tests build on each other: the first takes the two full rows, the second the rows down to
// 39, so within the picture just row 40 reaches the last line. Pixel (1, 39) is black, (1, 40) is
// not.
bool BayIsBlack(int x, int y) {
    if (y <= 1)
        return true;
    if (y <= 39)
        return x <= 1 || x >= 38;
    return x == 0 || x == 39;
}

IndexedImage BayPixels() {
    IndexedImage image{BayWidth, BayHeight, {}};
    for (int y = 0; y < BayHeight; ++y)
        for (int x = 0; x < BayWidth; ++x)
            image.indices.push_back(BayIsBlack(x, y) ? BayBlackIndex : BayTransparentIndex);
    return image;
}

// The position of a colour is its meaning: the icon maps name it by hexadecimal digit, and
// IconImage writes the palette in this order. Note that 7 is the lighter grey and 8 the darker
// one.
const std::array<Rgb, 16> StandardPalette = {{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

// Two cars seen from the side: the red one (1 dark red, 9 red) behind, higher and to the
// right; the green one (2 dark green, A bright green) in front, lower and to the left. Each
// has a window strip of white (F), cyan (E) and grey (8), black wheels (0) with light-grey
// hubs (7), and a grey shadow (8) to its lower right.
const std::array<const char*, 32> Icon32 = {
    "................................", "................................", "................................",
    "................................", "................................", "................................",
    "................................", ".................11111111.......", "................1FFEEEE881......",
    "...............1FFFEEEE8881.....", "............111199999999999111..", "...........19999999999999999991.",
    "...........199999999999999999918", "...........199000099999900009918", "............10077001111007700188",
    ".............0077008888007700888", ".........22222222088888800008888", "........2FFEEEE882888....888888.",
    ".......2FFFEEEE88828......8888..", "....2222AAAAAAAAAAA222..........", "...2AAAAAAAAAAAAAAAAAA2.........",
    "...2AAAAAAAAAAAAAAAAAA28........", "...2AA0000AAAAAA0000AA288.......", "....200770022220077002888.......",
    ".....00770088880077008888.......", "......000088888800008888........", ".......888888....888888.........",
    "........8888......8888..........", "................................", "................................",
    "................................", "................................",
};

// A drawing of its own, not a reduced Icon32, so a change to one has to be made in the other by
// hand. '0' and '.' both become colour 0 in IconImage, and the mask alone tells a black wheel from
// the background. The row .2070AA07028.... gives the colour bytes 02 07 0A A0 70 28 00 00 and the
// mask bytes 80 0F, then two bytes of padding.
const std::array<const char*, 16> Icon16 = {
    "................", "................", "................", "........1111....",
    ".......1FE818...", ".....1999999991.", ".....10709907018", "......0088880088",
    ".......88....88.", "....2222........", "...2FE828.......", ".2AAAAAAAA2.....",
    ".2070AA07028....", "..0088880088....", "...88....88.....", "................",
};

} // namespace pictures

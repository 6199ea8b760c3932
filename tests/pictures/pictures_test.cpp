/*
 * Compares the stored game pictures with the character maps and palettes in the picture data, down
 * to single pixels. The GIF and icon tests read raw file bytes and then load the same files
 * through Qt, so both the stored structure and the decoded result are covered. The enlarged icons
 * are instead compared with the 32-pixel one, and the last test runs the picture-making program
 * and compares its output with the stored files. Size checks that guard later indexing are
 * ASSERTs, which end the test at once, while the rest are EXPECTs, which let it go on.
 */
#include "picture_data.h"

#include "support/game_file_reader.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;
using Colour = std::array<std::uint8_t, 3>;

namespace {

// Ends in a slash because the tests append bare file names to it.
const std::string Pictures = std::string(PONDRIGO_SOURCE_DIR) + "/windows/pictures/";

// Zero is not the same colour as Black: it fills the unused table entries, and the bay's frame is
// drawn in it.
constexpr Colour Black{4, 4, 4}, Green{4, 132, 4}, Grey{132, 132, 132}, Red{252, 4, 4}, PaleYellow{252, 252, 132},
    Brown{132, 68, 4}, Blue{4, 4, 252}, Pink{252, 4, 132}, Lavender{196, 196, 252}, Zero{0, 0, 0};

// What one car's file must hold: all the cars share one shape map and differ in the colours given
// to its letters.
struct CarExpectation {
    const char* file;
    std::map<char, Colour> parts;
    // The whole colour table in file order, padded with Zero to eight entries.
    std::array<Colour, 8> table;
    // The place of Lavender in the table above, so it moves when the order changes: 3 for the red
    // car, 4 for the green one. No part may use that colour.
    int transparentIndex;
};

// A table may hold a colour its car never draws with, such as PaleYellow in the green car's, where
// Y is Black.
const CarExpectation Cars[] = {
    {"red_car.gif",
     {{'K', Black}, {'R', Red}, {'S', Grey}, {'G', Green}, {'Y', PaleYellow}},
     {Black, Green, Grey, Lavender, Red, PaleYellow, Zero, Zero},
     3},
    {"green_car.gif",
     {{'K', Black}, {'R', Green}, {'S', Grey}, {'G', Red}, {'Y', Black}},
     {Black, Green, Grey, Red, Lavender, PaleYellow, Zero, Zero},
     4},
    {"black_car.gif",
     {{'K', Red}, {'R', Black}, {'S', Grey}, {'G', Green}, {'Y', Brown}},
     {Black, Green, Brown, Grey, Red, Lavender, Zero, Zero},
     5},
    {"blue_car.gif",
     {{'K', Green}, {'R', Blue}, {'S', Grey}, {'G', Black}, {'Y', Pink}},
     {Black, Green, Pink, Grey, Blue, Lavender, Zero, Zero},
     5},
};

// Holds what the cars and the bay have in common. The single image must start at 0,0 and fill the
// screen, so its indices cover the whole picture row by row. Table size, sort flag, disposal,
// looping and transparent index differ between the pictures and are left to the callers.
void ExpectStillTransparentGif(const GifFile& gif, int width, int height) {
    EXPECT_EQ(gif.signature, "GIF89a");
    EXPECT_EQ(gif.screenWidth, width);
    EXPECT_EQ(gif.screenHeight, height);
    EXPECT_TRUE(gif.globalTable);
    EXPECT_EQ(gif.colourResolutionBits, 8);
    EXPECT_EQ(gif.backgroundIndex, 0);
    EXPECT_EQ(gif.aspect, 0);
    EXPECT_TRUE(gif.hasControl);
    EXPECT_TRUE(gif.transparencyFlag);
    EXPECT_FALSE(gif.userInput);
    EXPECT_EQ(gif.delay, 0);
    EXPECT_EQ(gif.imageCount, 1);
    EXPECT_EQ(gif.imageLeft, 0);
    EXPECT_EQ(gif.imageTop, 0);
    EXPECT_EQ(gif.imageWidth, width);
    EXPECT_EQ(gif.imageHeight, height);
    EXPECT_FALSE(gif.localTable);
    EXPECT_FALSE(gif.interlaced);
    EXPECT_TRUE(gif.trailer);
    EXPECT_EQ(gif.bytesAfterTrailer, 0u);
}

// GoogleTest finds this overload through the argument's namespace and names a car by its file
// instead of dumping the structure's bytes.
void PrintTo(const CarExpectation& car, std::ostream* out) {
    *out << car.file;
}

class CarPictureFile : public ::testing::TestWithParam<CarExpectation> {};

TEST_P(CarPictureFile, StructureAndEveryPixel) {
    const CarExpectation& car = GetParam();
    const GifFile gif = ReadGif(ReadBytes(Pictures + car.file));
    ExpectStillTransparentGif(gif, 34, 38);
    EXPECT_TRUE(gif.tableSorted);
    // The loop below indexes eight entries, so a shorter table must stop the test here.
    ASSERT_EQ(gif.tableEntries, 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(gif.table[static_cast<std::size_t>(i)], car.table[static_cast<std::size_t>(i)]) << "entry " << i;
    EXPECT_TRUE(gif.hasLoopExtension);
    EXPECT_EQ(gif.loopCount, 0);
    EXPECT_EQ(gif.disposal, 2);
    EXPECT_EQ(gif.transparentIndex, car.transparentIndex);
    // Three bits are enough for the eight table entries; the bay's 256 entries need eight.
    EXPECT_EQ(gif.minimumCodeSize, 3);

    ASSERT_EQ(gif.indices.size(), 34u * 38u);
    for (int y = 0; y < 38; ++y) {
        for (int x = 0; x < 34; ++x) {
            const char letter = pictures::CarShape[static_cast<std::size_t>(y)][x];
            // Indices run row by row from the top left: x 2, y 1 is number 36.
            const int index = gif.indices[static_cast<std::size_t>(y * 34 + x)];
            if (letter == '.') {
                EXPECT_EQ(index, car.transparentIndex) << x << "," << y;
                continue;
            }
            ASSERT_NE(index, car.transparentIndex) << x << "," << y;
            // Colours are compared rather than indices, because two letters may share a colour, as
            // K and Y do in the green car. A letter without a colour makes at() throw, which fails
            // the test.
            EXPECT_EQ(gif.table[static_cast<std::size_t>(index)], car.parts.at(letter))
                << letter << " at " << x << "," << y;
        }
    }
}

// Repeats the pixel comparison on what Qt decodes, independently of ReadGif: dots must be fully
// transparent and every letter fully opaque in its exact colour.
TEST_P(CarPictureFile, QtShowsTheSameColoursAndLeavesCornersClear) {
    const CarExpectation& car = GetParam();
    const QImage image(QString::fromStdString(Pictures + car.file));
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.size(), QSize(34, 38));
    for (int y = 0; y < 38; ++y) {
        for (int x = 0; x < 34; ++x) {
            const char letter = pictures::CarShape[static_cast<std::size_t>(y)][x];
            const QRgb pixel = image.pixel(x, y);
            if (letter == '.') {
                EXPECT_EQ(qAlpha(pixel), 0) << x << "," << y;
                continue;
            }
            const Colour expected = car.parts.at(letter);
            EXPECT_EQ(qAlpha(pixel), 255);
            EXPECT_EQ((Colour{static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
                              static_cast<std::uint8_t>(qBlue(pixel))}),
                      expected)
                << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FourCars, CarPictureFile, ::testing::ValuesIn(Cars),
                         [](const auto& info) { return fs::path(info.param.file).stem().string(); });

TEST(CarShape, IsSymmetricBothWays) {
    for (int y = 0; y < 38; ++y)
        for (int x = 0; x < 34; ++x) {
            const char here = pictures::CarShape[static_cast<std::size_t>(y)][x];
            // Column 0 pairs with 33, and in the next check row 0 pairs with 37.
            EXPECT_EQ(here, pictures::CarShape[static_cast<std::size_t>(y)][33 - x]) << x << "," << y;
            EXPECT_EQ(here, pictures::CarShape[static_cast<std::size_t>(37 - y)][x]) << x << "," << y;
        }
}

TEST(BayPicture, StructureAndEveryPixel) {
    const GifFile gif = ReadGif(ReadBytes(Pictures + "bay.gif"));
    ExpectStillTransparentGif(gif, 40, 41);
    EXPECT_FALSE(gif.tableSorted);
    ASSERT_EQ(gif.tableEntries, 256);
    const Colour head[] = {Black, Green, Grey, Lavender, Red, PaleYellow};
    // Only the first six entries are named colours; the other 250 must be Zero.
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(gif.table[static_cast<std::size_t>(i)], i < 6 ? head[i] : Zero) << "entry " << i;
    EXPECT_FALSE(gif.hasLoopExtension);
    EXPECT_EQ(gif.disposal, 0);
    EXPECT_EQ(gif.transparentIndex, 3);
    EXPECT_EQ(gif.minimumCodeSize, 8);

    // Rows 0 and 1 black across; columns 0, 1, 38, 39 black down to row 39; the last row
    // only 0 and 39.
    ASSERT_EQ(gif.indices.size(), 40u * 41u);
    for (int y = 0; y < 41; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool black = y <= 1 || (y <= 39 && (x <= 1 || x >= 38)) || (y == 40 && (x == 0 || x == 39));
            // The frame uses index 6, the first Zero entry, and not index 0, which is Black at
            // 4,4,4. That is why Qt must report pure black at 0,40 below.
            EXPECT_EQ(gif.indices[static_cast<std::size_t>(y * 40 + x)], black ? 6 : 3) << x << "," << y;
        }
    }
    const QImage image(QString::fromStdString(Pictures + "bay.gif"));
    ASSERT_EQ(image.size(), QSize(40, 41));
    EXPECT_EQ(qAlpha(image.pixel(20, 20)), 0);
    EXPECT_EQ(image.pixel(0, 40), qRgb(0, 0, 0));
    EXPECT_EQ(qAlpha(image.pixel(1, 40)), 0);
}

TEST(ProgramIcon, TwoImagesOf16ColoursMatchingTheirPixelMaps) {
    const std::vector<std::uint8_t> ico = ReadBytes(Pictures + "pondrigo.ico");
    ASSERT_GE(ico.size(), 6u);
    EXPECT_EQ(Le16(ico, 0), 0);
    EXPECT_EQ(Le16(ico, 2), 1);
    ASSERT_EQ(Le16(ico, 4), 2);
    const struct {
        int size;
        std::vector<const char*> map;
    } images[] = {{32, {pictures::Icon32.begin(), pictures::Icon32.end()}},
                  {16, {pictures::Icon16.begin(), pictures::Icon16.end()}}};
    for (std::size_t n = 0; n < 2; ++n) {
        // Directory entries of 16 bytes follow the 6-byte header, so they start at 6 and 22.
        const std::size_t entry = 6 + 16 * n;
        const int size = images[n].size;
        EXPECT_EQ(ico[entry], size);
        EXPECT_EQ(ico[entry + 1], size);
        EXPECT_EQ(ico[entry + 2], 16);
        EXPECT_EQ(Le16(ico, entry + 4), 1);
        EXPECT_EQ(Le16(ico, entry + 6), 4);
        const std::size_t at = Le32(ico, entry + 12);
        // The image's offset and length must lie within the file before anything is read through
        // them.
        ASSERT_LE(at + Le32(ico, entry + 8), ico.size());
        EXPECT_EQ(Le32(ico, at), 40u);
        EXPECT_EQ(static_cast<int>(Le32(ico, at + 4)), size);
        // The stored height counts the colour rows and the mask rows together, so the 32-pixel
        // image says 64.
        EXPECT_EQ(static_cast<int>(Le32(ico, at + 8)), size * 2);
        EXPECT_EQ(Le16(ico, at + 14), 4);
        const std::size_t palette = at + 40;
        for (int i = 0; i < 16; ++i) {
            const auto& rgb = pictures::StandardPalette[static_cast<std::size_t>(i)];
            // Each palette entry takes four bytes, with blue first and red third.
            EXPECT_EQ(ico[palette + 4 * i + 2], rgb.red);
            EXPECT_EQ(ico[palette + 4 * i + 1], rgb.green);
            EXPECT_EQ(ico[palette + 4 * i], rgb.blue);
        }
        const std::size_t pixels = palette + 64;
        // Rows are padded to whole four-byte units. Colour rows take 16 bytes at size 32 and 8 at
        // size 16; mask rows take 4 bytes at both sizes.
        const int colourRow = ((size * 4 + 31) / 32) * 4;
        const int maskRow = ((size + 31) / 32) * 4;
        const std::size_t mask = pixels + static_cast<std::size_t>(colourRow * size);
        for (int y = 0; y < size; ++y) {
            const int stored = size - 1 - y; // bottom row first
            for (int x = 0; x < size; ++x) {
                const char c = images[n].map[static_cast<std::size_t>(y)][x];
                // Two pixels share a byte, the left one in the high half. At size 32, pixel 5,0 is
                // in stored row 31, so its colour is the low half of byte 31 * 16 + 2 = 498, and
                // its mask is bit 2 of mask byte 124.
                const std::uint8_t byte = ico[pixels + static_cast<std::size_t>(stored * colourRow + x / 2)];
                const int index = x % 2 == 0 ? byte >> 4 : byte & 15;
                const bool clear = (ico[mask + static_cast<std::size_t>(stored * maskRow + x / 8)] >> (7 - x % 8)) & 1;
                EXPECT_EQ(clear, c == '.') << size << ": " << x << "," << y;
                // Under a set mask bit the colour index is not checked.
                if (c != '.') {
                    // Map characters are hexadecimal digits: 7 means index 7 and A means 10.
                    EXPECT_EQ(index, c <= '9' ? c - '0' : c - 'A' + 10) << size << ": " << x << "," << y;
                }
            }
        }
    }
    // Qt reads the same two images.
    const QImage big(QString::fromStdString(Pictures + "pondrigo.ico"));
    EXPECT_EQ(big.size(), QSize(32, 32));
}

// The desktop's larger icons are the 32-pixel icon enlarged: every pixel of one is exactly the
// pixel of the original under its centre (nearest neighbour), so each original pixel is a
// block of whole pixels with nothing blended, transparent where the original is.
class LargerIcon : public ::testing::TestWithParam<int> {};

TEST_P(LargerIcon, IsThe32PixelIconWithEveryPixelAWholeBlock) {
    const int size = GetParam();
    // Both pictures are brought to one pixel format, however their files store colour.
    const QImage original =
        QImage(QString::fromStdString(Pictures + "icon-32.png")).convertToFormat(QImage::Format_ARGB32);
    const QImage larger = QImage(QString::fromStdString(Pictures + "icon-" + std::to_string(size) + ".png"))
                              .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(original.size(), QSize(32, 32));
    ASSERT_EQ(larger.size(), QSize(size, size));
    int wrong = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // This is the pixel's centre, (x + 0.5) * 32 / size, doubled above and below to stay
            // in whole numbers. At size 64, x 0 and 1 give 0, and x 2 gives 160 / 128 = 1.
            const QRgb expected = original.pixel((2 * x + 1) * 32 / (2 * size), (2 * y + 1) * 32 / (2 * size));
            const QRgb pixel = larger.pixel(x, y);
            // A transparent pixel's colour is not shown.
            const bool same = qAlpha(expected) == 0 ? qAlpha(pixel) == 0 : pixel == expected;
            // Every wrong pixel is counted but only the first five are printed, so a wholly wrong
            // icon does not flood the log.
            if (!same && ++wrong <= 5)
                ADD_FAILURE() << size << ": " << x << "," << y << " is " << std::hex << pixel << ", the original's "
                              << expected;
        }
    EXPECT_EQ(wrong, 0) << "pixels of the " << size << "-pixel icon that are not the original's";
}

INSTANTIATE_TEST_SUITE_P(Desktop, LargerIcon, ::testing::ValuesIn(pictures::LargerIconSizes),
                         [](const auto& info) { return std::to_string(info.param) + "px"; });

TEST(PictureMaker, RewritesTheCommittedFilesByteForByte) {
    // The process id keeps test runs at the same time out of each other's directory.
    const fs::path out = fs::temp_directory_path() / ("pondrigo-pictures-" + std::to_string(::getpid()));
    fs::create_directories(out);
    const std::string command = std::string(MAKE_PICTURES) + " " + out.string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    int compared = 0;
    for (const auto& made : fs::directory_iterator(out)) {
        const std::string name = made.path().filename().string();
        const fs::path committed = fs::path(Pictures) / name;
        ASSERT_TRUE(fs::exists(committed)) << name << " is made but not committed";
        if (made.path().extension() == ".png") {
            // PNG bytes depend on the zlib build; the pixels must agree.
            EXPECT_EQ(QImage(QString::fromStdString(made.path().string())),
                      QImage(QString::fromStdString(committed.string())))
                << name;
        } else {
            EXPECT_EQ(ReadBytes(made.path().string()), ReadBytes(committed.string())) << name;
        }
        ++compared;
    }
    // Without a minimum, a program that wrote nothing would pass, as the loop would have nothing
    // to compare.
    EXPECT_GE(compared, 5);
    fs::remove_all(out);
}

} // namespace

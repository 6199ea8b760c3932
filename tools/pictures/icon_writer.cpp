/*
 * Encodes square letter maps as 16-colour Windows icons. IconImage builds one bitmap: header,
 * palette, colour rows, then a one-bit transparency mask. IcoFile puts a directory in front of
 * such images, while IconGroupResource writes the directory alone, with resource ids in place of
 * file offsets. Both take the image sizes from IconImage, so directory and images agree as long as
 * they come from the same maps.
 */
#include "icon_writer.h"

#include <cstring>
#include <stdexcept>

namespace pictures {

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Capital letters only. '.' throws here too, so the caller has to deal with it first.
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    throw std::invalid_argument("icon pixel maps use 0-9, A-F and '.'");
}

// Bitmap rows are padded to whole 32-bit words.
int RowBytes(int bitsPerRow) {
    // A 16-pixel mask row needs 2 bytes and gets 4; its colour row needs 64 bits and gets exactly
    // 8 bytes.
    return ((bitsPerRow + 31) / 32) * 4;
}

// The 16-byte directory entry shared by the .ico file and the group resource, up to
// the size of the image.
void PutEntryHead(std::vector<std::uint8_t>& out, const IconEntry& entry, std::size_t imageBytes) {
    // The 12 bytes written here leave the entry open: the caller adds a 4-byte file offset or a
    // 2-byte resource id.
    const int size = static_cast<int>(entry.map.size());
    out.push_back(static_cast<std::uint8_t>(size)); // width
    out.push_back(static_cast<std::uint8_t>(size)); // height
    out.push_back(16);                              // colours
    out.push_back(0);                               // reserved
    Put16(out, 1);                                  // planes
    Put16(out, 4);                                  // bits per pixel
    Put32(out, static_cast<std::uint32_t>(imageBytes));
}

} // namespace

// The number of rows serves as the width too, so each string must hold at least that many
// characters. A 32-pixel map gives 40 bytes of header, 64 of palette, 512 of colour and 128 of
// mask: 744 in all.
std::vector<std::uint8_t> IconImage(const std::vector<const char*>& map) {
    const int size = static_cast<int>(map.size());
    const int colourRow = RowBytes(size * 4);
    const int maskRow = RowBytes(size);

    std::vector<std::uint8_t> out;
    Put32(out, 40); // header size
    Put32(out, static_cast<std::uint32_t>(size));
    Put32(out, static_cast<std::uint32_t>(size * 2)); // colour bitmap and mask stacked
    Put16(out, 1);                                    // planes
    Put16(out, 4);                                    // bits per pixel
    Put32(out, 0);                                    // no compression
    Put32(out, static_cast<std::uint32_t>((colourRow + maskRow) * size));
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 16); // colours used
    Put32(out, 0);
    for (const Rgb& colour : StandardPalette) {
        out.push_back(colour.blue);
        out.push_back(colour.green);
        out.push_back(colour.red);
        out.push_back(0);
    }
    // Bitmaps are stored bottom row first.
    for (int y = size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(colourRow), 0);
        for (int x = 0; x < size; ++x) {
            const char c = map[static_cast<std::size_t>(y)][x];
            // Transparent pixels get colour 0 because Windows combines them with the background by
            // XOR, and 0 leaves the background as it is.
            const int index = c == '.' ? 0 : HexValue(c);
            // The left pixel of a pair takes the high half of the byte: the letters 1F give 0x1F.
            row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    // A set bit means transparent, with the leftmost pixel in the highest bit: x = 9 is 0x40 in
    // byte 1.
    for (int y = size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(maskRow), 0);
        for (int x = 0; x < size; ++x)
            if (map[static_cast<std::size_t>(y)][x] == '.')
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

std::vector<std::uint8_t> IcoFile(const std::vector<IconEntry>& entries) {
    std::vector<std::uint8_t> out;
    Put16(out, 0); // reserved
    Put16(out, 1); // icon
    Put16(out, static_cast<std::uint32_t>(entries.size()));
    std::vector<std::vector<std::uint8_t>> images;
    for (const IconEntry& entry : entries)
        images.push_back(IconImage(entry.map));
    // Offsets count from the start of the file. With two entries the first image starts at 6 + 32
    // = 38; if it is the 744-byte one, the second starts at 782.
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        PutEntryHead(out, entries[i], images[i].size());
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const auto& image : images)
        out.insert(out.end(), image.begin(), image.end());
    return out;
}

std::vector<std::uint8_t> IconGroupResource(const std::vector<IconEntry>& entries) {
    std::vector<std::uint8_t> out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(entries.size()));
    for (const IconEntry& entry : entries) {
        // The image is encoded just to learn its size; its bytes are not kept.
        PutEntryHead(out, entry, IconImage(entry.map).size());
        Put16(out, entry.resourceId);
    }
    return out;
}

} // namespace pictures

/*
 * Decodes a GIF held in memory into a GifFile, keeping the header fields beside the decoded colour
 * indices. ReadGif moves one Cursor forward through the bytes, so each field must be read in file
 * order, even one whose value is dropped. Image data goes through SubBlocks, which joins the
 * length-prefixed pieces, and then LzwDecode, which turns the codes into one index per pixel.
 * Malformed input that these functions detect ends in a std::runtime_error rather than a partial
 * result.
 */
#include "game_file_reader.h"

#include <fstream>
#include <iterator>

namespace {

// Holds a reference, so the byte vector must outlive the cursor. Reads go through Byte, whose
// bounds check therefore covers Word and SubBlocks too.
class Cursor {
public:
    explicit Cursor(const std::vector<std::uint8_t>& bytes) : m_bytes(bytes) {}
    std::uint8_t Byte() {
        if (m_at >= m_bytes.size())
            throw std::runtime_error("GIF ends early");
        return m_bytes[m_at++];
    }
    int Word() {
        // The low byte is read in its own statement because C++ does not fix the order in which
        // the operands of | are evaluated. Bytes 0x40 0x01 give 320.
        const int low = Byte();
        return low | (Byte() << 8);
    }
    std::size_t Left() const { return m_bytes.size() - m_at; }

private:
    const std::vector<std::uint8_t>& m_bytes;
    std::size_t m_at = 0;
};

// Joins the blocks up to and including the zero length that ends them, leaving the cursor on the
// byte after it. A zero length at once gives an empty result.
std::vector<std::uint8_t> SubBlocks(Cursor& in) {
    std::vector<std::uint8_t> data;
    for (int length = in.Byte(); length != 0; length = in.Byte())
        for (int i = 0; i < length; ++i)
            data.push_back(in.Byte());
    return data;
}

std::vector<std::uint8_t> LzwDecode(const std::vector<std::uint8_t>& data, int minimumCodeSize, std::size_t expected) {
    const int clear = 1 << minimumCodeSize;
    const int end = clear + 1;
    std::vector<std::vector<std::uint8_t>> table;
    auto reset = [&] {
        table.clear();
        for (int i = 0; i < clear; ++i)
            table.push_back({static_cast<std::uint8_t>(i)});
        // Empty placeholders for the clear and end codes, so that the first learned sequence gets
        // the code end + 1.
        table.push_back({});
        table.push_back({});
    };
    reset();
    int width = minimumCodeSize + 1;
    std::size_t bit = 0;
    auto next = [&]() -> int {
        int code = 0;
        // Codes are packed from the lowest bit of each byte upwards and may straddle bytes; the
        // bit position carries over between calls.
        for (int i = 0; i < width; ++i, ++bit) {
            if (bit / 8 >= data.size())
                throw std::runtime_error("LZW data ends without an end code");
            code |= ((data[bit / 8] >> (bit % 8)) & 1) << i;
        }
        return code;
    };
    std::vector<std::uint8_t> out;
    int previous = -1;
    bool sawClearFirst = false;
    for (bool first = true;; first = false) {
        const int code = next();
        if (first && code == clear)
            sawClearFirst = true;
        if (code == clear) {
            reset();
            width = minimumCodeSize + 1;
            previous = -1;
            continue;
        }
        if (code == end)
            break;
        std::vector<std::uint8_t> entry;
        if (code < static_cast<int>(table.size())) {
            entry = table[static_cast<std::size_t>(code)];
            // Right after a clear there is no previous code, so the first code only outputs its
            // pixel and adds nothing to the table.
            if (previous >= 0) {
                auto added = table[static_cast<std::size_t>(previous)];
                added.push_back(entry[0]);
                table.push_back(added);
            }
        } else if (code == static_cast<int>(table.size()) && previous >= 0) {
            // The code names the entry about to be added, which can only be the previous sequence
            // plus its own first pixel: after 1, it stands for 1 1.
            entry = table[static_cast<std::size_t>(previous)];
            entry.push_back(entry[0]);
            table.push_back(entry);
        } else {
            throw std::runtime_error("LZW code out of order");
        }
        out.insert(out.end(), entry.begin(), entry.end());
        previous = code;
        // The width grows once the table fills the current one. With a minimum code size of 2 the
        // table starts at 6 entries and 3 bits; the third code after a clear brings it to 8, so
        // the fourth is read with 4 bits. Codes stay at 12 bits at most.
        if (static_cast<int>(table.size()) == (1 << width) && width < 12)
            ++width;
    }
    if (!sawClearFirst)
        throw std::runtime_error("LZW data does not start with a clear code");
    if (out.size() != expected)
        throw std::runtime_error("LZW data decodes to " + std::to_string(out.size()) + " pixels, not " +
                                 std::to_string(expected));
    return out;
}

} // namespace

GifFile ReadGif(const std::vector<std::uint8_t>& bytes) {
    GifFile gif;
    Cursor in(bytes);
    for (int i = 0; i < 6; ++i)
        gif.signature += static_cast<char>(in.Byte());
    gif.screenWidth = in.Word();
    gif.screenHeight = in.Word();
    const int packed = in.Byte();
    gif.globalTable = packed & 0x80;
    gif.colourResolutionBits = ((packed >> 4) & 7) + 1;
    gif.tableSorted = packed & 0x08;
    // The low three bits give 2 entries for 0 and 256 for 7. The value is set even when there is
    // no global table.
    gif.tableEntries = 2 << (packed & 7);
    gif.backgroundIndex = in.Byte();
    gif.aspect = in.Byte();
    if (gif.globalTable)
        for (int i = 0; i < gif.tableEntries; ++i)
            gif.table.push_back({in.Byte(), in.Byte(), in.Byte()});

    while (true) {
        const int introducer = in.Byte();
        if (introducer == 0x3B) {
            gif.trailer = true;
            gif.bytesAfterTrailer = in.Left();
            break;
        }
        if (introducer == 0x21) {
            const int label = in.Byte();
            if (label == 0xFF) {
                const std::vector<std::uint8_t> blocks = SubBlocks(in);
                // The min keeps the range inside a block shorter than the 11-character identifier.
                const std::string id(blocks.begin(), blocks.begin() + std::min<std::size_t>(11, blocks.size()));
                if (id == "NETSCAPE2.0" && blocks.size() == 14 && blocks[11] == 1) {
                    gif.hasLoopExtension = true;
                    gif.loopCount = blocks[12] | (blocks[13] << 8);
                }
            } else if (label == 0xF9) {
                if (in.Byte() != 4)
                    throw std::runtime_error("graphic control block is not 4 bytes");
                const int flags = in.Byte();
                gif.hasControl = true;
                gif.disposal = (flags >> 2) & 7;
                gif.userInput = flags & 2;
                gif.transparencyFlag = flags & 1;
                gif.delay = in.Word();
                gif.transparentIndex = in.Byte();
                if (in.Byte() != 0)
                    throw std::runtime_error("graphic control block has no terminator");
            } else {
                SubBlocks(in);
            }
            continue;
        }
        if (introducer == 0x2C) {
            // A further image overwrites the fields of the one before, so imageCount tells whether
            // they describe a sole image.
            ++gif.imageCount;
            gif.imageLeft = in.Word();
            gif.imageTop = in.Word();
            gif.imageWidth = in.Word();
            gif.imageHeight = in.Word();
            const int flags = in.Byte();
            gif.localTable = flags & 0x80;
            gif.interlaced = flags & 0x40;
            gif.minimumCodeSize = in.Byte();
            gif.indices = LzwDecode(SubBlocks(in), gif.minimumCodeSize,
                                    static_cast<std::size_t>(gif.imageWidth * gif.imageHeight));
            continue;
        }
        throw std::runtime_error("unknown GIF block " + std::to_string(introducer));
    }
    return gif;
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

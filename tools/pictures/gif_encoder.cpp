/*
 * Turns a picture of colour-table indices into the bytes of a one-image GIF. EncodeGif writes the
 * blocks in the order a decoder reads them: header, colour table, optional loop extension,
 * transparency settings, image. LzwEncode compresses the indices, and BitWriter packs the
 * resulting codes, whose width changes along the way, into bytes. EncodeGif then cuts that run of
 * bytes into length-prefixed sub-blocks.
 */
#include "gif_encoder.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace pictures {

namespace {

// Fewer than 8 bits wait in m_buffer between calls, so a 12-bit code fits easily on top of them. A
// code must be below 1 << width, or its extra bits would spoil the next one. Writing 8 and then 1,
// both 4 bits wide, gives the single byte 0x18.
class BitWriter {
public:
    void Write(int code, int width) {
        // GIF packs codes least significant bit first.
        m_buffer |= static_cast<std::uint32_t>(code) << m_bits;
        m_bits += width;
        while (m_bits >= 8) {
            m_bytes.push_back(static_cast<std::uint8_t>(m_buffer & 0xFF));
            m_buffer >>= 8;
            m_bits -= 8;
        }
    }
    std::vector<std::uint8_t> Finish() {
        if (m_bits > 0)
            m_bytes.push_back(static_cast<std::uint8_t>(m_buffer & 0xFF));
        m_buffer = 0;
        m_bits = 0;
        return std::move(m_bytes);
    }

private:
    std::vector<std::uint8_t> m_bytes;
    std::uint32_t m_buffer = 0;
    int m_bits = 0;
};

void PutWord(std::vector<std::uint8_t>& out, int value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// The field stands for 2 << field entries: 2 gives 0, 8 gives 2, 256 gives 7. An empty table
// throws like other odd sizes.
int TableSizeField(std::size_t entries) {
    for (int field = 0; field < 8; ++field)
        if (std::size_t{2} << field == entries)
            return field;
    throw std::invalid_argument("a GIF colour table has 2, 4, ... or 256 entries");
}

} // namespace

// Each index must be below 1 << minimumCodeSize, because the two codes from there on mean clear
// and end. With size 3, the indices 1, 1, 1 become the codes 8, 1, 10, 9: the pair (1, 1) is
// stored as code 10 and matched by the last two indices.
std::vector<std::uint8_t> LzwEncode(const std::vector<std::uint8_t>& indices, int minimumCodeSize) {
    const int clearCode = 1 << minimumCodeSize;
    const int endCode = clearCode + 1;
    constexpr int MaxCode = 4095;

    std::map<std::pair<int, std::uint8_t>, int> dictionary;
    int nextCode = endCode + 1;
    int width = minimumCodeSize + 1;

    BitWriter writer;
    writer.Write(clearCode, width);
    if (indices.empty()) {
        writer.Write(endCode, width);
        return writer.Finish();
    }

    int prefix = indices[0];
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const std::uint8_t next = indices[i];
        const auto found = dictionary.find({prefix, next});
        if (found != dictionary.end()) {
            prefix = found->second;
            continue;
        }
        writer.Write(prefix, width);
        // With minimumCodeSize 3, codes start 4 bits wide and the first new one is 10; adding 16
        // makes them 5 bits wide. The decoder learns an entry one code later than it is made here,
        // so widening at 15 would be too early.
        if (nextCode <= MaxCode) {
            dictionary[{prefix, next}] = nextCode;
            // The decoder widens its codes once the code just added no longer fits.
            if (nextCode == (1 << width) && width < 12)
                ++width;
            ++nextCode;
        } else {
            // The table is full: start afresh so the codes keep adapting.
            writer.Write(clearCode, width);
            // The reset follows the clear code, which the decoder still reads at the old width.
            dictionary.clear();
            nextCode = endCode + 1;
            width = minimumCodeSize + 1;
        }
        prefix = next;
    }
    writer.Write(prefix, width);
    writer.Write(endCode, width);
    return writer.Finish();
}

std::vector<std::uint8_t> EncodeGif(const GifSettings& settings, const IndexedImage& image) {
    std::vector<std::uint8_t> out;
    for (char c : std::string("GIF89a"))
        out.push_back(static_cast<std::uint8_t>(c));

    // Logical screen: the picture's size, a global table, colour resolution 8 bits.
    PutWord(out, image.width);
    PutWord(out, image.height);
    // Eight sorted entries give 0xFA, 256 unsorted ones 0xF7.
    out.push_back(static_cast<std::uint8_t>(0x80 | (7 << 4) | (settings.tableSorted ? 0x08 : 0) |
                                            TableSizeField(settings.table.size())));
    out.push_back(0); // background colour index
    out.push_back(0); // pixel aspect
    for (const Rgb& colour : settings.table) {
        out.push_back(colour.red);
        out.push_back(colour.green);
        out.push_back(colour.blue);
    }

    if (settings.loopForever) {
        out.insert(out.end(), {0x21, 0xFF, 0x0B});
        for (char c : std::string("NETSCAPE2.0"))
            out.push_back(static_cast<std::uint8_t>(c));
        out.insert(out.end(), {0x03, 0x01, 0x00, 0x00, 0x00});
    }

    // Graphic control: disposal, transparency on, no delay.
    out.insert(out.end(), {0x21, 0xF9, 0x04});
    out.push_back(static_cast<std::uint8_t>((settings.disposal << 2) | 0x01));
    PutWord(out, 0);
    out.push_back(settings.transparentIndex);
    out.push_back(0x00);

    // One image at 0,0 of the full size, no local table, not interlaced.
    out.push_back(0x2C);
    PutWord(out, 0);
    PutWord(out, 0);
    PutWord(out, image.width);
    PutWord(out, image.height);
    out.push_back(0x00);

    // The decoder derives the clear code and the first width from this byte, so LzwEncode must get
    // the same value.
    out.push_back(settings.minimumCodeSize);
    const std::vector<std::uint8_t> data = LzwEncode(image.indices, settings.minimumCodeSize);
    // 600 bytes become sub-blocks of 255, 255 and 90. A length of 0 cannot arise here; it would
    // end the data early.
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t length = std::min<std::size_t>(255, data.size() - at);
        out.push_back(static_cast<std::uint8_t>(length));
        out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                   data.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
    out.push_back(0x00);
    out.push_back(0x3B);
    return out;
}

} // namespace pictures

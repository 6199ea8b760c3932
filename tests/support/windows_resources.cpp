#include "support/windows_resources.h"

#include "support/game_file_reader.h"

#include <algorithm>
#include <stdexcept>

namespace {

std::vector<std::uint8_t> Slice(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t size) {
    if (at > bytes.size() || size > bytes.size() - at)
        throw std::runtime_error("a resource runs past the end of its file");
    return {bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + size)};
}

struct Section {
    std::uint32_t virtualAddress, virtualSize, fileOffset, fileSize;
};

// Where a relative virtual address of the image lies in the file.
std::size_t FileOffset(const std::vector<Section>& sections, std::uint32_t rva) {
    for (const Section& s : sections)
        if (rva >= s.virtualAddress && rva < s.virtualAddress + std::max(s.virtualSize, s.fileSize))
            return s.fileOffset + (rva - s.virtualAddress);
    throw std::runtime_error("an address outside every section");
}

} // namespace

// The .res format: a header per resource (sizes, then type and name as 0xFFFF + number), each
// header and each data block aligned to four bytes. The first, empty entry is skipped.
std::vector<WindowsResource> ReadResFile(const std::vector<std::uint8_t>& bytes) {
    std::vector<WindowsResource> resources;
    std::size_t at = 0;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t dataSize = Le32(bytes, at);
        const std::uint32_t headerSize = Le32(bytes, at + 4);
        WindowsResource r;
        if (Le16(bytes, at + 8) != 0xFFFF || Le16(bytes, at + 12) != 0xFFFF)
            throw std::runtime_error("named resources are not expected");
        r.type = Le16(bytes, at + 10);
        r.name = Le16(bytes, at + 14);
        r.language = Le16(bytes, at + 16 + 6);
        r.data = Slice(bytes, at + headerSize, dataSize);
        if (dataSize > 0)
            resources.push_back(r);
        at = (at + headerSize + dataSize + 3) & ~std::size_t{3};
    }
    return resources;
}

// A PE image: the DOS header points at the PE signature; the optional header's data directory 2
// locates the resource tree, three levels of directories (type, name, language) whose leaves
// give each resource's data by relative virtual address.
std::vector<WindowsResource> ReadExecutableResources(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 0x40 || bytes[0] != 'M' || bytes[1] != 'Z')
        throw std::runtime_error("not an executable");
    const std::size_t pe = Le32(bytes, 0x3C);
    if (Le32(bytes, pe) != 0x00004550)
        throw std::runtime_error("no PE signature");
    const std::size_t coff = pe + 4;
    const int sectionCount = Le16(bytes, coff + 2);
    const std::size_t optional = coff + 20;
    const std::size_t optionalSize = static_cast<std::size_t>(Le16(bytes, coff + 16));
    const bool pe32Plus = Le16(bytes, optional) == 0x20B;
    const std::size_t directories = optional + (pe32Plus ? 112 : 96);
    const std::uint32_t resourceRva = Le32(bytes, directories + 2 * 8);
    if (resourceRva == 0)
        return {};

    std::vector<Section> sections;
    for (int i = 0; i < sectionCount; ++i) {
        const std::size_t s = optional + optionalSize + static_cast<std::size_t>(i) * 40;
        sections.push_back({Le32(bytes, s + 12), Le32(bytes, s + 8), Le32(bytes, s + 20), Le32(bytes, s + 16)});
    }
    const std::size_t root = FileOffset(sections, resourceRva);

    // One directory's entries: (id, offset from the root, whether it leads to a subdirectory).
    struct Entry {
        int id;
        std::size_t offset;
        bool directory;
    };
    const auto entries = [&](std::size_t directory) {
        std::vector<Entry> list;
        const int count = Le16(bytes, directory + 12) + Le16(bytes, directory + 14);
        for (int i = 0; i < count; ++i) {
            const std::size_t e = directory + 16 + static_cast<std::size_t>(i) * 8;
            const std::uint32_t id = Le32(bytes, e);
            const std::uint32_t target = Le32(bytes, e + 4);
            if (id & 0x80000000u)
                throw std::runtime_error("named resources are not expected");
            list.push_back({static_cast<int>(id), target & 0x7FFFFFFFu, (target & 0x80000000u) != 0});
        }
        return list;
    };

    std::vector<WindowsResource> resources;
    for (const Entry& type : entries(root))
        for (const Entry& name : entries(root + type.offset))
            for (const Entry& language : entries(root + name.offset)) {
                if (!type.directory || !name.directory || language.directory)
                    throw std::runtime_error("a resource tree that is not three levels deep");
                const std::size_t leaf = root + language.offset;
                const std::size_t data = FileOffset(sections, Le32(bytes, leaf));
                resources.push_back({type.id, name.id, language.id, Slice(bytes, data, Le32(bytes, leaf + 4))});
            }
    return resources;
}

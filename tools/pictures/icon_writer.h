#pragma once

#include "picture_data.h"

#include <cstdint>
#include <vector>

namespace pictures {

// One icon image as Windows keeps it: a 4-bit device-independent bitmap with the standard
// 16-colour palette, followed by the transparency mask. This is both an image inside the
// .ico file and the RT_ICON resource of the executable.
std::vector<std::uint8_t> IconImage(const std::vector<const char*>& map);

struct IconEntry {
    std::vector<const char*> map;
    std::uint16_t resourceId; // the RT_ICON id in the executable
};

// The .ico file: directory, then the images.
std::vector<std::uint8_t> IcoFile(const std::vector<IconEntry>& entries);

// The RT_GROUP_ICON resource: the same directory, naming the images by resource id.
std::vector<std::uint8_t> IconGroupResource(const std::vector<IconEntry>& entries);

} // namespace pictures

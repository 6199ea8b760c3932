#pragma once

// Reading Windows resources back in the tests: from a compiled resource file (.res, as the
// resource compiler writes it) and from an executable's resource section, as Windows' loader and
// Explorer find them. Both give each resource by its numeric type, name and language.

#include <cstdint>
#include <string>
#include <vector>

struct WindowsResource {
    int type = 0;
    int name = 0;
    int language = 0;
    std::vector<std::uint8_t> data;
};

std::vector<WindowsResource> ReadResFile(const std::vector<std::uint8_t>& bytes);
std::vector<WindowsResource> ReadExecutableResources(const std::vector<std::uint8_t>& bytes);

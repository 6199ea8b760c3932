// The executable's Windows resources: icon group 1 with images 30001 and 30002, and the version
// record of the project's version in US English with code page 1200. The Linux build compiles
// the resource script, as CMake writes it, with the MinGW resource compiler and reads the result
// back; the Windows build reads them from the built game, as Windows and Explorer find them.
#include "support/game_file_reader.h"
#include "support/windows_resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

std::u16string Utf16(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}

bool Contains(const std::vector<std::uint8_t>& data, const std::u16string& text) {
    std::vector<std::uint8_t> needle;
    for (char16_t c : text) {
        needle.push_back(static_cast<std::uint8_t>(c & 0xFF));
        needle.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    return std::search(data.begin(), data.end(), needle.begin(), needle.end()) != data.end();
}

// The value that follows a key in a version block, as UTF-16 text.
bool HasStringValue(const std::vector<std::uint8_t>& data, const std::string& key, const std::string& value) {
    std::u16string keyed = Utf16(key);
    keyed.push_back(u'\0');
    std::vector<std::uint8_t> needle;
    for (char16_t c : keyed) {
        needle.push_back(static_cast<std::uint8_t>(c & 0xFF));
        needle.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    auto found = std::search(data.begin(), data.end(), needle.begin(), needle.end());
    if (found == data.end())
        return false;
    std::size_t at = static_cast<std::size_t>(found - data.begin()) + needle.size();
    at = (at + 3) & ~std::size_t{3};
    std::u16string read;
    for (; at + 1 < data.size() && Le16(data, at) != 0; at += 2)
        read.push_back(static_cast<char16_t>(Le16(data, at)));
    return read == Utf16(value);
}

void ExpectIconGroupAndVersion(const std::vector<WindowsResource>& resources) {
    constexpr int Icon = 3, GroupIcon = 14, Version = 16;
    std::map<std::pair<int, int>, WindowsResource> byId;
    for (const WindowsResource& r : resources) {
        // An executable carries more kinds (its manifest, among others).
        if (r.type != Icon && r.type != GroupIcon && r.type != Version)
            continue;
        EXPECT_EQ(r.language, 0x0409) << r.type << "/" << r.name;
        byId[{r.type, r.name}] = r;
    }
    ASSERT_EQ(byId.size(), 4u);

    const std::string pictures = std::string(PONDRIGO_SOURCE_DIR) + "/windows/pictures/";
    ASSERT_TRUE(byId.count({GroupIcon, 1}));
    const auto& group = byId[{GroupIcon, 1}].data;
    ASSERT_EQ(Le16(group, 4), 2);
    EXPECT_EQ(group[6], 32);
    EXPECT_EQ(Le16(group, 6 + 12), 30001);
    EXPECT_EQ(group[6 + 14], 16);
    EXPECT_EQ(Le16(group, 6 + 14 + 12), 30002);
    EXPECT_EQ(byId[std::make_pair(Icon, 30001)].data, ReadBytes(pictures + "icon-30001.bin"));
    EXPECT_EQ(byId[std::make_pair(Icon, 30002)].data, ReadBytes(pictures + "icon-30002.bin"));

    ASSERT_TRUE(byId.count({Version, 1}));
    const auto& version = byId[{Version, 1}].data;
    // VS_FIXEDFILEINFO follows "VS_VERSION_INFO" and its padding.
    std::size_t fixed = 0;
    for (std::size_t at = 0; at + 4 <= version.size(); at += 4)
        if (Le32(version, at) == 0xFEEF04BD) {
            fixed = at;
            break;
        }
    ASSERT_NE(fixed, 0u);
    // "M.mm" is M.mm.0.0 in the fixed record's numbers: major in the high half, minor in the low.
    const std::string text = PONDRIGO_VERSION;
    const std::uint32_t major = static_cast<std::uint32_t>(std::stoul(text.substr(0, text.find('.'))));
    const std::uint32_t minor = static_cast<std::uint32_t>(std::stoul(text.substr(text.find('.') + 1)));
    EXPECT_EQ(Le32(version, fixed + 8), major << 16 | minor);  // file version
    EXPECT_EQ(Le32(version, fixed + 12), 0u);                  // .0.0
    EXPECT_EQ(Le32(version, fixed + 16), major << 16 | minor); // product version
    EXPECT_EQ(Le32(version, fixed + 20), 0u);
    EXPECT_EQ(Le32(version, fixed + 32), 0x4u); // 32-bit Windows
    EXPECT_EQ(Le32(version, fixed + 36), 0x1u); // an application
    EXPECT_TRUE(Contains(version, Utf16("040904B0")));
    EXPECT_TRUE(HasStringValue(version, "FileVersion", PONDRIGO_VERSION));
    EXPECT_TRUE(HasStringValue(version, "ProductVersion", PONDRIGO_VERSION));
    // Translation: language 0x0409, code page 1200 (0x04B0).
    const std::vector<std::uint8_t> translation = {0x09, 0x04, 0xB0, 0x04};
    EXPECT_NE(std::search(version.begin(), version.end(), translation.begin(), translation.end()), version.end());
}

// The manifest Windows reads from the program: each monitor's own scale, and Windows 10 and 11.
void ExpectManifest(const std::vector<WindowsResource>& resources) {
    constexpr int Manifest = 24;
    const auto manifest = std::find_if(resources.begin(), resources.end(),
                                       [](const WindowsResource& r) { return r.type == Manifest && r.name == 1; });
    ASSERT_NE(manifest, resources.end());
    const std::string text(manifest->data.begin(), manifest->data.end());
    EXPECT_NE(text.find("<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2"),
              std::string::npos);
    EXPECT_NE(text.find("<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"), std::string::npos);
    EXPECT_NE(text.find("level=\"asInvoker\""), std::string::npos);
}

#ifdef PONDRIGO_WINDRES
TEST(VersionRecord, TheResourceScriptCompilesToIconGroupAndVersion) {
    const fs::path out = fs::temp_directory_path() / ("pondrigo-" + std::to_string(::getpid()) + ".res");
    const std::string command = std::string("'") + PONDRIGO_WINDRES + "' --preprocessor=cpp -O res '" +
                                std::string(PONDRIGO_RESOURCE_SCRIPT) + "' '" + out.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::vector<WindowsResource> resources = ReadResFile(ReadBytes(out.string()));
    fs::remove(out);
    ExpectIconGroupAndVersion(resources);
    ExpectManifest(resources);
}
#endif

#ifdef PONDRIGO_GAME_EXECUTABLE
TEST(VersionRecord, TheGameCarriesItsIconGroupAndVersion) {
    const std::vector<WindowsResource> resources = ReadExecutableResources(ReadBytes(PONDRIGO_GAME_EXECUTABLE));
    ExpectIconGroupAndVersion(resources);
    ExpectManifest(resources);
}
#endif

} // namespace

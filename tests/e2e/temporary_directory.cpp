/*
 * Makes and removes uniquely named directories as two separate calls, so the caller keeps the path
 * and must hand it back for removal.
 */
#include "temporary_directory.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include <cstdlib>

namespace e2e {

std::string MakeTemporaryDirectory(const std::string& what) {
    const std::string pattern = (std::filesystem::temp_directory_path() / ("pondrigo-" + what + "-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkdtemp makes it 0700.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make a directory like " + pattern);
    return name.data();
}

void RemoveTemporaryDirectory(const std::string& path) {
    if (path.empty())
        return;
    // Removal is best effort: the error_code takes a file system error that would otherwise be
    // thrown.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace e2e

#include "scratch_directory.h"
#include "temporary_directory.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace e2e {

namespace {

std::filesystem::path MakeDirectory(const std::string& prefix) {
    const std::string pattern = (std::filesystem::temp_directory_path() / ("pondrigo-" + prefix + "-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make a directory like " + pattern);
    return name.data();
}

void RemoveDirectory(const std::filesystem::path& path) {
    if (path.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace

ScratchDirectory::ScratchDirectory(const std::string& prefix) : m_path(MakeDirectory(prefix)) {}

ScratchDirectory::~ScratchDirectory() {
    RemoveDirectory(m_path);
}

std::string MakeTemporaryDirectory(const std::string& what) {
    return MakeDirectory(what).string();
}

void RemoveTemporaryDirectory(const std::string& path) {
    RemoveDirectory(path);
}

} // namespace e2e

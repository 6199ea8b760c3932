/*
 * Ties a uniquely named directory to an object's lifetime: made on construction, deleted with its
 * contents on destruction.
 */
#include "scratch_directory.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace e2e {

namespace {

std::filesystem::path MakeDirectory(const std::string& prefix) {
    const std::string pattern = (std::filesystem::temp_directory_path() / ("pondrigo-" + prefix + "-XXXXXX")).string();
    // mkdtemp overwrites the six X's in place, so it needs a writable, NUL-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make a directory like " + pattern);
    return name.data();
}

} // namespace

ScratchDirectory::ScratchDirectory(const std::string& prefix) : m_path(MakeDirectory(prefix)) {}

ScratchDirectory::~ScratchDirectory() {
    // With an error_code, a failed removal is not thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace e2e

/*
 * Ties a uniquely named temporary directory to an object's lifetime, and divides such a directory
 * between two users; failed creation or handover throws.
 */
#include "scratch_directory.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <unistd.h>

namespace e2e {

namespace {

std::filesystem::path MakeDirectory(const std::string& prefix) {
    const std::string pattern = (std::filesystem::temp_directory_path() / ("pondrigo-" + prefix + "-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    // mkdtemp overwrites the X's in place, so it needs a writable, terminated copy.
    name.push_back('\0');
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make a directory like " + pattern);
    return name.data();
}

} // namespace

ScratchDirectory::ScratchDirectory(const std::string& prefix) : m_path(MakeDirectory(prefix)) {}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing filesystem_error out of the
    // destructor.
    std::filesystem::remove_all(m_path, ignored);
}

CompositorDirectories MakeCompositorDirectories(const std::filesystem::path& scratch, uid_t compositorUser) {
    namespace fs = std::filesystem;
    // Mode 0711: another user can reach a known path below but not list the names here.
    fs::permissions(scratch, fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
    const CompositorDirectories made{scratch / "compositor", scratch / "client"};
    for (const fs::path& directory : {made.compositor, made.client}) {
        fs::create_directory(directory);
        fs::permissions(directory, fs::perms::owner_all);
    }
    // The user's number serves as group number too; changing the owner needs root's privilege.
    if (chown(made.compositor.c_str(), compositorUser, compositorUser) != 0)
        throw std::runtime_error("cannot hand " + made.compositor.string() + " to the compositor's user");
    return made;
}

} // namespace e2e

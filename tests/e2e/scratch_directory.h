#pragma once

#include <filesystem>
#include <string>

#include <sys/types.h>

namespace e2e {

// A fresh directory of the test's own, "pondrigo-<prefix>-XXXXXX" in the temporary directory,
// only its owner may enter it (mkdtemp makes it 0700); removed with everything in it when the
// test is done with it, even when what uses it fails to start.
class ScratchDirectory {
public:
    explicit ScratchDirectory(const std::string& prefix);
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// A compositor run as another user and its clients, run as the test's own, each get a directory
// of their own under `scratch`, which only its owner may enter: `scratch` is opened for passing
// through, and the compositor's directory handed to `compositorUser`.
struct CompositorDirectories {
    std::filesystem::path compositor;
    std::filesystem::path client;
};
CompositorDirectories MakeCompositorDirectories(const std::filesystem::path& scratch, uid_t compositorUser);

} // namespace e2e

#pragma once

#include <filesystem>
#include <string>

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

} // namespace e2e

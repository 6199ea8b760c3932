#pragma once

// The benchmarks' spelling of a scratch directory (bench/ keeps its own copy of the path);
// the tests use ScratchDirectory, which makes and removes the same directories.

#include <string>

namespace e2e {

// A new directory only its owner can enter, "pondrigo-<what>-XXXXXX" in the temporary directory.
std::string MakeTemporaryDirectory(const std::string& what);
// Removes it and all it holds; nothing happens for an empty path.
void RemoveTemporaryDirectory(const std::string& path);

} // namespace e2e

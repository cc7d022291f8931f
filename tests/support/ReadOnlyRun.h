#pragma once

// Work run where a folder cannot be written, as for a player who made it
// read-only: the write bits of the folder and all it holds are taken off,
// and the work runs in a forked child which, when the tests run as root,
// gives up root's right to write whatever the bits say.

#include <filesystem>
#include <functional>
#include <string>

namespace quendara::test {

// What `work` returns in the child (an exception's message after
// "threw: "); the write bits are given back after.
std::string runWithFolderReadOnly(const std::filesystem::path& folder, const std::function<std::string()>& work);

}  // namespace quendara::test

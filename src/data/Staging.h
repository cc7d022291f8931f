#pragma once

// Files and folders are built under a staging name beside their final name
// and renamed into place when complete, so a crash leaves the old thing or
// the new, never half of one; start-up removes what a kill left staged.

#include <filesystem>
#include <string_view>

namespace quendara {

// Characters a staging name adds to the final name ("~" + name + ".tmp" and
// six digits): names the user types keep room for them.
inline constexpr std::size_t kStagingExtraChars = 1 + 4 + 6;

// <folder>/~<name>.tmpNNNNNN, a fresh name beside `finalPath`.
std::filesystem::path stagingPath(const std::filesystem::path& finalPath);

// True for a name stagingPath makes, and only for such a name.
bool isStagingName(std::string_view fileName);

// Flushes a folder's entries (a rename within it) to disk. Errors are
// ignored: the rename itself has already happened.
void syncFolder(const std::filesystem::path& folder);

// Renames `staged` onto `finalPath` (replacing a file, or taking the place of
// a missing folder) and syncs the folder. Throws std::runtime_error naming
// the final path.
void commitStaged(const std::filesystem::path& staged, const std::filesystem::path& finalPath);

// Removes a staged file or folder; never throws.
void discardStaged(const std::filesystem::path& staged) noexcept;

}  // namespace quendara

#pragma once

// The layout of a roster list folder `lists/<list>/`: its database, one
// folder per club with the roster and lineup files, and a coach folder.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quendara {

// Lineup and name-list files end their lines so.
inline constexpr std::string_view kRosterLineEnd = "\r\n";

// Names of the folders directly under `folder`, in a stable order (letter
// case ignored, then byte order). Links are left out: nothing under a list
// is followed elsewhere. A missing folder gives none.
std::vector<std::string> listSubfolders(const std::filesystem::path& folder);

// Every roster list under the game's lists folder, "templates" included.
std::vector<std::string> listRosterSlots(const std::filesystem::path& listsFolder);

// "coach" in any letter case.
bool isCoachFolder(std::string_view name);

// The names of a name list file, one a line; blank lines are skipped.
// Throws RecordFileError when the file cannot be read.
std::vector<std::string> readNameList(const std::filesystem::path& file);

}  // namespace quendara

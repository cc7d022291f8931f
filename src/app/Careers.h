#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quendara {

// The folder under the season folder that keeps the backups; it is never a
// career of its own. The comparison is exact: "Backup" is a career.
inline constexpr const char* kBackupFolderName = "backup";

// The careers of the game: the sub-folders of the season folder except the
// backup folder, in name order. A missing season folder has no careers.
std::vector<std::string> getCurrentCareers(const std::filesystem::path& seasonFolder);

}  // namespace quendara

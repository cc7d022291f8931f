#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quendara {

// The careers of the game: the sub-folders of the season folder except the
// backup folder (exactly "backup": "Backup" is a career) and hidden folders
// (careers being built), in name order. A missing season folder has no careers.
std::vector<std::string> getCurrentCareers(const std::filesystem::path& seasonFolder);

}  // namespace quendara

#pragma once

// Every club of the league with the champion of the season just ended, as
// its club record holds him.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace quendara::stats {

// Club and champion, in the clubs' order. A club whose record is missing,
// unreadable or holds no champion shows an empty one.
std::vector<std::pair<std::string, std::string>> clubChampionsList(const std::filesystem::path& rosterPath,
                                                                   const std::vector<std::string>& clubs);

}  // namespace quendara::stats

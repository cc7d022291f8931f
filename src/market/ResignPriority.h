#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quendara {

class CareerStore;

// The club's re-signing order, as its club record keeps it: entry 0 empty,
// then the players whose contract ends this season with nothing new agreed
// (contract value + 100) and those with more than one year left (contract
// value alone), highest score first, equal scores in Ratings order.
// `careerFolder` holds data/seasonStats.mdb; `rosterFolder` one folder per club.
std::vector<std::string> resignPriority(const std::filesystem::path& careerFolder,
                                        const std::filesystem::path& rosterFolder, const std::string& club,
                                        double rookieListFactor = 0.7, CareerStore* store = nullptr);

}  // namespace quendara

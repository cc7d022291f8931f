#pragma once

// Where a market week finds the career: its folders, its clubs and the
// user's club.

#include <filesystem>
#include <string>
#include <vector>

namespace quendara {

struct MarketCareer {
    std::filesystem::path careerRoot;    // season/<career>
    std::filesystem::path careerFolder;  // its current/ folder: data/
    std::filesystem::path rosterFolder;  // current/lists
    std::vector<std::string> teamNames;  // clubs at 1..n; 0 and the last entry blank
    std::string userClub;                // empty when every club is the computer's
};

}  // namespace quendara

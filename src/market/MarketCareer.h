#pragma once

// Where a market week finds the career: its folders, its clubs and the
// user's club.

#include <filesystem>
#include <string>
#include <vector>

namespace quendara {

class CareerStore;

struct MarketCareer {
    std::filesystem::path careerRoot;    // season/<career>
    std::filesystem::path careerFolder;  // its current/ folder: data/
    std::filesystem::path rosterFolder;  // current/lists
    std::vector<std::string> teamNames;  // clubs at 1..n; 0 and the last entry blank
    std::string userClub;                // empty when every club is the computer's
    // The career's store, keeping what its steps read; none: read afresh.
    CareerStore* store = nullptr;
};

}  // namespace quendara

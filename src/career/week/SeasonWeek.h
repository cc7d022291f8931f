#pragma once

// The week of the season a pass over the clubs runs in.

#include <filesystem>
#include <string>
#include <vector>

#include "data/SeasonPhase.h"

namespace quendara {

class CareerStore;

struct SeasonWeek {
    std::filesystem::path careerRoot;  // season/<career>
    SeasonPhase phase = SeasonPhase::None;
    int seasonYear = 0;
    int weekIndex = 0;
    int currentRound = 0;
    std::vector<std::string> weekTeams;  // clubs playing this round
    std::string controlledTeam;          // kNoUserClub (or empty): the user has no club
    // The career's store, keeping what its steps read; none: read afresh.
    CareerStore* store = nullptr;
};

}  // namespace quendara

#pragma once

// The week of the season a pass over the clubs runs in.

#include <filesystem>
#include <string>
#include <vector>

#include "data/SeasonPhase.h"

namespace quendara {

struct SeasonWeek {
    std::filesystem::path careerRoot;  // season/<career>
    SeasonPhase phase = SeasonPhase::None;
    int seasonYear = 0;
    int weekIndex = 0;
    int currentRound = 0;
    std::vector<std::string> weekTeams;  // clubs playing this round
    std::string controlledTeam;          // kNoUserClub (or empty): the user has no club
};

}  // namespace quendara

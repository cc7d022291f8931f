#pragma once

// The first contents of a new career's databases: player ratings, coach
// rows, statistics rows, each player's game table and the ladder.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/records/TeamList.h"

namespace quendara {

class Database;

// One club folder of the career with its roster file as copied.
struct CareerClub {
    std::string club;  // folder name in the career (league spelling, or "Extras")
    TeamListFile list;
};

// True for the free-agent pool and coach folders, which get no coach row,
// ladder row or club record.
bool isPoolFolder(const std::string& club);

// Betting odds a player starts the medal count at, by his overall (scale
// 0..10, bands compared in single precision); nullopt between the bands.
std::optional<int> startingVorlaneOdds(float overall);

// Coach rows of both databases, then Ratings, Plim and Ratings_Start.
// With usePotential false, Potential and the improvement codes are 0.
void exportCareerRatings(Database& seasonStats, Database& playerHistory, const std::vector<CareerClub>& clubs,
                         int startYear, bool usePotential);

// AllPlayerStats of both databases and every player's game table; after
// each club, `clubDone` (when set) is called.
void addCareerStatsRows(Database& seasonStats, Database& playerHistory, const std::vector<CareerClub>& clubs,
                        const std::function<void()>& clubDone = {});

// One LadderNormal row per club, named in proper case.
void addCareerLadder(Database& seasonData, const std::vector<CareerClub>& clubs);

}  // namespace quendara

#pragma once

// A home-and-away match added to the season ladder LadderNormal: both clubs'
// games, points, percentage, result and split records.

#include <string>

namespace quendara {

class ResultDatabases;

struct LadderMatch {
    std::string homeTeam;
    std::string awayTeam;
    int round = 1;
    int homeTotal = 0;
    int awayTotal = 0;
};

// Throws GameError when a club has no row or the round has no column.
void seasonLadder(ResultDatabases& dbs, const LadderMatch& match);

}  // namespace quendara

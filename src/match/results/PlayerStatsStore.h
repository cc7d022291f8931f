#pragma once

// The first step of full time: each named player's row in his game table,
// his season and career totals, his debut, his development points and the
// changes of a match to his roster record, then the clubs' coach results.
// Roster lists are changed in memory; the caller writes them.

#include <array>

#include "data/records/TeamList.h"
#include "match/engine/MatchState.h"
#include "match/results/FullTimeKind.h"

namespace quendara {

class Random;
class ResultDatabases;

// rosters: the home club's list, then the away club's. A missing totals,
// Plim or coach row throws GameError naming it; the caller's transaction
// then holds nothing of the match.
void storeGameStats(ResultDatabases& dbs, const MatchState& match, const MatchPlace& place,
                    std::array<TeamListFile, 2>& rosters, Random& random);

// 1 home won, -1 away won, 0 draw.
int matchResult(const MatchState& match);

}  // namespace quendara

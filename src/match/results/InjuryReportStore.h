#pragma once

// Full time carries the match's injuries and tribunal reports into the
// clubs' roster lists (in memory; the caller writes them) and the season's
// Injury and Report tables.

#include <array>

#include "data/records/TeamList.h"
#include "development/InjuryModel.h"
#include "match/engine/MatchState.h"
#include "match/results/FullTimeKind.h"

namespace quendara {

class Random;
class ResultDatabases;

// Serious injuries and re-injuries (days above 0) only: flare-ups, minor
// injuries and the blood rule leave nothing behind.
void seasonInjuries(ResultDatabases& dbs, const MatchState& match, const MatchPlace& place,
                    std::array<TeamListFile, 2>& rosters, Random& random);

// Every new report, pending in the roster (-1 weeks) and "NA" in the table.
void seasonReports(ResultDatabases& dbs, const MatchState& match, const MatchPlace& place,
                   std::array<TeamListFile, 2>& rosters);

}  // namespace quendara

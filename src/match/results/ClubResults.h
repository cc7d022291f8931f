#pragma once

// The club-level results of a match in the season data: the round's best
// performers (best), the crowd (Crowds) and the score by quarter
// (TeamResults).

#include <array>
#include <string>

#include "match/engine/MatchState.h"
#include "match/results/FullTimeKind.h"

namespace quendara {

class ResultDatabases;

// The ten statistics of the best table, in its order.
inline constexpr int kLeaderStats = 10;
// Column stems: "mostGoals" and "mostGoalsVal", ...
extern const std::array<const char*, kLeaderStats> kLeaderColumns;

struct Leader {
    std::string names;  // joined by "|"
    int value = 0;
    bool operator==(const Leader&) const = default;
};
using MatchLeaders = std::array<Leader, kLeaderStats>;

// The match's leaders, ties listed slot by slot, team 1 before team 2.
MatchLeaders getStatsHi(const MatchState& match);

// The round's stored leader merged with a match's: a higher value replaces
// it, an equal one adds the names, so long as the names fit 140 characters.
Leader mergeLeader(const Leader& stored, const Leader& match);
inline constexpr std::size_t kLeaderNamesMax = 140;

// Goals and behinds of each quarter alone (1..4; the fourth includes extra
// time), and at full time (index 0).
std::array<Score, 5> quarterScores(const TeamState& team);

// best and Crowds (not for pre-season).
void storeBestAndCrowd(ResultDatabases& dbs, const MatchState& match, const MatchPlace& place, int crowd);
// The match's TeamResults row.
void storeTeamResult(ResultDatabases& dbs, const MatchState& match, const MatchPlace& place);

}  // namespace quendara

#pragma once

// The figures of the player statistics form (one club's 22 with their match
// statistics, per-quarter kicks and handballs and zone minutes) and of the
// team statistics form (the two clubs' totals), from the live match.

#include <array>
#include <string>

#include "match/analysis/ResultTable.h"
#include "match/engine/MatchState.h"

namespace quendara {

class MatchEventLog;

// Columns of the statistics grid.
enum PlayerStatsColumn : std::size_t {
    kColName = 0,
    kColKicks = 5,
    kColHballs = 10,
    kColDisposals = 11,
    kColMarks = 12,
    kColGoals = 13,
    kColBehinds = 14,
    kColHealth = 23,
    kColMinutes = 24,
    kColRating = 25,
    kStatsColumns = 26,
    // A cell kept after the shown ones: the row's quick rating, so that it
    // moves with the row when the grid is sorted.
    kColQuickRating = 26,
};

struct PlayerStatsTables {
    std::string club;
    // 22 rows in slot order; each row carries the quick rating after the
    // shown columns.
    Grid stats;
    // Minutes by zone (ruck, back fifty, back, centre, forward, forward
    // fifty, key, non-key) and their sum.
    Grid plim;
    // Behinds on the scoreboard that no player kicked.
    int rushedBehinds = 0;
};

// Kicks + handballs + marks + 3 x goals + a quarter of the hit-outs.
double quickRating(const PlayerRecord& p);

PlayerStatsTables playerStatsTables(const MatchState& state, const MatchEventLog& log, Side side);

// Who may give the club's best-and-fairest votes from the player statistics:
// after the final siren of a coached season match.
bool offersClubVotes(const MatchState& state);

struct TeamStatsColumn {
    int kicks = 0;
    int handballs = 0;
    int disposals = 0;
    int marks = 0;
    int goals = 0;
    int points = 0;
    int frees = 0;
    int against = 0;
    int hitOuts = 0;
    int tackles = 0;
    int insideFifty = 0;
    int rebound = 0;
    int clear = 0;
    int clanger = 0;

    bool operator==(const TeamStatsColumn&) const = default;
};

TeamStatsColumn teamStatsColumn(const MatchState& state, Side side);

}  // namespace quendara

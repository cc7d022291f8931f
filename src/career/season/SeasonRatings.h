#pragma once

// The season's sentences to the roster table: awards, tracking, moods and the year end.
// Each function takes the database it works on.

#include <string>
#include <vector>

#include "data/db/Database.h"

namespace quendara::seasonratings {

// A row's club and name.
struct ClubAndName {
    std::string club;
    std::string name;
};

// Every named row's club (empty when missing) and name, in table order.
std::vector<ClubAndName> namedClubsAndNames(Database& db);

// Veterans go back to the senior list when a year ends.
void veteransToSenior(Database& db);

// A row for a tracking database, each value as the averages give it (null
// over no rows).
struct StartAverages {
    SqlValue keyPositions;  // how many rows have a key position
    SqlValue averageAge;    // at 1 January of the year
    std::vector<SqlValue> averages;  // of the columns asked for, in their order
};

// The start-of-season averages of `columns` for `year`.
StartAverages startAverages(Database& db, int year, const std::vector<std::string>& columns);

// A player with his season's media votes (texts empty and numbers 0 when
// missing).
struct VotedPlayer {
    std::string club;
    std::string name;
    int votes = 0;
    std::string preferredPos;
    int keyPos = 0;
};

// Players with season totals, most votes first.
std::vector<VotedPlayer> votesWithPositions(Database& db);

// Players born after `bornAfter` with season totals, most votes first
// (votes and positions left out).
std::vector<VotedPlayer> youngByVotes(Database& db, const std::string& bornAfter);

}  // namespace quendara::seasonratings

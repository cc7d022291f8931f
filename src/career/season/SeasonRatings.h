#pragma once

// The season's sentences to the roster table: awards, tracking, moods and the year end.
// Each function takes the database it works on.

#include <string>
#include <vector>

#include "data/db/Database.h"

namespace quendara::seasonratings {

// Every named row's club (empty when missing) and name, in table order.
RecordSet namedClubsAndNames(Database& db);

// Veterans go back to the senior list when a year ends.
void veteransToSenior(Database& db);

// Rows for a tracking database: the start-of-season key-position count, the
// average age at 1 January of `year` and the averages of `columns`.
RecordSet startAverages(Database& db, int year, const std::vector<std::string>& columns);

// Joined with AllPlayerStats: team, Name, Media Votes, preferred pos, key pos
// by votes; and the team and name of players born after `bornAfter`, by votes.
RecordSet votesWithPositions(Database& db);
RecordSet youngByVotes(Database& db, const std::string& bornAfter);

}  // namespace quendara::seasonratings

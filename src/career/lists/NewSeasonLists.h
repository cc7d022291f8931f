#pragma once

// The new season's roll-over of the lists and league tables, in the week
// "Christmas Break Week 1": the league tables emptied, seasonStats.mdb
// rebuilt with only the players who stay, guernsey numbers and club
// histories, every club's line-up files, roster file and record, and the
// coach record's entry for the new season.
//
// Each part is marked done in seasonStats.mdb when it has finished, and
// every part gives the same result when it runs again, so a stop anywhere
// is finished by running the whole again.

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "career/records/CoachRecord.h"
#include "career/week/WeekTaskTable.h"

namespace quendara {

class Database;

// The parts of processNewLists, in order.
inline constexpr int kNewListsParts = 7;

// The whole roll-over. `afterPart` is a test seam: called after each part
// is marked done.
void processNewLists(WeekContext& ctx, const std::function<void(int part)>& afterPart = {});

// Empties the finished season's league tables (injuries still in effect
// stay) and gives each club an empty ladder row, in one transaction: a rerun
// gives the same tables.
void clearLeagueTables(Database& seasonData, const std::vector<std::string>& clubs);

// Every item list at `seasons` entries, the new ones 0; never shrinks, so a
// rerun adds nothing.
void sizeCoachRecord(CoachRecord& record, int seasons);

// The lowest guernsey number from 1 up not in use.
int nextGuernsey(const std::set<int>& inUse);

// The medal odds a player starts a season at, by his Ratings overall.
int seasonStartOdds(double overall);

// A club history text ("Blues|Cats|") with `club` appended unless it is
// already the last club.
std::string withClubAppended(const std::string& history, const std::string& club);

// A full name split at its first space: first name and surname.
std::pair<std::string, std::string> splitFullName(const std::string& name);

}  // namespace quendara

#pragma once

// The week's sentences to the roster table.
// Each function takes the database it works on.

#include <string>
#include <vector>

#include "data/db/Database.h"
#include "data/records/RosterRow.h"

namespace quendara::weekratings {

// The clubs other than the free agents, by name, and how many players they hold.
std::vector<std::string> clubsBesideFreeAgents(Database& db);
int countBesideFreeAgents(Database& db);

// A club's row: the name, and the overall as stored (read as a whole number
// only where it is used).
struct NameAndOverall {
    std::string name;
    SqlValue overall;
};

// A club's rows, in table order.
std::vector<NameAndOverall> namesAndOveralls(Database& db, const std::string& club);

// The club's players under contract who stand on its lists this season.
std::vector<std::string> listedUnderContract(Database& db, const std::string& club);

// Each player's club now and at the season's start (empty when he was not
// in the start-of-season copy), in table order.
struct ClubNowAndAtStart {
    std::string name;
    std::string club;
    std::string startClub;
};
std::vector<ClubNowAndAtStart> clubsNowAndAtStart(Database& db);

// Every row of Plim, in table order.
std::vector<PlimRow> plimRows(Database& db);

}  // namespace quendara::weekratings

#pragma once

// The week's sentences to the roster table.
// Each function takes the database it works on.

#include <string>
#include <vector>

#include "data/db/Database.h"

namespace quendara::weekratings {

// The clubs other than the free agents, by name, and how many players they hold.
std::vector<std::string> clubsBesideFreeAgents(Database& db);
int countBesideFreeAgents(Database& db);

// A club's rows (Name, overall), in table order.
RecordSet namesAndOveralls(Database& db, const std::string& club);

// The club's players under contract who stand on its lists this season.
std::vector<std::string> listedUnderContract(Database& db, const std::string& club);

}  // namespace quendara::weekratings

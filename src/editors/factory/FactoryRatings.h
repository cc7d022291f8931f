#pragma once

// The player factory's and the script generator's reads of the roster table.
// Each function takes the database it works on.

#include <string>
#include <string_view>
#include <vector>

#include "data/db/Database.h"
#include "data/records/StoredRatings.h"

namespace quendara::factoryratings {

// The rows of `table` with this name, in table order, open for change.
RecordSet openRowsNamed(Database& db, std::string_view table, const std::string& name);

// A club's rows without a crumbs rating, by name, each value as stored.
std::vector<StoredRatings> unratedRowsOfClub(Database& db, const std::string& club);

// The rows that have a club, club by club, by name, each value as stored.
std::vector<StoredRatings> rowsOfNamedClubs(Database& db);

}  // namespace quendara::factoryratings

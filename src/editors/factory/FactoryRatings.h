#pragma once

// The player factory's and the script generator's reads of the roster table.
// Each function takes the database it works on.

#include <string>
#include <string_view>

#include "data/db/Database.h"

namespace quendara::factoryratings {

// The rows of `table` with this name, in table order, open for change.
RecordSet openRowsNamed(Database& db, std::string_view table, const std::string& name);

// Every column of a club's rows without a crumbs rating, by name.
RecordSet unratedRowsOfClub(Database& db, const std::string& club);

// Every column of the rows that have a club, club by club, by name.
RecordSet rowsOfNamedClubs(Database& db);

}  // namespace quendara::factoryratings

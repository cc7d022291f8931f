#pragma once

// The player factory's and the script generator's reads of the roster table.
// Each function takes the database it works on.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/Database.h"
#include "data/records/StoredRatings.h"

namespace quendara::factoryratings {

// The first `Ratings` row with this name, each value as stored; none when
// he has no row.
std::optional<StoredRatings> firstRatingsNamed(Database& db, const std::string& name);

// The rowid of the first `Plim` row with this name; none when he has none.
std::optional<std::int64_t> firstPlimRowidNamed(Database& db, const std::string& name);

// A club's rows without a crumbs rating, by name, each value as stored.
std::vector<StoredRatings> unratedRowsOfClub(Database& db, const std::string& club);

// The rows that have a club, club by club, by name, each value as stored.
std::vector<StoredRatings> rowsOfNamedClubs(Database& db);

}  // namespace quendara::factoryratings

#pragma once

// The statistics browser's reads of the roster table.
// Each function takes the database it works on.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/Database.h"
#include "data/records/StoredRatings.h"

namespace quendara::statsratings {

// Whether any row has this name.
bool hasPlayer(Database& db, const std::string& name);

// A row's club and, for each group of columns asked, the group's sum (null
// when any of its columns is).
struct ClubSums {
    std::string club;
    std::vector<SqlValue> sums;
};

// Every row's club and sums of each group of `Ratings` columns.
std::vector<ClubSums> clubSumsOfEveryRow(Database& db, const std::vector<std::vector<std::string>>& groups);

// The first row of this name in `table` (`kTable` or `kStartTable`), each
// value as stored (an old archive's table may lack columns: they read null).
std::optional<StoredRatings> firstRowNamed(Database& db, std::string_view table, const std::string& name);

// A rating and the value to rank: rows better than it hold a higher value,
// or a lower one when low is best.
struct RankedValue {
    std::string column;
    SqlValue value;
    bool lowIsBest = false;
};

// For each rating, how many rows of `table` (`kTable` or `kStartTable`) are
// strictly better than its value, all in one statement.
std::vector<std::int64_t> rowsBetter(Database& db, std::string_view table, const std::vector<RankedValue>& values);

}  // namespace quendara::statsratings

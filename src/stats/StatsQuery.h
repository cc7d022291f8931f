#pragma once

// Small helpers the browser's readers share.

#include <string>
#include <string_view>

#include "data/db/SqlValue.h"
#include "stats/StatsTable.h"

namespace quendara {
class Database;
}

namespace quendara::stats {

// What the screens show for a value that is not there.
inline constexpr const char* kNotAvailable = "N/A";

// A value as the grids show it: whole numbers and text as stored, reals in
// their shortest form, null empty.
GridCell cellOf(const SqlValue& v);

// A field read as a whole number: null and text count 0, reals drop their
// fraction (fields of hand-made tables may be either).
long long wholeOf(const SqlValue& v);

// Whether the database has a table (or view) by that name; a player's own
// table can be missing, which the browser reads as no games.
bool hasTable(const Database& db, std::string_view name);

}  // namespace quendara::stats

#pragma once

// The week tasks' sentences to the roster table.
// Each function takes the database it works on.

#include <array>
#include <cstdint>

#include "data/db/Database.h"

namespace quendara::taskratings {

// Every row's club and name (empty when missing), by club and name.
RecordSet clubsAndNamesByName(Database& db);

// Every row's rowid (as id), club and name (empty when missing), in table order.
RecordSet idsClubsAndNames(Database& db);

// Writes a row's improvement codes (b, bf, c, f, ff, k, nk, r) and potential.
void setImprovement(Database& db, std::int64_t rowid, const std::array<std::int16_t, 8>& codes, double potential);

}  // namespace quendara::taskratings

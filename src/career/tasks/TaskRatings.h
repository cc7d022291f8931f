#pragma once

// The week tasks' sentences to the roster table.
// Each function takes the database it works on.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/db/Database.h"

namespace quendara::taskratings {

// A row's rowid, club and name (empty when missing).
struct ClubRow {
    std::int64_t rowid = 0;
    std::string club;
    std::string name;
};

// Every row's club and name, by club and name.
std::vector<ClubRow> clubsAndNamesByName(Database& db);

// Every row, in table order.
std::vector<ClubRow> idsClubsAndNames(Database& db);

// Writes a row's improvement codes (b, bf, c, f, ff, k, nk, r) and potential.
void setImprovement(Database& db, std::int64_t rowid, const std::array<std::int16_t, 8>& codes, double potential);

}  // namespace quendara::taskratings

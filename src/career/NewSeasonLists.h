#pragma once

// Pieces of the new season's roll-over of the lists and league tables.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "career/CoachRecord.h"

namespace quendara {

class Database;

// Empties the finished season's league tables (injuries still in effect
// stay) and gives each club an empty ladder row, in one transaction: a rerun
// gives the same tables.
void clearLeagueTables(Database& seasonData, const std::vector<std::string>& clubs);

// Every item list at `seasons` entries, the new ones 0; never shrinks, so a
// rerun adds nothing.
void sizeCoachRecord(CoachRecord& record, int seasons);

// The lowest guernsey number from 1 up not in use.
int nextGuernsey(const std::set<int>& inUse);

}  // namespace quendara

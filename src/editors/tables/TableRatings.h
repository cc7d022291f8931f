#pragma once

// The table editors' reads of the roster table.
// Each function takes the database it works on.

#include "data/db/Database.h"

namespace quendara::tableratings {

// Every town and state the players come from, each pair once, by state.
RecordSet townsAndStates(Database& db);

}  // namespace quendara::tableratings

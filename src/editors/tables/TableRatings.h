#pragma once

// The table editors' reads of the roster table.
// Each function takes the database it works on.

#include <string>
#include <vector>

#include "data/db/Database.h"

namespace quendara::tableratings {

// A town and its state ("" when missing).
struct TownAndState {
    std::string town;
    std::string state;
};

// Every town and state the players come from, each pair once, by state.
std::vector<TownAndState> townsAndStates(Database& db);

}  // namespace quendara::tableratings

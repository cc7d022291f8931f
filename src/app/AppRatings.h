#pragma once

// Start-up's reads of the roster table.
// Each function takes the database it works on.

#include <string>
#include <vector>

#include "data/db/Database.h"

namespace quendara::appratings {

struct BornPlayer {
    std::string name;
    std::string dob;  // as stored
};

// Players born on this month and day, in table order.
std::vector<BornPlayer> bornOn(Database& db, int month, int day);

}  // namespace quendara::appratings

#pragma once

// Start-up's reads of the roster table.
// Each function takes the database it works on.

#include "data/db/Database.h"

namespace quendara::appratings {

// Players born on this month and day (Team, Name, DOB), in table order.
RecordSet bornOn(Database& db, int month, int day);

}  // namespace quendara::appratings

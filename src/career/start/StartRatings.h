#pragma once

// A new career's and a new season's sentences to the roster table.
// Each function takes the database it works on.

#include <set>
#include <string>

#include "data/db/Database.h"

namespace quendara::startratings {

// Copies Ratings to Ratings_Start: the players as the season begins.
void copyToStart(Database& db);

// Every player the roster table holds, by name in lower case.
std::set<std::string> playerNames(Database& db);

}  // namespace quendara::startratings

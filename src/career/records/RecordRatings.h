#pragma once

// The sentences a new club record keeps as text.


#include <string>

#include "data/db/Database.h"

namespace quendara::recordratings {

// Sentences a club record keeps as text, so their wording never changes: the
// "ALL" training and contract groups (the club's name as it stands) and a
// contract group of named players (quotes in the names doubled).
std::string allTrainingGroupQuery(const std::string& club);
std::string allContractGroupQuery(const std::string& club);

}  // namespace quendara::recordratings

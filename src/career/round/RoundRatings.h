#pragma once

// The round's sentences to the roster table: reserves and the week's management.
// Each function takes the database it works on.

#include <string>
#include <vector>

#include "data/db/Database.h"
#include "data/records/PlayerRecord.h"

namespace quendara::roundratings {

// Every row's club and name, club by club in table order.
struct ClubAndName {
    std::string club;
    std::string name;
};
std::vector<ClubAndName> clubsAndNames(Database& db);

// Sets the first Plim row of `name` to the limits of `p`, adding one when he
// has none.
void storePlim(Database& db, const std::string& name, const PlayerRecord& p);

// A club's names in table order.
std::vector<std::string> namesInTableOrder(Database& db, const std::string& club);

}  // namespace quendara::roundratings

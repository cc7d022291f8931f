#pragma once

// Full time's sentences to the roster table: debuts and Plim points.
// Each function takes the database it works on.

#include <string>
#include <string_view>

#include "data/db/Database.h"
#include "data/records/PlayerRecord.h"

namespace quendara::resultratings {

// For a kept statement on a qualified table: sets the first Plim row of a
// name; binds ?1 name and ?2.. the limits, as plimParams gives them.
std::string updatePlimSql(std::string_view table);
SqlParams plimParams(const PlayerRecord& p);
// The same with ?1 bound to `name`.
SqlParams namedPlimParams(const std::string& name, const PlayerRecord& p);
// Adds a Plim row from what namedPlimParams gives.
void insertPlimNamed(Database& db, const SqlParams& values);

// For a kept statement: a player's first senior year when he has none yet;
// binds ?1 name, ?2 year.
std::string setDebutSql(std::string_view table);

}  // namespace quendara::resultratings

#pragma once

// The developer tools' sentences to the roster table.
// Each function takes the database it works on.

#include <string>
#include <string_view>

#include "data/db/Database.h"

namespace quendara::devtoolratings {

// Whether `Ratings` has this column.
bool hasColumn(Database& db, std::string_view column);

// Gives `Ratings` a whole-number `Games` column.
void addGamesColumn(Database& db);

// The rowid of the first row with this name; null when there is none.
SqlValue firstRowidNamed(Database& db, const std::string& name);

// The club of the first row with this name; null when there is none.
SqlValue clubOfPlayer(Database& db, const std::string& name);

// Removes every `Plim` row, then every `Ratings` row.
void removeAllRows(Database& db);

// The table a list keeps its players' names in: an older list's
// `Ratings2019` when it has one, else `Ratings`.
std::string namesTableOf(Database& db);

// Whether a row of `table` has this name.
bool hasPlayerIn(Database& db, std::string_view table, const std::string& name);

}  // namespace quendara::devtoolratings

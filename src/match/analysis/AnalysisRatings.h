#pragma once

// The analysis' and the browser's reads of roster columns.
// Each function takes the database it works on.

#include <optional>
#include <string>

#include "data/db/Database.h"

namespace quendara::analysisratings {

// `columns` of the rows with this name.
RecordSet columnsOfPlayer(Database& db, const std::string& columns, const std::string& name);

// A club's rows ordered by `orderBy` (a column and direction the caller
// names); no club: every row.
RecordSet columnsOfClubOrdered(Database& db, const std::string& columns, const std::optional<std::string>& club,
                               const std::string& orderBy);

}  // namespace quendara::analysisratings

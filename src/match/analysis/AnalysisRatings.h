#pragma once

// The analysis' and the browser's reads of roster columns.
// Each function takes the database it works on.

#include <optional>
#include <string>
#include <vector>

#include "data/db/Database.h"

namespace quendara::analysisratings {

// `columns` (names of the table's columns) of the rows with this name.
RecordSet columnsOfPlayer(Database& db, const std::vector<std::string>& columns, const std::string& name);

// Rows with most of one column first; ties in table order when asked, else
// as they fall.
struct MostFirst {
    std::string column;
    bool tiesInTableOrder = false;
};

// `columns` of a club's rows; no club: every row.
RecordSet columnsOfClubOrdered(Database& db, const std::vector<std::string>& columns,
                               const std::optional<std::string>& club, const MostFirst& order);

}  // namespace quendara::analysisratings

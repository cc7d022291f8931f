#pragma once

// The statistics browser's reads of the roster table.
// Each function takes the database it works on.

#include <string>
#include <string_view>

#include "data/db/Database.h"

namespace quendara::statsratings {

// Whether any row has this name.
bool hasPlayer(Database& db, const std::string& name);

// "SELECT <columns> FROM Ratings" with what follows: every row, one row by
// rowid, a club's rows in table order.
RecordSet columnsOfEveryRow(Database& db, const std::string& columns);

// The first row of this name in `table` (`kTable` or `kStartTable`), every column.
RecordSet firstRowNamed(Database& db, std::string_view table, const std::string& name);

// "SELECT <columns> FROM <table>" over `kTable` or `kStartTable`.
RecordSet columnsOfTable(Database& db, std::string_view table, const std::string& columns,
                         const SqlParams& params = {});

}  // namespace quendara::statsratings

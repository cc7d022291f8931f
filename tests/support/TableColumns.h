#pragma once

#include <string>
#include <vector>

#include "data/db/Database.h"

namespace quendara::test {

// A table's column names as the database reports them, in table order.
inline std::vector<std::string> columnsOf(Database& db, const std::string& table) {
    RecordSet rs = db.query("SELECT * FROM " + quoteIdentifier(table) + " LIMIT 0");
    std::vector<std::string> names;
    for (int i = 0; i < rs.columnCount(); ++i) names.push_back(rs.columnName(i));
    return names;
}

}  // namespace quendara::test

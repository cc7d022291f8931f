#include "stats/StatsRatings.h"

#include "data/records/RatingsTable.h"

namespace quendara::statsratings {

using namespace ratings;

bool hasPlayer(Database& db, const std::string& name) {
    return !db.scalar("SELECT 1 FROM Ratings WHERE Name = ?", {name}).isNull();
}

RecordSet columnsOfEveryRow(Database& db, const std::string& columns) {
    return db.query("SELECT " + columns + " FROM Ratings");
}

RecordSet firstRowNamed(Database& db, std::string_view table, const std::string& name) {
    return db.query("SELECT * FROM " + quoteIdentifier(table) + " WHERE Name = ? ORDER BY rowid LIMIT 1", {name});
}

RecordSet columnsOfTable(Database& db, std::string_view table, const std::string& columns, const SqlParams& params) {
    return db.query("SELECT " + columns + " FROM " + quoteIdentifier(table), params);
}

}  // namespace quendara::statsratings

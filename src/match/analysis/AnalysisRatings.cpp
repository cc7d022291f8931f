/*
 * Builds and runs the two SELECTs that read chosen roster columns, one by player name and one
 * ordered by a column, optionally for one club; values are bound as parameters, while column names
 * go through selectList into the SQL text.
 */
#include "match/analysis/AnalysisRatings.h"

#include "data/records/RatingsTable.h"

namespace quendara::analysisratings {

using namespace ratings;

RecordSet columnsOfPlayer(Database& db, const std::vector<std::string>& columns, const std::string& name) {
    return db.query("SELECT " + selectList(db, kTable, columns) + " FROM Ratings WHERE Name = ?", {name});
}

RecordSet columnsOfClubOrdered(Database& db, const std::vector<std::string>& columns,
                               const std::optional<std::string>& club, const MostFirst& order) {
    std::string sql = "SELECT " + selectList(db, kTable, columns) + " FROM Ratings";
    SqlParams params;
    if (club) {
        sql += " WHERE team = ?";
        params.emplace_back(*club);
    }
    std::string orderBy = selectList(db, kTable, {order.column}) + " DESC";
    // The rowid gives rows with equal values a fixed order.
    if (order.tiesInTableOrder) orderBy += ", rowid";
    return db.query(sql + " ORDER BY " + orderBy, params);
}

}  // namespace quendara::analysisratings

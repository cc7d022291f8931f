#include "match/analysis/AnalysisRatings.h"

#include "data/records/RatingsTable.h"

namespace quendara::analysisratings {

using namespace ratings;

RecordSet columnsOfPlayer(Database& db, const std::string& columns, const std::string& name) {
    return db.query("SELECT " + columns + " FROM Ratings WHERE Name = ?", {name});
}

RecordSet columnsOfClubOrdered(Database& db, const std::string& columns, const std::optional<std::string>& club,
                               const std::string& orderBy) {
    std::string sql = "SELECT " + columns + " FROM Ratings";
    SqlParams params;
    if (club) {
        sql += " WHERE team = ?";
        params.emplace_back(*club);
    }
    return db.query(sql + " ORDER BY " + orderBy, params);
}

}  // namespace quendara::analysisratings

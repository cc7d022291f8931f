/*
 * Builds and runs the browser's queries on ratings tables: a name check, sums per club row, one
 * stored row, and counts of better rows. Column names pass through selectList before they enter
 * the SQL; names and values to compare are bound.
 */
#include "stats/StatsRatings.h"

#include "data/records/RatingsTable.h"

namespace quendara::statsratings {

using namespace ratings;

bool hasPlayer(Database& db, const std::string& name) {
    return !db.scalar("SELECT 1 FROM Ratings WHERE Name = ?", {name}).isNull();
}

// Each group becomes one added-up SQL expression, and adding a null gives null. Column 0 is the
// club, so group g lands in sums[g] from column g + 1.
std::vector<ClubSums> clubSumsOfEveryRow(Database& db, const std::vector<std::vector<std::string>>& groups) {
    std::string sql = "SELECT team";
    for (const std::vector<std::string>& group : groups) {
        std::string sum;
        for (const std::string& c : group) sum += (sum.empty() ? "" : " + ") + selectList(db, kTable, {c});
        sql += ", " + sum;
    }
    std::vector<ClubSums> out;
    for (RecordSet rs = db.query(sql + " FROM Ratings"); !rs.eof(); rs.moveNext()) {
        ClubSums row{rs.value(0).toText(), {}};
        for (int g = 1; g < rs.columnCount(); ++g) row.sums.push_back(rs.value(g));
        out.push_back(std::move(row));
    }
    return out;
}

std::optional<StoredRatings> firstRowNamed(Database& db, std::string_view table, const std::string& name) {
    const RecordSet rs =
        db.query("SELECT * FROM " + quoteIdentifier(table) + " WHERE Name = ? ORDER BY rowid LIMIT 1", {name});
    if (rs.eof()) return std::nullopt;
    return readStoredRatings(rs);
}

// Each comparison gives 1 or 0 and SUM counts the ones; COALESCE turns an empty table's null into
// 0. Against 75, rows of 70, 80 and 90 give 2, or 1 when low is best.
std::vector<std::int64_t> rowsBetter(Database& db, std::string_view table, const std::vector<RankedValue>& values) {
    std::string columns;
    SqlParams params;
    for (const RankedValue& v : values) {
        columns += (columns.empty() ? "" : ", ") + std::string("COALESCE(SUM(") + selectList(db, table, {v.column}) +
                   (v.lowIsBest ? " < ?" : " > ?") + "), 0)";
        params.push_back(v.value);
    }
    const RecordSet rs = db.query("SELECT " + columns + " FROM " + quoteIdentifier(table), params);
    std::vector<std::int64_t> out;
    for (int c = 0; c < rs.columnCount(); ++c) out.push_back(rs.value(c).toInt64());
    return out;
}

}  // namespace quendara::statsratings

#include "editors/roster/RosterRatings.h"

#include "data/records/RatingsTable.h"

namespace quendara::rosterratings {

using namespace ratings;

RecordSet clubsAndNamesInTableOrder(Database& db) { return db.query("SELECT team, Name FROM Ratings ORDER BY rowid"); }

RecordSet openRowsByClub(Database& db) { return db.openTable(kTable, "ORDER BY team"); }

RecordSet rowsWithRowid(Database& db, std::string_view table) {
    return db.query("SELECT rowid AS " + std::string(kRowid) + ", * FROM " + quoteIdentifier(table) +
                    " ORDER BY rowid");
}

RecordSet clubBestFirst(Database& db, const std::string& club, const ClubFilter& filter) {
    std::string sql = "SELECT rowid AS " + std::string(kRowid) + ", * FROM Ratings WHERE team = ?";
    SqlParams params{club};
    if (!filter.preferredPos.empty()) {
        sql += " AND \"preferred pos\" = ?";
        params.push_back(filter.preferredPos);
    }
    if (filter.key == ClubFilter::Key::Key) sql += " AND \"key pos\" <> 0";
    if (filter.key == ClubFilter::Key::NotKey) sql += " AND (\"key pos\" = 0 OR \"key pos\" IS NULL)";
    return db.query(sql + " ORDER BY overall DESC, rowid", params);
}

RecordSet clubBySalary(Database& db, const std::string& club) {
    return db.query("SELECT * FROM Ratings WHERE team = ? ORDER BY Salary DESC, rowid", {club});
}

std::vector<std::int64_t> rowidsOnList(Database& db, const std::string& club, std::string_view kind, bool bestFirst) {
    std::vector<std::int64_t> out;
    RecordSet rs =
        db.query(std::string("SELECT rowid FROM Ratings WHERE team = ? AND lineupType = ? ORDER BY overall") +
                     (bestFirst ? " DESC" : "") + ", rowid",
                 {club, std::string(kind)});
    for (; !rs.eof(); rs.moveNext()) out.push_back(rs.value(0).toInt64());
    return out;
}

std::vector<std::string> clubsAsStored(Database& db) {
    return firstColumn(db.query("SELECT DISTINCT team FROM Ratings"), false);
}

std::vector<std::string> clubsByName(Database& db) {
    return firstColumn(db.query("SELECT DISTINCT team FROM Ratings WHERE team IS NOT NULL ORDER BY team"), true);
}

void updateRowAt(Database& db, std::string_view table, std::int64_t rowid, const ColumnValues& values) {
    SqlParams params;
    const std::string sets = assignments(values, params);
    params.push_back(rowid);
    db.exec("UPDATE " + quoteIdentifier(table) + " SET " + sets + " WHERE rowid = ?", params);
}

void updateEveryRow(Database& db, const ColumnValues& values) {
    SqlParams params;
    const std::string sets = assignments(values, params);
    db.exec("UPDATE Ratings SET " + sets, params);
}

}  // namespace quendara::rosterratings

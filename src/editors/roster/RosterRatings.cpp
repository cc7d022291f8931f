/*
 * Turns SQL on a list's tables into plain structs and writes changed columns back. Reads walk
 * their record set to its end and return a vector, empty when no row matches. The rowid carried by
 * many of the results is the handle that updateRowAt takes to change the same row later. Nothing
 * is kept between calls and no transaction is opened here, so a caller whose updates must land
 * together wraps them in its own, as the import does when it stores the overalls.
 */
#include "editors/roster/RosterRatings.h"

#include "data/records/RatingsTable.h"

namespace quendara::rosterratings {

using namespace ratings;

namespace {

// Tests the stored type before converting, so a missing value stays distinct from a real 0.
std::optional<double> numberOr(const SqlValue& v) {
    if (v.type() != SqlValue::Type::Integer && v.type() != SqlValue::Type::Real) return std::nullopt;
    return v.toDouble();
}

// The columns ClubPlayer reads, in its order after the rowid.
constexpr std::string_view kClubPlayerColumns =
    "rowid, Name, lineupType, \"preferred pos\", \"key pos\", DOB, height, weight, overall, Salary";

// Fields are picked by position, so the column list above and these indexes must change together.
std::vector<ClubPlayer> clubPlayers(RecordSet rs) {
    std::vector<ClubPlayer> out;
    for (; !rs.eof(); rs.moveNext()) {
        ClubPlayer p;
        p.rowid = rs.value(0).toInt64();
        p.name = textOr(rs, 1);
        p.lineupType = textOr(rs, 2);
        p.preferredPos = textOr(rs, 3);
        // Null and 0 both count as not key, in step with the NotKey condition in clubBestFirst.
        p.keyPos = !rs.value(4).isNull() && rs.value(4).toDouble() != 0;
        p.dob = textOr(rs, 5);
        p.height = numberOr(rs.value(6));
        p.weight = numberOr(rs.value(7));
        p.overall = numberOr(rs.value(8));
        p.salary = numberOr(rs.value(9));
        out.push_back(std::move(p));
    }
    return out;
}

std::vector<RatingsRowAt> rowsAt(RecordSet rs) {
    std::vector<RatingsRowAt> out;
    // Column 0 must be the rowid, which is why the queries select it ahead of `*`.
    for (; !rs.eof(); rs.moveNext()) out.push_back({rs.value(0).toInt64(), readRatingsRow(rs)});
    return out;
}

}  // namespace

// The import fills each club's name list in the order returned here, so the sort decides the order
// of lines in those files.
std::vector<ClubAndName> clubsAndNamesInTableOrder(Database& db) {
    std::vector<ClubAndName> out;
    for (RecordSet rs = db.query("SELECT team, Name FROM Ratings ORDER BY rowid"); !rs.eof(); rs.moveNext())
        out.push_back({textOr(rs, 0), textOr(rs, 1)});
    return out;
}

std::vector<RatingsRowAt> rowsByClub(Database& db) {
    return rowsAt(db.query("SELECT rowid AS " + std::string(kRowid) + ", * FROM Ratings ORDER BY team"));
}

std::vector<RatingsRowAt> rowsInTableOrder(Database& db) {
    return rowsAt(db.query("SELECT rowid AS " + std::string(kRowid) + ", * FROM Ratings ORDER BY rowid"));
}

std::vector<PlimRow> plimRowsInTableOrder(Database& db) {
    std::vector<PlimRow> out;
    for (RecordSet rs = db.query("SELECT * FROM Plim ORDER BY rowid"); !rs.eof(); rs.moveNext())
        out.push_back(readPlimRow(rs));
    return out;
}

std::vector<StoredRatings> storedRowsInTableOrder(Database& db) {
    return readStoredRows(db.query("SELECT rowid AS " + std::string(kRowid) + ", * FROM Ratings ORDER BY rowid"));
}

// A table name cannot be bound as a parameter, so it is quoted into the text instead.
std::vector<NameAt> namesInTableOrder(Database& db, std::string_view table) {
    std::vector<NameAt> out;
    for (RecordSet rs = db.query("SELECT rowid, Name FROM " + quoteIdentifier(table) + " ORDER BY rowid"); !rs.eof();
         rs.moveNext())
        out.push_back({rs.value(0).toInt64(), textOr(rs, 1)});
    return out;
}

// Conditions and parameters grow in step: a club with a preferred position and Key::Key gives
// `team = ? AND "preferred pos" = ? AND "key pos" <> 0`, with two values bound in that order. Null
// overalls sort last, since SQLite ranks null below every number.
std::vector<ClubPlayer> clubBestFirst(Database& db, const std::string& club, const ClubFilter& filter) {
    std::string sql = "SELECT " + std::string(kClubPlayerColumns) + " FROM Ratings WHERE team = ?";
    SqlParams params{club};
    if (!filter.preferredPos.empty()) {
        sql += " AND \"preferred pos\" = ?";
        params.push_back(filter.preferredPos);
    }
    if (filter.key == ClubFilter::Key::Key) sql += " AND \"key pos\" <> 0";
    // Null fails both `= 0` and `<> 0` in SQL; without the IS NULL test such a player would match
    // neither filter.
    if (filter.key == ClubFilter::Key::NotKey) sql += " AND (\"key pos\" = 0 OR \"key pos\" IS NULL)";
    return clubPlayers(db.query(sql + " ORDER BY overall DESC, rowid", params));
}

std::vector<ClubPlayer> clubBySalary(Database& db, const std::string& club) {
    return clubPlayers(db.query(
        "SELECT " + std::string(kClubPlayerColumns) + " FROM Ratings WHERE team = ? ORDER BY Salary DESC, rowid",
        {club}));
}

// With `bestFirst` false, players with a null overall come first.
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
    // The rowid goes in after the column values because its placeholder is the last in the
    // statement.
    params.push_back(rowid);
    db.exec("UPDATE " + quoteIdentifier(table) + " SET " + sets + " WHERE rowid = ?", params);
}

// One statement without WHERE, so the same values reach the whole table at once.
void updateEveryRow(Database& db, const ColumnValues& values) {
    SqlParams params;
    const std::string sets = assignments(values, params);
    db.exec("UPDATE Ratings SET " + sets, params);
}

}  // namespace quendara::rosterratings

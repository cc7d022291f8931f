/*
 * Builds and runs the SQL with which the player editors read and change the Ratings and Plim
 * tables. The player's name is the tie between the two tables, so renaming or removing a player
 * touches both, and a club's Plim rows are reached through its Ratings rows. Lookups of one whole
 * row go through rowSet, while club lists go through tableRows, which needs the rowid as first
 * column. Values are bound as parameters and table names are quoted into the text.
 */
#include "editors/players/PlayerRatings.h"

#include "data/records/RatingsTable.h"
#include "stats/StatsRatings.h"

namespace quendara::playerratings {

using namespace ratings;

std::vector<std::string> clubsInTableOrder(Database& db) {
    // Grouping leaves one row per club, and MIN(rowid) is that club's first player: rows A, B, A
    // give A, B.
    return firstColumn(db.query("SELECT team FROM Ratings GROUP BY team ORDER BY MIN(rowid)"));
}

std::vector<std::string> namesOfClub(Database& db, const std::string& club) {
    return firstColumn(db.query("SELECT Name FROM Ratings WHERE team = ? ORDER BY Name", {club}));
}

void removeClub(Database& db, const std::string& club) {
    // Plim must go first: the subquery finds the names through the club's Ratings rows, and once
    // those are deleted it would match nothing.
    db.exec("DELETE FROM Plim WHERE Name IN (SELECT Name FROM Ratings WHERE team = ?)", {club});
    db.exec("DELETE FROM Ratings WHERE team = ?", {club});
}

bool nameTaken(Database& db, const std::string& name) {
    return statsratings::hasPlayer(db, name) || hasPlimRow(db, name);
}

bool hasPlimRow(Database& db, const std::string& name) {
    // The selected constant is never null, so a null scalar means that no row matched.
    return !db.scalar("SELECT 1 FROM Plim WHERE Name = ?", {name}).isNull();
}

namespace {

RecordSet rowSet(Database& db, std::string_view table, std::int64_t rowid) {
    return db.query("SELECT * FROM " + quoteIdentifier(table) + " WHERE rowid = ?", {rowid});
}

// The rowid comes first; the columns after it are the table's.
TableRows tableRows(RecordSet rs) {
    TableRows out;
    // The headings come from the result set, not from a row, so a club without rows still gets its
    // columns.
    for (int c = 1; c < rs.columnCount(); ++c) out.columns.push_back(rs.columnName(c));
    for (; !rs.eof(); rs.moveNext()) {
        out.rowids.push_back(rs.value(0).toInt64());
        std::vector<SqlValue> row;
        for (int c = 1; c < rs.columnCount(); ++c) row.push_back(rs.value(c));
        out.rows.push_back(std::move(row));
    }
    return out;
}

}  // namespace

std::optional<StoredRatings> ratingsAt(Database& db, std::int64_t rowid) {
    const RecordSet rs = rowSet(db, kTable, rowid);
    if (rs.eof()) return std::nullopt;
    StoredRatings row = readStoredRatings(rs);
    // SELECT * does not list the implicit rowid, so it is filled in by hand.
    row.rowid = rowid;
    return row;
}

std::optional<std::string> nameAt(Database& db, std::string_view table, std::int64_t rowid) {
    const SqlValue name = db.scalar(
        "SELECT " + quoteIdentifier(col::kName) + " FROM " + quoteIdentifier(table) + " WHERE rowid = ?", {rowid});
    if (name.isNull()) return std::nullopt;
    return name.toText();
}

TableRows clubRows(Database& db, const std::string& club, bool byName) {
    // The rowid settles the order of players with equal names.
    return tableRows(db.query("SELECT rowid, * FROM Ratings WHERE team = ?" +
                                  std::string(byName ? " ORDER BY Name, rowid" : " ORDER BY rowid"),
                              {club}));
}

TableRows clubPlimRows(Database& db, const std::string& club) {
    return tableRows(
        db.query("SELECT Plim.rowid, Plim.* FROM Plim, Ratings "
                 "WHERE Plim.Name = Ratings.Name AND Ratings.team = ? ORDER BY Ratings.Name, Plim.rowid",
                 {club}));
}

std::optional<std::vector<SqlValue>> rowValuesAt(Database& db, std::string_view table, std::int64_t rowid) {
    const RecordSet rs = rowSet(db, table, rowid);
    if (rs.eof()) return std::nullopt;
    std::vector<SqlValue> values;
    // Starts at 0, unlike tableRows, because rowSet selects no rowid in front.
    for (int c = 0; c < rs.columnCount(); ++c) values.push_back(rs.value(c));
    return values;
}

void insertRow(Database& db, std::string_view table, const std::vector<std::string>& columns, const SqlParams& values) {
    db.exec(insertSql(quoteIdentifier(table), columns), values);
}

int updateRowsNamed(Database& db, std::string_view table, const std::string& name, const ColumnValues& values) {
    SqlParams params;
    const std::string sets = assignments(values, params);
    // The name goes in after the assignments' values because its placeholder, in the WHERE, is the
    // last one.
    params.push_back(name);
    return db.exec("UPDATE " + quoteIdentifier(table) + " SET " + sets + " WHERE Name = ?", params);
}

SqlStatement prepareUpdateAtKeepingNulls(Database& db, const std::vector<std::string>& columns) {
    std::string sets;
    for (const std::string& c : columns) {
        // A null parameter falls back to the column's present value, so this statement can never
        // clear a column to null.
        sets += (sets.empty() ? "" : ", ") + quoteIdentifier(c) + " = COALESCE(?, " + quoteIdentifier(c) + ")";
    }
    return db.prepare("UPDATE Ratings SET " + sets + " WHERE rowid = ?");
}

void renamePlayer(Database& db, const std::string& oldName, const std::string& newName) {
    updateRowsNamed(db, kTable, oldName, {{std::string(col::kName), newName}});
    updateRowsNamed(db, kPlimTable, oldName, {{std::string(col::kName), newName}});
}

void renameClub(Database& db, const std::string& oldName, const std::string& newName) {
    // Plim rows are found by player name, so they need no change here.
    db.exec("UPDATE Ratings SET team = ? WHERE team = ?", {newName, oldName});
}

void removePlayer(Database& db, const std::string& name) {
    // Both deletes go by the name itself, so neither needs the other's rows, unlike in removeClub.
    db.exec("DELETE FROM Plim WHERE Name = ?", {name});
    db.exec("DELETE FROM Ratings WHERE Name = ?", {name});
}

}  // namespace quendara::playerratings

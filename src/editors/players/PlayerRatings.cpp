#include "editors/players/PlayerRatings.h"

#include "data/records/RatingsTable.h"
#include "stats/StatsRatings.h"

namespace quendara::playerratings {

using namespace ratings;

std::vector<std::string> clubsInTableOrder(Database& db) {
    return firstColumn(db.query("SELECT team FROM Ratings GROUP BY team ORDER BY MIN(rowid)"));
}

std::vector<std::string> namesOfClub(Database& db, const std::string& club) {
    return firstColumn(db.query("SELECT Name FROM Ratings WHERE team = ? ORDER BY Name", {club}));
}

void removeClub(Database& db, const std::string& club) {
    db.exec("DELETE FROM Plim WHERE Name IN (SELECT Name FROM Ratings WHERE team = ?)", {club});
    db.exec("DELETE FROM Ratings WHERE team = ?", {club});
}

bool nameTaken(Database& db, const std::string& name) {
    return statsratings::hasPlayer(db, name) || hasPlimRow(db, name);
}

bool hasPlimRow(Database& db, const std::string& name) {
    return !db.scalar("SELECT 1 FROM Plim WHERE Name = ?", {name}).isNull();
}

RecordSet columnsWithRowid(Database& db, const std::vector<std::string>& columns) {
    std::string select = "rowid AS " + std::string(kRowid);
    for (const std::string& c : columns) select += ", " + quoteIdentifier(c);
    return db.query("SELECT " + select + " FROM Ratings ORDER BY rowid");
}

RecordSet rowAt(Database& db, std::string_view table, std::int64_t rowid) {
    return db.query("SELECT * FROM " + quoteIdentifier(table) + " WHERE rowid = ?", {rowid});
}

RecordSet clubRowsWithRowid(Database& db, const std::string& club, bool byName) {
    return db.query("SELECT rowid AS " + std::string(kRowid) + ", * FROM Ratings WHERE team = ?" +
                        (byName ? " ORDER BY Name, rowid" : " ORDER BY rowid"),
                    {club});
}

RecordSet clubPlimRowsWithRowid(Database& db, const std::string& club) {
    return db.query("SELECT Plim.rowid AS " + std::string(kRowid) +
                        ", Plim.* FROM Plim, Ratings "
                        "WHERE Plim.Name = Ratings.Name AND Ratings.team = ? ORDER BY Ratings.Name, Plim.rowid",
                    {club});
}

void insertRow(Database& db, std::string_view table, const std::vector<std::string>& columns, const SqlParams& values) {
    db.exec(insertSql(quoteIdentifier(table), columns), values);
}

int updateRowsNamed(Database& db, std::string_view table, const std::string& name, const ColumnValues& values) {
    SqlParams params;
    const std::string sets = assignments(values, params);
    params.push_back(name);
    return db.exec("UPDATE " + quoteIdentifier(table) + " SET " + sets + " WHERE Name = ?", params);
}

SqlStatement prepareUpdateAtKeepingNulls(Database& db, const std::vector<std::string>& columns) {
    std::string sets;
    for (const std::string& c : columns) {
        sets += (sets.empty() ? "" : ", ") + quoteIdentifier(c) + " = COALESCE(?, " + quoteIdentifier(c) + ")";
    }
    return db.prepare("UPDATE Ratings SET " + sets + " WHERE rowid = ?");
}

void renamePlayer(Database& db, const std::string& oldName, const std::string& newName) {
    updateRowsNamed(db, kTable, oldName, {{std::string(col::kName), newName}});
    updateRowsNamed(db, kPlimTable, oldName, {{std::string(col::kName), newName}});
}

void renameClub(Database& db, const std::string& oldName, const std::string& newName) {
    db.exec("UPDATE Ratings SET team = ? WHERE team = ?", {newName, oldName});
}

void removePlayer(Database& db, const std::string& name) {
    db.exec("DELETE FROM Plim WHERE Name = ?", {name});
    db.exec("DELETE FROM Ratings WHERE Name = ?", {name});
}

}  // namespace quendara::playerratings

#include "data/RatingsTable.h"

namespace quendara::ratings {

namespace {

std::vector<std::string> firstColumn(RecordSet rs) {
    std::vector<std::string> out;
    for (; !rs.eof(); rs.moveNext()) out.push_back(rs.value(0).isNull() ? std::string() : rs.value(0).toText());
    return out;
}

}  // namespace

std::string insertSql(std::string_view table, const std::vector<std::string>& columns) {
    std::string names;
    std::string marks;
    for (const std::string& c : columns) {
        names += (names.empty() ? "" : ", ") + quoteIdentifier(c);
        marks += marks.empty() ? "?" : ", ?";
    }
    return "INSERT INTO " + std::string(table) + " (" + names + ") VALUES (" + marks + ")";
}

// ---------------------------------------------------------------------------
// Sentences many parts of the game say.

std::vector<std::string> clubsInTableOrder(Database& db) {
    return firstColumn(db.query("SELECT team FROM Ratings GROUP BY team ORDER BY MIN(rowid)"));
}

std::vector<std::string> namesOfClub(Database& db, const std::string& club) {
    return firstColumn(db.query("SELECT Name FROM Ratings WHERE team = ? ORDER BY Name", {club}));
}

RecordSet clubsAndNames(Database& db) { return db.query("SELECT team, Name FROM Ratings ORDER BY team, rowid"); }

bool hasPlayer(Database& db, const std::string& name) {
    return !db.scalar("SELECT 1 FROM Ratings WHERE Name = ?", {name}).isNull();
}

RecordSet rowsNamed(Database& db, const std::string& name) {
    return db.query("SELECT * FROM Ratings WHERE Name = ? ORDER BY rowid", {name});
}

void removeClub(Database& db, const std::string& club) {
    db.exec("DELETE FROM Plim WHERE Name IN (SELECT Name FROM Ratings WHERE team = ?)", {club});
    db.exec("DELETE FROM Ratings WHERE team = ?", {club});
}

void setLineupType(Database& db, const std::string& name, std::string_view kind) {
    db.exec("UPDATE Ratings SET lineupType = ? WHERE Name = ?", {std::string(kind), name});
}

// ---------------------------------------------------------------------------
// Roster lists, the editors and the factory.

// (end of section)

// ---------------------------------------------------------------------------
// Developer tools.

// (end of section)

// ---------------------------------------------------------------------------
// The career: its start, week, lists, season and records; the market: contracts, trades and drafts; start-up.

// (end of section)

// ---------------------------------------------------------------------------
// Development, training and rookie generation; matches and the statistics browser.

// (end of section)

// ---------------------------------------------------------------------------
// What the contract, reserves and round screens show.

RecordSet clubPlayersWithTotals(Database& db, const std::string& club) {
    return db.query(
        "SELECT Ratings.Name, Ratings.DOB, Ratings.Height, Ratings.Weight, Ratings.[Preferred Pos], "
        "AllPlayerStats.Games, AllPlayerStats.Disp, AllPlayerStats.Marks, AllPlayerStats.Goals, AllPlayerStats.Tack, "
        "AllPlayerStats.HO, Ratings.Contract, Ratings.Salary, Ratings.PendingContract, Ratings.PendingSalary "
        "FROM Ratings LEFT JOIN AllPlayerStats ON Ratings.Name = AllPlayerStats.Name "
        "WHERE Ratings.Team = ? AND Ratings.lineupType <> 'ret' ORDER BY Ratings.Name",
        {club});
}

// (end of section)

// ---------------------------------------------------------------------------

}  // namespace quendara::ratings

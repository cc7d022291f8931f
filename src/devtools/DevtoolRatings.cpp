/*
 * Runs single SQL statements against the Ratings and Plim tables; player names travel as bound
 * parameters, while a table name picked at run time goes through quoteIdentifier.
 */
#include "devtools/DevtoolRatings.h"

#include "data/records/RatingsTable.h"

namespace quendara::devtoolratings {

using namespace ratings;

bool hasColumn(Database& db, std::string_view column) {
    // LIMIT 0 fetches no rows, so the result serves only for its column list.
    return db.query("SELECT * FROM Ratings LIMIT 0").hasColumn(column);
}

void addGamesColumn(Database& db) { db.exec("ALTER TABLE Ratings ADD COLUMN Games INTEGER"); }

SqlValue firstRowidNamed(Database& db, const std::string& name) {
    // Several rows may share a name; the lowest rowid wins.
    return db.scalar("SELECT rowid FROM Ratings WHERE Name = ? ORDER BY rowid", {name});
}

SqlValue clubOfPlayer(Database& db, const std::string& name) {
    return db.scalar("SELECT team FROM Ratings WHERE Name = ?", {name});
}

void removeAllRows(Database& db) {
    db.exec("DELETE FROM Plim");
    db.exec("DELETE FROM Ratings");
}

std::string namesTableOf(Database& db) {
    return db.hasTable("Ratings2019") ? std::string("Ratings2019") : std::string(kTable);
}

bool hasPlayerIn(Database& db, std::string_view table, const std::string& name) {
    // A table name cannot be a bound parameter, so it is quoted into the text.
    return !db.scalar("SELECT 1 FROM " + quoteIdentifier(table) + " WHERE Name = ? LIMIT 1", {name}).isNull();
}

}  // namespace quendara::devtoolratings

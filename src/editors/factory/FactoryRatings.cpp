/*
 * Reads Ratings and Plim rows for the factory, with names and clubs passed as bound parameters, so
 * quotes in them need no escaping.
 */
#include "editors/factory/FactoryRatings.h"

#include "data/records/RatingsTable.h"

namespace quendara::factoryratings {

using namespace ratings;

std::optional<StoredRatings> firstRatingsNamed(Database& db, const std::string& name) {
    // In SQLite * does not bring the implicit rowid, so it is selected by hand under kRowid. Among
    // duplicate names the lowest rowid wins.
    const RecordSet rs = db.query(
        "SELECT rowid AS " + std::string(kRowid) + ", * FROM Ratings WHERE Name = ? ORDER BY rowid LIMIT 1", {name});
    if (rs.eof()) return std::nullopt;
    return readStoredRatings(rs);
}

std::optional<std::int64_t> firstPlimRowidNamed(Database& db, const std::string& name) {
    const SqlValue rowid = db.scalar("SELECT rowid FROM Plim WHERE Name = ? ORDER BY rowid LIMIT 1", {name});
    if (rowid.isNull()) return std::nullopt;
    return rowid.toInt64();
}

std::vector<StoredRatings> unratedRowsOfClub(Database& db, const std::string& club) {
    // Matches a stored 0 only; in SQL a NULL crumbs does not equal 0.
    return readStoredRows(db.query("SELECT * FROM Ratings WHERE team = ? AND crumbs = 0 ORDER BY Name", {club}));
}

std::vector<StoredRatings> rowsOfNamedClubs(Database& db) {
    return readStoredRows(db.query("SELECT * FROM Ratings WHERE team IS NOT NULL ORDER BY team, Name"));
}

}  // namespace quendara::factoryratings

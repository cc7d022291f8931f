#include "editors/factory/FactoryRatings.h"

#include "data/records/RatingsTable.h"

namespace quendara::factoryratings {

using namespace ratings;

std::optional<StoredRatings> firstRatingsNamed(Database& db, const std::string& name) {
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

namespace {

std::vector<StoredRatings> storedRows(RecordSet rs) {
    std::vector<StoredRatings> out;
    for (; !rs.eof(); rs.moveNext()) out.push_back(readStoredRatings(rs));
    return out;
}

}  // namespace

std::vector<StoredRatings> unratedRowsOfClub(Database& db, const std::string& club) {
    return storedRows(db.query("SELECT * FROM Ratings WHERE team = ? AND crumbs = 0 ORDER BY Name", {club}));
}

std::vector<StoredRatings> rowsOfNamedClubs(Database& db) {
    return storedRows(db.query("SELECT * FROM Ratings WHERE team IS NOT NULL ORDER BY team, Name"));
}

}  // namespace quendara::factoryratings

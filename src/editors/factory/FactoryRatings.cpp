#include "editors/factory/FactoryRatings.h"

#include "data/records/RatingsTable.h"

namespace quendara::factoryratings {

using namespace ratings;

RecordSet openRowsNamed(Database& db, std::string_view table, const std::string& name) {
    return db.openTable(table, "WHERE Name = ? ORDER BY rowid", {name});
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

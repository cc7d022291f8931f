#include "editors/factory/FactoryRatings.h"

#include "data/records/RatingsTable.h"

namespace quendara::factoryratings {

using namespace ratings;

RecordSet openRowsNamed(Database& db, std::string_view table, const std::string& name) {
    return db.openTable(table, "WHERE Name = ? ORDER BY rowid", {name});
}

RecordSet unratedRowsOfClub(Database& db, const std::string& club) {
    return db.query("SELECT * FROM Ratings WHERE team = ? AND crumbs = 0 ORDER BY Name", {club});
}

RecordSet rowsOfNamedClubs(Database& db) {
    return db.query("SELECT * FROM Ratings WHERE team IS NOT NULL ORDER BY team, Name");
}

}  // namespace quendara::factoryratings

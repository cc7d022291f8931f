/*
 * Holds the queries on the Ratings and Plim tables that the reserves and the week's management
 * share.
 */
#include "career/round/RoundRatings.h"

#include "data/records/RatingsTable.h"
#include "match/results/ResultRatings.h"

namespace quendara::roundratings {

using namespace ratings;

std::vector<ClubAndName> clubsAndNames(Database& db) {
    std::vector<ClubAndName> out;
    // Sorting by team keeps a club's rows together, so playerMoodCheck can load a club's list once
    // and use it until the club changes.
    for (RecordSet rs = db.query("SELECT team, Name FROM Ratings ORDER BY team, rowid"); !rs.eof(); rs.moveNext())
        out.push_back({rs.getText("team"), rs.getText("Name")});
    return out;
}

void storePlim(Database& db, const std::string& name, const PlayerRecord& p) {
    const SqlParams values = resultratings::namedPlimParams(name, p);
    // The update runs first; only when it changed no row is one added, from the same values.
    if (db.exec(resultratings::updatePlimSql(kPlimTable), values) == 0) resultratings::insertPlimNamed(db, values);
}

std::vector<std::string> namesInTableOrder(Database& db, const std::string& club) {
    return firstColumn(db.query("SELECT Name FROM Ratings WHERE team = ? ORDER BY rowid", {club}));
}

}  // namespace quendara::roundratings

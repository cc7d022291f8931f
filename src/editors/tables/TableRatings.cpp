/*
 * Runs one query over the Ratings table and copies its rows into a list; towns within one state
 * come in no set order.
 */
#include "editors/tables/TableRatings.h"

#include "data/records/RatingsTable.h"

namespace quendara::tableratings {

using namespace ratings;

std::vector<TownAndState> townsAndStates(Database& db) {
    std::vector<TownAndState> out;
    for (RecordSet rs = db.query("SELECT DISTINCT town, state FROM Ratings ORDER BY state"); !rs.eof(); rs.moveNext())
        out.push_back({textOr(rs, 0), textOr(rs, 1)});
    return out;
}

}  // namespace quendara::tableratings

#include "editors/tables/TableRatings.h"

#include "data/records/RatingsTable.h"

namespace quendara::tableratings {

using namespace ratings;

RecordSet townsAndStates(Database& db) { return db.query("SELECT DISTINCT town, state FROM Ratings ORDER BY state"); }

}  // namespace quendara::tableratings

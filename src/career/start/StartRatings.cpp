/*
 * Runs the roster table's SQL for a season's start.
 */
#include "career/start/StartRatings.h"

#include "data/TextCodec.h"
#include "data/records/RatingsTable.h"

namespace quendara::startratings {

using namespace ratings;

// SELECT * fills columns by position, so both tables must have the same columns in the same order.
// Rows already in Ratings_Start stay.
void copyToStart(Database& db) { db.exec("INSERT INTO Ratings_Start SELECT * FROM Ratings"); }

std::set<std::string> playerNames(Database& db) {
    std::set<std::string> names;
    for (const std::string& name : firstColumn(db.query("SELECT Name FROM " + quoteIdentifier(kTable)), true))
        names.insert(lowerAscii(name));
    return names;
}

}  // namespace quendara::startratings

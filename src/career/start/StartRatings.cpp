#include "career/start/StartRatings.h"

#include "data/records/RatingsTable.h"

namespace quendara::startratings {

using namespace ratings;

void copyToStart(Database& db) { db.exec("INSERT INTO Ratings_Start SELECT * FROM Ratings"); }

}  // namespace quendara::startratings

#include "app/AppRatings.h"

#include "data/records/RatingsTable.h"

namespace quendara::appratings {

using namespace ratings;

RecordSet bornOn(Database& db, int month, int day) {
    return db.query(
        "SELECT Team, Name, DOB FROM Ratings "
        "WHERE CAST(strftime('%m', DOB) AS INTEGER) = ? "
        "AND CAST(strftime('%d', DOB) AS INTEGER) = ? ORDER BY rowid",
        {SqlValue(static_cast<std::int64_t>(month)), SqlValue(static_cast<std::int64_t>(day))});
}

}  // namespace quendara::appratings

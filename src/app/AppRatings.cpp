/*
 * Finds the players whose stored birth date falls on a given month and day. SQLite's strftime
 * takes DOB apart, so a value it cannot read as a date becomes NULL and matches no day.
 */
#include "app/AppRatings.h"

#include "data/records/RatingsTable.h"

namespace quendara::appratings {

using namespace ratings;

std::vector<BornPlayer> bornOn(Database& db, int month, int day) {
    std::vector<BornPlayer> out;
    for (RecordSet rs = db.query("SELECT Name, DOB FROM Ratings "
                                 "WHERE CAST(strftime('%m', DOB) AS INTEGER) = ? "
                                 "AND CAST(strftime('%d', DOB) AS INTEGER) = ? ORDER BY rowid",
                                 {SqlValue(static_cast<std::int64_t>(month)), SqlValue(static_cast<std::int64_t>(day))});
         !rs.eof(); rs.moveNext())
        out.push_back({rs.getText("Name"), rs.getText("DOB")});
    return out;
}

}  // namespace quendara::appratings

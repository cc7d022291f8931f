#include "career/season/SeasonRatings.h"

#include "data/records/RatingsTable.h"

namespace quendara::seasonratings {

using namespace ratings;

RecordSet namedClubsAndNames(Database& db) {
    return db.query("SELECT IFNULL(team, '') AS team, Name FROM Ratings WHERE Name IS NOT NULL ORDER BY rowid");
}

void veteransToSenior(Database& db) { db.exec("UPDATE Ratings SET lineupType = 'n' WHERE lineupType = 'v'"); }

RecordSet startAverages(Database& db, int year, const std::vector<std::string>& columns) {
    std::string averages;
    for (const std::string& c : columns) averages += ", avg(CAST(" + quoteIdentifier(c) + " AS REAL))";
    // The age is counted in calendar years, as of 1 January.
    return db.query(
        "SELECT (SELECT count(*) FROM Ratings_Start WHERE \"key pos\" <> 0), "
        "avg(? - CAST(substr(DOB, 1, 4) AS INTEGER))" +
            averages + " FROM Ratings_Start",
        {year});
}

RecordSet votesWithPositions(Database& db) {
    return db.query(
        "SELECT a.team, a.Name, a.\"Media Votes\", r.\"preferred pos\", r.\"key pos\" FROM AllPlayerStats a, Ratings r "
        "WHERE a.Name = r.Name ORDER BY a.\"Media Votes\" DESC, a.rowid");
}

RecordSet youngByVotes(Database& db, const std::string& bornAfter) {
    return db.query(
        "SELECT r.team, r.Name FROM Ratings r, AllPlayerStats a WHERE r.DOB > ? AND a.Name = r.Name "
        "ORDER BY a.\"Media Votes\" DESC, a.rowid",
        {bornAfter});
}

}  // namespace quendara::seasonratings

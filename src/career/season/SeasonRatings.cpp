/*
 * Runs the roster queries and copies their rows into plain structs, so callers hold no open record
 * set. Ordering, averaging and the joining of ratings to season totals by player name are left to
 * SQL. The functions share no state and can be called in any order; one of them writes, the others
 * only read.
 */
#include "career/season/SeasonRatings.h"

#include "data/records/RatingsTable.h"

namespace quendara::seasonratings {

using namespace ratings;

namespace {

std::string textOrEmpty(const RecordSet& rs, int column) {
    return rs.value(column).isNull() ? std::string() : rs.value(column).toText();
}
int numberOrZero(const RecordSet& rs, int column) {
    return rs.value(column).isNull() ? 0 : rs.value(column).toInt();
}

}  // namespace

std::vector<ClubAndName> namedClubsAndNames(Database& db) {
    std::vector<ClubAndName> out;
    // The alias gives the IFNULL expression the name that getText looks up.
    for (RecordSet rs =
             db.query("SELECT IFNULL(team, '') AS team, Name FROM Ratings WHERE Name IS NOT NULL ORDER BY rowid");
         !rs.eof(); rs.moveNext())
        out.push_back({rs.getText("team"), rs.getText("Name")});
    return out;
}

// A second run finds no 'v' rows left and changes nothing, so the step can be repeated.
void veteransToSenior(Database& db) { db.exec("UPDATE Ratings SET lineupType = 'n' WHERE lineupType = 'v'"); }

StartAverages startAverages(Database& db, int year, const std::vector<std::string>& columns) {
    // Each requested column adds one average, cast to a number first, and a null value is left out
    // of its average. The age needs DOB to start with a four-digit year: 1999 counts as 25 in
    // 2024.
    std::string averages;
    for (const std::string& c : columns) averages += ", avg(CAST(" + quoteIdentifier(c) + " AS REAL))";
    // The age is counted in calendar years, as of 1 January.
    const RecordSet rs = db.query(
        "SELECT (SELECT count(*) FROM Ratings_Start WHERE \"key pos\" <> 0), "
        "avg(? - CAST(substr(DOB, 1, 4) AS INTEGER))" +
            averages + " FROM Ratings_Start",
        {year});
    // The count and the age take columns 0 and 1, so the requested averages start at 2. An empty
    // table gives a count of 0 and null averages.
    StartAverages out{rs.value(0), rs.value(1), {}};
    for (int c = 2; c < rs.columnCount(); ++c) out.averages.push_back(rs.value(c));
    return out;
}

std::vector<VotedPlayer> votesWithPositions(Database& db) {
    std::vector<VotedPlayer> out;
    // A player found in only one of the two tables is left out, and a name held twice in either
    // gives a row for each pairing. Equal votes keep the order of AllPlayerStats.
    for (RecordSet rs = db.query("SELECT a.team, a.Name, a.\"Media Votes\", r.\"preferred pos\", r.\"key pos\" "
                                 "FROM AllPlayerStats a, Ratings r "
                                 "WHERE a.Name = r.Name ORDER BY a.\"Media Votes\" DESC, a.rowid");
         !rs.eof(); rs.moveNext())
        out.push_back({textOrEmpty(rs, 0), textOrEmpty(rs, 1), numberOrZero(rs, 2), textOrEmpty(rs, 3),
                       numberOrZero(rs, 4)});
    return out;
}

std::vector<VotedPlayer> youngByVotes(Database& db, const std::string& bornAfter) {
    std::vector<VotedPlayer> out;
    // The comparison is strict: a player born on the given date itself is left out, as is one
    // without a date.
    for (RecordSet rs = db.query("SELECT r.team, r.Name FROM Ratings r, AllPlayerStats a "
                                 "WHERE r.DOB > ? AND a.Name = r.Name ORDER BY a.\"Media Votes\" DESC, a.rowid",
                                 {bornAfter});
         !rs.eof(); rs.moveNext())
        out.push_back({textOrEmpty(rs, 0), textOrEmpty(rs, 1), 0, {}, 0});
    return out;
}

}  // namespace quendara::seasonratings

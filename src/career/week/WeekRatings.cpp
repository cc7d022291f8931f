/*
 * Reads the roster tables through fixed queries and hands the rows back as plain vectors, changing
 * nothing. Rows whose team is 'Extras' are the free agents.
 */
#include "career/week/WeekRatings.h"

#include "data/records/RatingsTable.h"

namespace quendara::weekratings {

using namespace ratings;

// A NULL team also fails the comparison with 'Extras', so such a row gives no club here and is not
// counted in countBesideFreeAgents.
std::vector<std::string> clubsBesideFreeAgents(Database& db) {
    return firstColumn(db.query("SELECT DISTINCT team FROM Ratings WHERE team <> 'Extras' ORDER BY team"));
}

int countBesideFreeAgents(Database& db) {
    return db.scalar("SELECT COUNT(*) FROM Ratings WHERE team <> 'Extras'").toInt();
}

std::vector<NameAndOverall> namesAndOveralls(Database& db, const std::string& club) {
    std::vector<NameAndOverall> out;
    for (RecordSet rs = db.query("SELECT Name, overall FROM Ratings WHERE team = ? ORDER BY rowid", {club}); !rs.eof();
         rs.moveNext())
        out.push_back({rs.getText("Name"), rs.value("overall")});
    return out;
}

// A row must pass all three tests; a NULL Contract or lineupType fails its test and drops the
// player.
std::vector<std::string> listedUnderContract(Database& db, const std::string& club) {
    return firstColumn(db.query("SELECT Name FROM Ratings WHERE team = ? AND Contract > 0 AND " +
                                    std::string(kNotRetired) + " AND lineupType <> 'cr'",
                                {club}));
}

std::vector<ClubNowAndAtStart> clubsNowAndAtStart(Database& db) {
    std::vector<ClubNowAndAtStart> out;
    // The subquery with LIMIT 1 keeps exactly one result for each Ratings row; a join would repeat
    // a player whose name stands twice in Ratings_Start and an inner one would lose those missing
    // there.
    for (RecordSet rs = db.query("SELECT r.Name AS Name, IFNULL(r.team, '') AS team, "
                                 "IFNULL((SELECT s.team FROM Ratings_Start s WHERE s.Name = r.Name LIMIT 1), '') "
                                 "AS startTeam FROM Ratings r ORDER BY r.rowid");
         !rs.eof(); rs.moveNext())
        out.push_back({rs.getText("Name"), rs.getText("team"), rs.getText("startTeam")});
    return out;
}

std::vector<PlimRow> plimRows(Database& db) {
    std::vector<PlimRow> rows;
    for (RecordSet rs = db.query("SELECT * FROM " + quoteIdentifier(kPlimTable) + " ORDER BY rowid"); !rs.eof();
         rs.moveNext())
        rows.push_back(readPlimRow(rs));
    return rows;
}

}  // namespace quendara::weekratings

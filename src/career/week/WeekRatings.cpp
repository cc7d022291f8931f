#include "career/week/WeekRatings.h"

#include "data/records/RatingsTable.h"

namespace quendara::weekratings {

using namespace ratings;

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

std::vector<std::string> listedUnderContract(Database& db, const std::string& club) {
    return firstColumn(db.query("SELECT Name FROM Ratings WHERE team = ? AND Contract > 0 AND " +
                                    std::string(kNotRetired) + " AND lineupType <> 'cr'",
                                {club}));
}

}  // namespace quendara::weekratings

/*
 * Resets league tables for a new season, lengthens coach records and finds free guernsey numbers;
 * the three routines share no state.
 */
#include "career/NewSeasonLists.h"

#include "data/Database.h"

namespace quendara {

void clearLeagueTables(Database& seasonData, const std::vector<std::string>& clubs) {
    Transaction t = seasonData.transaction();
    for (const char* table : {"best", "Crowds", "LadderNormal", "ladderPreseason", "TeamResults", "Votes", "Resign_log",
                              "Retire_log", "Report"})
        seasonData.exec("DELETE FROM " + quoteIdentifier(table));
    // A row whose InjuryEffect is null fails this comparison and stays too.
    seasonData.exec("DELETE FROM Injury WHERE InjuryEffect <= 0");
    for (const std::string& club : clubs)
        if (!club.empty()) seasonData.exec("INSERT INTO LadderNormal (TeamName) VALUES (?)", {club});
    t.commit();
}

void sizeCoachRecord(CoachRecord& record, int seasons) {
    while (record.seasons() < seasons) record.addSeason();
}

// With 1, 2 and 4 in use the result is 3; an empty set gives 1.
int nextGuernsey(const std::set<int>& inUse) {
    int n = 1;
    while (inUse.count(n) != 0) ++n;
    return n;
}

}  // namespace quendara

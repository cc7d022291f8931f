#pragma once

// The career's all-time leaders: every player's career totals in one
// statistic from playerHistory.mdb, best first, from a first season on.

#include <string>
#include <vector>

#include "stats/CareerFiles.h"
#include "stats/StatsTable.h"

namespace quendara::stats {

struct LeaderCategory {
    const char* entry;   // as the list shows it
    const char* column;  // the AllPlayerStats column, or "fantasy"
};
const std::vector<LeaderCategory>& leaderCategories();

inline constexpr const char* kLeaderAmounts[] = {"10", "20", "30", "50", "100", "150", "200", "ALL"};

struct LeadersQuery {
    std::string category = "Games";  // an entry of leaderCategories()
    int amount = 100;                // 0 for all
    int startSeason = 0;             // 0 for the career's first
};

// Throws DatabaseError naming the file when playerHistory.mdb cannot be read.
Grid careerLeaders(const CareerFiles& files, const LeadersQuery& query);

// A club history in short: "Hawks|Cats|" -> "HAW, CAT".
std::string shortClubHistory(const std::string& history);

}  // namespace quendara::stats

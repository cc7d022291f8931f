#pragma once

// The season data viewer: one season's results with score summaries,
// crowds, injuries, reports, media votes and re-signings.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "stats/BrowserData.h"
#include "stats/StatsTable.h"

namespace quendara::stats {

inline constexpr const char* kAllChoice = "ALL";
inline constexpr const char* kNoRecords = "No records found";

// The "Data to View:" list in its order.
const std::vector<std::string>& seasonDataCategories();
// "ALL" and the club nicknames, a fixed list.
const std::vector<std::string>& seasonDataClubs();
// "ALL", "Pre", "Season", "Finals".
const std::vector<std::string>& seasonDataTypes();

// Which score columns the results show: a quarter 1 to 4 or the final
// score (0); allColumns shows every quarter and the final.
struct ScoreChoice {
    int quarter = 0;
    bool allColumns = false;
};

struct SeasonDataChoice {
    int season = kCurrentSeason;
    std::string club = kAllChoice;
    std::string category;
    std::string type = kAllChoice;
    ScoreChoice scores;
};

// Sums are 64-bit: a season's points pass 32767.
struct ScoreSummary {
    bool byClub = false;  // "For"/"Against" rather than "Home"/"Away"
    std::int64_t totalFor = 0, totalAgainst = 0;
    double avgFor = 0, avgAgainst = 0;
    std::int64_t highFor = 0, highAgainst = 0, lowFor = 0, lowAgainst = 0;
};

struct CrowdSummary {
    std::int64_t total = 0, high = 0, low = 0;
    double average = 0;
};

struct SeasonDataResult {
    // Set when the choice is refused; nothing else is set then and the
    // grid keeps what it showed.
    std::optional<std::string> refusal;
    Grid table;  // an empty selection: no rows and the note kNoRecords
    std::optional<ScoreSummary> scores;
    std::optional<CrowdSummary> crowds;
    bool injuryNote = false;
};

// Reads the view. Failures (a missing archive, an unreadable database)
// throw with a message naming what failed.
SeasonDataResult loadSeasonData(const BrowserData& data, const SeasonDataChoice& choice);

}  // namespace quendara::stats

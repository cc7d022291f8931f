#pragma once

// The career's history tables: premiers, medal winners, one club's seasons,
// a past draft's picks, the season awards, the team of the year and a
// club's champions. Everything is read; nothing is written.
//
// A file a table needs that is missing, damaged or shorter than the seasons
// it should cover is named in `problems`; the seasons it would have given
// are left out and the rest of the table still shows.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "stats/CareerFiles.h"
#include "stats/StatsTable.h"

namespace quendara::stats {

struct HistoryTable {
    Grid table;
    std::vector<std::string> problems;
};

inline constexpr const char* kHistoryCategories[] = {
    "Team Performance",     "Premiers",           "Vorlane Winners",        "Awards",        "All-Australian Teams",
    "National Draft Picks", "Rookie Draft Picks", "Pre-season Draft Picks", "Club Champions"};
inline constexpr const char* kHistoryAwards[] = {"Media MVP",  "Mark of Year",      "Goal of Year", "Most Disposals",
                                                 "Most Goals", "Coach of the Year", "Rising Star"};

enum class DraftKind { National = 0, Rookie = 1, Preseason = 2 };

// A history draft file's picks: entry i (1..) of each list is pick i.
struct DraftPicks {
    std::vector<std::string> teams;
    std::vector<std::string> names;
};
// Reads a history draft file; throws a GameError naming it when damaged.
using DraftReader = std::function<DraftPicks(const std::filesystem::path&)>;
// The game's own reader of the draft history files.
DraftPicks readHistoryDraft(const std::filesystem::path& file);

// history/<Y>draft.dat, <Y>rookiedraft.dat, <Y>predraft.dat
std::filesystem::path historyDraftFile(const CareerFiles& files, int year, DraftKind kind);

// The second list of a category: its label and entries; no label when the
// category has none.
struct CategoryChoices {
    std::string label;
    std::vector<std::string> entries;
};
CategoryChoices categoryChoices(const CareerFiles& files, const std::string& category);

HistoryTable premiersTable(const CareerFiles& files);
HistoryTable medalWinnersTable(const CareerFiles& files);
HistoryTable teamPerformanceTable(const CareerFiles& files, const std::string& club);
HistoryTable draftPicksTable(const CareerFiles& files, int year, DraftKind kind, const DraftReader& read);
HistoryTable awardsTable(const CareerFiles& files, const std::string& award);
HistoryTable teamOfYearTable(const CareerFiles& files, int year);
HistoryTable clubChampionsTable(const CareerFiles& files, const std::string& club);

// The position labels of the team of the year's 22 places.
const std::vector<std::string>& teamOfYearLabels();

}  // namespace quendara::stats

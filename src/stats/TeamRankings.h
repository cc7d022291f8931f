#pragma once

// The clubs ranked by the strength of their best 25 players in six groups
// of ratings, for the running season or a finished one.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quendara::stats {

inline constexpr int kRankingGroups = 6;
inline constexpr const char* kRankingHeadings[kRankingGroups] = {"Overall", "Crumbs", "Kick", "Ath", "Goal", "Def"};

enum class RankShade { Best, Middle, Worst };

struct ClubRanks {
    std::string club;
    // 1 = strongest; nullopt when the club has no players in the table.
    std::array<std::optional<int>, kRankingGroups> ranks;
};

// The average of a club's values that reach its 25th-highest one (all of
// them with 25 or fewer): ties at the 25th all count.
double bestTwentyFiveAverage(std::vector<double> values);

// Ranks the listed clubs, in their order; other teams of the table (the
// free agents) take no rank. Throws DatabaseError naming the file, a
// missing one too.
std::vector<ClubRanks> teamRankings(const std::filesystem::path& seasonStatsDb, const std::vector<std::string>& clubs);

RankShade shadeOf(int rank, int clubCount);

}  // namespace quendara::stats

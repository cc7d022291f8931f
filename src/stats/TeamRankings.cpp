/*
 * Ranks clubs in several rating groups by the average of their best players. teamRankings reads
 * the group sums of every roster row, gathers them per team, averages each team's best values with
 * bestTwentyFiveAverage and sorts the teams once per group. The results come back in the order of
 * the clubs passed in.
 */
#include "stats/TeamRankings.h"

#include <algorithm>
#include <functional>
#include <map>

#include "data/FileNames.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "stats/StatsRatings.h"

namespace quendara::stats {

namespace {

// The columns each group sums.
const std::vector<std::vector<std::string>>& groupSums() {
    // The order fixes the index of each group in ranks, and the number of groups must equal
    // kRankingGroups, because the sums are read by that index.
    static const std::vector<std::vector<std::string>> groups = {
        {"overall"},
        {"crumbs", "clearance"},
        {"Long Kick", "Short Kick", "kickMax"},
        {"Strength", "Speed", "Agility", "Health"},
        {"goal acc grnd", "goal acc mark", "goalSense"},
        {"Def Grnd", "Def Air", "Def One", "tack"},
    };
    return groups;
}

std::string lowerCase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

// Takes the 25th highest value as the floor and averages everything not below it, so ties at the
// floor count too: if the 25th and 26th are equal, 26 values are averaged. With fewer than 25
// values the lowest is the floor and all count.
double bestTwentyFiveAverage(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end(), std::greater<>());
    const double floor = values[std::min<std::size_t>(values.size(), 25) - 1];
    double sum = 0;
    int count = 0;
    for (double v : values) {
        if (v < floor) break;
        sum += v;
        ++count;
    }
    return sum / count;
}

// Best is tested first, so a lone club is Best and not Worst.
RankShade shadeOf(int rank, int clubCount) {
    if (rank == 1) return RankShade::Best;
    if (rank == clubCount) return RankShade::Worst;
    return RankShade::Middle;
}

std::vector<ClubRanks> teamRankings(const std::filesystem::path& seasonStatsDb, const std::vector<std::string>& clubs) {
    if (!std::filesystem::exists(seasonStatsDb))
        throw DatabaseError(nameFromPath(seasonStatsDb), "the file is missing");
    Database db(seasonStatsDb, OpenMode::ReadOnly);
    // Team names compare without regard to case, as the table stores them.
    std::map<std::string, std::array<std::vector<double>, kRankingGroups>> values;
    for (const statsratings::ClubSums& row : statsratings::clubSumsOfEveryRow(db, groupSums())) {
        auto& team = values[lowerCase(row.club)];
        for (std::size_t g = 0; g < team.size(); ++g) {
            const SqlValue& v = row.sums[g];
            // A null sum counts as 0 and still takes a place among the team's values.
            team[g].push_back(v.isNull() ? 0 : v.toDouble());
        }
    }

    std::vector<ClubRanks> out;
    for (const auto& club : clubs) out.push_back({club, {}});
    for (int g = 0; g < kRankingGroups; ++g) {
        struct Entry {
            double average;
            std::size_t club;  // index in clubs, or npos for another team
        };
        std::vector<Entry> entries;
        for (const auto& [team, groups] : values) {
            // Teams outside clubs keep npos, the largest index, and so sort last among equal
            // averages.
            std::size_t index = std::string::npos;
            for (std::size_t i = 0; i < clubs.size(); ++i)
                if (lowerCase(clubs[i]) == team) index = i;
            entries.push_back({bestTwentyFiveAverage(groups[static_cast<std::size_t>(g)]), index});
        }
        // Equal averages keep the clubs' own order.
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            if (a.average != b.average) return a.average > b.average;
            return a.club < b.club;
        });
        // Only listed clubs use up a rank: if an unlisted team leads, the next listed club is
        // still 1. Equal averages get successive ranks, not a shared one.
        int rank = 0;
        for (const auto& e : entries)
            if (e.club != std::string::npos) out[e.club].ranks[static_cast<std::size_t>(g)] = ++rank;
    }
    return out;
}

}  // namespace quendara::stats

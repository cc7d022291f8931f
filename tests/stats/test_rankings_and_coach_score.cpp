#include <gtest/gtest.h>

#include "CareerHistoryFixture.h"
#include "stats/CoachScoreSummary.h"
#include "stats/TeamRankings.h"

using namespace quendara;
using namespace quendara::stats;
using quendara::test::CareerHistoryFixture;

namespace {

TEST(TeamRankings, BestTwentyFiveKeepTiesAndSmallLists) {
    std::vector<double> v(24, 10.0);
    v.push_back(5);
    v.push_back(5);  // tied at the 25th: both count
    v.push_back(1);
    EXPECT_DOUBLE_EQ(bestTwentyFiveAverage(v), (24 * 10.0 + 10) / 26);
    EXPECT_DOUBLE_EQ(bestTwentyFiveAverage(std::vector<double>(20, 7.0)), 7.0);  // fewer than 25: all
    EXPECT_DOUBLE_EQ(bestTwentyFiveAverage({}), 0.0);
}

TEST(TeamRankings, FreeAgentsTakeNoRankAndShadesFollowTheEnds) {
    CareerHistoryFixture f;
    {
        auto db = f.statsDb(2022);
        auto add = [&](const std::string& team, int overall, double crumbs) {
            db.exec("INSERT INTO Ratings (team, Name, overall, crumbs, clearance) VALUES (?, 'x', ?, ?, 0)",
                    {team, overall, crumbs});
        };
        add("Cats", 80, 50);
        add("Extras", 70, 90);  // between the clubs on overall, top on crumbs
        add("Hawks", 60, 40);
        add("Swans", 50, 60);
    }
    const auto r = teamRankings(f.files.seasonStatsDb(), {"Cats", "Hawks", "Swans"});
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(*r[0].ranks[0], 1);
    EXPECT_EQ(*r[1].ranks[0], 2);
    EXPECT_EQ(*r[2].ranks[0], 3);
    EXPECT_EQ(*r[2].ranks[1], 1);  // crumbs: Swans first of the clubs
    EXPECT_EQ(shadeOf(1, 3), RankShade::Best);
    EXPECT_EQ(shadeOf(2, 3), RankShade::Middle);
    EXPECT_EQ(shadeOf(3, 3), RankShade::Worst);
}

CoachRecord seasons(int n) {
    CoachRecord r = newCoachRecord();
    while (r.seasons() < n) r.addSeason();
    return r;
}

TEST(CoachScore, EachCategoryIsRoundedHalfToEvenIntoTheSum) {
    CoachRecord r = seasons(1);
    r.seasonItems[0][0] = 23;  // goals: 2.3, rounds to 2
    r.seasonItems[1][0] = 17;  // quarters: +8.5 = 10.5, rounds to 10
    EXPECT_EQ(seasonScore(r, 0), 10);
    r.seasonItems[17][0] = 2;  // lowest team score twice
    EXPECT_EQ(scoreCategories(r, 0)[57].scoreTenths, -80);
    EXPECT_EQ(seasonScore(r, 0), 2);
    r.seasonItems[52][0] = 5;  // an achievement stored as 5
    EXPECT_EQ(scoreCategories(r, 0)[48].amount, "Yes");
    EXPECT_EQ(seasonScore(r, 0), 102);
    // Every score reads as the average does, two decimals.
    for (const auto& [tenths, shown] : std::vector<std::pair<int, std::string>>{
             {23, "2.30"}, {-80, "-8.00"}, {0, "0.00"}, {5, "0.50"}, {11408, "1140.80"}}) {
        EXPECT_EQ(pointsText(tenths), shown) << tenths;
    }
    EXPECT_EQ(maxPointsTenthsPerSeason(), 11408);
}

TEST(CoachScore, SummaryOfThreeListScoresOf100) {
    CoachRecord r = seasons(3);
    r.seasonScore = {100, 100, 100};
    const CoachSummary s = summarise(r, 2020, 2022);
    EXPECT_EQ(s.total, 300);
    EXPECT_EQ(s.average(), "100.00");
    EXPECT_EQ(s.percent(), "8.77");
    // A record a season short covers only what it holds.
    EXPECT_EQ(summarise(seasons(2), 2020, 2022).seasons(), 2);
}

}  // namespace

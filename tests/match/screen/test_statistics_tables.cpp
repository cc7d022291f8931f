// The player and team statistics figures against the engine's own match
// statistics, and the grid sorting.

#include <gtest/gtest.h>

#include <cstdio>

#include "match/screen/MatchStatsTables.h"
#include "support/AnalysedMatch.h"

namespace quendara {
namespace {

// std::stoi throws on a cell that does not start with a number, so a dash or blank fails the test.
// It also stops at a decimal point, reading "8.25" as 8, which is why the quick rating is compared
// as text instead.
int cell(const Grid& t, std::size_t row, std::size_t col) { return std::stoi(t.cell(row, col)); }

TEST(PlayerStatsTables, EveryFigureIsTheMatchStatisticOfThatPlayer) {
    for (std::uint64_t seed : {7u, 21u}) {
        const test::AnalysedMatch m(seed);
        for (Side side : {Side::Team1, Side::Team2}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " side " << sideIndex(side));
            const PlayerStatsTables t = playerStatsTables(m.s, m.log, side);
            // The loop below indexes 22 rows and columns by number, so a wrong shape has to stop
            // the test here.
            ASSERT_EQ(t.stats.rows.size(), 22u);
            ASSERT_EQ(t.stats.headings.size(), std::size_t{kStatsColumns});
            // Gathered over the side's players and taken from the scoreboard's behinds after the
            // loop, which leaves the rushed ones.
            int playerBehinds = 0;
            long quarterCounts = 0;
            for (std::size_t r = 0; r < 22; ++r) {
                const PlayerRecord& p = m.s.team(side).player(static_cast<int>(r));
                EXPECT_EQ(t.stats.cell(r, kColName), p.firstName + " " + p.surname);
                const float expected[] = {p.kicks, p.hballs, p.kicks + p.hballs, p.marks,  p.goals, p.behinds,
                                          p.freeF, p.freeA,  p.hitOuts,          p.tackles};
                // Runs in step with expected: entry k names the column that must show figure k.
                // Columns 5 and 10 are the kick and handball totals, each standing after its own
                // four quarter columns, and 11 is the two added together.
                const std::size_t cols[] = {5, 10, 11, 12, 13, 14, 15, 16, 17, 18};
                for (std::size_t k = 0; k < 10; ++k) {
                    EXPECT_EQ(cell(t.stats, r, cols[k]), static_cast<int>(expected[k])) << t.stats.headings[cols[k]];
                }
                EXPECT_EQ(cell(t.stats, r, 19), p.ins50);
                EXPECT_EQ(cell(t.stats, r, 20), p.rbnd);
                EXPECT_EQ(cell(t.stats, r, 21), p.clear);
                EXPECT_EQ(cell(t.stats, r, 22), p.cLng);
                EXPECT_EQ(cell(t.stats, r, kColMinutes), p.gameTime);
                // The quick rating in one format, its quarters of a hit-out
                // shown: 3.00 beside 8.25, never 3 beside 8.25.
                const double rating = p.kicks + p.hballs + p.marks + 3.0 * p.goals + 0.25 * p.hitOuts;
                // Five kicks, two handballs, a mark and one hit-out make 8.25, and the cell must
                // show both decimals.
                char shown[32];
                std::snprintf(shown, sizeof shown, "%.2f", rating);
                EXPECT_EQ(t.stats.cell(r, kColQuickRating), shown);
                // A four-quarter match: the quarter columns add up to the totals.
                int qk = 0, qh = 0;
                // Quarter q has its kicks in column 1 + q and its handballs in 6 + q, so the last
                // quarter reads columns 4 and 9.
                for (std::size_t q = 0; q < 4; ++q) {
                    qk += cell(t.stats, r, 1 + q);
                    qh += cell(t.stats, r, 6 + q);
                }
                EXPECT_EQ(qk, static_cast<int>(p.kicks));
                EXPECT_EQ(qh, static_cast<int>(p.hballs));
                quarterCounts += qk + qh;
                playerBehinds += static_cast<int>(p.behinds);
                // Zone minutes and their sum.
                int sum = 0;
                for (std::size_t c = 1; c <= 8; ++c) sum += cell(t.plim, r, c);
                EXPECT_EQ(cell(t.plim, r, 9), sum);
                EXPECT_EQ(cell(t.plim, r, 1), p.minutesR);
                EXPECT_EQ(cell(t.plim, r, 8), p.minutesNonKey);
            }
            // A match with no play would satisfy the equalities above with zeros; this proves
            // there was something to count.
            EXPECT_GT(quarterCounts, 100);
            EXPECT_EQ(t.rushedBehinds, m.s.team(side).score.behinds - playerBehinds);
            EXPECT_GE(t.rushedBehinds, 0);

            const TeamStatsColumn c = teamStatsColumn(m.s, side);
            // Adds up the side's players independently, to be compared as a whole with the column
            // the code under test returns.
            TeamStatsColumn sums;
            int playerGoals = 0;
            for (const PlayerRecord& p : m.s.team(side).players) {
                sums.kicks += static_cast<int>(p.kicks);
                sums.handballs += static_cast<int>(p.hballs);
                sums.marks += static_cast<int>(p.marks);
                sums.frees += static_cast<int>(p.freeF);
                sums.against += static_cast<int>(p.freeA);
                sums.hitOuts += static_cast<int>(p.hitOuts);
                sums.tackles += static_cast<int>(p.tackles);
                sums.rebound += p.rbnd;
                sums.clear += p.clear;
                sums.clanger += p.cLng;
                playerGoals += static_cast<int>(p.goals);
            }
            sums.disposals = sums.kicks + sums.handballs;
            // Goals and behinds come from the scoreboard rather than the players, because rushed
            // behinds belong to no player. The points field holds the behinds here, not six times
            // the goals plus behinds.
            sums.goals = m.s.team(side).score.goals;
            sums.points = m.s.team(side).score.behinds;
            sums.insideFifty = m.s.team(side).insideFifties;
            EXPECT_EQ(c, sums);
            // Goals have no rushed kind, so the players' goals must account for the whole
            // scoreboard figure.
            EXPECT_EQ(c.goals, playerGoals);
            EXPECT_GT(c.disposals, 100);
        }
    }
}

TEST(PlayerStatsTables, RushedBehindsAreTheScoreboardsLessThePlayers) {
    test::AnalysedMatch m(3, false);
    TeamState& t = m.s.team(Side::Team2);
    t.score.behinds = 9;
    t.player(0).behinds = 4;
    t.player(5).behinds = 3;
    // The scoreboard has 9 and two players have 4 + 3 = 7, leaving 2. Team 1 was not touched and
    // stays at 0.
    EXPECT_EQ(playerStatsTables(m.s, m.log, Side::Team2).rushedBehinds, 2);
    EXPECT_EQ(playerStatsTables(m.s, m.log, Side::Team1).rushedBehinds, 0);
}

TEST(PlayerStatsTables, BeforeTheFirstBounceEveryCountIsZero) {
    const test::AnalysedMatch m(3, false);
    const PlayerStatsTables t = playerStatsTables(m.s, m.log, Side::Team1);
    for (const auto& row : t.stats.rows) {
        for (std::size_t c = 1; c <= 22; ++c) EXPECT_EQ(row[c], "0") << t.stats.headings[c];
    }
    EXPECT_EQ(t.rushedBehinds, 0);
    EXPECT_EQ(teamStatsColumn(m.s, Side::Team2), TeamStatsColumn{});
}

TEST(PlayerStatsTables, ClubVotesOnlyAfterACoachedSeasonMatch) {
    MatchState s;
    struct Case {
        MatchStage stage;
        int quarter;
        bool offered;
    };
    // Coaching is the same in each case, so only the stage and the quarter decide. The first two
    // differ in the quarter alone: 5 offers the votes and 4 does not.
    for (const Case& c : {Case{MatchStage::Season, 5, true}, Case{MatchStage::Season, 4, false},
                          Case{MatchStage::Finals, 5, false}, Case{MatchStage::Practice, 5, false}}) {
        s.stage = c.stage;
        s.coaching = Coaching::Team1;
        s.currentQuarter = c.quarter;
        EXPECT_EQ(offersClubVotes(s), c.offered) << c.quarter;
    }
}

TEST(ResultTableSort, HeadingClicksSortHighestFirstAndNamesInOrder) {
    Grid t;
    t.headings = {"Name", "1", "2", "K"};
    t.rows = {{"Cid", "1", "0", "7"}, {"Abe", "3", "2", "12"}, {"Bo", "1", "5", "9"}, {"Al", "-", "", "9"}};
    // Reads one column from top to bottom. It captures the grid by reference, so each call sees
    // the order left by the latest sort.
    auto column = [&t](std::size_t c) {
        std::vector<std::string> v;
        for (const auto& r : t.rows) v.push_back(r[c].text);
        return v;
    };
    sortByColumn(t, 0);
    // The name column sorts upwards, while the number columns below sort downwards.
    EXPECT_EQ(column(0), (std::vector<std::string>{"Abe", "Al", "Bo", "Cid"}));
    // Numbers compare as numbers (12 above 9); ties keep the text order of a
    // first three column.
    sortByColumn(t, 3);
    EXPECT_EQ(column(0), (std::vector<std::string>{"Abe", "Al", "Bo", "Cid"}));
    sortByColumn(t, 1);
    EXPECT_EQ(column(1), (std::vector<std::string>{"3", "1", "1", "-"}));
    // Abe's 3 leads, Bo and Cid tie on 1 and stay in name order, and Al's dash goes below the
    // numbers although he stood second before this sort.
    EXPECT_EQ(column(0), (std::vector<std::string>{"Abe", "Bo", "Cid", "Al"}));
}

}  // namespace
}  // namespace quendara

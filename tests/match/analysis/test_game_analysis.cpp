// The game analysis tables and charts: totals against the match analysis,
// the zone order of each side, the usage rules, the per-player lists, the
// chart formulas and the side choices.

#include <gtest/gtest.h>

#include <algorithm>

#include "match/analysis/AnalysisCharts.h"
#include "match/analysis/GameAnalysis.h"
#include "support/AnalysedMatch.h"

namespace quendara {
namespace {

// Reads one column top to bottom as text. The checked at() makes a row that is too short throw, so
// a ragged grid fails the test instead of reading past its end.
std::vector<std::string> column(const Grid& t, std::size_t c) {
    std::vector<std::string> v;
    for (const auto& r : t.rows) v.push_back(r.at(c).text);
    return v;
}

// Sums the player records by hand and compares the sums with the page, so the tables are held to a
// source other than the grids themselves. Short kicks alone are summed from the match log.
TEST(GameAnalysisTables, OverallTotalsAreTheSidesRecords) {
    const test::AnalysedMatch m(11);
    const auto page = overallPage(m.s, m.log);
    for (Side side : {Side::Team1, Side::Team2}) {
        long kicks = 0, hballs = 0, marks = 0, hitOuts = 0, shortKicks = 0;
        for (int e = 0; e < kTeamEntries; ++e) {
            const PlayerRecord& p = m.s.team(side).player(e);
            kicks += static_cast<long>(p.kicks);
            hballs += static_cast<long>(p.hballs);
            marks += static_cast<long>(p.marks);
            hitOuts += static_cast<long>(p.hitOuts);
            shortKicks += m.log.analysis(side, e).shortKick.count;
        }
        const SummaryTables& t = page[static_cast<std::size_t>(sideIndex(side))];
        // Five zones and the Total row. This must stop the test on failure, because back() and the
        // cells read below rely on the rows being there.
        ASSERT_EQ(t.zone.rows.size(), 6u);
        const auto& total = t.zone.rows.back();
        EXPECT_EQ(total[0], "Total");
        EXPECT_EQ(std::stol(total[1].text), kicks);
        EXPECT_EQ(std::stol(total[2].text), hballs);
        EXPECT_EQ(std::stol(total[3].text), kicks + hballs);
        EXPECT_EQ(std::stol(total[4].text), marks);
        // Column 0 of the usage grid holds the row label, so column 6 is Total and column 7 is
        // Eff%. Rows 0 to 3 are short kick, long kick, handball and total.
        EXPECT_EQ(std::stol(t.usage.cell(0, 6)), shortKicks);
        EXPECT_EQ(std::stol(t.usage.cell(3, 6)), kicks + hballs);
        EXPECT_EQ(std::stol(t.marking.cell(2, 1)), marks);
        EXPECT_EQ(std::stol(t.hitOuts.cell(4, 1)), hitOuts);
        // A dash marks a cell that has no meaning: an overall rate for the Total row, and team or
        // opposition marks from a handball.
        EXPECT_EQ(t.usage.cell(3, 7), "-");
        EXPECT_EQ(t.usage.cell(2, 1), "-");
        EXPECT_EQ(t.usage.cell(2, 3), "-");
    }
    // Zone 1 is the end team 1 attacks: its forward fifty, team 2's back fifty.
    EXPECT_EQ(column(page[0].zone, 0), (std::vector<std::string>{"FF", "F", "C", "B", "BF", "Total"}));
    EXPECT_EQ(column(page[1].zone, 0), (std::vector<std::string>{"BF", "B", "C", "F", "FF", "Total"}));
}

TEST(GameAnalysisTables, BeforeTheFirstBounceEverythingIsZeroAndEffEmpty) {
    const test::AnalysedMatch m(11, false);
    for (const SummaryTables& t : overallPage(m.s, m.log)) {
        // The usage table is left out of this loop and checked below, since it mixes dashes and
        // blanks with its zeros. Cells are compared from column 1 because column 0 is the label.
        for (const Grid* table : {&t.zone, &t.marking, &t.running, &t.hitOuts}) {
            for (const auto& row : table->rows) {
                for (std::size_t c = 1; c < row.size(); ++c) EXPECT_EQ(row[c], "0") << row[0];
            }
        }
        // With no disposals there is nothing to divide by, so each kind's rate stays blank rather
        // than showing 0. The Total row keeps its dash whatever the counts are.
        EXPECT_EQ(column(t.usage, 7), (std::vector<std::string>{"", "", "", "-"}));
        EXPECT_EQ(t.usage.rows.back(), (GridRow{"Total", "0", "0", "0", "0", "0", "0", "-"}));
    }
}

TEST(GameAnalysisTables, UsageShowsNoHandballMarksAndRatesByTeamPossession) {
    AnalysisTotals t;
    // The stored order differs from the shown one: OMrk comes before TCrmb here, while the grid
    // puts TCrmb before OMrk. Swapping two values in these lists would therefore move numbers
    // between columns.
    t.shortKick = {3, 1, 0, 1, 1, 0};  // count, TMrk, OMrk, TCrmb, OCrmb, Stop
    t.longKick = {8, 2, 3, 1, 0, 2};
    t.handball = {4, 2, 1, 1, 0, 0};  // its marks are kept but not shown
    const Grid u = usageTable(t);
    EXPECT_EQ(u.headings,
              (std::vector<std::string>{"USAGE", "TMrk", "TCrmb", "OMrk", "OCrmb", "Stop", "Total", "Eff%"}));
    // Eff% is team marks plus team crumbs over the count, rounded to a whole number: (1 + 1) / 3
    // gives 67. The long kicks below give (2 + 1) / 8 = 37.5, shown as 38.
    EXPECT_EQ(u.rows[0], (GridRow{"Short Kick", "1", "1", "0", "1", "0", "3", "67"}));
    EXPECT_EQ(u.rows[1], (GridRow{"Long Kick", "2", "1", "3", "0", "2", "8", "38"}));
    // The two team marks stored for handballs do not count towards the rate: 1 crumb out of 4
    // gives 25, where counting them would give 75.
    EXPECT_EQ(u.rows[2], (GridRow{"Hball", "-", "1", "-", "0", "0", "4", "25"}));
    // The hidden handball marks stay out of the totals as well: TMrk is 1 + 2 = 3 and OMrk is 0 +
    // 3 = 3. Crumbs from all three kinds are added, 1 + 1 + 1 = 3.
    EXPECT_EQ(u.rows[3], (GridRow{"Total", "3", "3", "3", "1", "2", "15", "-"}));
}

TEST(GameAnalysisTables, PlayerListsHoldBothSidesSortedHighestFirst) {
    const test::AnalysedMatch m(11);
    const std::vector<Grid> both = {
        zoneDrillDown(m.s, m.log, true, true, 3), usageDrillDown(m.s, m.log, true, true, DisposalKind::LongKick),
        markDrillDown(m.s, m.log, true, true),    runDrillDown(m.s, m.log, true, true),
        hitOutDrillDown(m.s, m.log, true, true),
    };
    // The column each list is sorted on, in the same order as the grids above. A grid added,
    // removed or moved there needs the same change here.
    const std::size_t keys[] = {4, 7, 4, 5, 6};
    for (std::size_t k = 0; k < both.size(); ++k) {
        const Grid& t = both[k];
        ASSERT_EQ(t.rows.size(), 44u) << k;
        EXPECT_EQ(t.headings[0], "Team");
        EXPECT_EQ(t.headings[1], "Player");
        // The leading row must occur once, which catches a player listed twice at the top.
        EXPECT_EQ(std::count(t.rows.begin(), t.rows.end(), t.rows.front()), 1);
        long blues = 0;
        for (std::size_t r = 0; r < t.rows.size(); ++r) {
            // The comparison adds 1 for a match and 0 otherwise. With 44 rows in all, 22 Blues
            // leaves 22 for the other side.
            blues += t.rows[r][0] == "Blues";
            if (r > 0) {
                // Cells are compared as numbers, since as text "9" would sort above "10". Equal
                // neighbours are allowed.
                EXPECT_GE(cellNumber(t.rows[r - 1][keys[k]].text), cellNumber(t.rows[r][keys[k]].text))
                    << k << " " << r;
            }
        }
        EXPECT_EQ(blues, 22);
    }
    // Zone lists: "Disp" then "Marks".
    const Grid& zone = both[0];
    for (std::size_t r = 1; r < zone.rows.size(); ++r) {
        // The second key matters just where the first ties, so marks are compared only between
        // neighbours with equal disposals.
        if (zone.rows[r - 1][4] == zone.rows[r][4]) {
            EXPECT_GE(cellNumber(zone.rows[r - 1][5].text), cellNumber(zone.rows[r][5].text));
        }
    }
    // The two flags switch team 1 and team 2 on separately; with the first off, the Cats' 22
    // players remain.
    const Grid one = markDrillDown(m.s, m.log, false, true);
    ASSERT_EQ(one.rows.size(), 22u);
    for (const auto& row : one.rows) EXPECT_EQ(row[0], "Cats");
}

TEST(GameAnalysisTables, APlayersTotalsAreHisRecordAlone) {
    const test::AnalysedMatch m(11);
    const int e = 9;
    const std::string& name = m.s.team(Side::Team2).player(e).name;
    const auto totals = calcZone(m.s, m.log, name);
    const GameAnalysisRecord& r = m.log.analysis(Side::Team2, e);
    // The result is indexed by side, so slot 1 is team 2. With a player's name given, the totals
    // must equal his own log record, with no team-mate's figures added.
    EXPECT_EQ(totals[1].shortKick, r.shortKick);
    EXPECT_EQ(totals[1].markCon, r.markCon);
    EXPECT_EQ(totals[1].zoneKicks, r.zoneKicks);
}

TEST(GameAnalysisChoices, BoxesListTheSideThenNoneThenThePlayers) {
    const test::AnalysedMatch m(11, false);
    const auto c = analysisChoices(m.s, Side::Team2);
    // The side's name, "VIEW NONE" and 22 players make 24 lines.
    ASSERT_EQ(c.size(), 24u);
    EXPECT_EQ(c[0], "CATS");
    EXPECT_EQ(c[1], "VIEW NONE");
    EXPECT_EQ(c[2], m.s.team(Side::Team2).player(0).name);
    EXPECT_EQ(resolveChoice(m.s, Side::Team2, "CATS").kind, AnalysisChoice::Kind::WholeSide);
    EXPECT_EQ(resolveChoice(m.s, Side::Team2, "VIEW NONE").kind, AnalysisChoice::Kind::Nothing);
    EXPECT_EQ(resolveChoice(m.s, Side::Team2, "").kind, AnalysisChoice::Kind::Nothing);
    // A team-1 player chosen for team 2 shows nothing.
    EXPECT_EQ(resolveChoice(m.s, Side::Team2, c[2]).entry, 0);
    // The same Cats name asked for under team 1 finds no one, because a name is looked up within
    // the side passed in.
    EXPECT_EQ(resolveChoice(m.s, Side::Team1, c[2]).kind, AnalysisChoice::Kind::Nothing);
}

TEST(GameAnalysisIndividual, OnePlayerBesideHisOpponents) {
    const test::AnalysedMatch m(11);
    const int e = 4;
    const PlayerRecord& p = m.s.team(Side::Team2).player(e);
    const GameAnalysisRecord& r = m.log.analysis(Side::Team2, e);
    const IndividualView v = individualView(m.s, m.log, p.name, Side::Team2);
    EXPECT_EQ(v.side, Side::Team2);
    EXPECT_EQ(v.summary.zone.rows[0][0], "BF");
    ASSERT_EQ(v.compare.rows.size(), 13u);
    EXPECT_EQ(v.compare.headings, (std::vector<std::string>{"Vs", "Plyr", "Opp"}));
    // Both columns show the player's own game time, as his opponents' figures cover the minutes he
    // was on the ground.
    EXPECT_EQ(v.compare.rows[0], (GridRow{"Min", std::to_string(p.gameTime), std::to_string(p.gameTime)}));
    EXPECT_EQ(v.compare.rows[1],
              (GridRow{"Kicks", std::to_string(static_cast<int>(p.kicks)), std::to_string(r.oppKicks)}));
    // The opponents' disposals are not read from a field of their own; they are the sum of their
    // kicks and handballs.
    EXPECT_EQ(v.compare.rows[3][2], std::to_string(r.oppKicks + r.oppHballs));
    EXPECT_EQ(v.compare.rows[12][1], std::to_string(p.cLng));

    // Team 2 is passed, but the choice names the Blues, so the view switches to team 1 and its
    // zone order. The side passed in decides when the choice names no one, as the next test shows.
    const IndividualView side = individualView(m.s, m.log, "BLUES", Side::Team2);
    EXPECT_EQ(side.side, Side::Team1);
    EXPECT_EQ(side.summary.zone.rows[0][0], "FF");
    EXPECT_EQ(side.compare.rows[0][1], "-");
}

// "VIEW NONE" shows nothing, in the order of the box it was chosen from.
TEST(GameAnalysisIndividual, ViewNoneIsEmptyInItsOwnSidesOrder) {
    const test::AnalysedMatch m(11);
    for (Side box : {Side::Team1, Side::Team2}) {
        const IndividualView v = individualView(m.s, m.log, kViewNone, box);
        EXPECT_EQ(v.side, box);
        EXPECT_EQ(v.summary.zone.rows[0][0], box == Side::Team1 ? "FF" : "BF");
        EXPECT_EQ(v.summary.zone.rows.back()[3], "0");
        for (const auto& row : v.compare.rows) {
            EXPECT_EQ(row[1], "0") << row[0];
            EXPECT_EQ(row[2], "0") << row[0];
        }
        const ChartScene charts = individualCharts(m.s, m.log, kViewNone, v.side);
        EXPECT_TRUE(charts.dots.empty());
        EXPECT_TRUE(charts.texts.empty());
    }
}

TEST(AnalysisCharts, DotsFollowTheScreensFormulas) {
    struct Case {
        double x, y;
        bool small;
        ScreenPoint possession;
    };
    // At full size the dot is 120 + 3.1x across and 140 + 2.4y down: (100, 50) gives 430 and 260,
    // and (160, 165) gives 616 and 536. The small picture has its own scale and origin.
    for (const Case& c : {Case{0, 0, false, {120, 140}}, Case{100, 50, false, {430, 260}},
                          Case{100, 50, true, {598, 387.5}}, Case{160, 165, false, {616, 536}}}) {
        const ScreenPoint p = possessionDot(c.x, c.y, c.small);
        EXPECT_DOUBLE_EQ(p.x, c.possession.x) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(p.y, c.possession.y) << c.x << "," << c.y;
    }
    // The first argument runs across the picture and the second is the distance out, which moves
    // the dot down: (80, 30) lands at 384, 298 at full size and at 571, 169 when small.
    EXPECT_DOUBLE_EQ(goalDot(80, 30, false).x, 160 + 2.8 * 80);
    EXPECT_DOUBLE_EQ(goalDot(80, 30, false).y, 190 + 3.6 * 30);
    EXPECT_DOUBLE_EQ(goalDot(80, 30, true).x, 395 + 2.2 * 80);
    EXPECT_DOUBLE_EQ(goalDot(80, 30, true).y, 85 + 2.8 * 30);
    // A shot 30 out from the goal each side attacks plots at one height.
    EXPECT_EQ(shotDistance(Side::Team1, 30, 160), 30);
    // Team 2 shoots at the far end, so its distance is the ground length less the position: 160 -
    // 130 = 30.
    EXPECT_EQ(shotDistance(Side::Team2, 130, 160), 30);
}

TEST(AnalysisCharts, TallyAndDistanceTexts) {
    // Goals, behinds and points, with six points to a goal: 12 x 6 + 9 = 81.
    EXPECT_EQ(goalTally(12, 9), "12.9.81");
    EXPECT_EQ(goalTally(0, 0), "0.0.0");
    EXPECT_EQ(distanceText(14360), "14.36km");
    EXPECT_EQ(distanceText(0), "0.00km");
    // Five metres is 0.005 km, which rounds up to two decimals instead of vanishing.
    EXPECT_EQ(distanceText(5), "0.01km");
}

TEST(AnalysisCharts, ASidesChartsDrawEveryDisposalAndShot) {
    const test::AnalysedMatch m(11);
    for (Side side : {Side::Team1, Side::Team2}) {
        const std::string club = side == Side::Team1 ? "BLUES" : "CATS";
        // The views point into club, so that string has to stay alive through both chart calls
        // below.
        const std::string_view t1 = side == Side::Team1 ? std::string_view(club) : kViewNone;
        const std::string_view t2 = side == Side::Team2 ? std::string_view(club) : kViewNone;
        std::size_t disposals = 0, goals = 0, behinds = 0;
        long metres = 0;
        for (int e = 0; e < kTeamEntries; ++e) {
            const GameAnalysisRecord& r = m.log.analysis(side, e);
            disposals += r.disposals.size();
            goals += r.goals.size();
            behinds += r.behinds.size();
            metres += r.distanceRun;
        }
        const ChartScene poss = possessionChart(m.s, m.log, t1, t2, false);
        ASSERT_EQ(poss.texts.size(), 2u);
        EXPECT_EQ(poss.texts[0].text, "Possession Chart for " + club);
        EXPECT_EQ(poss.texts[1].text, "Distance Covered " + distanceText(static_cast<double>(metres)));
        EXPECT_EQ(poss.texts[0].red, side == Side::Team1);
        EXPECT_EQ(poss.dots.size(), disposals);
        EXPECT_GT(metres, 1000);

        const ChartScene shots = goalChart(m.s, m.log, t1, t2, false);
        // The walk over the dots further down indexes by these counts, so a mismatch has to end
        // the test here.
        ASSERT_EQ(shots.dots.size(), goals + behinds);
        ASSERT_EQ(shots.keys.size(), 1u) << "the title carries its side's shape";
        EXPECT_EQ(shots.keys[0].red, side == Side::Team1);
        EXPECT_LT(shots.keys[0].at.x, shots.texts[0].at.x);
        const Score& sc = m.s.team(side).score;
        EXPECT_EQ(shots.texts[1].text, "Goal Tally " + goalTally(sc.goals, sc.behinds));
        // The two sides' tally lines have different heights, so they do not overlap when both
        // sides are charted.
        EXPECT_EQ(shots.texts[1].at, side == Side::Team1 ? (ScreenPoint{400, 75}) : (ScreenPoint{400, 120}));
        // Shots are folded onto the one goal end: every dot lies within
        // kicking distance of its goal line.
        for (const ChartDot& d : shots.dots) {
            // 190 is the height of the goal line itself, and 3.6 is the scale per unit of
            // distance, so the upper bound stands for a shot from 80 out.
            EXPECT_GE(d.at.y, 190);
            EXPECT_LT(d.at.y, 190 + 3.6 * 80);
        }
        // Dots come player by player, goals first and then behinds. A player with 2 goals and 1
        // behind takes three dots, so k is moved past his behinds before the next player's goals
        // are matched.
        std::size_t k = 0;
        for (int e = 0; e < kTeamEntries; ++e) {
            for (const ShotPoint& g : m.log.analysis(side, e).goals) {
                const ChartDot& d = shots.dots[k++];
                EXPECT_DOUBLE_EQ(d.at.y, goalDot(g.y, shotDistance(side, g.x, m.s.groundLength), false).y);
                EXPECT_EQ(d.size, 10);
                EXPECT_EQ(d.red, g.from == ShotFrom::Mark);
                // Colour tells how the shot came, shape whose it was.
                EXPECT_EQ(d.mark, side == Side::Team1 ? ChartDot::Mark::Dot : ChartDot::Mark::Square);
            }
            k += m.log.analysis(side, e).behinds.size();
        }
    }
    const ChartScene none = possessionChart(m.s, m.log, kViewNone, kViewNone, false);
    EXPECT_TRUE(none.dots.empty());
    EXPECT_TRUE(none.texts.empty());
}

TEST(AnalysisCharts, APlayerWithoutScoresStillGetsHisTitleAndTally) {
    const test::AnalysedMatch m(11, false);
    const std::string& name = m.s.team(Side::Team1).player(3).name;
    // Plain "NONE" for team 2 also draws nothing, so the three lines all belong to the team 1
    // player.
    const ChartScene s = goalChart(m.s, m.log, name, "NONE", true);
    ASSERT_EQ(s.texts.size(), 3u);
    EXPECT_EQ(s.texts[0].text, "Goal Chart for BLUES PLAYER4");
    EXPECT_EQ(s.texts[1].text, "Goal Tally 0.0.0");
    EXPECT_EQ(s.texts[2].text, "Goal Assists 0");
    EXPECT_EQ(s.texts[2].at, (ScreenPoint{392, 28}));
    EXPECT_TRUE(s.dots.empty());
}

// On the individual page a chart's lines stand clear of both small
// pictures: a line's band, from its top to the next line, starting left of
// a picture's right edge, must not reach into the picture's height.
TEST(AnalysisCharts, TheSmallChartsLinesStandClearOfThePictures) {
    const test::AnalysedMatch m(11);
    for (Side side : {Side::Team1, Side::Team2}) {
        const std::string club = side == Side::Team1 ? "BLUES" : "CATS";
        for (const std::string& choice : {club, m.s.team(side).player(5).name}) {
            SCOPED_TRACE(choice);
            const ChartScene s = individualCharts(m.s, m.log, choice, side);
            // Two possession lines and three goal lines, for a whole side as well as for a single
            // player.
            ASSERT_EQ(s.texts.size(), 5u);
            for (const ChartText& t : s.texts) {
                for (const ChartFrame& f : {kGoalSmallFrame, kGroundSmallFrame}) {
                    const bool across = t.at.x < f.left + f.width;
                    // Both comparisons are strict, so a line whose band ends exactly at the
                    // picture's top, or starts exactly at its bottom, is clear of it.
                    const bool within = t.at.y < f.top + f.height && t.at.y + kSmallChartLine > f.top;
                    EXPECT_FALSE(across && within) << t.text << " at " << t.at.x << "," << t.at.y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace quendara

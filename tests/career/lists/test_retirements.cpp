#include <gtest/gtest.h>

#include "career/ListFixtures.h"
#include "career/lists/Retirements.h"
#include "career/week/WeekCommit.h"
#include "data/files/CareerPaths.h"
#include "data/files/RecordIO.h"
#include "support/Draws.h"

using namespace quendara;
using namespace quendara::test;

namespace {

struct RetireCase {
    double potential;
    float overall;
    std::vector<double> draws;
    bool retires;
};

// Each case gives exactly the draws the rule may take: a scripted source
// left with draws, or run dry, shows a draw too few or too many.
TEST(Retirements, ChanceByPotentialAndOverall) {
    const RetireCase cases[] = {
        {10, 95, {}, true},        // potential 10 or less: always, no draw
        {36, 20, {}, false},       // above 35: never
        {28, 85, {}, false},       // 28/85: never
        {28, 72, {pct(8)}, true},  // 28/72 on 1..8
        {28, 72, {pct(9)}, false},
        {33, 95, {pct(2)}, true},  // 33/95: the second draw only
        {33, 95, {pct(3)}, false},
        {33, 40, {pct(7), pct(100)}, true},  // 33/40: first draw at most 7 ...
        {33, 40, {pct(8), pct(2)}, true},    // ... or the second at most 2
        {33, 40, {pct(8), pct(3)}, false},
        {12, 89.9f, {pct(25)}, true},  // 80..89.9 band of the first row
        {12, 90, {pct(11)}, false},
    };
    for (const RetireCase& c : cases) {
        Random random = Random::scripted({});
        for (double d : c.draws) random.script({d});
        EXPECT_EQ(hasRetired(c.potential, c.overall, random), c.retires) << c.potential << "/" << c.overall;
        EXPECT_TRUE(random.scriptEmpty()) << c.potential << "/" << c.overall;
    }
}

class RetireYear : public ::testing::Test {
protected:
    void SetUp() override {
        c.add({.name = "Old Cat", .potential = 5});
        c.add({.name = "Young Cat", .potential = 90});
        c.add({.name = "Gone Cat", .ratingsType = "ret", .potential = 5});
        c.add({.name = "Ghost Cat", .potential = 5, .inRoster = false});
        c.add({.name = "Old Swan", .team = "Swans", .overall = 9.5f, .potential = 8, .dob = oleFromYmd(1989, 9, 1)});
        c.state.weekIndex = 52;
    }
    int logged() { return c.data().scalar("SELECT COUNT(*) FROM Retire_log").toInt(); }

    ListCareer c;
    Random random = Random::scripted({});
};

TEST_F(RetireYear, MarksAndLogsTheRetireesOnceAndLeavesRosterFiles) {
    const auto before = readFileBytes(teamListPath(c.career.lists, "Cats"));
    std::vector<Retiree> shown;
    int shows = 0;
    WeekContext ctx = c.context(random);
    retirePlayers(ctx, [&](WeekContext&, const std::vector<Retiree>& r) {
        shown = r;
        ++shows;
    });
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].name, "Old Cat");
    EXPECT_EQ(shown[1].club, "Swans");
    EXPECT_EQ(shown[1].age, "35");  // 35 years 1 month
    EXPECT_EQ(c.ratingsType("Old Cat"), "ret");
    EXPECT_EQ(c.ratingsType("Old Swan"), "ret");
    EXPECT_EQ(c.ratingsType("Young Cat"), "n");
    EXPECT_EQ(c.ratingsType("Ghost Cat"), "n");  // no roster record: cannot retire
    EXPECT_EQ(logged(), 2);
    EXPECT_EQ(c.data().scalar("SELECT team FROM Retire_log WHERE playerName = 'Old Swan'").toText(), "Swans");
    EXPECT_EQ(readFileBytes(teamListPath(c.career.lists, "Cats")), before);

    // The year end run again after a stop: the stored mark ends it.
    retirePlayers(ctx, [&](WeekContext&, const std::vector<Retiree>&) { ++shows; });
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(logged(), 2);
}

// The developer's look at the year's retirees gives each his age, also once
// the new lists have taken him out of Ratings: last year's archive has him.
TEST_F(RetireYear, TheLoggedRetireesKeepTheirAgeAfterTheNewLists) {
    WeekContext ctx = c.context(random);
    retirePlayers(ctx, {});
    const std::filesystem::path archive = CareerPaths(c.state.careerRoot).archive(c.state.seasonYear - 1);
    std::filesystem::create_directories(archive.parent_path());
    std::filesystem::copy_file(weekCommitDb(c.state.careerRoot), archive);
    c.stats().exec("DELETE FROM Ratings WHERE Name = 'Old Swan'");
    const std::vector<Retiree> logged = loggedRetirees(c.state);
    ASSERT_EQ(logged.size(), 2u);
    for (const Retiree& r : logged) EXPECT_FALSE(r.age.empty()) << r.name;
    EXPECT_EQ(logged[1].name, "Old Swan");
    EXPECT_EQ(logged[1].age, "35");
}

TEST_F(RetireYear, ARetiredPlayerIsNeverDrawnOrLoggedAgain) {
    WeekContext ctx = c.context(random);
    retirePlayers(ctx, {});
    // Even without the year's mark, last run's retirees are not drawn.
    c.stats().exec("DELETE FROM WeekSteps");
    EXPECT_TRUE(runRetire(c.state, random).empty());
    retirePlayers(ctx, {});
    EXPECT_EQ(logged(), 2);
}

TEST_F(RetireYear, CrazySimSavesWithoutTheScreen) {
    c.state.crazySim = true;
    bool shown = false;
    WeekContext ctx = c.context(random);
    retirePlayers(ctx, [&](WeekContext&, const std::vector<Retiree>&) { shown = true; });
    EXPECT_FALSE(shown);
    EXPECT_EQ(logged(), 2);
}

}  // namespace

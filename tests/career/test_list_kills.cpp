// A save or a retirement run killed at any moment (SIGKILL) and done again
// after the career is reopened gives the points and the retirements once.
#include <gtest/gtest.h>

#include <chrono>

#include "career/Leadership.h"
#include "career/ListFixtures.h"
#include "career/Retirements.h"
#include "career/WeekCommit.h"
#include "support/KilledChild.h"

using namespace quendara;
using namespace quendara::test;

namespace {

// Zero kills the child at once, the short delays aim at the middle of the work and 400 ms gives it
// time to end. Where a kill lands varies from run to run, so the checks have to hold at any point.
const int kDelaysMs[] = {0, 2, 5, 10, 20, 40, 80, 400};

TEST(KilledListSteps, ALeadershipSaveGivesItsPointsOnce) {
    for (const int ms : kDelaysMs) {
        ListCareer c;
        c.addAll({{.name = "Skipper", .leadership = 90}, {.name = "Deputy", .leadership = 80}});
        LeadershipGroup g;
        g.captain = "Skipper";
        g.vice = {"Deputy", "N/A", "N/A"};
        runKilled([&] { saveLeaders(c.state, "Cats", g); }, std::chrono::milliseconds(ms));
        finishWeekFiles(c.state.careerRoot);  // what opening the career does
        const float r = c.roster("Cats", "Skipper").plimR;
        // The interrupted save may have happened wholly or not at all; any other number would be a
        // half-done one.
        EXPECT_TRUE(r == 0 || r == 400) << ms << " ms: " << r;
        // Saving the same group again must bring the captain to 400 from either state. A result of
        // 800 would mean the points were added twice.
        saveLeaders(c.state, "Cats", g);
        EXPECT_FLOAT_EQ(c.roster("Cats", "Skipper").plimR, 400) << ms << " ms";
        EXPECT_FLOAT_EQ(c.roster("Cats", "Deputy").plimR, 300) << ms << " ms";
        // The points are kept in the roster and in the Plim table, and both must agree after the
        // second save.
        EXPECT_DOUBLE_EQ(c.stats().scalar("SELECT r FROM Plim WHERE Name = 'Skipper'").toDouble(), 400) << ms;
        EXPECT_EQ(readClubRecord(clubRecordPath(c.career.lists, "Cats")).captain, "Skipper") << ms << " ms";
    }
}

TEST(KilledListSteps, RetirementsRunAgainRetireNobodyTwice) {
    for (const int ms : kDelaysMs) {
        ListCareer c;
        // Only the two players with potential 5 are due to retire; Young is there to show that the
        // rerun takes nobody else.
        c.addAll({{.name = "Old One", .potential = 5}, {.name = "Old Two", .team = "Swans", .potential = 5},
                  {.name = "Young", .potential = 90}});
        c.state.weekIndex = 52;
        Random random(9);
        runKilled(
            [&] {
                WeekContext ctx = c.context(random);
                retirePlayers(ctx, {});
            },
            std::chrono::milliseconds(ms));
        WeekContext ctx = c.context(random);
        retirePlayers(ctx, {});
        EXPECT_EQ(c.data().scalar("SELECT COUNT(*) FROM Retire_log").toInt(), 2) << ms << " ms";
        // The two counts work together: two rows in all rule out a repeat, and two different names
        // rule out one player logged twice while the other is missing.
        EXPECT_EQ(c.data().scalar("SELECT COUNT(DISTINCT playerName) FROM Retire_log").toInt(), 2) << ms << " ms";
        EXPECT_EQ(c.ratingsType("Old Two"), "ret") << ms << " ms";
    }
}

}  // namespace

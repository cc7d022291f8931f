// A save or a retirement run killed at each moment of its writes (SIGKILL)
// and done again after the career is reopened gives the points and the
// retirements once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "career/ListFixtures.h"
#include "career/lists/Leadership.h"
#include "career/lists/Retirements.h"
#include "career/week/WeekCommit.h"
#include "support/KilledChild.h"

using namespace quendara;
using namespace quendara::test;

namespace {

// Each write moment of `step` in a fresh `make()` in turn, then none.
template <class Make, class Step, class Check>
void killAtEveryMoment(Make make, Step step, Check check) {
    // A first run without a kill counts the write moments. It has a career of its own, so the
    // killed runs below start from untouched files.
    long all = 0;
    {
        auto c = make();
        all = countMoments([&] { step(*c); });
    }
    // With no moments counted, the loop would hold just the run without a kill and prove nothing.
    ASSERT_GT(all, 0);
    // With three moments, runs 1 to 3 are killed and run 4 finishes, so the check also sees a step
    // repeated after a full success.
    for (long at = 1; at <= all + 1; ++at) {
        auto c = make();
        // The kill ends a child process, so what the check finds comes from the files the step
        // left behind.
        const ChildRun run = runKilledAt([&] { step(*c); }, killAt("any", at));
        EXPECT_EQ(run.killed, at <= all) << "moment " << at;
        EXPECT_FALSE(run.failed) << "moment " << at;
        check(*c, "moment " + std::to_string(at));
    }
}

TEST(KilledListSteps, ALeadershipSaveGivesItsPointsOnce) {
    LeadershipGroup g;
    g.captain = "Skipper";
    g.vice = {"Deputy", "N/A", "N/A"};
    const auto make = [] {
        auto c = std::make_unique<ListCareer>();
        c->addAll({{.name = "Skipper", .leadership = 90}, {.name = "Deputy", .leadership = 80}});
        return c;
    };
    killAtEveryMoment(
        make, [&](ListCareer& c) { saveLeaders(c.state, "Cats", g); },
        [&](ListCareer& c, const std::string& ms) {
            finishWeekFiles(c.state.careerRoot);  // what opening the career does
            // The captain has all of his 400 or none of it: a part sum would mean a write was left
            // half done. The save below must then bring either case to 400.
            const float r = c.roster("Cats", "Skipper").plimR;
            EXPECT_TRUE(r == 0 || r == 400) << ms << ": " << r;
            saveLeaders(c.state, "Cats", g);
            EXPECT_FLOAT_EQ(c.roster("Cats", "Skipper").plimR, 400) << ms;
            EXPECT_FLOAT_EQ(c.roster("Cats", "Deputy").plimR, 300) << ms;
            // The roster file and the Plim table are separate stores, and a kill can fall between
            // their writes, so both are compared.
            EXPECT_DOUBLE_EQ(c.stats().scalar("SELECT r FROM Plim WHERE Name = 'Skipper'").toDouble(), 400) << ms;
            EXPECT_EQ(readClubRecord(clubRecordPath(c.career.lists, "Cats")).captain, "Skipper") << ms;
        });
}

TEST(KilledListSteps, RetirementsRunAgainRetireNobodyTwice) {
    const auto make = [] {
        auto c = std::make_unique<ListCareer>();
        c->addAll({{.name = "Old One", .potential = 5},
                   {.name = "Old Two", .team = "Swans", .potential = 5},
                   {.name = "Young", .potential = 90}});
        c->state.weekIndex = 52;
        return c;
    };
    const auto retire = [](ListCareer& c) {
        Random random(9);
        WeekContext ctx = c.context(random);
        retirePlayers(ctx, {});
    };
    killAtEveryMoment(make, retire, [](ListCareer& c, const std::string& ms) {
        // The same seed as in the killed run, so the repeat starts from the same sequence of
        // draws.
        Random random(9);
        WeekContext ctx = c.context(random);
        retirePlayers(ctx, {});
        EXPECT_EQ(c.data().scalar("SELECT COUNT(*) FROM Retire_log").toInt(), 2) << ms;
        // The plain count alone would accept one man logged twice and the other missing; the
        // distinct count rules that out.
        EXPECT_EQ(c.data().scalar("SELECT COUNT(DISTINCT playerName) FROM Retire_log").toInt(), 2) << ms;
        EXPECT_EQ(c.ratingsType("Old Two"), "ret") << ms;
    });
}

}  // namespace

/*
 * Tests the choosing of a club's captain and three vice-captains, from the bare rules to careers
 * on disk. Two table tests pin the replacement draw and the groups refused. The fixture's tests
 * then save a group by hand or let the computer pick one, and read the outcome back from the club
 * record, the roster and the Plim table. Points are earned by season, so the order of saves and
 * the season year in the state decide what a second save adds.
 */
#include <gtest/gtest.h>

#include "career/ListFixtures.h"
#include "career/lists/Leadership.h"
#include "data/files/RecordIO.h"
#include "support/Draws.h"

using namespace quendara;
using namespace quendara::test;

namespace {

TEST(Leadership, ReplacementChanceByOverall) {
    struct Case {
        int overall, draw;
        bool replaced;
    };
    // A draw equal to the limit keeps the leader and one above it replaces him: at overall 95, 95
    // keeps and 96 replaces. Pairs such as 31 and 50 mark the two ends of a band: 20 still keeps
    // at 31, and 21 already replaces at 50.
    const Case cases[] = {{95, 95, false}, {95, 96, true},  {25, 5, false},  {25, 6, true},  {30, 6, true},
                          {31, 20, false}, {50, 21, true},  {51, 60, false}, {60, 61, true}, {70, 70, false},
                          {80, 81, true},  {90, 90, false}, {91, 96, true}};
    for (const Case& c : cases) EXPECT_EQ(leaderReplaced(c.overall, c.draw), c.replaced) << c.overall << " " << c.draw;
}

TEST(Leadership, GroupsThatCannotBeSaved) {
    auto group = [](std::string c, std::string v1, std::string v2, std::string v3) {
        LeadershipGroup g;
        g.captain = std::move(c);
        g.vice = {std::move(v1), std::move(v2), std::move(v3)};
        return g;
    };
    const std::string none = "You must have a captain and at least one vice captain";
    const std::string twice = "A player has been chosen twice";
    struct Case {
        LeadershipGroup g;
        std::string refused;
    };
    // "N/A" marks an unfilled place, so two of them are not a player chosen twice. The first vice
    // place must be filled: A with C in the second place alone is refused.
    const Case cases[] = {
        {group("N/A", "B", "N/A", "N/A"), none}, {group("A", "N/A", "C", "N/A"), none},
        {group("A", "B", "N/A", "A"), twice},    {group("A", "B", "B", "N/A"), twice},
        {group("A", "B", "C", "B"), twice},      {group("A", "B", "C", "C"), twice},
        {group("A", "B", "N/A", "N/A"), ""},     {group("A", "B", "C", "D"), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(checkLeaders(c.g), c.refused) << c.g.captain << c.g.vice[0] << c.g.vice[1];
}

class Leaders : public ::testing::Test {
protected:
    // The scores count the overall given here ten times: Best Lead has 1.925 x 80 + 70 = 224,
    // Second Lead 1.925 x 60 + 60 = 175.5. The gaps fix the order in which the pool is used.
    void SetUp() override {
        // Pool scores (1.925 x leadership + overall): 224, 176, 146, 117.
        c.add({.name = "Best Lead", .overall = 7, .leadership = 80});
        c.add({.name = "Second Lead", .overall = 6, .leadership = 60});
        c.add({.name = "Third Lead", .overall = 5, .leadership = 50});
        c.add({.name = "Fourth Lead", .overall = 4, .leadership = 40, .plimRow = false});
        c.add({.name = "Old Skipper", .ratingsType = "ret", .overall = 9});
    }
    float plimR(const std::string& name) { return c.roster("Cats", name).plimR; }
    // The points stand in the Plim table as well as in the roster record, so the tests read both.
    // The zone is a column name, which SQL cannot bind as a parameter, and is joined into the
    // text.
    double plimRow(const std::string& name, const char* zone) {
        return c.stats().scalar(std::string("SELECT ") + zone + " FROM Plim WHERE Name = ?", {name}).toDouble();
    }
    // Puts a group in the club record without giving points, as if it were left from last season.
    // The record is read first so that its other fields stay as they were.
    void setRecord(const std::string& captain, std::array<std::string, 3> vice) {
        ClubRecord r = readClubRecord(clubRecordPath(c.career.lists, "Cats"));
        r.captain = captain;
        r.viceCaptains = std::move(vice);
        writeClubRecord(clubRecordPath(c.career.lists, "Cats"), r);
    }
    ListCareer c;
};

// The captain earns 400 in r and 1200 in k. The vice-captains share 300 and 900: one alone gets
// 300 in r, and with three named the share is 100.
TEST_F(Leaders, SavePointsForOneAndThreeViceCaptainsOnceASeason) {
    LeadershipGroup g;
    g.captain = "Best Lead";
    g.vice = {"Second Lead", "N/A", "N/A"};
    saveLeaders(c.state, "Cats", g);
    EXPECT_FLOAT_EQ(plimR("Best Lead"), 400);
    EXPECT_FLOAT_EQ(c.roster("Cats", "Best Lead").plimK, 1200);
    EXPECT_FLOAT_EQ(plimR("Second Lead"), 300);
    EXPECT_FLOAT_EQ(c.roster("Cats", "Second Lead").plimNK, 900);
    EXPECT_DOUBLE_EQ(plimRow("Best Lead", "k"), 1200);
    EXPECT_DOUBLE_EQ(plimRow("Second Lead", "bf"), 300);
    const ClubRecord r = readClubRecord(clubRecordPath(c.career.lists, "Cats"));
    EXPECT_EQ(r.captain, "Best Lead");
    EXPECT_EQ(r.viceCaptains[2], "N/A");

    // Saved again, with two more: only the new ones earn, a third each.
    g.vice = {"Second Lead", "Third Lead", "Fourth Lead"};
    saveLeaders(c.state, "Cats", g);
    EXPECT_FLOAT_EQ(plimR("Best Lead"), 400);
    EXPECT_FLOAT_EQ(plimR("Second Lead"), 300);
    EXPECT_FLOAT_EQ(plimR("Third Lead"), 100);
    EXPECT_FLOAT_EQ(c.roster("Cats", "Third Lead").plimK, 300);
    // A leader without a Plim row gets one.
    EXPECT_DOUBLE_EQ(plimRow("Fourth Lead", "nk"), 300);

    // Next season the group earns again.
    c.state.seasonYear = 2025;
    // Second Lead is now one of three, so he adds 100 to his 300, while the captain adds a full
    // 400 to his.
    saveLeaders(c.state, "Cats", g);
    EXPECT_FLOAT_EQ(plimR("Best Lead"), 800);
    EXPECT_FLOAT_EQ(plimR("Second Lead"), 400);
}

// A group is chosen for the season once its captain has had his points:
// the later Break weeks do not ask for it again.
TEST_F(Leaders, AGroupIsChosenForTheSeasonOnceSaved) {
    setRecord("Best Lead", {"Second Lead", "N/A", "N/A"});
    EXPECT_FALSE(leadersChosenThisSeason(c.state, "Cats")) << "last year's group, not chosen this season";
    LeadershipGroup g;
    g.captain = "Best Lead";
    g.vice = {"Second Lead", "N/A", "N/A"};
    saveLeaders(c.state, "Cats", g);
    EXPECT_TRUE(leadersChosenThisSeason(c.state, "Cats"));
    c.state.seasonYear += 1;
    EXPECT_FALSE(leadersChosenThisSeason(c.state, "Cats")) << "a new season asks again";
}

TEST_F(Leaders, ARetiredCaptainIsReplacedAndTheViceSlotRefilled) {
    setRecord("Old Skipper", {"Best Lead", "Second Lead", ""});
    // The two vice-captains found are kept on draws of 0; the empty slot
    // and the retired captain take no draw.
    Random random = Random::scripted({kLowest, kLowest});
    const LeadershipGroup g = autoleader(c.state, "Cats", random);
    EXPECT_TRUE(random.scriptEmpty());
    // Best Lead has the top score and moves up from the first vice place. Second Lead keeps the
    // second place, and the two gaps are filled in score order: Third Lead (146), then Fourth Lead
    // (117).
    EXPECT_EQ(g.captain, "Best Lead");
    EXPECT_EQ(g.vice, (std::array<std::string, 3>{"Third Lead", "Second Lead", "Fourth Lead"}));
    const ClubRecord r = readClubRecord(clubRecordPath(c.career.lists, "Cats"));
    EXPECT_EQ(r.captain, "Best Lead");
    EXPECT_EQ(r.viceCaptains, g.vice);
    EXPECT_FLOAT_EQ(plimR("Best Lead"), 400);
    EXPECT_FLOAT_EQ(plimR("Second Lead"), 0);  // kept: nothing
    // The computer's choice splits the 300 among the newly appointed vice-captains, here 300 / 2 =
    // 150, whereas saveLeaders divides by all those named.
    EXPECT_FLOAT_EQ(plimR("Third Lead"), 150);
    EXPECT_FLOAT_EQ(plimR("Fourth Lead"), 150);
    EXPECT_EQ(currentLeaders(c.state, "Cats").captain, "Best Lead");
}

TEST_F(Leaders, AGroupThatStaysEarnsNothingAndOneNewViceEarnsAll) {
    setRecord("Best Lead", {"Second Lead", "Third Lead", "Fourth Lead"});
    const auto before = readFileBytes(clubRecordPath(c.career.lists, "Cats"));
    Random keep = Random::scripted({kLowest, kLowest, kLowest, kLowest});
    autoleader(c.state, "Cats", keep);
    EXPECT_EQ(readFileBytes(clubRecordPath(c.career.lists, "Cats")), before);
    EXPECT_FLOAT_EQ(plimR("Best Lead"), 0);

    // Fourth Lead (overall 40) drawn out at 21: the others are kept, so he
    // is the only one left in the pool and is appointed again.
    Random out = Random::scripted({kLowest, kLowest, kLowest, drawFor(21, 100, 0)});
    const LeadershipGroup g = autoleader(c.state, "Cats", out);
    EXPECT_EQ(g.vice[2], "Fourth Lead");  // back from the pool: he was not kept
    // The captain was kept in both runs, yet he earns just in this one, where a place was filled.
    EXPECT_FLOAT_EQ(plimR("Best Lead"), 400);
    EXPECT_FLOAT_EQ(plimR("Fourth Lead"), 300);
    EXPECT_FLOAT_EQ(plimR("Second Lead"), 0);
}

TEST_F(Leaders, TheComputerReviewPassesOverTheUserAndClubsDone) {
    c.add({.name = "Swan Lead", .team = "Swans", .overall = 7, .leadership = 90});
    Random random(4);
    WeekContext ctx = c.context(random);
    ai_leaderAll(ctx);
    EXPECT_EQ(readClubRecord(clubRecordPath(c.career.lists, "Swans")).captain, "Swan Lead");
    EXPECT_EQ(readClubRecord(clubRecordPath(c.career.lists, "Cats")).captain, "");
    EXPECT_FLOAT_EQ(c.roster("Swans", "Swan Lead").plimR, 400);
    // Run again after a stop: the Swans are done.
    writeClubRecord(clubRecordPath(c.career.lists, "Swans"), ClubRecord{});
    // The record was blanked so that a second review would show: a captain here would mean the
    // Swans were done twice.
    ai_leaderAll(ctx);
    EXPECT_EQ(readClubRecord(clubRecordPath(c.career.lists, "Swans")).captain, "");
}

}  // namespace

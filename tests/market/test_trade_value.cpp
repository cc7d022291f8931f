#include <gtest/gtest.h>

#include "data/Random.h"
#include "market/TradeFixtures.h"
#include "market/TradeValue.h"
#include "support/TempDir.h"

using namespace quendara;
using quendara::test::drawFor;

namespace {

TeamListFile listOf(float overall, double potential, const std::string& flag, std::int16_t homeSick = 0) {
    TeamListFile list = newTeamList();
    PlayerRecord p;
    p.name = "Sam Smith";
    p.overall = overall;
    p.potential = potential;
    p.tradeStatus = flag;
    p.homeSick = homeSick;
    list.players.push_back(p);
    return list;
}

}  // namespace

TEST(TradeValue, BandsFlagsAndHomesickness) {
    struct Case {
        float overall;
        double potential;
        const char* flag;
        std::int16_t homeSick;
        double value;
    } cases[] = {
        {9.5f, 0, "MT", 0, 95 * 2.0 * 0.95},     // r 95 takes 2.0
        {9.49f, 0, "MT", 0, 94.9 * 1.7 * 0.95},  // just below takes 1.7
        {3.1f, 0, "MT", 0, 31 * 0.75 * 0.95},    // r 31 takes 0.75
        {3.09f, 0, "MT", 0, 30.9 * 0.7 * 0.95},  // 30.9 takes 0.7
        {8.5f, 70, "MT", 0, 118.75},             // the worked example
        {8.5f, 70, "", 0, 118.75},               // no flag counts as "MT"
        {8.5f, 70, "VT", 0, 125 * 0.9},
        {8.5f, 70, "NT", 0, 125 * 100.0},
        {8.5f, 70, "MT", -1, 118.75 * 0.75},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(calcTradeValue(listOf(c.overall, c.potential, c.flag, c.homeSick), "Sam Smith"), c.value, 0.01)
            << c.overall << " " << c.flag;
    }
    EXPECT_EQ(calcTradeValue(listOf(8.5f, 70, "MT"), "Nobody Here"), -1.0f);
    // A club's own offered player is never "not tradable" to itself.
    EXPECT_NEAR(calcTradeValue(listOf(8.5f, 70, "NT"), "Sam Smith", true), 118.75, 0.01);
}

TEST(TradeValue, PickItemsAndValues) {
    const TradeItem item = TradeItem::pick(2, 2021);
    EXPECT_EQ(item.text(), "(Draft Pick) Round: 2 Year: 2021");
    EXPECT_TRUE(item.isPick());
    EXPECT_EQ(TradeItem::player("Sam Smith").text(), "Sam Smith");
    EXPECT_FALSE(TradeItem::player("(Sam Smith)").isPick()) << "a player is never read as a pick";
    const std::pair<int, int> values[] = {{0, 65}, {1, 105}, {2, 95}, {3, 85}, {4, 80}, {5, 70}, {6, 65}};
    for (const auto& [round, value] : values) EXPECT_EQ(getPickValue(round), value) << round;
}

// Club 2's side is the bigger one: sum1 100, sum2 = ratio.
TEST(TradeAcceptance, RatioBandsByRole) {
    struct Band {
        int ratio;
        int gives, gets, computers;  // table values; -1 over 115
    } bands[] = {{100, 71, 71, 71}, {101, 71, 71, 71}, {102, 86, 56, 66}, {103, 86, 56, 66},
                 {104, 91, 16, 31}, {105, 91, 16, 31}, {106, 96, 4, 11},  {110, 96, 4, 11},
                 {111, 100, 2, 5},  {115, 100, 2, 5},  {116, -1, -1, -1}};
    for (const Band& b : bands) {
        // The user's club gives the bigger side (club 2), gets it (club 1), or is neither.
        const std::pair<std::string, int> roles[] = {{"Eagles", b.gives}, {"Crows", b.gets}, {"", b.computers}};
        for (const auto& [user, value] : roles) {
            if (value < 0) {
                Random none = Random::scripted({});
                EXPECT_EQ(acceptTrade(100, b.ratio, true, "Crows", "Eagles", user, none), user == "Eagles")
                    << b.ratio << " " << user;
                continue;
            }
            Random below = Random::scripted({drawFor(value - 1, 1, 100)});
            EXPECT_TRUE(acceptTrade(100, b.ratio, true, "Crows", "Eagles", user, below)) << b.ratio << " " << user;
            Random at = Random::scripted({drawFor(value, 1, 100)});
            EXPECT_FALSE(acceptTrade(100, b.ratio, true, "Crows", "Eagles", user, at)) << b.ratio << " " << user;
        }
    }
}

TEST(TradeAcceptance, RefusedWithoutADraw) {
    Random none = Random::scripted({});
    EXPECT_FALSE(acceptTrade(105, 95, false, "Crows", "Eagles", "", none));  // picks only
    EXPECT_FALSE(acceptTrade(0, 95, true, "Crows", "Eagles", "", none));     // a side worth nothing
    EXPECT_FALSE(acceptTrade(95, 0, true, "Crows", "Eagles", "Crows", none));
    EXPECT_FALSE(acceptTrade(0, 0, true, "Crows", "Eagles", "", none));
}

TEST(TradeAcceptance, UserOfferedNotTradablePlayerIsValuedAsMayTrade) {
    test::TempDir tmp;
    test::TradeCareer career(tmp.path(), {"Cats", "Crows"}, 0);
    career.add("Cats", {.name = "Cats Star", .overall = 6.0f, .flag = "NT"});
    career.add("Crows", {.name = "Crows Star", .overall = 6.0f, .flag = "MT"});
    // Equal players: ratio 100, so a draw decides (80 refuses). Valued at
    // 100 times, the user's offer would be taken at once.
    Random random = Random::scripted({drawFor(80, 1, 100)});
    EXPECT_FALSE(evaluateTrade({test::P("Cats Star")}, {test::P("Crows Star")}, "Cats", "Crows", "Cats", nullptr,
                               career.lists, random));
    EXPECT_TRUE(random.scriptEmpty());
    // Asked of the answering club, "NT" keeps its weight: refused at once.
    Random none = Random::scripted({});
    EXPECT_FALSE(evaluateTrade({test::P("Crows Star")}, {test::P("Cats Star")}, "Crows", "Cats", "", nullptr,
                               career.lists, none));
}

#include <gtest/gtest.h>

#include <stdexcept>

#include "data/Random.h"
#include "market/TradeFixtures.h"
#include "market/TradeWeek.h"
#include "support/TempDir.h"

using namespace quendara;
using quendara::test::drawFor;

namespace {

double pct(int d) { return drawFor(d, 1, 100); }

}  // namespace

TEST(TradeProposals, FrequencyDecidesWhoProposes) {
    // Only the Crows propose (the Cats are the user's); their first draw is
    // random(50, 1): a club that proposes goes on drawing, and the script
    // runs dry.
    struct Case {
        int frequency, draw;
        bool proposes;
    } cases[] = {{9, 8, true}, {9, 9, false}, {1, 1, false}, {51, 50, true}};
    for (const Case& c : cases) {
        test::TempDir tmp;
        test::TradeCareer career(tmp.path(), {"Cats", "Crows"});
        TradeWeekSetup setup = career.setup("Cats");
        setup.tradeFrequency = c.frequency;
        Random random = Random::scripted({});
        TradeWeek week(setup, random);
        week.start();
        random.script({drawFor(c.draw, 1, 50)});
        if (c.proposes) {
            EXPECT_THROW(week.cpuTrades(), std::logic_error) << c.frequency << " " << c.draw;
        } else {
            EXPECT_NO_THROW(week.cpuTrades()) << c.frequency << " " << c.draw;
        }
    }
}

TEST(TradeProposals, SideBComesCloseToSideA) {
    struct Case {
        const char* what;
        float crowsOverall;
        std::initializer_list<double> draws;
        TradeSide expected;
    } cases[] = {
        // Side B's second position would be its last; the gap to side A is
        // already below 20, so it stops at one player.
        {"gap below 20",
         6.0f,
         {drawFor(1, 1, 50), pct(1), pct(1), 0.0, drawFor(2, 1, 2), pct(85), pct(1), drawFor(1, 0, 2), pct(1),
          drawFor(50, 1, 50)},
         {test::P("Eagles B")}},
        // One position, the last: the player nearest side A's 162 is taken.
        {"nearest value",
         9.0f,
         {drawFor(1, 1, 50), pct(1), pct(1), 0.0, drawFor(2, 1, 2), pct(1), pct(1), drawFor(50, 1, 50)},
         {test::P("Eagles C")}},
    };
    for (const Case& c : cases) {
        test::TempDir tmp;
        test::TradeCareer career(tmp.path(), {"Crows", "Eagles"}, 0);
        career.add("Crows", {.name = "Crows A", .overall = c.crowsOverall, .potential = 60});
        career.add("Eagles", {.name = "Eagles A", .overall = 3.0f, .potential = 60});
        career.add("Eagles", {.name = "Eagles B", .overall = 6.0f, .potential = 60});
        career.add("Eagles", {.name = "Eagles C", .overall = 9.0f, .potential = 60});
        Random random = Random::scripted({});
        TradeWeek week(career.setup(), random);
        week.start();  // every player is very tradable
        random.script(c.draws);
        week.cpuTrades();
        EXPECT_TRUE(random.scriptEmpty()) << c.what;
        ASSERT_EQ(week.proposals().size(), 2u) << c.what;
        EXPECT_EQ(week.proposals()[1].items1, TradeSide{test::P("Crows A")}) << c.what;
        EXPECT_EQ(week.proposals()[1].items2, c.expected) << c.what;
        EXPECT_EQ(week.markOf("Crows", "Crows A"), 'P');
    }
}

TEST(TradeProposals, ListLimitAndTheUsersWorthMargin) {
    test::TempDir tmp;
    test::TradeCareer career(tmp.path(), {"Crows", "Eagles"}, 0);
    for (int i = 0; i < 37; ++i)
        career.add("Crows", {.name = "Crows P" + std::to_string(100 + i), .overall = 5.0f, .salary = 100000});
    career.add("Eagles", {.name = "Eagles Big", .overall = 8.0f});    // worth 40
    career.add("Eagles", {.name = "Eagles Small", .overall = 5.0f});  // worth 25
    career.add("Eagles", {.name = "Eagles Mid", .overall = 7.5f});    // worth 37.5
    struct Case {
        const char* user;
        TradeSide crows, eagles;
        bool valid;
    } cases[] = {
        {"", {test::P("Crows P100")}, {test::P("Eagles Small"), test::P("Eagles Mid")}, false},  // 38 signed
        {"", {test::P("Crows P100")}, {test::P("Eagles Small")}, true},                          // 37
        // A pick takes no place on a list: still 38 signed.
        {"",
         {test::P("Crows P100"), TradeItem::pick(1, 2021)},
         {test::P("Eagles Small"), test::P("Eagles Mid")},
         false},
        {"", {TradeItem::pick(1, 2021)}, {test::P("Eagles Small")}, false},
        // Eagles give 40 of worth for 25: only the user is spared such offers.
        {"", {test::P("Crows P100")}, {test::P("Eagles Big")}, true},
        {"Crows", {test::P("Crows P100")}, {test::P("Eagles Big")}, false},
        {"Crows", {test::P("Crows P100")}, {test::P("Eagles Mid")}, true},  // 12.5 more
        {"Eagles", {test::P("Crows P100")}, {test::P("Eagles Big")}, true},
        {"", {TradeItem::pick(1, 2021)}, {TradeItem::pick(2, 2021)}, false},  // no player
    };
    for (const Case& c : cases) {
        Random random(1);
        TradeWeek week(career.setup(c.user), random);
        EXPECT_EQ(week.tradeValidCPU("Crows", "Eagles", c.crows, c.eagles).has_value(), c.valid)
            << c.user << " " << c.crows.size() << " " << c.eagles.front().text();
    }
}

TEST(TradeProposals, ClubsWithNothingToOfferStillFinishTheWeek) {
    test::TempDir tmp;
    test::TradeCareer career(tmp.path(), {"Crows", "Eagles"}, 0);
    // Captains all: every player is not tradable, and every pick is gone.
    career.add("Crows", {.name = "Crows A", .salary = 50000});
    career.add("Eagles", {.name = "Eagles A", .salary = 50000});
    DraftFile picks = resetDraftFile(3);
    for (int r = 1; r <= kDraftRounds; ++r) {
        appendTradedPick(picks, r, "Crows", "Eagles");
        appendTradedPick(picks, r, "Eagles", "Crows");
    }
    writeDraftFile(draftPickFilePath(career.root, 2021), picks);
    TradeWeekSetup setup = career.setup();
    setup.tradeFrequency = 51;
    Random random(9);
    TradeWeek week(setup, random);
    week.start();
    while (!week.clock().finished()) week.playTradingTime();
    EXPECT_EQ(week.proposals().size(), 1u);
}

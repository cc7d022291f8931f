// A hidden match must not allocate while it plays: no commentary text, no
// lists grown per event. Counted by replacing the global allocation.

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "support/AllocationCounter.h"

using quendara::test::allocationsDuring;

namespace quendara {
namespace {

TEST(HiddenMatch, PlaysWithoutAllocating) {
    Settings config = test::factoryConfig();
    OvalOutline outline = test::ovalOutline();
    MatchState s;
    test::loadFixtureMatch(s, config, MatchStage::Season, 20);
    Random random(5);
    NullObserver observer;
    MatchEngine engine(s, random, observer, config, outline, {}, test::standin::table());
    engine.setupGame();
    QuarterOutcome outcome{};
    EXPECT_EQ(allocationsDuring([&] { outcome = engine.playMatch(); }), 0);
    EXPECT_EQ(outcome, QuarterOutcome::FullTime);

    // the count works: a shown match formats its siren lines
    MatchState shown;
    test::loadFixtureMatch(shown, config, MatchStage::Practice, 1);
    MatchEngine watched(shown, random, observer, config, outline, {}, test::standin::table());
    watched.setupGame();
    EXPECT_GT(allocationsDuring([&] { watched.playQuarter(); }), 0);
}

// The same with every contest of the engine.
TEST(HiddenMatch, EveryContestPlaysWithoutAllocating) {
    Settings config = test::factoryConfig();
    OvalOutline outline = test::ovalOutline();
    MatchState s;
    test::loadFixtureMatch(s, config, MatchStage::Season, 20);
    Random random(8);
    NullObserver observer;
    MatchEngine engine(s, random, observer, config, outline);
    engine.setupGame();
    QuarterOutcome outcome{};
    EXPECT_EQ(allocationsDuring([&] { outcome = engine.playMatch(); }), 0);
    EXPECT_EQ(outcome, QuarterOutcome::FullTime);
}

}  // namespace
}  // namespace quendara

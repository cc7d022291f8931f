// A hidden match coached on both sides allocates nothing while it plays:
// the reviews work in fixed lists. Counted by replacing the global
// allocation.

#include <gtest/gtest.h>

#include "CoachFixture.h"
#include "match/engine/MatchEngine.h"
#include "support/AllocationCounter.h"

using quendara::test::allocationsDuring;

namespace quendara {
namespace {

TEST(CoachedHiddenMatch, PlaysWithoutAllocating) {
    test::CoachMatch m(MatchStage::Season);
    m.random = Random(9);
    for (TeamState& t : m.state.teams) {
        for (int e = 0; e < kLineupSlots; ++e) t.player(e).overall = 5.0f + static_cast<float>(e % 9) * 0.5f;
    }
    ComputerCoach coach;
    MatchEngine engine(m.state, m.random, m.observer, m.settings, m.outline, {&coach, nullptr, nullptr, nullptr},
                       test::standin::table());
    engine.setupGame();
    QuarterOutcome outcome{};
    EXPECT_EQ(allocationsDuring([&] { outcome = engine.playMatch(); }), 0);
    EXPECT_EQ(outcome, QuarterOutcome::FullTime);
}

}  // namespace
}  // namespace quendara

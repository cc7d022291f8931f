// A hidden match coached on both sides allocates nothing while it plays:
// the reviews work in fixed lists. Counted by replacing the global
// allocation.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "CoachFixture.h"
#include "match/engine/MatchEngine.h"

namespace {
std::atomic<long> gAllocations{0};
std::atomic<bool> gCounting{false};
}  // namespace

void* operator new(std::size_t n) {
    if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace quendara {
namespace {

TEST(CoachedHiddenMatch, PlaysWithoutAllocating) {
    test::CoachMatch m(MatchKind::Season);
    m.random = Random(9);
    for (TeamState& t : m.state.teams) {
        for (int e = 0; e < kLineupSlots; ++e) t.player(e).overall = 5.0f + static_cast<float>(e % 9) * 0.5f;
    }
    ComputerCoach coach;
    MatchEngine engine(m.state, m.random, m.observer, m.settings, m.outline, {&coach, nullptr, nullptr, nullptr},
                       test::standin::table());
    engine.setupGame();
    gAllocations = 0;
    gCounting = true;
    const QuarterOutcome outcome = engine.playMatch();
    gCounting = false;
    EXPECT_EQ(outcome, QuarterOutcome::FullTime);
    EXPECT_EQ(gAllocations.load(), 0);
}

}  // namespace
}  // namespace quendara

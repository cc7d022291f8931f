/*
 * Swaps an injured field player with a man from the bench and checks how each answer to the
 * question is treated. A CompulsoryInterchange is built from the match state, a side, the injured
 * entry and the injury text; done takes a bench index from 0 to 3 or no choice, and close leaves
 * the choice to the computer. Both work directly on the team's slot entries and bench injury
 * marks, so the tests compare those with a copy taken beforehand.
 */
#include <gtest/gtest.h>

#include "ResultsFixture.h"
#include "match/results/CompulsoryInterchange.h"

namespace quendara {
namespace {

using Outcome = CompulsoryInterchange::Outcome;

// Member order matters: team refers into m, and before copies the slots from team, so m has to be
// declared first.
struct Interchange : ::testing::Test {
    test::ResultsMatch m{test::Kind{MatchStage::Season, Coaching::Team1}};
    TeamState& team = m.team(Side::Team1);
    std::array<std::int8_t, kLineupSlots> before = team.slotEntries();
};

TEST_F(Interchange, FillsNameInjuryLineAndBench) {
    CompulsoryInterchange c(m.s, Side::Team1, 12, "left hamstring strain");
    EXPECT_EQ(c.injuredName(), team.player(12).name);
    EXPECT_EQ(c.injuryType(), "left hamstring strain");
    EXPECT_EQ(c.injuredGroup(), SlotGroup::Back);
    // Numbers within a group start at 1. The backs begin at slot 11, so slot 12 is back 2.
    EXPECT_EQ(c.injuredSlot(), 2);
    // A marked bench player stays in the list; the mark only counts when he is chosen.
    team.benchInjuryMarked[2] = true;
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(c.benchNames()[static_cast<std::size_t>(k)], team.player(kFirstInterSlot + k).name);
    }
}

TEST_F(Interchange, SwapPutsTheInjuredOnTheMarkedBenchSlot) {
    CompulsoryInterchange c(m.s, Side::Team1, 12, "concussion");
    // No selection changes nothing and leaves the question open, so the same object can still take
    // a real answer. Index 2 then means bench slot 18 + 2 = 20.
    EXPECT_EQ(c.done(std::nullopt), Outcome::NoneSelected);
    EXPECT_EQ(team.slotEntries(), before);
    EXPECT_EQ(c.done(2), Outcome::Accepted);
    EXPECT_TRUE(c.swapped());
    EXPECT_EQ(team.slotEntry(12), 20);
    EXPECT_EQ(team.slotEntry(20), 12);
    EXPECT_TRUE(team.benchInjuryMarked[2]);
}

TEST_F(Interchange, InjuredRuckmanGoesThroughTheRuckSlot) {
    CompulsoryInterchange c(m.s, Side::Team1, kRuckSlot, "blood rule");
    EXPECT_EQ(c.injuredGroup(), SlotGroup::Ruck);
    EXPECT_EQ(c.injuredSlot(), 1);
    EXPECT_EQ(c.done(0), Outcome::Accepted);
    EXPECT_EQ(team.slotEntry(kRuckSlot), 18);
    EXPECT_EQ(team.slotEntry(18), kRuckSlot);
}

TEST_F(Interchange, FullyInjuredBenchRefusesEveryChoice) {
    team.benchInjuryMarked = {true, true, true, true};
    CompulsoryInterchange c(m.s, Side::Team1, 6, "concussion");
    for (int k = 0; k < 4; ++k) EXPECT_EQ(c.done(k), Outcome::BenchInjured);
    EXPECT_FALSE(c.swapped());
    EXPECT_EQ(team.slotEntries(), before);
}

TEST_F(Interchange, PlayerInNoFieldSlotClosesWithoutASwap) {
    CompulsoryInterchange c(m.s, Side::Team1, 19, "concussion");
    EXPECT_FALSE(c.injuredGroup());
    // Accepted means the question is finished, not that anyone moved. Entry 19 already sits on the
    // bench, so there is no field slot to fill and bench index 0 stays unmarked; callers must ask
    // swapped().
    EXPECT_EQ(c.done(0), Outcome::Accepted);
    EXPECT_FALSE(c.swapped());
    EXPECT_EQ(team.slotEntries(), before);
    EXPECT_FALSE(team.benchInjuryMarked[0]);
}

}  // namespace
}  // namespace quendara

namespace quendara {
namespace {

// The close box counts as the computer's choice: the fittest bench player
// not marked injured takes the field slot.
TEST(InterchangeClose, ClosingLetsTheComputerChooseOrLeavesAFullyMarkedBench) {
    struct Case {
        std::array<bool, 4> marked;
        std::array<float, 4> fitness;
        int expectedBench;  // -1: no swap
    };
    // In the first row indexes 1 and 3 tie on 0.95 and the earlier one wins. In the second the
    // fittest man is marked, so 0.9 at index 0 beats 0.85. The third shows that there is no
    // minimum: 0.4 is taken when nobody else is unmarked.
    const Case cases[] = {
        {{false, false, false, false}, {0.9F, 0.95F, 0.8F, 0.95F}, 1},
        {{false, true, false, false}, {0.9F, 1.0F, 0.8F, 0.85F}, 0},
        {{true, true, true, false}, {1.0F, 1.0F, 1.0F, 0.4F}, 3},
        {{true, true, true, true}, {1.0F, 1.0F, 1.0F, 1.0F}, -1},
    };
    for (const Case& tc : cases) {
        // A new match for each row keeps the swap and the injury mark of one case out of the next.
        test::ResultsMatch m{test::Kind{MatchStage::Season, Coaching::Team1}};
        TeamState& team = m.team(Side::Team1);
        team.benchInjuryMarked = tc.marked;
        for (int k = 0; k < 4; ++k)
            team.player(*team.slotEntry(kFirstInterSlot + k)).fitness = tc.fitness[static_cast<std::size_t>(k)];
        const auto before = team.slotEntries();
        CompulsoryInterchange c(m.s, Side::Team1, 12, "concussion");
        EXPECT_EQ(c.close(), CompulsoryInterchange::Outcome::Accepted);
        if (tc.expectedBench < 0) {
            // With the whole bench marked, close still reports Accepted, whereas done answers
            // BenchInjured.
            EXPECT_FALSE(c.swapped());
            EXPECT_EQ(team.slotEntries(), before);
        } else {
            const int bench = kFirstInterSlot + tc.expectedBench;
            EXPECT_TRUE(c.swapped());
            EXPECT_EQ(team.slotEntry(12), before[static_cast<std::size_t>(bench)]);
            EXPECT_EQ(team.slotEntry(bench), before[12]);
            EXPECT_TRUE(team.benchInjuryMarked[static_cast<std::size_t>(tc.expectedBench)]);
        }
    }
}

}  // namespace
}  // namespace quendara

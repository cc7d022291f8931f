/*
 * Checks which field players z_Inter sends to the bench, who comes on for them, and how z_Ruck
 * fills the ruck slot. Each z_Inter test builds a CoachMatch, alters a few players, scripts one
 * draw per line-up entry so that chance is fixed, and then looks at which entry stands in which
 * slot. z_Ruck takes no random source, so its cases need no script. An entry identifies a player
 * and a slot a place, so a move shows as an entry turning up in another slot.
 */
#include <gtest/gtest.h>

#include "CoachFixture.h"
#include "match/coach/Interchange.h"

namespace quendara {
namespace {

using test::CoachMatch;
using test::pct;
using test::scriptDraws;

// 22 draws, one per entry: `draw` for entry `who`, 100 for the rest.
std::vector<double> drawsFor(int who, int draw) {
    // A draw of 100 lies above the highest chance tested for a fit man, which is 50, so the filler
    // entries stay where they are.
    std::vector<double> d(kLineupSlots, pct(100));
    d[static_cast<std::size_t>(who)] = pct(draw);
    return d;
}

TEST(Interchange, BenchChanceByBandAndLock) {
    struct Case {
        float fitness;  // of a limit of 0.86
        int available;
        int lock;
        int draw;
        bool benched;
    };
    // The rows come in pairs around each band's chance, and a draw equal to the chance still
    // benches: fitness 0.70 goes off on 50 but not 51, 0.84 on 20 but not 21, 0.95 on 5 but not 6.
    // At 1.00 even a draw of 1 keeps him on. A lock holds a fit man at 0.60, but an injured one
    // goes off despite a lock of 5 and a draw of 100.
    const Case cases[] = {
        {0.70f, -1, 0, 50, true},  {0.70f, -1, 0, 51, false}, {0.84f, -1, 0, 20, true},
        {0.84f, -1, 0, 21, false}, {0.95f, -1, 0, 5, true},   {0.95f, -1, 0, 6, false},
        {1.00f, -1, 0, 1, false},  {0.60f, -1, 3, 1, false},  {1.00f, 0, 5, 100, true},
    };
    for (const Case& c : cases) {
        CoachMatch m;
        const int x = m.entryAt(Side::Team1, 9);
        PlayerRecord& p = m.t1().player(x);
        p.fitness = c.fitness;
        p.available = static_cast<std::int16_t>(c.available);
        MoveLocks locks{};
        locks[static_cast<std::size_t>(x)] = c.lock;
        scriptDraws(m.random, drawsFor(x, c.draw));
        z_Inter(m.t1(), m.random, locks);
        // All 22 draws must be used in every row, also when the man is locked or injured. Skipping
        // a draw for such a man would shift the draws of the entries after him.
        EXPECT_TRUE(m.random.scriptEmpty());
        EXPECT_EQ(m.entryAt(Side::Team1, 18) == x, c.benched)
            << "fitness " << c.fitness << " available " << c.available << " lock " << c.lock << " draw " << c.draw;
    }
}

// The draw of 1 would favour a change, yet nobody on the bench is available, so the injured man
// has to keep his slot.
TEST(Interchange, InjuredPlayerStaysWhenTheWholeBenchIsInjured) {
    CoachMatch m;
    const int x = m.entryAt(Side::Team1, 9);
    m.t1().player(x).available = 0;
    for (int slot = 18; slot < 22; ++slot) m.at(Side::Team1, slot).available = 0;
    const auto before = m.t1().slotEntries();
    scriptDraws(m.random, drawsFor(x, 1));
    z_Inter(m.t1(), m.random, MoveLocks{});
    EXPECT_EQ(m.t1().slotEntries(), before);
}

TEST(Interchange, BestSuitedBenchPlayerComesOnLowerSlotOnTies) {
    CoachMatch m;
    const int x = m.entryAt(Side::Team1, 12);  // a back
    PlayerRecord& X = m.t1().player(x);
    X.fitness = 0.5f;
    X.secondaryPos = Position::Center;
    X.thirdPos = Position::Ruck;
    X.keyPos = true;
    // bench 1: tired centre; bench 2 and 3: fresh, equal; bench 4: shares all
    // three positions and the key flag but is tired
    m.at(Side::Team1, 18).fitness = 0.7f;
    PlayerRecord& b4 = m.at(Side::Team1, 21);
    b4.preferredPos = Position::Back;
    b4.secondaryPos = Position::Center;
    b4.thirdPos = Position::Ruck;
    b4.keyPos = true;
    b4.fitness = 0.75f;  // band 0
    // Suitability can outweigh freshness: bench 4 scores 0 for his band plus 5 for what he shares
    // with X, which beats the 3 + 0 of the fresh men in slots 19 and 20.
    EXPECT_EQ(replacementScore(b4, X), 0 + 5);
    EXPECT_EQ(replacementScore(m.at(Side::Team1, 19), X), 3 + 0);
    EXPECT_EQ(replacementScore(m.at(Side::Team1, 20), X), 3 + 0);

    // The entry is read before the call, because afterwards slot 21 holds the man who went off.
    const int b4e = m.entryAt(Side::Team1, 21);
    scriptDraws(m.random, drawsFor(x, 1));
    z_Inter(m.t1(), m.random, MoveLocks{});
    EXPECT_EQ(m.entryAt(Side::Team1, 12), b4e);
    EXPECT_EQ(m.entryAt(Side::Team1, 21), x);

    // equal scores: the lower bench slot
    CoachMatch n;
    const int y = n.entryAt(Side::Team1, 3);
    n.t1().player(y).available = 0;
    const int first = n.entryAt(Side::Team1, 18);
    scriptDraws(n.random, drawsFor(y, 100));
    z_Inter(n.t1(), n.random, MoveLocks{});
    EXPECT_EQ(n.entryAt(Side::Team1, 3), first);
}

// The lowest draw for everyone still moves nobody when all are fresh. The 22 draws are made all
// the same, so a review uses up a fixed stretch of the random sequence whatever the fitness of the
// side.
TEST(Interchange, FreshSideMakesTwentyTwoDrawsAndNoChange) {
    CoachMatch m;
    const auto before = m.t1().slotEntries();
    scriptDraws(m.random, std::vector<double>(kLineupSlots, pct(1)));
    z_Inter(m.t1(), m.random, MoveLocks{});
    EXPECT_TRUE(m.random.scriptEmpty());
    EXPECT_EQ(m.t1().slotEntries(), before);
}

TEST(Ruck, ChoiceOfRuckman) {
    {  // a ruckman by his third position stays
        CoachMatch m;
        PlayerRecord& r = m.at(Side::Team1, kRuckSlot);
        r.preferredPos = Position::Forward;
        r.thirdPos = Position::Ruck;
        // A man who prefers the ruck waits on the bench, but having the position as third choice
        // is enough for the present ruckman to keep his slot.
        m.at(Side::Team1, 19).preferredPos = Position::Ruck;
        const auto before = m.t1().slotEntries();
        z_Ruck(m.t1());
        EXPECT_EQ(m.t1().slotEntries(), before);
    }
    {  // only exhausted or injured rucks: nothing happens
        CoachMatch m;
        m.at(Side::Team1, kRuckSlot).preferredPos = Position::Forward;
        PlayerRecord& tired = m.at(Side::Team1, 19);
        tired.preferredPos = Position::Ruck;
        tired.fitness = 0.7f;
        PlayerRecord& hurt = m.at(Side::Team1, 4);
        hurt.secondaryPos = Position::Ruck;
        hurt.available = 0;
        const auto before = m.t1().slotEntries();
        z_Ruck(m.t1());
        EXPECT_EQ(m.t1().slotEntries(), before);
    }
    {  // the freshest wins, the lower entry on equal bands, field or bench
        CoachMatch m;
        const int r = m.entryAt(Side::Team1, kRuckSlot);
        m.at(Side::Team1, kRuckSlot).preferredPos = Position::Forward;
        PlayerRecord& a = m.at(Side::Team1, 4);  // band 2
        a.secondaryPos = Position::Ruck;
        // 0.95 puts this man one band below the two on the bench, so he loses although he is
        // already on the field and has the lowest entry of the three.
        a.fitness = 0.95f;
        m.at(Side::Team1, 20).thirdPos = Position::Ruck;      // band 3
        m.at(Side::Team1, 21).preferredPos = Position::Ruck;  // band 3, later
        const int chosen = m.entryAt(Side::Team1, 20);
        z_Ruck(m.t1());
        EXPECT_EQ(m.entryAt(Side::Team1, kRuckSlot), chosen);
        EXPECT_EQ(m.entryAt(Side::Team1, 20), r);
        // Changing the slot is not enough: the new ruckman must also end up with his own
        // storedAreaR as his area.
        EXPECT_EQ(m.t1().player(chosen).area, m.t1().player(chosen).storedAreaR);
    }
}

}  // namespace
}  // namespace quendara

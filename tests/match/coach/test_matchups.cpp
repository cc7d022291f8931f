#include <gtest/gtest.h>

#include <cmath>

#include "CoachFixture.h"
#include "match/coach/Matchups.h"

namespace quendara {
namespace {

using test::CoachMatch;

TEST(RatingGap, PointsByGap) {
    const std::pair<double, int> cases[] = {
        {-9, -80},
        {-7, -80},
        {-6.5, -50},
        {-6, -50},
        {-5, -35},
        {-4, -22},
        {-3, -10},
        {-2.5, 5},
        {-1.5, 10},
        {-0.5, 20},
        {0, 20},
        {0.5, 15},
        {1, 15},
        {2, 10},
        {3, -10},
        {4, -22},
        {5, -35},
        {6, -50},
        {6.1, -80},
        // just inside and outside the band edges, and a gap that is no number
        {-6.999, -50},
        {-3.5, -10},
        {-0.001, 20},
        {0.001, 15},
        {2.999, -10},
        {5.5, -50},
        {6.001, -80},
        {std::nan(""), -80},
    };
    for (auto [d, pts] : cases) EXPECT_EQ(ratingGapPoints(d), pts) << d;
}

// Side `side`'s back fifty 2 (slot 16) faces a key forward fifty (slot 1);
// its back 2 (slot 12) is key and prefers the back fifty; the forward that
// back faces (slot 3) is key too, so only the back fifty's row differs.
struct Mismatch {
    CoachMatch m;
    Side side;
    int x, c;
    explicit Mismatch(Side s) : side(s) {
        const Side o = otherSide(s);
        m.at(o, 1).keyPos = true;
        m.at(o, 3).keyPos = true;
        m.at(s, 12).keyPos = true;
        m.at(s, 12).preferredPos = Position::BackFifty;
        x = m.entryAt(s, 16);
        c = m.entryAt(s, 12);
    }
};

TEST(Matchups, KeyBackComesToFaceTheKeyForwardAndBothAreLocked) {
    for (Side side : {Side::Team1, Side::Team2}) {
        Mismatch mm(side);
        std::array<MoveLocks, 2> locks{};
        z_Matchups(mm.m.state, side, locks);
        EXPECT_EQ(mm.m.entryAt(side, 16), mm.c);
        EXPECT_EQ(mm.m.entryAt(side, 12), mm.x);
        const MoveLocks& l = locks[static_cast<std::size_t>(sideIndex(side))];
        EXPECT_EQ(l[static_cast<std::size_t>(mm.x)], kMatchupLock);
        EXPECT_EQ(l[static_cast<std::size_t>(mm.c)], kMatchupLock);
        // every run of either side lowers both sides' locks
        z_Matchups(mm.m.state, otherSide(side), locks);
        EXPECT_EQ(l[static_cast<std::size_t>(mm.x)], kMatchupLock - 1);
    }
}

TEST(Matchups, LocksAreLoweredBeforeTheyAreRead) {
    for (int lock : {1, 2}) {
        Mismatch mm(Side::Team1);
        std::array<MoveLocks, 2> locks{};
        locks[0][static_cast<std::size_t>(mm.c)] = lock;
        z_Matchups(mm.m.state, Side::Team1, locks);
        EXPECT_EQ(mm.m.entryAt(Side::Team1, 16) == mm.c, lock == 1) << "lock " << lock;
    }
}

TEST(Matchups, UnavailableCandidateIsNeverBroughtInOnEitherSide) {
    for (Side side : {Side::Team1, Side::Team2}) {
        Mismatch mm(side);
        mm.m.team(side).player(mm.c).available = 0;
        const auto before = mm.m.team(side).slotEntries();
        std::array<MoveLocks, 2> locks{};
        z_Matchups(mm.m.state, side, locks);
        EXPECT_EQ(mm.m.team(side).slotEntries(), before);
    }
}

TEST(Matchups, ForwardNeverStartsAnExchange) {
    CoachMatch m;
    m.at(Side::Team1, 2).keyPos = true;  // a key forward facing a non-key back
    m.at(Side::Team1, 8).keyPos = true;  // a key centre who could face him... but forwards are left alone
    m.at(Side::Team2, 8).keyPos = true;
    const auto before = m.t1().slotEntries();
    std::array<MoveLocks, 2> locks{};
    z_Matchups(m.state, Side::Team1, locks);
    EXPECT_EQ(m.t1().slotEntries(), before);
}

TEST(Matchups, BestScoreOfZeroOrLessChangesNothing) {
    Mismatch mm(Side::Team1);
    mm.m.at(Side::Team2, 1).overall = 9;  // the key forward is far above the key back
    PlayerRecord& c = mm.m.t1().player(mm.c);
    c.overall = 1;
    c.preferredPos = Position::Forward;
    const auto before = mm.m.t1().slotEntries();
    std::array<MoveLocks, 2> locks{};
    z_Matchups(mm.m.state, Side::Team1, locks);
    EXPECT_EQ(mm.m.t1().slotEntries(), before);
    EXPECT_EQ(locks[0][static_cast<std::size_t>(mm.c)], 0);
}

}  // namespace
}  // namespace quendara

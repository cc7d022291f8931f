/*
 * Checks a player's weekly development, from the increment of a single rating to the whole step
 * that returns a new row and a new record. The small tests feed scripted draws to the increment
 * formula and the lookup tables. The later ones run developPlayer, which takes tendencies,
 * potential and zone points from the record, moves the row's ratings, and writes the results back
 * to both. Scripted draws are used up in order, so a script must match the order in which the code
 * draws. The bound and share tests use seeded generators instead, as their results must hold for
 * varied draws.
 */
#include <gtest/gtest.h>

#include "DevelopmentFixtures.h"
#include "data/NumberRules.h"
#include "data/Random.h"
#include "data/RatingScales.h"
#include "data/records/ImprovementCodes.h"
#include "development/PlayerDevelopment.h"
#include "support/Draws.h"

namespace quendara {
namespace {

ZoneDrift allDrift(double d) { return {d, d, d, d, d, d, d, d}; }
// A multiplier of 1 in each zone means that no level was reached this week.
std::array<std::int16_t, kLevelZones> noLevel() { return {1, 1, 1, 1, 1, 1}; }

// The potential and tendency codes here are only starting values for the columns: developPlayer
// works from the record's own.
DevelopmentRow rowAt(double value) {
    DevelopmentRow r;
    r.ratings.fill(value);
    r.leadership = 50;
    r.potential = 70;
    r.impr.fill(5);
    return r;
}

// The draws of one week: every column at R = 125, no potential change
// beyond -6, a tendency roll of 40.
Random weekDraws(int d100 = 50) {
    Random r = Random::scripted({});
    // The column draws come first, one for each developed column; the potential and tendency draws
    // follow them.
    for (int i = 0; i < kDevelopedColumns; ++i) r.script({0.5});
    r.script({test::pct(d100), test::drawFor(40, 45, 38)});
    return r;
}

TEST(PlayerDevelopment, WorkedExampleCrumbs) {
    const DevelopmentSettings settings;
    Random plain = Random::scripted({0.5});
    // The expected value is (5.55 x 4.8 + 20) / 25 / 55: 5.55 is (15 + 22) x 0.15, 4.8 is the
    // centre term 32 x 0.15 alone, and 20 is what potential 70 has above 50.
    EXPECT_NEAR(getRatingIncrement(crumbsWeights, 70, allDrift(0.15), noLevel(), settings, plain), 0.03392, 1e-9);

    // A level reached in c: every zone's term counts, c's times 25.
    auto levelC = noLevel();
    levelC[static_cast<std::size_t>(FieldZone::Center)] = 25;
    Random boosted = Random::scripted({0.5});
    const double inc = getRatingIncrement(crumbsWeights, 70, allDrift(0.15), levelC, settings, boosted);
    // 745.0875 is 5.55 x 0.15 x 895, where 895 is 15 + 18 + 22 + 32 x 25 + 22 + 18. The 20 for
    // potential is gone from the sum.
    EXPECT_NEAR(inc, 745.0875 / 25 / 55, 1e-9);
    EXPECT_NEAR(inc, 0.5419, 5e-5);
}

TEST(PlayerDevelopment, ALevelLiftsFallingZonesToTheSmallestRise) {
    // Every drift -0.2: lifted by 0.25 so the best is exactly 0.05; potential plays no part.
    auto levelC = noLevel();
    levelC[static_cast<std::size_t>(FieldZone::Center)] = 25;
    // This factor uses the size of the drift before the lift, 0.2 and not 0.05, so it stays
    // positive (7.4) for a falling player.
    const double s = 15 * 0.2 + 22 * 0.2;
    const double t = 0.05 * s * (15 + 18 + 22 + 32 * 25 + 22 + 18);
    for (double potential : {5.0, 99.0}) {
        Random r = Random::scripted({0.5});
        EXPECT_NEAR(getRatingIncrement(crumbsWeights, potential, allDrift(-0.2), levelC, DevelopmentSettings{}, r),
                    t / 25 / 55, 1e-9);
    }
    // A falling term of the boosted zone is divided, not multiplied.
    ZoneDrift mixed = allDrift(0.25);
    // The best drift is already 0.25, above the smallest rise of 0.05, so nothing is lifted and
    // the centre stays negative.
    mixed[static_cast<std::size_t>(FieldZone::Center)] = -0.4;  // c at -0.4 + 0 lift
    Random r = Random::scripted({0.5});
    const double sm = 15 * 0.25 + 22 * 0.25;
    // Divided, the centre costs 32 x 0.4 / 25 = 0.512 against 23.75 from the other zones;
    // multiplied, it would cost 320 and turn the level-up into a heavy fall.
    const double tm = sm * (0.25 * (15 + 18 + 22 + 22 + 18) + 32 * -0.4 / 25);
    EXPECT_NEAR(getRatingIncrement(crumbsWeights, 70, mixed, levelC, DevelopmentSettings{}, r), tm / 25 / 55, 1e-9);
}

TEST(PlayerDevelopment, TablesAtTheirEdges) {
    struct Drift {
        double tendency, drift;
    };
    // An edge value belongs to the band below it: 0.4 still gives 0.2, while 0.41 gives 0.25. The
    // drift turns from falling to rising between 0.1 and 0.15.
    for (const Drift& c : {Drift{-0.5, -0.4},
                           {-0.45, -0.35},
                           {-0.4, -0.35},
                           {-0.3, -0.3},
                           {-0.2, -0.25},
                           {-0.1, -0.2},
                           {0.0, -0.12},
                           {0.1, -0.03},
                           {0.15, 0.1},
                           {0.3, 0.15},
                           {0.4, 0.2},
                           {0.41, 0.25}}) {
        EXPECT_DOUBLE_EQ(getImprDrift(c.tendency), c.drift) << c.tendency;
    }
    // A stored code 5 reads as 0, which still drifts down.
    EXPECT_DOUBLE_EQ(getImprDrift(decodeImpr(5)), -0.12);

    struct Penalty {
        double potential, penalty;
    };
    // The penalty does not fall steadily: it jumps at the band edges, as from 110 at 10 to 92 at
    // 10.5. Above 50 it is 50 minus the potential, so it turns negative and helps the player.
    for (const Penalty& c :
         {Penalty{0, 50}, {10, 110}, {10.5, 92}, {20, 130}, {30, 110}, {40, 90}, {50, 25}, {51, -1}, {99, -49}}) {
        EXPECT_DOUBLE_EQ(potentialPenalty(c.potential), c.penalty) << c.potential;
    }
    struct Limit {
        int overall;
        double limit;
    };
    for (const Limit& c : {Limit{10, 0.96}, {30, 0.96}, {31, 0.95}, {93, 0.63}, {94, 0.60}, {98, 0.60}, {99, 0.57}}) {
        EXPECT_DOUBLE_EQ(healthLimitFor(c.overall), c.limit) << c.overall;
    }
    struct Decline {
        double potential, decline;
    };
    // The decline is smallest in the fifties and grows towards both ends. Here the lower edge
    // belongs to the band: 50 gives 0.02, 49.9 gives 0.07.
    for (const Decline& c : {Decline{100, 0.2}, {59.9, 0.02}, {50, 0.02}, {49.9, 0.07}, {9.9, 0.2}, {5, 0.2}}) {
        EXPECT_DOUBLE_EQ(tendencyDecline(c.potential), c.decline) << c.potential;
    }
    struct Val2 {
        int draw, moved;
    };
    // The draw shifts the base of -6 by up to 4 either way; draws 41 to 60 leave it alone.
    for (const Val2& c :
         {Val2{1, -2}, {4, -2}, {5, -3}, {41, -6}, {60, -6}, {61, -7}, {96, -9}, {97, -10}, {100, -10}}) {
        Random r = Random::scripted({test::pct(c.draw)});
        EXPECT_EQ(getVal2(-6, r), c.moved) << c.draw;
    }
}

TEST(PlayerDevelopment, AWeekOfTheWorkedExamplePlayer) {
    const PlayerRecord before = test::devPlayer("Cats", "Sam O'Brien");
    Random draws = weekDraws();
    // The record's tendency of 0.25 gives the drift of 0.15 used in the worked example. The row's
    // code 5 would read as 0 and give -0.12, so a rise in crumbs shows that the record is the
    // source.
    const DevelopResult r = developPlayer(rowAt(50), before, DevelopmentSettings{}, draws);
    // An empty script proves that the week took exactly one draw per column and two more.
    EXPECT_TRUE(draws.scriptEmpty());
    EXPECT_NEAR(r.row.ratings[devCrumbs], 50.03392, 1e-9);
    EXPECT_TRUE(r.levelUps.empty());

    // A draw of 50 keeps the base of -6, so potential falls by about 0.109, to 69.891.
    const double change = -6.0 / 55;
    EXPECT_DOUBLE_EQ(r.row.potential, 70 + change);
    EXPECT_DOUBLE_EQ(r.player.potential, 70 + change);
    // Potential about 69.9: a decline of 0.06 over the roll of 40.
    EXPECT_DOUBLE_EQ(r.player.imprC, 0.25 - 0.06 / 40);
    EXPECT_EQ(r.row.impr[devZoneC], encodeImpr(0.25 - 0.06 / 40));

    // The record follows the row.
    EXPECT_FLOAT_EQ(r.player.crumbs, static_cast<float>(convertRatingIn(r.row.ratings[devCrumbs], ratingKindGeneral)));
    EXPECT_FLOAT_EQ(r.player.defOne, static_cast<float>(convertRatingIn(r.row.ratings[devDefOne], ratingKindDefence)));
    // Kick distance is copied without conversion, unlike the ratings around it, and the injury
    // tendency is rounded to a whole number.
    EXPECT_FLOAT_EQ(r.player.kickMax, static_cast<float>(r.row.ratings[devKickMax]));
    EXPECT_EQ(r.player.injTend, cint(r.row.ratings[devInjTend]));
    double sum = r.row.leadership;
    for (int c : {devCrumbs,  devClearance,   devLongKick,    devShortKick, devMarkContest,  devMarkUncontest,
                  devHBall,   devTack,        devStrength,    devSpeed,     devAgility,      devHealth,
                  devHO,      devGoalAccGrnd, devGoalAccMark, devGoalSense, devFreeKickTend, devDiscipline,
                  devDefGrnd, devDefAir,      devDefOne}) {
        sum += r.row.ratings[static_cast<std::size_t>(c)];
    }
    // The sum is rounded once at the end; rounding each column first could give another overall.
    EXPECT_EQ(r.row.overall, getOverall(static_cast<std::int16_t>(cint(sum))));
    EXPECT_FLOAT_EQ(r.player.overall, static_cast<float>(convertRatingIn(r.row.overall, ratingKindOverall)));
    EXPECT_DOUBLE_EQ(r.row.healthLimit, healthLimitFor(r.row.overall));
    // The factor comes from the short kick already converted for the record, not from the row's
    // column.
    EXPECT_FLOAT_EQ(r.player.shortKickFactor,
                    static_cast<float>(convertRatingIn(r.player.shortKick, ratingKindShortKickFactor)));
    EXPECT_EQ(r.row.name, "Sam O'Brien");
    EXPECT_EQ(r.row.playerType, 2);
    EXPECT_EQ(r.row.keyPos, -1);
    EXPECT_EQ(r.row.debut, 0);
}

TEST(PlayerDevelopment, BoundsHoldAfterTheStep) {
    struct Case {
        int column;
        double start;
        bool rising;  // the player drifts up (potential 99) or down (potential 5)
        double expected;
    };
    const Case cases[] = {
        {devCrumbs, 92.99, true, 93},   {devCrumbs, 25.01, false, 25}, {devKickMax, 64.99, true, 65},
        {devKickMax, 35.01, false, 35}, {devInjTend, 98.99, true, 99}, {devInjTend, 1.01, false, 1},
        {devRepTend, 98.99, true, 99},  {devRepTend, 1.01, false, 1},  {devDefOne, 25.01, false, 25},
    };
    // Each start lies 0.01 inside its bound, so a step in the wanted direction that is larger than
    // this must end exactly on the bound.
    for (const Case& c : cases) {
        const PlayerRecord p =
            c.rising ? test::devPlayer("Cats", "Up", 99, 0.5) : test::devPlayer("Cats", "Down", 5, -0.5);
        DevelopmentRow row = rowAt(50);
        row.ratings[static_cast<std::size_t>(c.column)] = c.start;
        Random random(3);
        const double now =
            developPlayer(row, p, DevelopmentSettings{}, random).row.ratings[static_cast<std::size_t>(c.column)];
        EXPECT_DOUBLE_EQ(now, c.expected) << c.column;
    }

    // Leadership has only the upper bound; a level-up adds to it.
    PlayerRecord leader = test::devPlayer("Cats", "Leader");
    leader.prevPlimR = 400;
    // The rise passes levels 1 and 2, worth 1.5 leadership: 98.9 would become 100.4 and is cut to
    // 99, while 3 becomes 4.5.
    leader.plimR = 1200;
    DevelopmentRow row = rowAt(50);
    row.leadership = 98.9;
    Random random(4);
    EXPECT_DOUBLE_EQ(developPlayer(row, leader, DevelopmentSettings{}, random).row.leadership, 99);
    row.leadership = 3;
    EXPECT_DOUBLE_EQ(developPlayer(row, leader, DevelopmentSettings{}, random).row.leadership, 4.5);
}

// The potential term moves each share alone, down below 50 and up above
// it; the week puts them back to parts of one whole.
TEST(PlayerDevelopment, SharesStayPartsOfOneWhole) {
    struct Case {
        double potential;
        std::array<double, 4> shares;  // short, long, handball, run
    };
    const Case cases[] = {
        {5, {1, 2, 30, 67}},
        {35, {0.5, 40, 59, 0.5}},
        {50, {25, 25, 25, 25}},
        {90, {3, 17, 40, 40}},
    };
    constexpr int kWeeks = 1000;
    for (const Case& c : cases) {
        PlayerRecord p = test::devPlayer("Cats", "Shares", c.potential, 0);
        p.plimC = p.prevPlimC = 0;  // no level-up: the potential term alone
        DevelopmentRow row = rowAt(50);
        // The copy relies on the four share columns lying next to each other in the order short,
        // long, handball, run.
        std::copy(c.shares.begin(), c.shares.end(), row.ratings.begin() + devShortKickPer);
        Random random(7);
        for (int week = 1; week <= kWeeks; ++week) {
            const DevelopResult r = developPlayer(row, p, DevelopmentSettings{}, random);
            // Both results feed the next week, so a small error in the total would build up over
            // the 1000 weeks.
            row = r.row;
            p = r.player;
            double sum = 0;
            for (int s = devShortKickPer; s <= devRunPer; ++s) {
                const double v = row.ratings[static_cast<std::size_t>(s)];
                ASSERT_GE(v, 0) << "potential " << c.potential << " week " << week << " share " << s;
                sum += v;
            }
            ASSERT_NEAR(sum, 100, 1e-9) << "potential " << c.potential << " week " << week;
            EXPECT_FLOAT_EQ(p.runPer, static_cast<float>(row.ratings[devRunPer]));
        }
    }

    // Nothing left of any share: an even split.
    std::array<double, kDevelopedColumns> ratings{};
    ratings[devShortKickPer] = -3;
    ratings[devRunPer] = -0.5;
    // Negative shares count as nothing, which leaves no total to scale up to 100, so each column
    // gets 100 / 4.
    keepSharesWhole(ratings);
    for (int s = devShortKickPer; s <= devRunPer; ++s) EXPECT_DOUBLE_EQ(ratings[static_cast<std::size_t>(s)], 25);
}

TEST(PlayerDevelopment, PotentialAndTendenciesAtTheirFloors) {
    PlayerRecord p = test::devPlayer("Cats", "Low", 5.02, -0.5);
    Random draws = weekDraws(100);  // the largest fall: -10 / 55
    const DevelopResult r = developPlayer(rowAt(50), p, DevelopmentSettings{}, draws);
    // 5.02 - 10 / 55 is about 4.838, below the record's floor of 5.
    EXPECT_DOUBLE_EQ(r.player.potential, 5);
    EXPECT_DOUBLE_EQ(r.row.potential, 5.02 - 10.0 / 55);  // the column has no floor
    EXPECT_DOUBLE_EQ(r.player.imprR, -0.5);
    EXPECT_EQ(r.row.impr[devZoneR], 1);  // -0.5 is stored as the code of -0.4

    // Without potential the columns keep what they held; the record still moves.
    DevelopmentSettings off;
    off.usePotential = false;
    DevelopmentRow row = rowAt(50);
    // 33 and code 7 differ from what the record holds, so an unwanted write to these columns would
    // show.
    row.potential = 33;
    row.impr.fill(7);
    Random again = weekDraws(100);
    const DevelopResult kept = developPlayer(row, test::devPlayer("Cats", "Kept"), off, again);
    EXPECT_DOUBLE_EQ(kept.row.potential, 33);
    EXPECT_EQ(kept.row.impr, row.impr);
    EXPECT_DOUBLE_EQ(kept.player.potential, 70 - 10.0 / 55);
    EXPECT_LT(kept.player.imprR, 0.25);
}

TEST(PlayerDevelopment, TestModeMarksTheNewRow) {
    Random draws = weekDraws();
    const DevelopResult r = developPlayer(rowAt(50), test::devPlayer("Cats", "Tried"), DevelopmentSettings{}, draws,
                                          DevelopOptions{true, 17});
    // Without these options debut stays 0, as the worked example week checks.
    EXPECT_EQ(r.row.debut, 1);
    EXPECT_EQ(r.row.pno, 17);
}

}  // namespace
}  // namespace quendara

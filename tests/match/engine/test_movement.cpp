/*
 * Checks how one move of the field carries players from zone to zone and what it costs their
 * fitness. The fixture loads a match; a test then places the ball, sets zones or percentages,
 * queues draws and runs `playerMove` or `playerMoveMid` on the shared context. A player outside
 * the ball's zone may step towards it, one inside it may drift off, and a back goes where his
 * opponent goes. The queued draws are matched to players by position alone, so a change in the
 * engine's draw order changes what these scripts mean.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>

#include "EngineTestSupport.h"

namespace quendara {
namespace {

using test::pick;

// Draw order of playerMove: team 1 forward fifty (2), team 2 forward fifty
// (2), team 1 forwards (4), team 2 forwards (4), team 2 centres (5), team 1
// centres (5), team 1 ruck, team 2 ruck.
constexpr int kT1FF = 0, kT2FF = 2, kT1F = 4, kT2F = 8, kT2C = 12, kT1C = 17, kT1R = 22, kT2R = 23;
// 2 + 2 + 4 + 4 + 5 + 5 + 1 + 1 = 24, so the last index is 23, team 2's ruck. The backs have no
// draw of their own, since they follow the forwards they face.
constexpr int kMoveDraws = 24;

// Some tests call SetUp again to start a new case in the same body. That reloads the match but
// leaves queued draws and hook counts alone, so a case must use up its script before the next one
// queues another. `ctx` is built from the members above it and has to stay declared after them.
class MovementTest : public ::testing::Test {
protected:
    Settings config;  // all-zero presets: nobody steps unless a test says so
    OvalOutline outline = test::ovalOutline();
    MatchState state;
    Random random = Random::scripted({});
    test::CountingHooks hooks;
    NullObserver observer;
    MatchContext ctx{state, random, observer, config, outline, hooks.hooks()};

    void SetUp() override {
        test::loadFixtureMatch(state, config);
        state.quarterState = QuarterState::NoEnd;
        state.fatigueRate = 2.75;
        state.fatigueOn = 1;
        playerRe(ctx);
    }
    // Scripts one playerMove: every draw 1 unless given.
    void scriptMove(std::map<int, int> draws) {
        // A draw of 1 is a neutral filler while the percentages are 0: it is too high for a step
        // and far below the drift bands. {kT1FF, 96} gives 96 to team 1's first forward fifty and
        // 1 to the other 23 places.
        for (int i = 0; i < kMoveDraws; ++i) {
            const auto it = draws.find(i);
            random.script({pick(it == draws.end() ? 1 : it->second, 100)});
        }
    }
    TeamState& t1() { return state.team(Side::Team1); }
    TeamState& t2() { return state.team(Side::Team2); }
};

TEST_F(MovementTest, AForwardFiftyInZone1CanOnlyDriftUpTheGroundAndHisOpponentFollows) {
    state.ballZone = 1;
    scriptMove({{kT1FF, 96}});
    playerMove(ctx);
    EXPECT_EQ(t1().zone(0), 2);
    EXPECT_EQ(t2().zone(15), 2);  // team 2's back fifty 1
    EXPECT_TRUE(random.scriptEmpty());
}

TEST_F(MovementTest, AForwardInTheBallsZoneDriftsByTheDraw) {
    struct Case {
        int r;
        int zone;
        bool tired;
    };
    for (const Case c : {Case{93, 3, true}, Case{97, 1, true}, Case{90, 2, false}}) {
        SetUp();
        state.ballZone = 3;
        t1().setZone(2, 2);  // home zone 2; step from there to the ball's zone first
        t1().setZone(2, 3);
        t1().player(2).fitness = 0.9f;
        t2().player(11).fitness = 0.9f;  // his opponent on team 2's back 1
        scriptMove({{kT1F, c.r}});
        playerMove(ctx);
        // From the ball's zone 3 a draw of 93 takes him up to 4 and 97 down to 2, while 90 is
        // below both bands and leaves him there. Fitness falls only with a drift, and his opponent
        // pays as well.
        const int expected = c.r == 93 ? 4 : (c.r == 97 ? 2 : 3);
        EXPECT_EQ(t1().zone(2), expected) << "r " << c.r;
        EXPECT_EQ(t2().zone(11), expected);
        EXPECT_EQ(t1().player(2).fitness < 0.9f, c.tired);
        EXPECT_EQ(t2().player(11).fitness < 0.9f, c.tired);
    }
}

TEST_F(MovementTest, DriftRulesOfEveryGroup) {
    struct Case {
        Side side;
        int slot;
        int drawIndex;
        int r;
        int from;
        int to;
    };
    // The end zone leaves one way out: team 2's 99 goes up from zone 3 to 4, but from zone 5 it
    // goes down to 4. The draws 92 and 74 lie one below their bands and move nobody.
    const Case cases[] = {
        {Side::Team2, 0, kT2FF, 96, 5, 4},                                     // zone 5: always down
        {Side::Team2, 0, kT2FF, 99, 5, 4}, {Side::Team2, 0, kT2FF, 99, 3, 4},  // team 2: 98..100 up the ground
        {Side::Team2, 0, kT2FF, 95, 3, 2}, {Side::Team2, 2, kT2F, 93, 3, 2},   // team 2: 91..95 down
        {Side::Team2, 2, kT2F, 97, 3, 4},  {Side::Team1, 6, kT1C, 94, 3, 4},   // centres: 93..96 up, 97..100 down
        {Side::Team1, 6, kT1C, 98, 3, 2},  {Side::Team1, 6, kT1C, 92, 3, 3},
        {Side::Team1, 17, kT1R, 80, 3, 4},  // rucks: 75..87 up, 88..100 down
        {Side::Team1, 17, kT1R, 90, 3, 2}, {Side::Team2, 17, kT2R, 75, 3, 4},
        {Side::Team2, 17, kT2R, 74, 3, 3},
    };
    for (const Case& c : cases) {
        SetUp();
        // The ball goes into the player's own zone because drifts are decided there; elsewhere the
        // draw would be held against his percentage.
        state.ballZone = c.from;
        state.team(c.side).setZone(c.slot, c.from);
        scriptMove({{c.drawIndex, c.r}});
        playerMove(ctx);
        EXPECT_EQ(state.team(c.side).zone(c.slot), c.to) << "slot " << c.slot << " r " << c.r;
    }
}

TEST_F(MovementTest, ThePercentageForTheBallsZoneDecidesAStep) {
    state.ballZone = 1;
    // team 1 forward 1 (slot 2) stands in zone 2
    t1().player(2).area = {0, 0, 0, 0, 0};
    // He steps when the draw is not above his percentage for the ball's zone: 1 fails against 0
    // here, and 100 passes against 100 below.
    scriptMove({{kT1F, 1}});
    playerMove(ctx);
    EXPECT_EQ(t1().zone(2), 2);
    SetUp();
    state.ballZone = 1;
    t1().player(2).area = {100, 0, 0, 0, 0};
    scriptMove({{kT1F, 100}});
    playerMove(ctx);
    EXPECT_EQ(t1().zone(2), 1);
}

TEST_F(MovementTest, ATeam2PlayerCountsZonesFromHisOwnAttack) {
    state.ballZone = 2;
    PlayerRecord& p = t2().player(6);  // team 2 centre 1 in zone 3
    // Ball zone 2 is zone 4 from team 2's end, so index 5 - 2 = 3 is read. A draw of 60 steps on
    // 60. Later index 3 holds 59 and index 1, where team 1 would look, holds 100: he stays.
    p.area = {0, 0, 0, 60, 0};
    scriptMove({{kT2C, 60}});
    playerMove(ctx);
    EXPECT_EQ(t2().zone(6), 2);
    SetUp();
    state.ballZone = 2;
    t2().player(6).area = {0, 100, 0, 59, 0};
    scriptMove({{kT2C, 60}});
    playerMove(ctx);
    EXPECT_EQ(t2().zone(6), 3);
}

TEST(FatigueStep, RunningAndResting) {
    PlayerRecord p;
    p.health = 0.012f;
    p.fitness = 0.53f;
    // The cost is (0.02 - 0.012) x 3.75 = 0.03, which brings 0.53 to 0.50; the next step takes
    // nothing more. Resting gives back the health value, 0.012, and stops at 1.
    fatigueStep(p, 3.75);
    EXPECT_NEAR(p.fitness, 0.50, 1e-6);
    fatigueStep(p, 3.75);
    EXPECT_NEAR(p.fitness, 0.50, 1e-6);
    restStep(p);
    EXPECT_NEAR(p.fitness, 0.512, 1e-6);
    p.fitness = 0.995f;
    restStep(p);
    EXPECT_EQ(p.fitness, 1.0f);
    restStep(p);
    EXPECT_EQ(p.fitness, 1.0f);
    p.fitness = 1.0f;
    p.health = 0.010f;
    fatigueStep(p, 0.01);
    EXPECT_GE(p.fitness, 1.0f - 0.0001f);
}

TEST_F(MovementTest, FatigueFactorsByGroup) {
    // every moving player stands out of the ball's zone and runs toward it
    state.ballZone = 1;
    for (TeamState* t : {&t1(), &t2()}) {
        for (auto& p : t->players) {
            p.area = {100, 100, 100, 100, 100};
            p.health = 0.01f;
        }
    }
    // The forward fifties start in zone 1, where the ball is, and would have no run to pay for, so
    // they are put one zone out.
    t1().setZone(0, 2);
    t1().setZone(1, 2);
    scriptMove({});
    playerMove(ctx);
    // (0.02 - 0.01) x F
    EXPECT_NEAR(1 - t1().player(0).fitness, 0.01 * 3.75, 1e-6);   // forward fifty
    // The forward pays the fixture's rate of 2.75 unchanged; the forward fifty's factor is 1.00
    // above it, the centre's 0.80 below and the ruck's 0.60 above.
    EXPECT_NEAR(1 - t1().player(2).fitness, 0.01 * 2.75, 1e-6);   // forward
    EXPECT_NEAR(1 - t1().player(6).fitness, 0.01 * 1.95, 1e-6);   // centre
    EXPECT_NEAR(1 - t1().player(17).fitness, 0.01 * 3.35, 1e-6);  // ruck
    // a back pays his forward's factor
    EXPECT_NEAR(1 - t2().player(15).fitness, 0.01 * 3.75, 1e-6);
}

TEST_F(MovementTest, DefendersEndWhereTheirOpponentsStand) {
    // One generator supplies both the ball's zone and the moves, so the seed fixes the whole run
    // of 200 rounds.
    Random seeded(99);
    for (auto& p : t1().players) p.area = {60, 50, 40, 30, 20};
    for (auto& p : t2().players) p.area = {60, 50, 40, 30, 20};
    MatchContext seededCtx{state, seeded, observer, config, outline, {}};
    for (int round = 0; round < 200; ++round) {
        state.ballZone = seeded.random(5, 1);
        playerMove(seededCtx);
        for (Side side : {Side::Team1, Side::Team2}) {
            const TeamState& d = state.team(side);
            const TeamState& a = state.team(otherSide(side));
            for (int slot = 11; slot <= 16; ++slot) {
                ASSERT_EQ(d.zone(slot), a.zone(facingSlot(slot)));
            }
            for (int slot = 0; slot < kFieldSlots; ++slot) {
                ASSERT_GE(d.zone(slot), 1);
                ASSERT_LE(d.zone(slot), 5);
            }
        }
    }
}

TEST_F(MovementTest, OneReportPerMovingPlayerAndOpponentAndRestOnTheBench) {
    state.ballZone = 3;
    t1().player(19).fitness = 0.5f;
    scriptMove({});
    playerMove(ctx);
    // 2 + 2 + 4 + 4 forwards with their opponents, 10 centres, 2 rucks
    EXPECT_EQ(hooks.records, 2 * 12 + 10 + 2);
    EXPECT_GT(t1().player(19).fitness, 0.5f);
}

TEST_F(MovementTest, NothingMovesOnceTheQuarterHasEnded) {
    state.quarterState = QuarterState::End;
    const MatchState before = state;
    // Nothing is scripted, so a single draw in here would throw.
    playerMove(ctx);
    EXPECT_EQ(hooks.records, 0);
    EXPECT_EQ(state.team(Side::Team1).slotZone, before.team(Side::Team1).slotZone);
    EXPECT_EQ(state.team(Side::Team1).players, before.team(Side::Team1).players);
}

TEST_F(MovementTest, MidMoveStepsOnlyCentresOutsideTheBallsZoneAtNoCost) {
    state.ballZone = 3;
    for (auto& p : t1().players) p.area = {100, 100, 100, 100, 100};
    t1().setZone(6, 2);
    t1().setZone(2, 1);  // a forward outside the zone never moves here
    // team 2 centres first, then team 1: one draw each
    for (int i = 0; i < 10; ++i) random.script({pick(100, 100)});
    // In `playerMove` a draw of 100 would send a centre in the ball's zone down the ground. Slot 7
    // staying in zone 3 shows that there is no drift here, and the one record belongs to slot 6,
    // who stepped.
    playerMoveMid(ctx);
    EXPECT_EQ(t1().zone(6), 3);
    EXPECT_EQ(t1().zone(7), 3);
    EXPECT_EQ(t1().zone(2), 1);
    EXPECT_EQ(t1().player(6).fitness, 1.0f);
    EXPECT_EQ(hooks.records, 1);
    EXPECT_TRUE(random.scriptEmpty());
}

}  // namespace
}  // namespace quendara

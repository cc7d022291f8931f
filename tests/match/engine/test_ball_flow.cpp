// Whole quarters through ball-ups, crumbs, possessions and shots on the
// run, with stand-ins for the kicks, handballs, runs, free kicks and
// kick-outs that these contests hand over to.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "BallContestSupport.h"

namespace quendara {
namespace {

using Visits = std::map<ContestId, int>;

namespace standin {

// Team 1 attacks towards smaller ballX, team 2 towards larger.
double toward(Side side) { return side == Side::Team1 ? -1.0 : 1.0; }

void carry(MatchContext& ctx, Side side, double along, double across) {
    MatchState& s = ctx.state;
    // Keeps the ball inside the ground however far it is sent: team 1 at 20 with 30 to go would
    // reach -10 and is held at 5.
    s.ballX = std::clamp(s.ballX + toward(side) * along, 5.0, s.groundLength - 5.0);
    s.ballY = std::clamp(s.ballY + across, 30.0, s.groundWidth - 30.0);
    // Must follow the move, since the zone is worked out from the new position and toPlayer then
    // looks for players in that zone.
    getNewArea(ctx, side == Side::Team1 ? 1 : 2);
}

// A player of the side in the ball's zone gets the ball.
NextContest toPlayer(MatchContext& ctx, Side side, ContestId next) {
    buildZoneList(ctx, side);
    // Checked after the list is built and before a player is drawn from it, so a quarter that is
    // over hands the ball to nobody.
    if (ctx.state.quarterEnded()) return NextContest::stop();
    TeamState& t = ctx.state.team(side);
    // The draw runs from 1 to the number of players, and the 1 taken off turns it into an index.
    // With four players a draw of 4 gives index 3.
    t.eventPlayer = t.zonePlayers[ctx.random.random(t.zonePlayers.size(), 1) - 1];
    return NextContest::of(next, side);
}

// A kick lands: either side marks it and plays on, or it spills loose.
NextContest kick(MatchContext& ctx, Side side, int shortest, int longest) {
    if (ctx.state.quarterEnded()) return NextContest::stop();
    carry(ctx, side, ctx.random.random(longest, shortest), ctx.random.random(15, -15));
    // Of 100 draws, 1 to 35 spill loose, 36 to 75 are marked by the kicking side and 76 to 100 by
    // the other: 35, 40 and 25 per cent.
    const int d = ctx.random.random(100, 1);
    if (d <= 35) return NextContest::of(ContestId::Crumbs);
    return toPlayer(ctx, d <= 75 ? side : otherSide(side), ContestId::HasBallRun);
}

NextContest shortKick(MatchContext& ctx, Side side) { return kick(ctx, side, 10, 30); }
NextContest longKick(MatchContext& ctx, Side side) { return kick(ctx, side, 30, 55); }

NextContest handball(MatchContext& ctx, Side side) {
    if (ctx.state.quarterEnded()) return NextContest::stop();
    if (ctx.random.random(100, 1) <= 75) {
        // NextContest carries just the contest and the side, so what the next contest must know
        // besides travels in the handover part of the state.
        ctx.state.handover.handballReceive = true;
        return NextContest::of(ContestId::CrumbsSide, side);
    }
    return NextContest::of(ContestId::Crumbs);
}

NextContest run(MatchContext& ctx, Side side) {
    if (ctx.state.quarterEnded()) return NextContest::stop();
    carry(ctx, side, ctx.random.random(15, 5), 0);
    // The runner keeps the ball on 1 to 70, gives away a free kick on 71 to 85, and on 86 to 100
    // the play goes to a ball-up.
    const int d = ctx.random.random(100, 1);
    if (d <= 70) return NextContest::of(ContestId::HasBallRun, side);
    if (d <= 85) return NextContest::of(ContestId::FreeKick, otherSide(side));
    // Cleared so that a throw-in from earlier play does not mark this ruck contest as one.
    ctx.state.handover.throwInContest = false;
    return NextContest::of(ContestId::Ruck);
}

NextContest freeKick(MatchContext& ctx, Side side) {
    if (ctx.state.quarterEnded()) return NextContest::stop();
    ctx.state.handover.freeKickReason = 0;
    return toPlayer(ctx, side, ContestId::HasBallRun);
}

NextContest kickOut(MatchContext& ctx, Side side) {
    if (ctx.state.quarterEnded()) return NextContest::stop();
    // Goes straight to the long kick, so after a behind the ball travels 30 to 55 away from the
    // goal before anyone else can get it.
    return toPlayer(ctx, side, ContestId::LongKick);
}

}  // namespace standin

// The standard contests with the stand-ins, each visit counted.
ContestTable countedTable(Visits& visits) {
    // Shared, because each wrapper below keeps a copy of the pointer. The real table thus lives as
    // long as the last wrapper, well after this function has returned.
    auto real = std::make_shared<ContestTable>(ContestTable::standard());
    real->set(ContestId::ShortKick, standin::shortKick);
    real->set(ContestId::LongKick, standin::longKick);
    real->set(ContestId::Handball, standin::handball);
    real->set(ContestId::Run, standin::run);
    real->set(ContestId::FreeKick, standin::freeKick);
    real->set(ContestId::KickOut, standin::kickOut);
    ContestTable t;
    for (std::size_t i = 0; i < kContestCount; ++i) {
        const auto id = static_cast<ContestId>(i);
        // A contest without a player stays unset in the counted table too, instead of being hidden
        // behind a wrapper.
        if (!real->has(id)) continue;
        // visits is held by reference and must outlive the table; id and the pointer are copied,
        // because both are gone when the loop and the function end.
        t.set(id, [real, id, &visits](MatchContext& ctx, Side side) {
            // Counted before the contest is played, so a visit that stops at once because the
            // quarter is over counts as well.
            ++visits[id];
            return real->play(id, ctx, side);
        });
    }
    return t;
}

// One complete match with its counters. visits is declared before engine, so the map exists when
// the table is built and is still there when the engine is destroyed.
struct Flow {
    Settings config = test::factoryConfig();
    OvalOutline outline = test::ovalOutline();
    MatchState state;
    Random random;
    test::GoalsListObserver observer;
    test::EventRecorder recorder;
    Visits visits;
    std::unique_ptr<MatchEngine> engine;

    Flow(std::uint64_t seed, test::Kind kind, int quarterLength) : random(seed) {
        test::loadFixtureMatch(state, config, kind, quarterLength);
        engine = std::make_unique<MatchEngine>(state, random, observer, config, outline,
                                               MatchHooks{nullptr, nullptr, nullptr, &recorder}, countedTable(visits));
        engine->setupGame();
    }

    // The statistic is chosen by a pointer to member, as in sum(side, &PlayerRecord::goals), and
    // added over all the side's records, bench included.
    float sum(Side side, float PlayerRecord::*stat) const {
        float total = 0;
        for (const PlayerRecord& p : state.team(side).players) total += p.*stat;
        return total;
    }
};

TEST(BallFlow, AHiddenMatchPlaysThroughTheContestsToFullTime) {
    Flow f(2024, MatchStage::Season, 20);
    EXPECT_EQ(f.engine->playMatch(), QuarterOutcome::FullTime);
    // One past the last: the count has moved on after the fourth quarter.
    EXPECT_EQ(f.state.currentQuarter, 5);
    for (ContestId id : {ContestId::Ruck, ContestId::CrumbsSide, ContestId::Crumbs, ContestId::HasBallRun,
                         ContestId::GoalOnRun, ContestId::FreeKick, ContestId::KickOut}) {
        // The map makes a 0 for a contest that was never visited, so a missing one fails here by
        // its name.
        EXPECT_GT(f.visits[id], 0) << contestName(id);
    }
    int goals = 0;
    for (Side side : {Side::Team1, Side::Team2}) {
        const Score score = f.state.team(side).score;
        // the scoreboard is exactly the shooters' goals and behinds
        EXPECT_EQ(score.goals, f.sum(side, &PlayerRecord::goals));
        // The sum is a float, but whole numbers this small are exact in it, so comparing for
        // equality is sound.
        EXPECT_EQ(score.behinds, f.sum(side, &PlayerRecord::behinds));
        goals += score.goals;
        EXPECT_GT(f.sum(side, &PlayerRecord::hitOuts), 0);
        EXPECT_GT(f.sum(side, &PlayerRecord::kicks), 0);
        int clearances = 0;
        for (const PlayerRecord& p : f.state.team(side).players) clearances += p.clear;
        EXPECT_GT(clearances, 0);
    }
    EXPECT_GT(goals, 0);
    EXPECT_EQ(goals, f.recorder.count(AnalysisEvent::GoalRun));
    EXPECT_EQ(f.state.team(Side::Team1).score.behinds + f.state.team(Side::Team2).score.behinds,
              f.recorder.count(AnalysisEvent::PointRun));
    // every goal restarts with a centre bounce, every behind with a kick-out
    EXPECT_GE(f.visits[ContestId::Ruck], 4 + goals);
    EXPECT_EQ(f.visits[ContestId::KickOut], f.recorder.count(AnalysisEvent::PointRun));
    // a hidden match says nothing and keeps no goals list
    EXPECT_TRUE(f.observer.lines.empty());
    EXPECT_TRUE(f.observer.goals.empty());
    EXPECT_EQ(f.observer.waits, 0);
}

TEST(BallFlow, TheSameSeedPlaysTheSameMatch) {
    Flow a(77, MatchStage::Season, 10);
    Flow b(77, MatchStage::Season, 10);
    a.engine->playMatch();
    b.engine->playMatch();
    // Compares the whole maps, so a contest visited in just one of the two matches counts as a
    // difference too.
    EXPECT_EQ(a.visits, b.visits);
    EXPECT_EQ(a.recorder.events, b.recorder.events);
    for (Side side : {Side::Team1, Side::Team2}) {
        EXPECT_EQ(a.state.team(side).score, b.state.team(side).score);
    }
}

TEST(BallFlow, AShownMatchTellsEveryGoalInTheGoalsList) {
    // A practice match is shown, unlike the season matches above, so here the observer has to
    // receive commentary and goal lines.
    Flow f(9, MatchStage::Practice, 8);
    EXPECT_EQ(f.engine->playMatch(), QuarterOutcome::FullTime);
    const int goals = f.state.team(Side::Team1).score.goals + f.state.team(Side::Team2).score.goals;
    EXPECT_EQ(static_cast<int>(f.observer.goals.size()), goals);
    EXPECT_GT(goals, 0);
    // rfind with position 0 can match at the very start only, so this asks whether the line begins
    // with the text.
    for (const std::string& line : f.observer.goals) EXPECT_EQ(line.rfind("Qtr: ", 0), 0u) << line;
    EXPECT_GT(f.observer.lines.size(), 100u);
}

TEST(BallFlow, ManySeedsEndCleanly) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Flow f(seed, MatchStage::Season, 20);
        // An assert, so the first seed that does not reach full time ends the test and is named in
        // the message.
        ASSERT_EQ(f.engine->playMatch(), QuarterOutcome::FullTime) << seed;
        for (Side side : {Side::Team1, Side::Team2}) {
            const Score score = f.state.team(side).score;
            EXPECT_GE(score.goals, 0);
            EXPECT_GE(score.behinds, 0);
            for (const PlayerRecord& p : f.state.team(side).players) {
                // Both halves are needed: infinity is greater than 0 and would pass the second
                // alone, while zero and negative values are finite and would pass the first.
                EXPECT_TRUE(std::isfinite(p.confidence) && p.confidence > 0) << seed;
            }
        }
    }
}

}  // namespace
}  // namespace quendara

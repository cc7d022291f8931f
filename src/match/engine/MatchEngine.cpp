/*
 * Sets a loaded match to its starting values, then drives it one quarter at a time through a chain
 * of contests. The match state carries everything between calls: a quarter can only be started
 * while quarterState is End, startQuarter turns it to NoEnd, and the loop runs until it is End
 * again. Both the siren and an exit request set End, so a separate flag tells them apart.
 * setupGame must run before the first quarter, because it sets the clock, the factors and quarter
 * 1.
 */
#include "match/engine/MatchEngine.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "match/engine/Clock.h"
#include "match/engine/Commentary.h"
#include "match/engine/Conditions.h"
#include "match/engine/EngineTables.h"
#include "match/engine/Movement.h"

namespace quendara {

// Values follow the member order: autoCoach1, autoCoach2, team1, team2, both. Coaching one side
// opens that side's two menus only; Nobody falls through to all false.
StrategyMenus strategyMenus(Coaching coaching) {
    switch (coaching) {
    case Coaching::Team1: return {true, false, true, false, false};
    case Coaching::Team2: return {false, true, false, true, false};
    case Coaching::Both: return {true, true, true, true, true};
    case Coaching::Nobody: break;
    }
    return {};
}

// The user's career match is tested first and can only be left at quarter 5, so extra time (10,
// 11) refuses as well. Pending votes matter only in the Season stage: a final at quarter 5 goes
// straight to AskQuit.
ExitDecision exitDecision(const MatchState& s, bool clubVotesPending) {
    if (s.userCareerMatch()) {
        if (s.currentQuarter != 5) return ExitDecision::Refuse;
        if (clubVotesPending && s.stage == MatchStage::Season) return ExitDecision::AskVotes;
        return ExitDecision::AskQuit;
    }
    if (s.backgroundMatch()) return ExitDecision::CloseHidden;
    return ExitDecision::AskQuit;
}

// The context keeps references and raw hook pointers, so everything passed in except the contest
// table must outlive the engine.
MatchEngine::MatchEngine(MatchState& state, Random& random, MatchObserver& observer, const Settings& settings,
                         const OvalOutline& outline, MatchHooks hooks, ContestTable contests)
    : ctx_{state, random, observer, settings, outline, hooks}, contests_(std::move(contests)) {}

void MatchEngine::setupGame() {
    MatchState& s = ctx_.state;
    const Settings& cfg = ctx_.settings;
    s.timedMinutes = 0;
    s.extraHalvesPlayed = 0;
    // The hooks are set up before the clock, scores and factors below, so onSetup still sees the
    // old values of those fields.
    if (ctx_.hooks.recorder != nullptr) ctx_.hooks.recorder->onSetup(ctx_);
    if (ctx_.hooks.injuries != nullptr) ctx_.hooks.injuries->onSetup(ctx_);
    if (ctx_.hooks.reports != nullptr) ctx_.hooks.reports->onSetup(ctx_);

    // The two ends mirror each other for a marker 10 wide on a picture 610 wide: each pair of Left
    // values adds up to 600, as 560 + 40 and 552 + 48.
    s.goalTargets[1] = {{{560, 144}, {560, 248}, {552, 264}, {552, 128}, {560, 152}, {560, 240}}};
    s.goalTargets[0] = {{{40, 144}, {40, 248}, {48, 264}, {48, 128}, {40, 152}, {40, 240}}};
    for (TeamState& t : s.teams) t.autoCoach = false;

    if (s.practiceHealth) {
        s.fatigueRate = cfg.fatigueRateDefault;
        s.fatigueOn = 1;
    } else {
        s.fatigueRate = 0.01;
        s.fatigueOn = 0;
    }
    s.confidenceRate = s.practiceConfidence ? cfg.confidenceRateDefault : 0;
    s.matchDelay = 1;
    // A ground 170 long gives (170 - 80) / 3 = 30.
    s.throwInBandWidth = roundHalfEven((s.groundLength - 80) / 3.0);
    s.goalAngleWeight = 120;
    s.goalAngleDamp = 200;
    s.goalDistWeight = 120;
    s.goalDistDamp = 200;
    s.goalDistBase = 100;
    s.goalKickBase = 130;
    s.goalDistPower = 1.1;
    // Career matches override the practice switches applied above, so this has to come after them.
    if (s.careerMatch()) {
        s.fatigueRate = cfg.fatigueRateDefault;
        s.fatigueOn = 1;
        s.confidenceRate = cfg.confidenceRateDefault;
    }

    s.currentQuarter = 1;
    s.clockMinutes = s.matchQuarterLength;
    s.clockSeconds = 0;
    s.quarterState = QuarterState::End;
    s.eventCount = 0;
    ctx_.observer.clockShown(s.clockMinutes, s.clockSeconds);
    ctx_.observer.quarterLabel("1");
    s.ballZone = 3;
    ballToCentre(ctx_);
    s.handover.bestRuckValue = s.handover.bestCrumbValue = s.handover.bestFreeValue = s.handover.bestMarkValue = 0.1;

    ctx_.observer.scoreChartReset();
    for (Side side : {Side::Team1, Side::Team2}) {
        // The clock was just set to the full quarter length, so the minute passed here is 0.
        ctx_.observer.scoreChartPoint(side, s.matchQuarterLength, s.matchQuarterLength - s.clockMinutes,
                                      s.currentQuarter, 0.1);
    }

    for (TeamState& t : s.teams) {
        t.insideFifties = 0;
        t.rushedBehinds = 0;
        t.score = Score{};
        t.scoreAtQuarterEnd = {};
    }
    playerRe(ctx_);
    if (ctx_.hooks.coach != nullptr) ctx_.hooks.coach->setupKeyPositions(ctx_);

    ctx_.observer.lineupRefresh(Side::Team1);
    ctx_.observer.lineupRefresh(Side::Team2);
    if (ctx_.hooks.coach != nullptr) ctx_.hooks.coach->setupDefaults(ctx_);

    ctx_.observer.setupComplete(s);

    // Hidden only from here on: matchDelay was 1 throughout the set-up above, so shown() was true
    // there even for a background match.
    if (s.backgroundMatch()) {
        s.matchDelay = 0;
        s.matchStarted = true;
    }
}

NextContest MatchEngine::startQuarter() {
    MatchState& s = ctx_.state;
    if (s.currentQuarter == 1) {
        s.trackQuarterStats = !s.backgroundMatch();
        if (s.trackQuarterStats && ctx_.hooks.recorder != nullptr) ctx_.hooks.recorder->storeQuarterRosters(ctx_);
    }
    const int q = s.currentQuarter;
    // Teams keep their ends of the ground coordinates all match; turning the wind's sign stands in
    // for changing ends. A strength of 12 becomes -12 for quarter 2.
    if (q == 2 || q == 3 || q == 4 || q == 10) s.windStrength = -s.windStrength;
    s.quarterState = QuarterState::NoEnd;
    s.ballZone = 3;
    ballToCentre(ctx_);
    if (ctx_.shown()) {
        // Drawn only when shown, so a hidden match takes no number from the shared generator here.
        // Draws 1 to 5 pick a fixed line, 6 the one with the quarter number.
        const int draw = ctx_.random.random(6, 1);
        static constexpr std::string_view kLines[] = {
            "We are ready to start the quarter!",
            "Looks like we're ready to start the quarter",
            "The atmosphere has lifted as the quarter is about to begin!",
            "Both teams look fired up for this quarter!",
            "The umpire holds the ball up and the quarter is on its way!",
        };
        if (draw <= 5) {
            say(ctx_, LineColours::Neutral, kLines[draw - 1]);
        } else {
            say(ctx_, LineColours::Neutral, "All set and ready to go for quarter number " + std::to_string(q));
        }
    }
    conditionsRe(ctx_);
    confidenceRe(ctx_);
    playerRe(ctx_);
    s.handover.throwInContest = false;
    return NextContest::of(ContestId::Ruck);
}

QuarterOutcome MatchEngine::playQuarter() {
    MatchState& s = ctx_.state;
    if (!s.quarterEnded()) throw std::logic_error("a quarter is already being played");
    if (s.currentQuarter == 5) throw std::logic_error("the match is over");
    exitRequested_ = false;
    s.matchStarted = true;
    NextContest next = startQuarter();
    int withoutClock = 0;
    // Clock in seconds, 20:00 being 1200. Any change, up or down, resets the count of contests
    // below.
    int lastClock = s.clockMinutes * 60 + s.clockSeconds;
    while (!s.quarterEnded() && next.id != ContestId::Stop) {
        next = contests_.play(next.id, ctx_, next.side);
        const int clock = s.clockMinutes * 60 + s.clockSeconds;
        if (clock != lastClock) {
            lastClock = clock;
            withoutClock = 0;
        } else if (++withoutClock > kMaxContestsWithoutClock) {
            throw std::logic_error("the contests ran " + std::to_string(kMaxContestsWithoutClock) +
                                   " times without the clock moving, last the " + std::string(contestName(next.id)));
        }
    }
    // Full time is shown before the siren's last lines are said: an Exit
    // while they are leaves a finished match, whose result must be kept.
    if (s.currentQuarter == 5) return QuarterOutcome::FullTime;
    // Must come before the check below: an exit also sets End, and would otherwise be reported as
    // an ordinary break.
    if (exitRequested_) return QuarterOutcome::Exited;
    if (!s.quarterEnded()) {
        throw std::logic_error("a contest stopped the quarter before the siren");
    }
    // currentQuarter already names the quarter to come, so 10 or 11 means an extra-time half is
    // next.
    if (s.currentQuarter == 10 || s.currentQuarter == 11) return QuarterOutcome::ExtraTimeBreak;
    return QuarterOutcome::Break;
}

QuarterOutcome MatchEngine::playMatch() {
    if (ctx_.state.continuousMode) throw std::logic_error("a match in continuous mode never ends");
    for (;;) {
        const QuarterOutcome outcome = playQuarter();
        if (outcome == QuarterOutcome::FullTime || outcome == QuarterOutcome::Exited) return outcome;
    }
}

// End stops the loop once the running contest returns; the flag makes playQuarter report Exited,
// unless full time was already reached.
void MatchEngine::requestExit() {
    exitRequested_ = true;
    ctx_.state.quarterState = QuarterState::End;
}

}  // namespace quendara

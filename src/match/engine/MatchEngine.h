#pragma once

// Plays a loaded match: set-up, then one quarter per call. A quarter is a
// loop in which each contest returns the next; it stops when the clock
// reaches 0:00 or the user exits.
//
// Use: fill MatchState's pre-match values (clubs, kind, quarter length,
// ground, conditions), load both sides (loadTeam), then setupGame(). Draw
// the crowd before the first quarter, then call playQuarter() for each
// quarter (a shown match: on the start button; a background match: on the
// match screen's timer, or playMatch() to the end).

#include "match/engine/Contest.h"
#include "match/engine/MatchContext.h"

namespace quendara {

enum class QuarterOutcome {
    Break,           // a quarter break: the next quarter waits for its start
    ExtraTimeBreak,  // an extra-time half is next
    FullTime,        // the result is ready for storage (finishMode)
    Exited,          // the user left the match
};

// Which strategy menus the user may use, by the side he coaches.
struct StrategyMenus {
    bool autoCoach1 = false;
    bool autoCoach2 = false;
    bool team1 = false;
    bool team2 = false;
    bool both = false;
};
StrategyMenus strategyMenus(Coaching coaching);

// What the Exit menu does.
enum class ExitDecision {
    Refuse,       // "Can't exit a Career game until it's finished"
    AskVotes,     // club votes pending after a "SeasonC" match, then leave
    AskQuit,      // "Are you sure you want to quit this match?"
    CloseHidden,  // a background match closes without a question
};
ExitDecision exitDecision(const MatchState& s, bool clubVotesPending);

class MatchEngine {
public:
    MatchEngine(MatchState& state, Random& random, MatchObserver& observer, const Settings& settings,
                const OvalOutline& outline, MatchHooks hooks = {}, ContestTable contests = ContestTable::standard());

    MatchContext& context() { return ctx_; }
    MatchState& state() { return ctx_.state; }

    // Once both sides are loaded. Background kinds end it with no waits
    // and no commentary (matchDelay 0).
    void setupGame();
    // Plays quarter currentQuarter from the centre bounce to the siren.
    QuarterOutcome playQuarter();
    // Quarters until full time or exit (not in continuous mode).
    QuarterOutcome playMatch();
    // The user's Exit (after the question): the running quarter stops at
    // the next contest.
    void requestExit();

    // A contest chain that runs this many contests without the clock moving
    // is broken; the engine stops it with an error.
    static constexpr int kMaxContestsWithoutClock = 100000;

private:
    NextContest startQuarter();

    MatchContext ctx_;
    ContestTable contests_;
    bool exitRequested_ = false;
};

}  // namespace quendara

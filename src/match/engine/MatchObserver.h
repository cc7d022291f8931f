#pragma once

// What a match tells the screen that shows it. The engine calls these only
// for what the user can see: commentary and waits only while the match is
// shown (matchDelay above 0). A hidden match runs with NullObserver.
//
// A shown match waits through wait(): the form runs its event loop there, so
// the user's actions (swaps, speed keys, Exit) happen only between events.

#include <string_view>

#include "match/engine/Side.h"

namespace quendara {

struct MatchState;
class CompulsoryInterchange;

// The colour pair of a commentary line: a side's, or the neutral pair of the
// umpire, the siren and the ball-ups.
enum class LineColours : std::uint8_t { Team1, Team2, Neutral };

constexpr LineColours sideColours(Side s) { return s == Side::Team1 ? LineColours::Team1 : LineColours::Team2; }

// A move of the ball marker. The path runs from the marker's old centre to
// its new one; pathMode 0 clears every drawn path, 1 and 2 draw in team 1's
// or team 2's colour; cleared is true when the picture was wiped first.
struct BallMove {
    int fromCentreX = 0;
    int fromCentreY = 0;
    double left = 0;
    double top = 0;
    int pathMode = 0;
    bool cleared = false;
};

class MatchObserver {
public:
    virtual ~MatchObserver() = default;

    // Commentary box: a new line at the bottom, older lines move up.
    virtual void commentary(LineColours, std::string_view) {}
    // The lines move up and the newest takes the colours but keeps its text
    // (a draw beyond the list of texts).
    virtual void commentaryScrollOnly(LineColours) {}
    // A new line that keeps the colours of the line before it.
    virtual void commentaryKeepColours(std::string_view) {}
    // The newest line rewritten in place.
    virtual void rewriteCommentary(std::string_view) {}
    // Pause for the display; the form lets the user act meanwhile.
    virtual void wait(double /*seconds*/) {}

    virtual void clockShown(int /*minutes*/, int /*seconds*/) {}
    virtual void quarterLabel(std::string_view) {}  // "1".."4", "Extra", "Final"
    virtual void startButtonShown(bool) {}
    virtual void scoreChanged(Side) {}
    virtual void ballMoved(const BallMove&) {}
    // A side's slot labels, tooltips and health bars need refreshing.
    virtual void lineupRefresh(Side) {}

    // Set-up is done: menus, colours and labels can be drawn from the state.
    virtual void setupComplete(const MatchState&) {}
    // The score chart starts again (set-up).
    virtual void scoreChartReset() {}
    virtual void scoreChartPoint(Side, int /*quartLength*/, int /*minuteInGame*/, int /*quarterNum*/,
                                 double /*score*/) {}
    // The quarter-by-quarter scoreboard took the figures of a quarter end.
    virtual void quarterScoreboard() {}
    virtual void showAdvancedScoreboard() {}
    // The match screen's row of this match takes the scores so far.
    virtual void matchScreenRow() {}
    // The goals list of a shown match takes one line per goal.
    virtual void goalsListLine(std::string_view) {}
    // Background matches: share of the match played, 0..100.
    virtual void matchProgress(int /*percent*/) {}
    // Full time: strategy menu off, clock hidden, "Final".
    virtual void fullTime() {}
    // A player of the side the user coaches was injured on the ground: the
    // match waits while the user picks his replacement through the given
    // choice. Returning without a valid choice leaves the line-up as it was.
    virtual void compulsoryInterchange(CompulsoryInterchange&) {}
};

class NullObserver final : public MatchObserver {};

}  // namespace quendara

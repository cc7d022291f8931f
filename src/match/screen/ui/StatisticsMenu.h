#pragma once

// Connects the game form's entries for the statistics forms and the game
// analysis. They read the match through the getters when chosen, so they
// may be connected before a match is attached.

#include <functional>

class QWidget;

namespace quendara {

class GameForm;
struct MatchState;
class MatchEventLog;

struct StatisticsSource {
    std::function<const MatchState*()> state;
    std::function<const MatchEventLog*()> log;  // may give none: zeros
    // The user's club votes after a coached season match ("Give Best and
    // Fairest Votes" on the player statistics); none: the label stays hidden.
    std::function<void(QWidget* parent)> clubVotes;
    // Whether the votes may be given yet (the match's result stored); none:
    // as soon as they are offered.
    std::function<bool()> clubVotesReady;
};

void connectStatistics(GameForm& form, StatisticsSource source);

// The club votes link of the player statistics open over the form, once
// what `clubVotesReady` says has changed.
void refreshClubVotes(GameForm& form);

}  // namespace quendara

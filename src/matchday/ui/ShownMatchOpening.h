#pragma once

// Opens a shown match on its own game form, the same way for the practice
// match and the user's career match; what differs between them (the
// line-ups' source, the club votes, the storing at full time) comes in as
// steps.

#include <QPointer>
#include <QString>
#include <filesystem>
#include <functional>
#include <string>

#include "match/engine/Geometry.h"
#include "match/screen/ui/CoachingControls.h"

class QWidget;

namespace quendara {

class Random;
struct MatchState;
struct Settings;

struct ShownMatchSteps {
    QString title;                       // of a failure's message
    QPointer<QWidget> owner;             // a failure is shown over it; none: over the game form
    bool modal = false;                  // the game form blocks every other window
    std::filesystem::path dataFolder;    // the game tables
    bool injuries = true;                // the match draws injuries
    bool reports = true;                 // and reports
    const Settings* settings = nullptr;  // must outlive the game form
    CardSources card;
    std::string venueCaption;
    // Loads both line-ups into the state.
    std::function<void(MatchState&)> loadTeams;
    // The user's club votes: whether they are still to give, and the form
    // giving them. None: the match has no club votes.
    std::function<bool()> votesPending;
    std::function<void(QWidget* parent, const MatchState&)> clubVotes;
    // Called when the match reaches full time (not when the user leaves it).
    std::function<void(const MatchState&, int crowd)> fullTime;
    // Runs once the game form has gone.
    std::function<void()> done;
};

// Sets `prepared` up on a new game form and plays it there. The form, the
// match and the steps go together once the user has left it.
void openShownMatch(MatchState prepared, Random& random, const OvalOutline& outline, ShownMatchSteps steps);

}  // namespace quendara

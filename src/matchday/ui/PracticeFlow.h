#pragma once

// What the practice set-up hands on to: the team selection of both clubs,
// then the match on the game form. Each step reports when its window has
// gone, so the set-up comes back.

#include <filesystem>
#include <functional>

#include "data/ui/Prompts.h"
#include "match/engine/Geometry.h"
#include "matchday/LineupEditor.h"
#include "matchday/PracticeSetup.h"

class QWidget;

namespace quendara {

class Random;
struct LineupFormContext;

struct PracticeOpeners {
    using Teams = LineupEditor::MatchTeams;
    // Shows the team selection: `start` gets both 22s on accept, `closed`
    // runs when the selection goes without one.
    std::function<void(const PracticeMatch&, std::function<void(const Teams&)> start, std::function<void()> closed)>
        lineup;
    // Plays the match on the game form; `done` runs once the form has gone.
    std::function<void(const PracticeMatch&, const Teams&, std::function<void()> done)> match;
};

// The selection form's set-up for a practice match: either club may be
// changed, the user's side is shown first, and an accept is checked before
// the match is handed on.
LineupFormContext practiceLineupContext(const PracticeMatch& match, Random& random,
                                        const std::filesystem::path& careerStatsDb);

// Opens the statistics browser over a selection on the match's roster list.
using PracticeStats = std::function<void(QWidget* owner, const std::filesystem::path& rosterFolder)>;

// The game's own: frmLineup, then frmGame. The outline and `prompts` (how
// the selection tells the player) must outlive them. `openStats` opens the statistics browser over the selection (its
// picture beside the picked player); without it the picture is not shown.
PracticeOpeners practiceOpeners(Random& random, const OvalOutline& outline, std::filesystem::path careerStatsDb,
                                Prompts& prompts = qtPrompts(), PracticeStats openStats = {});

}  // namespace quendara

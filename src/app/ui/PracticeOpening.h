#pragma once

// The main menu's "Practice": Form66 over the game folder, with the team
// selection and the game form to hand on to.

#include "matchday/ui/PracticeFlow.h"

class QWidget;

namespace quendara {

class Prompts;
class Game;
class PracticeForm;

// frmLineup and frmGame on the game's generator and ground outline.
// `openStats` opens the statistics browser on the match's roster list over
// the team selection.
PracticeOpeners gamePracticeOpeners(Game& game, Prompts& dialogs, PracticeStats openStats = {});

// Makes and shows Form66; it deletes itself when closed. Its messages go
// through `dialogs`.
QWidget* openPractice(Game& game, PracticeOpeners openers, Prompts& dialogs);

}  // namespace quendara

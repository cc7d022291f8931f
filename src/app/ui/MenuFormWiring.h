#pragma once

// Every form the main menu opens, wired to the game: the career portal
// with the season's screens, the practice match, the editors and tools.
// The program and the road test through the forms use the same wiring.

#include "app/ui/MenuForms.h"

namespace quendara {

class Prompts;
class Wait;

namespace stats {
class StatsBrowser;
}

// The browser, the boxes and the wait are the program's: they live as long
// as the forms may be opened.
MenuForms wireMenuForms(stats::StatsBrowser& browser, Prompts& dialogs, Wait& wait);

}  // namespace quendara

#pragma once

#include "stats/BrowserData.h"
#include "stats/CareerFiles.h"

namespace quendara {

class Game;

// Where the statistics browser reads, from the program's mode, settings and
// running career: what every opener of the browser hands it.
stats::BrowserData browserData(const Game& game);

// Where the career's history screens read: the running career's files.
stats::CareerFiles careerFiles(const Game& game);

}  // namespace quendara

#pragma once

// What the match preview shows of one club: its selected 22 by slot, and
// who came into and went out of the side since its previous line-up.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/SeasonPhase.h"
#include "match/engine/SlotLayout.h"

namespace quendara {

struct PreviewLineup {
    std::array<std::string, kLineupSlots> positions;
    std::vector<std::string> ins;
    std::vector<std::string> outs;
};

// From the lines of <club>current22.txt and <club>changes.txt (heading,
// "IN", names, "OUT", names). Only the first 23 lines of each are read.
// No changes are shown in round 1; in the season's round 1 the changes file
// is not needed (nullopt).
PreviewLineup previewFromLines(const std::vector<std::string>& current22,
                               const std::optional<std::vector<std::string>>& changes, SeasonPhase phase, int round);

// Reads both files of the club. A missing file throws LineupFileError
// naming it.
PreviewLineup readPreview(const std::filesystem::path& rosterFolder, const std::string& club, SeasonPhase phase,
                          int round);

}  // namespace quendara

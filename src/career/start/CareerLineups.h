#pragma once

// The clubs' line-up files, looked at when a career is opened: the club list
// (<club>.txt), the current 22 (<club>current22.txt), the default line-up
// (<club>default.txt) and the changes (<club>changes.txt). A line-up can
// always be picked again, so a damaged file is made again rather than
// refused, and the player is told.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/SeasonPhase.h"

namespace quendara {

class CareerStore;

class Random;

struct LineupCheck {
    std::filesystem::path rosterFolder;
    std::vector<std::string> clubs;  // empty entries are skipped
    SeasonPhase seasonPhase = SeasonPhase::None;
    int currentRound = 1;
    double weekDate = 0;  // ages for a pick again
    // The career's seasonStats.mdb: through the break and the off-season a
    // line-up may still name players who left the club, but none the
    // career does not hold. Empty: not looked at.
    std::filesystem::path seasonStatsDb;
    // The career's store, keeping what its steps read; none: read afresh.
    CareerStore* store = nullptr;
};

// What is wrong with one of a club's line-up files (kind "list",
// "current22", "default" or "changes"), or nullopt when it is sound: missing,
// empty, holding bytes no text of names holds, a changes file without its
// IN and OUT lines, a default line-up naming fewer than 22, or a line-up
// naming a player twice among its 22. From the pre-season to the finals
// (the off-season's trades and drafts leave the names of players who left
// until the new lists) a line-up naming one who is not on the club's
// roster, or a club list that does not hold the roster's players, is wrong
// too; before, a line-up naming one neither on the roster nor among
// `careerNames` (lower case, when given) is.
std::optional<std::string> lineupFileProblem(const std::filesystem::path& file, std::string_view kind,
                                             const std::vector<std::string>& rosterNames, bool listsSettled,
                                             const std::set<std::string>& careerNames = {});

// Looks at every club's line-up files and makes each damaged one again:
// the club list from the roster, the current 22 and the default line-up
// picked again as the computer picks, the changes emptied. Returns a line
// for each file made again, naming it and what was wrong. Throws GameError
// when a roster cannot be read or a file cannot be written.
std::vector<std::string> mendCareerLineups(const LineupCheck& check, Random& random);

}  // namespace quendara

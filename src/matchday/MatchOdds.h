#pragma once

// Betting odds of a match from the strength of the two selected sides.

#include <filesystem>
#include <string>

#include "data/records/TeamList.h"
#include "matchday/LineupFiles.h"

namespace quendara {

struct MatchOdds {
    std::string homeOdds;  // "###0.00", always with a '.' whatever the locale
    float awayOdds = 0;    // the same two-decimal value as a number
};

struct OddsPrices {
    double favourite;
    double underdog;
};

// The prices for a difference d (>= 0) between the two strength sums.
OddsPrices oddsBand(double d);

// Odds from the two sums: the stronger side is the favourite, equal sums
// give 1.80 each.
MatchOdds oddsFromSums(double homeSum, double awaySum);

// The overall values of lines 2..23 of a line-up found in the list; a name
// not in the list adds nothing.
double lineupStrength(const std::vector<std::string>& lineupLines, const TeamListFile& list);

// Reads <club><lineupName>.txt and the roster list of both clubs. Throws
// LineupFileError or the list's error when a file is missing or damaged.
MatchOdds calcOdds(const std::filesystem::path& rosterFolder, const std::string& team1, const std::string& team2,
                   const std::string& lineupName);

// Odds text back to a number, read with a '.' whatever the locale; throws
// GameError on text that is not a number.
double parseOdds(const std::string& text);

}  // namespace quendara

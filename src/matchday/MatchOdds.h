#pragma once

// Betting odds of a match from the strength of the two selected sides.

#include <filesystem>
#include <iosfwd>
#include <string>

#include "data/records/TeamList.h"
#include "matchday/LineupFiles.h"

namespace quendara {

// Prices in whole hundredths (180 is 1.80), so that two equal prices
// compare equal wherever they are read.
struct MatchOdds {
    int home = 0;
    int away = 0;

    bool operator==(const MatchOdds&) const = default;
};

// Both prices as they are shown, for test failures.
void PrintTo(const MatchOdds& odds, std::ostream* os);

struct OddsPrices {
    int favourite;  // hundredths
    int underdog;
};

// The prices for a difference d (>= 0) between the two strength sums, in
// whole tenths of overall.
OddsPrices oddsBand(long d);

// Odds from the two sums in tenths: the stronger side is the favourite,
// equal sums give 1.80 each.
MatchOdds oddsFromSums(long homeTenths, long awayTenths);

// The overall values of lines 2..23 of a line-up found in the list, in
// whole tenths; a name not in the list adds nothing.
long lineupStrength(const std::vector<std::string>& lineupLines, const TeamListFile& list);

// Reads <club><lineupName>.txt and the roster list of both clubs. Throws
// LineupFileError or the list's error when a file is missing or damaged.
// The lists are read through `store` when given one.
MatchOdds calcOdds(CareerStore* store, const std::filesystem::path& rosterFolder, const std::string& team1,
                   const std::string& team2, const std::string& lineupName);

// A price (positive) as the odds are shown, "###0.00" with a '.' whatever the
// locale.
std::string oddsText(int hundredths);

// Odds text back to a number, read with a '.' whatever the locale; throws
// GameError on text that is not a number.
double parseOdds(const std::string& text);

}  // namespace quendara

/*
 * Turns two selected sides into a pair of prices. calcOdds reads each club's line-up and list,
 * lineupStrength adds up the players' overalls, and oddsFromSums looks up the gap with oddsBand
 * and gives the shorter price to the stronger side. Sums and prices are whole numbers, so ties and
 * band edges are exact.
 */
#include "matchday/MatchOdds.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ostream>

#include "data/FileNames.h"
#include "data/GameError.h"

namespace quendara {

namespace {

// A player's overall in whole tenths. The scale is 0 to 10; a value outside
// it (only a damaged list holds one) is held to it so the sum stays exact.
long overallTenths(float overall) {
    // Written as a negated test so that NaN, which fails every comparison, also gives 0.
    if (!(overall > 0)) return 0;
    // Rounding is needed because a float can lie just under its decimal value: 8.2f times 10 is
    // about 81.999998, which must give 82 and not 81.
    return std::lround(std::min(static_cast<double>(overall), 10.0) * 10);
}

}  // namespace

OddsPrices oddsBand(long d) {
    struct Band {
        long below;  // tenths
        OddsPrices prices;
    };
    // The limits must stay ascending, as the first one above d wins: a gap of 49 gives 1.70 and
    // 2.00, a gap of 50 gives 1.60 and 2.10.
    static constexpr std::array<Band, 7> kBands = {{
        {10, {180, 180}},
        {50, {170, 200}},
        {80, {160, 210}},
        {120, {150, 220}},
        {150, {140, 270}},
        {200, {130, 330}},
        {250, {120, 375}},
    }};
    for (const Band& b : kBands) {
        if (d < b.below) return b.prices;
    }
    return {110, 550};
}

std::string oddsText(int hundredths) {
    // The remainder loses its leading zero, so 205 needs ".0" before the 5 to read 2.05.
    const int cents = hundredths % 100;
    return std::to_string(hundredths / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents);
}

void PrintTo(const MatchOdds& odds, std::ostream* os) {
    *os << "{home " << oddsText(odds.home) << ", away " << oddsText(odds.away) << "}";
}

double parseOdds(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Checking the end pointer refuses text that only begins as a number, such as "1,80".
    if (ec != std::errc() || ptr != end) throw GameError("The odds \"" + text + "\" are not a number.");
    return value;
}

MatchOdds oddsFromSums(long homeTenths, long awayTenths) {
    // The smaller sum is taken from the larger, as oddsBand expects no negative gap. Sums of 1530
    // and 1460 differ by 70, giving 1.60 and 2.10.
    const OddsPrices p = oddsBand(homeTenths > awayTenths ? homeTenths - awayTenths : awayTenths - homeTenths);
    if (homeTenths > awayTenths) return {p.favourite, p.underdog};
    if (awayTenths > homeTenths) return {p.underdog, p.favourite};
    return {180, 180};
}

long lineupStrength(const std::vector<std::string>& lineupLines, const TeamListFile& list) {
    long sum = 0;
    // Line 1 is the title; the 22 follow, and anything after them is not selected.
    const std::size_t last = std::min<std::size_t>(lineupLines.size(), 23);
    for (std::size_t i = 1; i < last; ++i) {
        if (const PlayerRecord* p = findListPlayer(list, lineupLines[i])) sum += overallTenths(p->overall);
    }
    return sum;
}

MatchOdds calcOdds(CareerStore* store, const std::filesystem::path& rosterFolder, const std::string& team1,
                   const std::string& team2, const std::string& lineupName) {
    auto strength = [&](const std::string& club) {
        const auto lines = readLineupLines(clubFilePath(rosterFolder, club, clubLineupFile(club, lineupName)));
        return lineupStrength(lines, *readSharedTeamList(store, rosterFolder, club));
    };
    // The first club is read in full before the second, so its error is the one thrown when both
    // fail.
    const long s1 = strength(team1);
    const long s2 = strength(team2);
    return oddsFromSums(s1, s2);
}

}  // namespace quendara

#include "matchday/MatchOdds.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "data/FileNames.h"
#include "data/GameError.h"
#include "data/NumberRules.h"

namespace quendara {

namespace {

// Kept as text so the prices are read the same in every locale.
constexpr std::string_view kOddsPattern = "###0.00";

}  // namespace

OddsPrices oddsBand(double d) {
    struct Band {
        double below;
        OddsPrices prices;
    };
    static constexpr std::array<Band, 7> kBands = {{
        {1, {1.80, 1.80}},
        {5, {1.70, 2.00}},
        {8, {1.60, 2.10}},
        {12, {1.50, 2.20}},
        {15, {1.40, 2.70}},
        {20, {1.30, 3.30}},
        {25, {1.20, 3.75}},
    }};
    for (const Band& b : kBands) {
        if (d < b.below) return b.prices;
    }
    return {1.10, 5.50};
}

double parseOdds(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) throw GameError("The odds \"" + text + "\" are not a number.");
    return value;
}

MatchOdds oddsFromSums(double homeSum, double awaySum) {
    const double d = homeSum > awaySum ? homeSum - awaySum : (awaySum > homeSum ? awaySum - homeSum : 0);
    const OddsPrices p = oddsBand(d);
    double home = 1.80;
    double away = 1.80;
    if (homeSum > awaySum) {
        home = p.favourite;
        away = p.underdog;
    } else if (awaySum > homeSum) {
        home = p.underdog;
        away = p.favourite;
    }
    MatchOdds odds;
    odds.homeOdds = vbFormat(home, kOddsPattern);
    odds.awayOdds = static_cast<float>(parseOdds(vbFormat(away, kOddsPattern)));
    return odds;
}

double lineupStrength(const std::vector<std::string>& lineupLines, const TeamListFile& list) {
    double sum = 0;
    // Line 1 is the title; the 22 follow, and anything after them is not selected.
    const std::size_t last = std::min<std::size_t>(lineupLines.size(), 23);
    for (std::size_t i = 1; i < last; ++i) {
        if (const PlayerRecord* p = findListPlayer(list, lineupLines[i])) sum += p->overall;
    }
    return sum;
}

MatchOdds calcOdds(const std::filesystem::path& rosterFolder, const std::string& team1, const std::string& team2,
                   const std::string& lineupName) {
    auto strength = [&](const std::string& club) {
        const auto lines = readLineupLines(clubFilePath(rosterFolder, club, clubLineupFile(club, lineupName)));
        return lineupStrength(lines, *readSharedTeamList(rosterFolder, club));
    };
    const double s1 = strength(team1);
    const double s2 = strength(team2);
    return oddsFromSums(s1, s2);
}

}  // namespace quendara

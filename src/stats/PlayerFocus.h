#pragma once

// The player focus cards: which clubs and players the lists offer, a card's
// particulars and ratings, and its career statistics page.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "stats/BrowserData.h"
#include "stats/StatsQuery.h"

namespace quendara::stats {

inline constexpr const char* kAllSeasonsText = "All";
inline constexpr int kFocusCards = 9;
inline constexpr int kFocusRatingRows = 28;
inline constexpr int kFocusStats = 15;
// Real seasons before this year hold only the first nine statistics.
inline constexpr int kLaterStatsFrom = 1998;

// The season list at the top: real seasons, then in a career the finished
// years and "Current".
std::vector<std::string> focusSeasons(const BrowserData& data);
// A card's statistics list: the same, then "All".
std::vector<std::string> focusCardSeasons(const BrowserData& data);

// The clubs of a season: "Current" (0) counts as today's league.
std::vector<std::string> focusClubs(int season);
// The club to choose after the list changed: the one shown before when the
// new list has it, else "Blues".
std::string focusClubAfter(const std::vector<std::string>& clubs, const std::string& shown);

// The season's players of a club, in stored order.
std::vector<std::string> focusPlayers(const BrowserData& data, int season, const std::string& club);
// Why a club's list of a season is empty, as the players table says it.
std::string focusEmptyNote(const BrowserData& data, int season, const std::string& club);

// The Player Info page and the ratings grid of a card.
struct FocusInfo {
    std::string pos1 = kNotAvailable, pos2 = kNotAvailable, pos3 = kNotAvailable;
    std::string keyPos = kNotAvailable;
    std::string height = kNotAvailable, weight = kNotAvailable, age = kNotAvailable;
    std::string lineup = kNotAvailable, contractYr = kNotAvailable, contractSum = kNotAvailable;
    std::array<std::string, kFocusRatingRows> ratingNames{};
    std::array<std::string, kFocusRatingRows> ratingValues{};

    // Every value "N/A", the names of the current season's grid.
    static FocusInfo cleared();
};

// Whether a season's card gets its particulars from a database: "Current",
// the finished career years and, outside a career, the roster list's own
// year. Earlier seasons have none ("N/A").
bool focusHasRatings(const BrowserData& data, int season);

// Fills `info` from the season's Ratings row of the player. Returns false
// and leaves `info` alone when there is no row. A missing archive throws
// BrowserDataError.
bool readFocusInfo(const BrowserData& data, const std::string& name, int season, FocusInfo& info);

// Whole months from one date to another (calendar boundaries), over 12,
// formatted "###0".
std::string focusAge(double dob, double reference);
// "Back Fifty" -> "FB" (the cards' code, not the ratings table's); empty
// for a text that is no position.
std::string focusPositionCode(const std::string& position);

// The career statistics page: fifteen labels, Games first.
using FocusStatsLabels = std::array<std::string, kFocusStats>;
FocusStatsLabels clearedFocusStats();

// Refreshes the labels for a choice ("Current", "All" or a year) as totals
// or per-game averages. Labels that the rules leave alone keep their text.
void refreshFocusStats(const BrowserData& data, const std::string& name, const std::string& choice, bool averages,
                       FocusStatsLabels& labels);

}  // namespace quendara::stats

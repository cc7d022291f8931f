#pragma once

// What the Game Stats screen reads: the seasons of a career, the match
// types, rounds and matches its results tables hold, and one club's players
// in one match with their figures and totals. Only reads.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/GameError.h"
#include "data/SeasonPhase.h"

namespace quendara {

// The career as the screen needs it.
struct GameStatsCareer {
    std::filesystem::path careerRoot;  // season/<career>
    int startYear = 0;
    int seasonYear = 0;
    SeasonPhase seasonPhase = SeasonPhase::None;  // of the current week
    int quarterLength = 20;
};

inline constexpr std::string_view kCurrentYear = "CURRENT";

// startYear .. seasonYear, the season itself as "CURRENT" except in the
// "Off" and "Break" phases, when it is left out.
std::vector<std::string> gameStatsYears(const GameStatsCareer& career);

// The match list and player statistics databases of a year entry and the
// year their rows carry.
struct GameStatsYear {
    std::filesystem::path matchList;
    std::filesystem::path playerStats;
    int year = 0;
};
GameStatsYear gameStatsYear(const GameStatsCareer& career, const std::string& entry);

// Distinct types in the order stored; rounds ascending; the round's matches
// as (home, away) in the order played. A missing database is a GameError
// naming it.
std::vector<std::string> gameStatsTypes(const GameStatsYear& year);
std::vector<int> gameStatsRounds(const GameStatsYear& year, const std::string& type);
std::vector<std::pair<std::string, std::string>> gameStatsMatches(const GameStatsYear& year, const std::string& type,
                                                                  int round);

inline constexpr int kGameStatsColumns = 17;
extern const std::array<const char*, kGameStatsColumns> kGameStatsHeaders;

struct GameStatsRow {
    std::string name;
    std::array<int, kGameStatsColumns - 1> values{};  // Kicks .. Time, Fant
};

struct GameStatsTable {
    std::vector<GameStatsRow> rows;  // by name
    GameStatsRow totals;             // "TOTALS"; Time holds the match's minutes
};

// The club's players with a row for that match: players with a season game
// (every listed player for a pre-season match), by name. A player without
// a table or a row for the match is passed over.
GameStatsTable gameStatsTable(const GameStatsYear& year, const std::string& club, const std::string& type, int round,
                              int quarterLength);

}  // namespace quendara

#pragma once

// What the development screens show, as tables: a club's Plim points and
// levels, its ratings against the season's start, its level-ups of the
// week by level, the level targets, and the week's level-ups of every club.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "development/LevelUps.h"

namespace quendara {

class Database;

// Where the screen reads from; the club records are reached through the
// two functions, which belong to the career.
struct DevelopmentSource {
    std::filesystem::path league;  // the career's seasonStats.mdb
    std::vector<std::string> clubs;
    std::string controlledTeam;
    std::function<std::vector<LevelUp>(const std::string& club)> clubLevelUps;
    std::function<std::vector<LevelUp>()> weekLevelUps;  // every club's, for the summary
};

enum class CellLook { Plain, Yellow, Pink, Heading };

struct DevCell {
    std::string text;
    std::optional<double> number;  // set when the cell holds a number, for sorting
    CellLook look = CellLook::Plain;
    bool operator==(const DevCell&) const = default;
};

struct DevGrid {
    std::vector<std::string> headings;  // empty: the grid shows no heading row
    std::vector<int> widths;            // twips, one per heading
    std::vector<std::vector<DevCell>> rows;
};

// Level, and the points it takes: levels 0..9, then "Master" with "20000+".
DevGrid levelTargetTable();

// Name, then points and level of BF, B, C, F, FF and R, then K, NK and T
// (the six field zones' sum); one row per player of the club who has not
// retired and has a Plim row, by name.
DevGrid plimView(Database& league, const std::string& club);

// Name, then for each rating its value at the season's start (or, with
// `showChange`, the change since) and its value now; players with a
// Ratings_Start row only, by name.
DevGrid ratingsView(Database& league, const std::string& club, bool showChange);

// The club's level-ups by level, "MASTER" first and "Level 1" last, each
// group "No new players" when empty.
DevGrid levelUpView(const std::vector<LevelUp>& rows);

// Team, Player, Summary: every club's rows grouped by club (ascending by
// character code), each club's in logged order; the single note
// "No Level Ups this Round" when there are none.
DevGrid levelUpSummary(const std::vector<LevelUp>& rows);

// Rows sorted descending by one column, numbers as numbers and before text.
void sortDescending(DevGrid& grid, int column);

}  // namespace quendara

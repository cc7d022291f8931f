#pragma once

// What the development screens show, as tables: a club's Plim points and
// levels, its ratings against the season's start, its level-ups of the
// week by level, the level targets, and the week's level-ups of every club.

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Grid.h"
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

// Level, and the points it takes: levels 0..9, then "Master" with "20000+".
Grid levelTargetTable();

// Name, then points and level of BF, B, C, F, FF and R, then K, NK and T
// (the six field zones' sum); one row per player of the club who has not
// retired and has a Plim row, by name.
Grid plimView(Database& league, const std::string& club);

// Name, then for each rating its value at the season's start (or, with
// `showChange`, the change since) and its value now; players with a
// Ratings_Start row only, by name.
Grid ratingsView(Database& league, const std::string& club, bool showChange);

// The club's level-ups by level, "MASTER" first and "Level 1" last, each
// group "No new players" when empty.
Grid levelUpView(const std::vector<LevelUp>& rows);

// Team, Player, Summary: every club's rows grouped by club (ascending by
// character code), each club's in logged order; the single note
// "No Level Ups this Round" when there are none.
Grid levelUpSummary(const std::vector<LevelUp>& rows);

// Rows sorted descending by one column, numbers as numbers and before text.
void sortDescending(Grid& grid, int column);

// The club figures the development screen shows, read from the league file
// it keeps open for reading while the screen is up.
class DevelopmentFigures {
public:
    // GameError when the file cannot be opened.
    explicit DevelopmentFigures(const std::filesystem::path& league);
    ~DevelopmentFigures();
    DevelopmentFigures(const DevelopmentFigures&) = delete;
    DevelopmentFigures& operator=(const DevelopmentFigures&) = delete;

    Grid plim(const std::string& club);                      // plimView
    Grid ratings(const std::string& club, bool showChange);  // ratingsView

private:
    std::unique_ptr<Database> league_;
};

// When the figures failed for a table the file lacks, what the player reads:
// the file and the table in words, not the database's own error text.
std::optional<std::string> missingTableNote(const std::exception& e);

}  // namespace quendara

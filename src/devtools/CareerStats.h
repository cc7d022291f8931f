#pragma once

// The historical statistics database data/careerStats.mdb: the real seasons
// played before a career starts. The game only reads it; the developer's
// importers fill it. It ships with its season tables empty, so every reader
// here answers "not found" / 0 for a season without rows and for a table
// that is missing altogether.
//
// Tables:
//   [<year>]      one row per player of that season with his season totals
//                 (team, Name, Games, kicks, ... "Free F", "Free A");
//   [<year>_tot]  raw season totals as supplied from outside, for the importer;
//   [<name>]      one per player, named by his full name: one row per real
//                 match (Team, Year, Opp, Kicks, ... FreeA, Rnd).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendara {

class Database;

namespace careerstats {

// The seasons the database carries a table for.
inline constexpr int kFirstSeason = 1994;
inline constexpr int kLastSeason = 2019;

// Creates the season and import tables of kFirstSeason..kLastSeason, empty.
// Applying it to a database that has them changes nothing.
void createCareerStatsDb(Database& db);

// Makes a player's real-match table when it is missing; one made before the
// round column existed gets Rnd appended, so Rnd is always the last column.
void ensureRealGameTable(Database& db, std::string_view fullName);

const std::vector<std::string>& seasonColumns();
const std::vector<std::string>& seasonImportColumns();
const std::vector<std::string>& realGameColumns();

// A player's totals of one real season.
struct SeasonRow {
    std::string team;
    std::string name;
    int games = 0;
    int kicks = 0;
    int marks = 0;
    int hballs = 0;
    int disp = 0;
    int goals = 0;
    int pts = 0;
    int ho = 0;
    int tack = 0;
    int rebnd = 0;
    int ins50 = 0;
    int clear = 0;
    int clng = 0;
    int freeF = 0;
    int freeA = 0;
};

// The first row of the season's table for the player (names compare without
// regard to case); nothing when the season has no table or no row for him.
std::optional<SeasonRow> seasonRow(Database& db, int year, std::string_view name);

// Number of real matches: the rows of his own table, 0 when he has none.
int gamesCount(Database& db, std::string_view name);

// Walks the seasons from `fromYear` to `toYear` (either direction, both
// included) and returns the first whose table lists the player.
std::optional<int> firstSeasonListing(Database& db, std::string_view name, int fromYear, int toYear);

}  // namespace careerstats
}  // namespace quendara

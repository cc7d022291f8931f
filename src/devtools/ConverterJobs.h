#pragma once

// The jobs of the statistics converter: each turns saved pages, match files
// or season tables into rows of the historical statistics database
// (careerStats.mdb), or repairs names and club codes there.
//
// Every page, match file and table job is one transaction: a failure throws
// (StatsImportError or DatabaseError, naming what failed) and changes nothing.
// The page walks store each page on its own: a page that cannot be read is
// left out and listed in `skipped`, the others are kept.

#include <filesystem>
#include <string>
#include <vector>

#include "devtools/StatsPages.h"

namespace quendara {
class Database;
}

namespace quendara::devtools {

struct JobReport {
    int linesRead = 0;                 // lines of a match file, heading included
    int stored = 0;                    // rows written, tables made or dropped, names changed
    std::vector<std::string> skipped;  // pages, files or names left out, and why
};

// The seasons the jobs were written for.
inline constexpr int kPageSeason = 2003;
inline constexpr int kMatchFileSeason = 2019;
inline constexpr int kRoundFileSeason = 2002;
inline constexpr int kCheckSeason = 2009;
inline constexpr int kRearrangeSeason = 1994;
inline constexpr int kImportSeason = 2006;
inline constexpr int kTeamCodeSeason = 2008;
inline constexpr int kListSeason = 2019;

// The *.html pages of a folder, by name.
std::vector<std::filesystem::path> pageFiles(const std::filesystem::path& folder);

// Each page of `folder` becomes a new player's table; a player who has one
// already is left out.
JobReport convertPages(Database& db, const std::filesystem::path& folder);

// For the club folders under `root` (every club of today's league): a table
// made, or dropped, for each single-player file "<name>.qzp".
JobReport createPlayerTables(Database& db, const std::filesystem::path& root);
JobReport deletePlayerTables(Database& db, const std::filesystem::path& root);

// The pages of the letter folders "a" to "y" under `root`: the matches of
// `year` go into the players' tables.
JobReport convertSeasonPages(Database& db, const std::filesystem::path& root, int year = kPageSeason);

// The players of the season list without a table of their own.
std::vector<std::string> playersWithoutTable(Database& db, int year = kCheckSeason);

// Each player of the season list gets his rows of that season first.
JobReport rearrangeStats(Database& db, int year = kRearrangeSeason);

// The comma-separated match file: one row per line in the player's table,
// made for a new player.
JobReport convertMatchFile(Database& db, const std::filesystem::path& file, int year = kMatchFileSeason);

// Deletes the season's rows from the tables of the players it lists.
JobReport deleteSeasonRows(Database& db, int year = kCheckSeason);

// Appends a row to [year] for each row of [year_tot].
JobReport importSeasonTotals(Database& db, int year = kImportSeason);

// Fills Rbnd, Ins50, Clear and Clng of the season's rows from a match file.
JobReport addRoundData(Database& db, const std::filesystem::path& file, int year = kRoundFileSeason);

// The season list's two-letter club codes become nicknames.
JobReport convertTeamCodes(Database& db, int year = kTeamCodeSeason);

// "Convert Player Total Stats": the cells of a page of players' season
// totals, walked up to the heading; nothing is stored. A missing or
// unreadable page throws StatsImportError naming it.
CellWalk readPlayerTotalsPage(const std::filesystem::path& page);

// Names of the season list that the roster list does not know get the
// spelling fixName gives them.
JobReport checkWithList(Database& db, Database& rosterList, int year = kListSeason);

}  // namespace quendara::devtools

#pragma once

// The schema of every database the game writes, as SQL. Each create function
// applies its schema to an open (usually new, empty) database; applying it
// again to a database that already holds it changes nothing.
//
//   Database db(careerFolder / "data" / kSeasonStatsFile, OpenMode::Create);
//   createSeasonStatsDb(db);
//
// Conventions shared by all of them: ratings and other fractions are REAL,
// counts INTEGER starting at 0, text compares without regard to case (as the
// lookups by name and club expect), dates are ISO text "YYYY-MM-DD" with
// "1899-12-30" (the zero date) for "none yet". Tables keep their rows in the
// order added, which several screens show as "the table's own order".

#include <string>
#include <string_view>
#include <vector>

namespace quendara {

class Database;

namespace schema {

// The career's current/data/seasonStats.mdb (also each history/<year>.mdb):
// Ratings, Ratings_Start, Plim, AllPlayerStats, AllCoachStats, the view
// Leading_Vorlane, and the per-player game tables made on demand.
void createSeasonStatsDb(Database& db);

// The career's current/data/seasonData.mdb (also each history/<year>Data.mdb):
// LadderNormal, ladderPreseason, TeamResults, Crowds, best, Injury, Report,
// Votes, Resign_log, Retire_log.
void createSeasonDataDb(Database& db);

// The career's history/playerHistory.mdb: career totals AllPlayerStats and the
// coaches' AllCoachStats.
void createPlayerHistoryDb(Database& db);

// A roster list's lists/<list>/seasonStats.mdb: Ratings, Plim, Coach, and the
// developer table mood.
void createRosterListDb(Database& db);

// The rookie tester's rookieTest/seasonStats.mdb: Ratings with a year
// column, one row of a career's averages per year.
void createSeasonTrackingDb(Database& db);

// lists/templates/templates.mdb: Ratings and Plim, one row per template.
void createTemplatesDb(Database& db);

// data/schedules/s2020.mdb, the source of the fixture import: table s2020,
// one row per match (Rnd, teams "Home Club v Away Club", venue, sdate
// "Fri 20 3").
void createScheduleImportDb(Database& db);

// The developer's name database: SurnamesMaster (Surname) and
// FirstnamesMaster (FirstName).
void createNamesDb(Database& db);

// Makes the game-by-game table of one player (named by his full name, any
// text) in a season statistics database when it is missing; `schema` names
// an attached database holding it.
void ensurePlayerGameTable(Database& db, std::string_view fullName, std::string_view schema = {});

// The columns of a player's game-by-game table, in table order.
const std::vector<std::string>& playerGameColumns();

// The columns of Ratings (and Ratings_Start, templates and roster lists), in
// table order: team, Name, height, ... impr_nk, impr_k.
const std::vector<std::string>& ratingsColumns();

// The development-point columns of Plim after Name: r, bf, b, c, f, ff, k, nk.
const std::vector<std::string>& plimZoneColumns();

// LadderNormal carries one result column per home-and-away round, "r1".."r24":
// 1 win, 2 draw, 0 loss, null not yet played.
inline constexpr int kLadderRounds = 24;
std::string ladderRoundColumn(int round);

// The tables (and views) each create function makes, sorted without regard
// to case, as Database::tables()/views() list them.
std::vector<std::string> seasonStatsTables();
std::vector<std::string> seasonStatsViews();
std::vector<std::string> seasonDataTables();
std::vector<std::string> playerHistoryTables();
std::vector<std::string> rosterListTables();
std::vector<std::string> templatesTables();
std::vector<std::string> scheduleImportTables();
std::vector<std::string> namesTables();

// A column list as the schemas write it, one column a line, its name first
// (double-quoted when it holds a space): the statement that makes table
// `name` (already quoted) with those columns, and the names in order.
std::string createTable(std::string_view name, std::string_view columns);
std::vector<std::string> columnNames(std::string_view columns);

}  // namespace schema
}  // namespace quendara

/*
 * Builds a folder tree with empty databases on disk, then lets tests add the rows they need. The
 * constructor makes the folders first and then each database with its schema, so the add functions
 * can open a file by path alone. The path functions all start from one temporary folder, and
 * career() and menu() put the same paths into the BrowserData a browser is given. Each add
 * function opens its own Database and lets it go on return, so calls can be made in any order.
 */
#pragma once

// A small league for the browser's tests: a career begun in 2020, now in
// 2022, with two clubs and the archives of 2020 and 2021, and a historical
// database with rows in 1994, 1997 and 1998.

#include <filesystem>
#include <string>

#include "data/db/Database.h"
#include "data/schema/CareerSchemas.h"
#include "devtools/CareerStats.h"
#include "stats/BrowserData.h"
#include "support/TempDir.h"

namespace quendara::test {

// One row of a player's game table. Tests fill it by position, and year and rnd are neighbouring
// ints, so swapping them would still compile.
struct GameLine {
    std::string type;
    std::string team;
    int year;
    int rnd;
    std::string opp;
    int gameTime;
    int kicks;
};

class StatsFixture {
public:
    StatsFixture() {
        namespace fs = std::filesystem;
        // The folders must be there before the databases below are created in them. A derived
        // fixture can count on them too, as this body runs before its own.
        fs::create_directories(root() / "data");
        fs::create_directories(history());
        fs::create_directories(root() / "current" / "data");
        fs::create_directories(root() / "list");
        {
            // The inner scope ends this Database before the next files are made.
            Database hist(careerStats(), OpenMode::Create);
            careerstats::createCareerStatsDb(hist);
        }
        for (const auto& f : {current(), archive(2020), archive(2021)}) {
            Database db(f, OpenMode::Create);
            schema::createSeasonStatsDb(db);
        }
        Database list(rosterList(), OpenMode::Create);
        schema::createRosterListDb(list);
    }

    std::filesystem::path root() const { return dir.path(); }
    std::filesystem::path history() const { return root() / "history"; }
    std::filesystem::path careerStats() const { return root() / "data" / "careerStats.mdb"; }
    std::filesystem::path current() const { return root() / "current" / "data" / "seasonStats.mdb"; }
    std::filesystem::path archive(int year) const { return history() / (std::to_string(year) + ".mdb"); }
    // Same file name as current(), told apart only by its folder.
    std::filesystem::path rosterList() const { return root() / "list" / "seasonStats.mdb"; }

    // Returned by value, so a test can alter its copy, such as the season year, without touching
    // the fixture.
    stats::BrowserData career() const {
        stats::BrowserData d;
        d.mode = stats::BrowserMode::Career;
        d.currentDb = current();
        d.careerStatsDb = careerStats();
        d.historyFolder = history();
        d.startYear = 2020;
        d.seasonYear = 2022;
        d.seasonPhase = SeasonPhase::Season;
        d.seasonLength = 22;
        d.teamNames = {"Cats", "Swans"};
        return d;
    }
    // Here the roster list stands in as the current database. History folder, years and team names
    // keep their BrowserData defaults.
    stats::BrowserData menu() const {
        stats::BrowserData d;
        d.mode = stats::BrowserMode::RosterList;
        d.currentDb = rosterList();
        d.careerStatsDb = careerStats();
        return d;
    }

    // Game time is 90 a game and every game counts as a win: 20 games give 1800 and 20 wins.
    static void addTotals(const std::filesystem::path& file, const std::string& team, const std::string& name,
                          int games, int kicks, int freeF = 0, int freeA = 0) {
        Database db(file);
        db.exec(
            "INSERT INTO AllPlayerStats (team, Name, Games, gametime, kicks, FreeF, FreeA, win) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {team, name, games, games * 90, kicks, freeF, freeA, games});
    }
    // The table bears the player's name. A table name cannot be bound as a parameter, so it is
    // quoted into the SQL while the values are bound. A second call for the same player adds more
    // rows.
    static void addGames(const std::filesystem::path& file, const std::string& name,
                         const std::vector<GameLine>& lines) {
        Database db(file);
        schema::ensurePlayerGameTable(db, name);
        for (const auto& l : lines)
            db.exec("INSERT INTO " + quoteIdentifier(name) +
                        " (Type, Team, Year, Rnd, Opp, GameTime, Kicks) VALUES (?, ?, ?, ?, ?, ?, ?)",
                    {l.type, l.team, l.year, l.rnd, l.opp, l.gameTime, l.kicks});
    }
    // A ratings row: every rating `level`, plus the given overall.
    static void addRatings(const std::filesystem::path& file, const std::string& table, const std::string& team,
                           const std::string& name, double level, int overall, double discipline = 50) {
        // `level` fills crumbs, clearance and Long Kick; discipline has its own value, and the
        // birth date and key pos are fixed.
        Database db(file);
        db.exec("INSERT INTO " + quoteIdentifier(table) +
                    " (team, Name, overall, crumbs, clearance, \"Long Kick\", discipline, DOB, \"key pos\") "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, '1999-06-15', 0)",
                {team, name, overall, level, level, level, discipline});
    }
    // The year picks the table, so 1997 writes to the one named "1997", which must already exist.
    // The free kick columns are spelt with a space here, unlike those in addTotals.
    static void addRealSeason(const std::filesystem::path& file, int year, const std::string& team,
                              const std::string& name, int games, int kicks, int freeF = 0, int freeA = 0) {
        Database db(file);
        db.exec("INSERT INTO " + quoteIdentifier(std::to_string(year)) +
                    " (team, Name, Games, kicks, \"Free F\", \"Free A\") VALUES (?, ?, ?, ?, ?, ?)",
                {team, name, games, kicks, freeF, freeA});
    }
    // Always a game of Cats against Swans, so only the year, round and kicks tell a player's rows
    // apart.
    static void addRealGame(const std::filesystem::path& file, const std::string& name, int year, int rnd, int kicks) {
        Database db(file);
        careerstats::ensureRealGameTable(db, name);
        db.exec("INSERT INTO " + quoteIdentifier(name) + " (Team, Year, Opp, Kicks, Rnd) VALUES (?, ?, ?, ?, ?)",
                {"Cats", year, "Swans", kicks, rnd});
    }

private:
    TempDir dir;
};

}  // namespace quendara::test

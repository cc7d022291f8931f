/*
 * Gives a test the folders and paths of a career under way, and lets it write just the databases
 * and record files it wants read back. Construction makes folders only; a league or history
 * database is made when dataDb, statsDb or historyDb is called for it. These hand back the
 * Database, which the static add functions fill row by row. All paths come from the one `files`
 * value.
 */
#pragma once

// A small career for the history screens: begun in 2020, running 2022,
// with the archives of 2020 and 2021, its record files and draft files.

#include <filesystem>
#include <string>

#include "career/records/CareerClubRecords.h"
#include "career/records/CoachRecord.h"
#include "career/records/SeasonRecord.h"
#include "data/db/Database.h"
#include "data/schema/CareerSchemas.h"
#include "stats/CareerFiles.h"
#include "support/TempDir.h"

namespace quendara::test {

class CareerHistoryFixture {
    TempDir dir;  // first: the paths below are made from it

public:
    CareerHistoryFixture() {
        namespace fs = std::filesystem;
        // Members are initialised before this body runs, so `files` already holds its paths here.
        fs::create_directories(files.historyFolder);
        fs::create_directories(files.careerFolder / "data");
        for (const auto& club : files.teamNames) fs::create_directories(files.rosterPath / club);
    }

    // A test may change a field, and later calls follow the new value, but the folders were made
    // from the values set here.
    stats::CareerFiles files = [this] {
        stats::CareerFiles f;
        f.careerRoot = dir.path() / "season" / "Blues";
        f.careerFolder = f.careerRoot / "current";
        f.rosterPath = f.careerFolder / "lists";
        f.historyFolder = f.careerRoot / "history";
        f.userName = "Coach";
        f.startYear = 2020;
        f.seasonYear = 2022;
        f.seasonPhase = SeasonPhase::Season;
        f.currentRound = 4;
        f.teamNames = {"Cats", "Hawks", "Swans", "Extras"};
        return f;
    }();

    // The league file of a year: the archive, or the running season's.
    Database dataDb(int year) {
        // With seasonYear at 2022, 2022 gives the running season's file and 2021 an archive. The
        // year is not checked against startYear.
        const auto file = year == files.seasonYear ? files.seasonDataDb() : files.dataArchive(year);
        Database db(file, OpenMode::Create);
        schema::createSeasonDataDb(db);
        return db;
    }
    Database statsDb(int year) {
        const auto file = year == files.seasonYear ? files.seasonStatsDb() : files.archive(year);
        Database db(file, OpenMode::Create);
        schema::createSeasonStatsDb(db);
        return db;
    }
    Database historyDb() {
        Database db(files.playerHistoryDb(), OpenMode::Create);
        schema::createPlayerHistoryDb(db);
        return db;
    }

    // Totals are split at six points a goal, so 87 is stored as 14 goals and 3 points.
    static void addFinal(Database& db, int round, const std::string& home, const std::string& away, int homeTotal,
                         int awayTotal) {
        db.exec(
            "INSERT INTO TeamResults (Type, Rnd, HomeTeam, AwayTeam, HTeamGoalFinal, HTeamPtFinal, "
            "HTeamTotalFinal, ATeamGoalFinal, ATeamPtFinal, ATeamTotalFinal) VALUES ('Finals', ?, ?, ?, ?, ?, ?, "
            "?, ?, ?)",
            {round, home, away, homeTotal / 6, homeTotal % 6, homeTotal, awayTotal / 6, awayTotal % 6, awayTotal});
    }
    // There are no draws: 15 wins give 7 losses and 60 points. The position goes into LastRound,
    // and the percentage is the same for each club.
    static void addLadder(Database& db, const std::string& club, int wins, int position) {
        db.exec(
            "INSERT INTO LadderNormal (TeamName, Played, Wins, Losses, Points, LastRound, Percentage) "
            "VALUES (?, 22, ?, ?, ?, ?, 101.5)",
            {club, wins, 22 - wins, wins * 4, position});
    }
    // The votes column has spaces in its name, hence the quotes.
    static void addPlayer(Database& db, const std::string& team, const std::string& name, int medalVotes) {
        db.exec("INSERT INTO AllPlayerStats (team, Name, Games, \"Vorlane Votes Pro\") VALUES (?, ?, 20, ?)",
                {team, name, medalVotes});
    }

    void writeSeason(const SeasonRecord& r) { writeSeasonRecord(files.seasonRecordFile(), r); }
    void writeClub(const std::string& club, const ClubRecord& r) { writeClubRecord(files.clubRecordFile(club), r); }
    void writeCoach(const CoachRecord& r) { writeCoachRecord(files.coachRecordFile(), r); }
};

}  // namespace quendara::test

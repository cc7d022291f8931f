/*
 * Lays out a small career on disk and keeps the paths to it in a RookieCropRequest. Constructing a
 * RookieCareer does all the writing; after that a test may replace the name lists, take a
 * ScoutingWeek that points at the same files, run the code under test and read a club's record
 * back. The object holds paths, not open files, and does not delete the folder when it goes.
 */
#pragma once

// A small career as the rookie crop and scouting see it: the game tables,
// a roster folder with each club's record, and the career's databases.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/db/Database.h"
#include "data/records/ClubRecordFile.h"
#include "data/schema/CareerSchemas.h"
#include "development/generation/RookieCrop.h"
#include "market/Scouting.h"
#include "tables/GameTableAssets.h"

namespace quendara::test {

inline const std::vector<std::string>& allClubs() {
    static const std::vector<std::string> clubs = {"Blues",   "Bombers", "Bulldogs", "Cats",      "Crows", "Demons",
                                                   "Dockers", "Eagles",  "Hawks",    "Kangaroos", "Lions", "Magpies",
                                                   "Power",   "Saints",  "Swans",    "Tigers",    "Suns",  "Giants"};
    return clubs;
}

struct RookieCareer {
    std::filesystem::path root;
    RookieCropRequest request;

    // Club folders are created before their records are written into them. The list is taken by
    // value, so the shared allClubs() list stays unchanged when it is moved from below.
    explicit RookieCareer(const std::filesystem::path& folder, std::vector<std::string> clubs = allClubs(),
                          int seasonYear = 2020)
        : root(folder) {
        namespace fs = std::filesystem;
        request.dataFolder = root / "data";
        installGameTableFiles(request.dataFolder);
        request.rosterPath = root / "lists";
        for (const std::string& c : clubs) {
            fs::create_directories(request.rosterPath / c);
            ClubRecord record;
            record.captain = c + " Captain";
            record.homeState = "VIC";
            writeClubRecord(clubRecordPath(request.rosterPath, c), record);
        }
        request.seasonStatsDb = root / "seasonStats.mdb";
        {
            // The inner block ends this connection as soon as the tables exist, so none is left
            // open when a test opens the file.
            Database db(request.seasonStatsDb, OpenMode::Create);
            schema::createSeasonStatsDb(db);
        }
        request.historyDb = root / "playerHistory.mdb";
        {
            Database db(request.historyDb, OpenMode::Create);
            schema::createPlayerHistoryDb(db);
        }
        {
            Database db(seasonDataDb(), OpenMode::Create);
            schema::createSeasonDataDb(db);
        }
        request.seasonYear = seasonYear;
        // Moved only here, because the loop above still reads the names.
        request.clubs = std::move(clubs);
    }

    std::filesystem::path seasonDataDb() const { return root / "seasonData.mdb"; }

    // Replaces both lists, one name to a line; an empty vector leaves an empty file. Call it
    // before the code that reads the names.
    void writeNames(const std::vector<std::string>& first, const std::vector<std::string>& last) const {
        std::ofstream f(request.dataFolder / "firstnamesMaster.txt", std::ios::trunc);
        for (const auto& n : first) f << n << "\n";
        std::ofstream s(request.dataFolder / "surnamesMaster.txt", std::ios::trunc);
        for (const auto& n : last) s << n << "\n";
    }

    // The default team is one of allClubs(); a career built with other clubs should pass one of
    // its own.
    ScoutingWeek week(std::string controlled = "Blues", int weekIndex = 20) const {
        ScoutingWeek w;
        w.rosterPath = request.rosterPath;
        w.seasonDataDb = seasonDataDb();
        w.clubs = request.clubs;
        w.controlledTeam = std::move(controlled);
        w.seasonYear = request.seasonYear;
        w.weekIndex = weekIndex;
        return w;
    }

    // Reads the file afresh on each call, so it shows what the code under test has written since.
    ClubRecord record(const std::string& club) const {
        return readClubRecord(clubRecordPath(request.rosterPath, club));
    }
};

}  // namespace quendara::test

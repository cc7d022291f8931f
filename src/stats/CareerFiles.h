#pragma once

// Where the career's history screens find their files, and the running
// season they stand in. The app fills it from the running career.

#include <filesystem>
#include <string>
#include <vector>

#include "data/SeasonPhase.h"

namespace quendara::stats {

struct CareerFiles {
    std::filesystem::path careerRoot;     // season/<career>: season record, coach record
    std::filesystem::path careerFolder;   // season/<career>/current
    std::filesystem::path rosterPath;     // the clubs' folders (teamdata.dat)
    std::filesystem::path historyFolder;  // season/<career>/history
    std::string userName;
    std::string controlledTeam;  // the user's club
    int startYear = 2020;
    int seasonYear = 2020;
    SeasonPhase seasonPhase = SeasonPhase::None;
    int currentRound = 0;
    std::vector<std::string> teamNames;  // the career's clubs in stored order, no blanks

    std::filesystem::path seasonDataDb() const;         // current/data/seasonData.mdb
    std::filesystem::path seasonStatsDb() const;        // current/data/seasonStats.mdb
    std::filesystem::path archive(int year) const;      // history/<Y>.mdb
    std::filesystem::path dataArchive(int year) const;  // history/<Y>Data.mdb
    std::filesystem::path playerHistoryDb() const;      // history/playerHistory.mdb
    std::filesystem::path seasonRecordFile() const;
    std::filesystem::path coachRecordFile() const;
    std::filesystem::path clubRecordFile(const std::string& club) const;

    // The weeks after the year has turned and before the lists roll over,
    // when the running season's databases still hold the finished one.
    bool betweenSeasons() const { return seasonPhase == SeasonPhase::Break || seasonPhase == SeasonPhase::Off; }
};

}  // namespace quendara::stats

#pragma once

// The pre-season cup final and the grand final: their winners as stored in
// seasonData.mdb's TeamResults, the premiership counted in the coach table,
// and the labels of the portal's two knock-out trees.

#include <map>
#include <optional>
#include <string>

namespace quendara {

class Database;
struct FixtureFile;
struct WeekStepKey;

struct StoredResult {
    std::string home;
    std::string away;
    int homeGoals = 0, homeBehinds = 0, homeTotal = 0;
    int awayGoals = 0, awayBehinds = 0, awayTotal = 0;

    // An equal score goes to the away club.
    bool homeWon() const { return homeTotal > awayTotal; }
    const std::string& winner() const { return homeWon() ? home : away; }
    const std::string& loser() const { return homeWon() ? away : home; }
    // Goals-behinds-total, as 12-10-82.
    std::string winnerScore() const;
    std::string loserScore() const;
};

inline constexpr const char* kWinnerNotFound = "Not found";

// The match of `type` ('Pre', 'Finals', 'season') and round, if stored.
std::optional<StoredResult> storedResult(Database& seasonData, const std::string& type, int round);
std::optional<StoredResult> preseasonFinal(Database& seasonData);  // Pre round 4
std::optional<StoredResult> grandFinal(Database& seasonData);      // Finals round 5

// The winner's name, or "Not found" while the final is not stored.
std::string preWinnerName(Database& seasonData);
std::string grannyWinnerName(Database& seasonData);

struct PremiersNews {
    StoredResult grandFinal;
    std::string bestPlayer;  // three votes in the grand final
    std::string bestPlayerClub;
    int seasonYear = 0;
};

// Adds the premiership to the premiers' coach row (AllCoachStats.Flags) once
// for the step `key`: a rerun of the step counts nothing more. Nothing when
// the grand final is not stored.
std::optional<PremiersNews> recordPremiers(Database& seasonData, Database& seasonStats, const WeekStepKey& key);

// Tree label object name -> club, for the labels a fixture fills:
// lblgroupAHTeam0.., lblgroupBATeam0.., ..W2, ..W3, lblgroupAHTeamW4 (home)
// and lblgroupBHTeamW4 (away) of the cup; lblfinalsW1H0 .. lblfinalsW4A0.
std::map<std::string, std::string> preseasonTreeLabels(const FixtureFile& fixture);
std::map<std::string, std::string> finalsTreeLabels(const FixtureFile& fixture);

}  // namespace quendara

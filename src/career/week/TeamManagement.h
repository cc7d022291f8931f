#pragma once

// The weekly pass over every listed player of every club: his development
// (through a hook), contract mood, suspensions, the club's long-term
// injured list and his medal odds, then the week's level-ups into the
// clubs' records. The whole pass commits as one unit (WeekCommit.h).

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "career/week/ContractMood.h"
#include "career/week/SeasonWeek.h"
#include "career/week/WeekCommit.h"
#include "data/SeasonPhase.h"
#include "data/records/TeamList.h"
#include "development/LevelUps.h"

namespace quendara {

class Database;
class Random;

// The weekly development of one club, called inside the pass's transaction
// after the club's roster list is read and before it is written (not in
// "Break" weeks). `stats` is the career's open seasonStats.mdb; the hook
// changes the players of `list` and their Ratings rows and adds the
// level-ups it finds.
using ClubDevelopment =
    std::function<void(Database& stats, const std::string& club, TeamListFile& list, std::vector<LevelUp>& levelUps)>;

struct TeamManagementWeek : SeasonWeek {
    int seasonLength = 0;
    std::vector<std::string> teamNames;  // every club of the career
    bool crazySim = false;
};

struct TeamManagementOptions {
    ClubDevelopment develop;
    std::function<void(int percent)> progress;
    // Called just before the commit and just after it (tests stop there).
    std::function<void(bool committed)> hook;
    // The week's counter, stored with the pass's files (WeekCommit).
    StepCount* count = nullptr;
};

struct TeamManagementResult {
    bool ran = false;  // false when this week's pass had committed already
    int players = 0;
    std::vector<LevelUp> levelUps;
};

// What one player's week does besides development.
struct ManagedWeek {
    MoodWeek mood;
    bool clubPlays = false;  // the club is one of this round's
    int ladderPosition = 0;  // 1-based
    bool manageInjuredList = false;
};

// Mood, suspensions and injured list of player `index` of the list, by the
// phase; returns his suspension penalty (7 a week still to serve).
int manageListedPlayer(TeamListFile& list, std::size_t index, ManagedWeek& week, Random& random);

// The injured-list rule alone.
void applyInjuredList(TeamListFile& list, std::size_t index);

// The week's level-ups into the clubs' records: every club's log emptied,
// then the rows appended, sorted by club (rows of a club keep their order).
// Returns the new records to write.
std::vector<FileToWrite> savePlim(const std::filesystem::path& rosterFolder, const std::vector<std::string>& clubs,
                                  const std::vector<LevelUp>& levelUps);

// The weekly pass. Throws a GameError naming what failed; then nothing of
// the week is kept.
TeamManagementResult updateTeamManagement(const TeamManagementWeek& week, Random& random,
                                          const TeamManagementOptions& options = {});

// The ladder places of the clubs (1-based), by points then percentage, ties
// in the table's order.
std::vector<std::string> ladderOrder(Database& seasonData);

}  // namespace quendara

#pragma once

// The week's development of every club as one unit, and the level-ups the
// club records keep for the screens.
//
// The clubs develop in one transaction of the career's seasonStats.mdb. The
// new roster files and club records go into that transaction as a list of
// files to write, with the week it developed; only after the commit are the
// files replaced, then the list cleared. A stop before the commit leaves
// nothing of the week: the pending job runs it again on load. A stop after
// it leaves the list, which the next run writes out instead of developing
// again: no player develops twice in a week.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "career/records/CareerClubRecords.h"
#include "career/week/TeamManagement.h"
#include "career/week/WeekTaskTable.h"
#include "data/SettingsRecord.h"
#include "development/DevelopmentViews.h"
#include "development/LevelUps.h"

namespace quendara {

class Random;

// The club record's level-ups (rows 1 on); none when its log was never sized.
std::vector<LevelUp> clubLevelUps(const ClubRecord& record);
// Replaces the record's log with the club's rows of the week after the blank row 0.
void setClubLevelUps(ClubRecord& record, const std::vector<LevelUp>& rows);
// A club's rows from its record; none when the record cannot be read.
std::vector<LevelUp> readClubLevelUps(const std::filesystem::path& rosterFolder, const std::string& club);
// Every club's rows, club after club.
std::vector<LevelUp> readWeekLevelUps(const std::filesystem::path& rosterFolder, const std::vector<std::string>& clubs);

// Points of the unit, in order; the test seam is called at each.
enum class DevelopmentPoint { Developed, Committed, FilesWritten, Done };

struct DevelopmentWeek {
    std::filesystem::path careerFolder;  // <career>/current
    std::vector<std::string> clubs;      // developed in order of name, without regard to case
    int year = 0;
    int week = 0;
};

struct DevelopmentWeekResult {
    bool developed = false;  // false: this week had already developed
    std::vector<LevelUp> levelUps;
    std::vector<std::string> skipped;  // players left as they were, and why
};

// Develops every club's players for the week, unless the week has already
// developed; files a stop left unwritten are written first. A failure
// throws DevelopmentError and leaves every row and file as it was.
DevelopmentWeekResult developWeek(const DevelopmentWeek& week, const DevelopmentSettings& settings, Random& random,
                                  const std::function<void(DevelopmentPoint)>& hook = {});

// Writes the files of a committed week that a stop left unwritten; true
// when there were any.
bool finishPendingDevelopment(const std::filesystem::path& careerFolder);

// What the development screen of the running career reads.
DevelopmentSource developmentSource(const CareerState& state);

// The weekly job: every club of the career develops, except in a break.
void developEveryClub(WeekContext& context);

// The weekly development as the team management runs it, club by club
// inside its own transaction (whose week mark keeps a redo from developing
// anyone twice).
ClubDevelopment clubDevelopmentHook(WeekContext& context);

// The weekly development, as the week's team management job until that job
// has its own entry (which then runs the development itself).
void addDevelopmentPlugins(WeekTaskTable& plugins);

}  // namespace quendara

#pragma once

// The weekly development as the team management runs it (inside its
// transaction, whose week mark keeps a redo from developing anyone twice),
// and the level-ups the club records keep for the screens.

#include <filesystem>
#include <string>
#include <vector>

#include "career/records/CareerClubRecords.h"
#include "career/week/TeamManagement.h"
#include "career/week/WeekTaskTable.h"
#include "data/records/SettingsRecord.h"
#include "development/DevelopmentViews.h"
#include "development/LevelUps.h"

namespace quendara {

// The club record's level-ups (rows 1 on); none when its log was never sized.
std::vector<LevelUp> clubLevelUps(const ClubRecord& record);
// A club's rows from its record; none when the record cannot be read.
std::vector<LevelUp> readClubLevelUps(const std::filesystem::path& rosterFolder, const std::string& club);
// Every club's rows, club after club.
std::vector<LevelUp> readWeekLevelUps(const std::filesystem::path& rosterFolder, const std::vector<std::string>& clubs);

// What the development screen of the running career reads.
DevelopmentSource developmentSource(const CareerState& state);

// The weekly development of one club, for the team management's hook; the
// player is told who was left as he was.
ClubDevelopment clubDevelopmentHook(WeekContext& context);

}  // namespace quendara

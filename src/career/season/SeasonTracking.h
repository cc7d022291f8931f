#pragma once

// "Generate Season Tracking", a developer's look at how a career's league
// changes: one row of averages of the season's starting ratings per career
// year, appended to the rookie tester's database (made when missing).

#include <filesystem>

#include "career/CareerState.h"

namespace quendara {

// <game folder>/rookieTest/seasonStats.mdb.
std::filesystem::path seasonTrackingDb(const std::filesystem::path& gameRoot);

// Every year from the career's first to the current one: the archive of a
// finished year, the live database for this one. Throws GameError naming a
// year's database that is missing.
void generateSeasonTracking(const std::filesystem::path& gameRoot, const CareerState& state);

}  // namespace quendara

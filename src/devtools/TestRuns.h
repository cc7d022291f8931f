#pragma once

// The developer's test runs of the weekly formulas. They write only to the
// test database rookieTest/debugTest.mdb, never to a list.

#include <filesystem>
#include <string>
#include <vector>

#include "data/records/SettingsRecord.h"
#include "development/PlayerDevelopment.h"

namespace quendara {

class Database;
class Random;

namespace testruns {

inline constexpr int kMoodWeeks = 35;

// The test database of the game folder, made from the list schema when
// missing.
Database openTestDb(const std::filesystem::path& gameFolder);

// Takes `players` test players through a scripted season of contract mood
// updates; the mood table is emptied first and gets one row per player and
// week, all in one transaction. Returns the rows written.
int runMoodScenario(Database& testDb, int players, Random& random);

// One test week of Plim points for the player: his positions' zones 25, 20
// and 10, a drawn zone 5, and 40..100 split between k and nk.
void generatePlim(PlayerRecord& player, Random& random);

// Develops the list's player for `weeks` weeks from his Ratings row and his
// roster record, each week's row added to the test database's Ratings (pno
// = the week), in one transaction. The list and its roster files are only
// read. Returns the level-ups in the order reached.
std::vector<LevelUp> runTestRatings(const std::filesystem::path& listFolder, const std::string& name, int weeks,
                                    Database& testDb, const DevelopmentSettings& settings, Random& random);

}  // namespace testruns
}  // namespace quendara

#pragma once

// A game folder with a roster list of playable clubs for practice matches:
// each club folder holds its roster, its club list and a default line-up of
// its first 22 players.

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "data/records/SettingsRecord.h"
#include "data/records/TeamList.h"
#include "matchday/LineupFiles.h"
#include "support/LeagueFixtures.h"

namespace quendara::test {

// Club folder `folder` of the list with `players` players named
// "<nickname> Player<n>"; strength grows with `level` (stored scale).
inline void writePracticeClub(const std::filesystem::path& listFolder, const std::string& folder,
                              const std::string& nickname, int players = 24, int level = 60) {
    std::filesystem::create_directories(listFolder / folder);
    std::mt19937 gen(static_cast<unsigned>(level * 31 + players));
    TeamListFile roster = newTeamList();
    std::vector<std::string> names;
    for (int n = 1; n <= players; ++n) {
        PlayerRecord p = leaguePlayer(gen, nickname, n, level, roleOfSlot(n <= 22 ? n - 1 : 6));
        p.available = -1;
        p.lineupType = "n";
        names.push_back(p.name);
        roster.players.push_back(p);
    }
    writeTeamList(nullptr, listFolder, folder, roster);
    writeClubList(listFolder, folder, names);
    LineupNames first{};
    for (int i = 0; i < kLineupSlots && i < players; ++i)
        first[static_cast<std::size_t>(i)] = names[static_cast<std::size_t>(i)];
    std::vector<std::string> rest;
    for (int i = kLineupSlots; i < players; ++i) rest.push_back(names[static_cast<std::size_t>(i)]);
    writeDefaultLineup(listFolder, folder, first, rest);
}

}  // namespace quendara::test

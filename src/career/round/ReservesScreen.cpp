/*
 * Reads the career's files for the reserves screen: the club's roster to place the squad and to
 * show one player's last games, and the week's store for the mark of a game already played. A
 * roster that fails with a GameError is absorbed here, while a failure to open the store passes on
 * to the caller.
 */
#include "career/round/ReservesScreen.h"

#include "data/GameError.h"
#include "data/db/Database.h"
#include "data/files/CareerPaths.h"
#include "data/records/TeamList.h"
#include "match/analysis/PlayerCard.h"

namespace quendara {

namespace fs = std::filesystem;

PlacedReserves placeReserves(const fs::path& careerRoot, const ReservesSquad& squad, const std::string& club) {
    PlacedReserves placed;
    TeamListFile roster;
    try {
        // When the read throws, roster keeps its default value, so choosePositions below runs
        // either way.
        roster = readTeamList(nullptr, CareerPaths(careerRoot).rosters(), club);
    } catch (const GameError& e) {
        placed.unreadRoster = e.what();
    }
    placed.names = choosePositions(squad, roster);
    return placed;
}

std::string lastReservesGames(const fs::path& careerRoot, const std::string& club, const std::string& name) {
    try {
        const PlayerRecord p = readListPlayer(nullptr, CareerPaths(careerRoot).rosters(), club, name);
        // A record with an empty name means the file does not hold the player.
        if (!p.name.empty()) return reservesLine(p.lastReserveGames);
    } catch (const GameError&) {
        // No roster file: the line stays empty.
    }
    return {};
}

bool reservesStepDone(const fs::path& careerRoot, const WeekStepKey& key) {
    Database stats(weekCommitDb(careerRoot), OpenMode::ReadOnly);
    return weekStepDone(stats, key);
}

}  // namespace quendara

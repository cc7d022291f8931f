#pragma once

// What the reserves screen reads from the career: the club's roster file to
// place the squad and to show a player's last reserves games, and the
// week's mark of the user's game.

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "career/round/ReservesGame.h"
#include "career/week/WeekCommit.h"

namespace quendara {

// The squad placed into the slots from the club's roster file (see
// choosePositions). A roster file that cannot be read places the squad as
// if it held nobody, and `unreadRoster` says why.
struct PlacedReserves {
    std::array<std::string, kReservesSlots> names;  // by slot
    std::optional<std::string> unreadRoster;
};
PlacedReserves placeReserves(const std::filesystem::path& careerRoot, const ReservesSquad& squad,
                             const std::string& club);

// "Last 3 Seconds Games" of a player of the club's roster file; empty when
// the file cannot be read or does not hold him.
std::string lastReservesGames(const std::filesystem::path& careerRoot, const std::string& club,
                              const std::string& name);

// Whether the week's step (the user's reserves game) was stored already:
// played before the program stopped, it is not played again.
bool reservesStepDone(const std::filesystem::path& careerRoot, const WeekStepKey& key);

}  // namespace quendara

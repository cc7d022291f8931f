#pragma once

// What a player or a draft pick is worth in a trade, and whether the club a
// trade is put to takes it.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/TeamList.h"
#include "market/TradeItem.h"

namespace quendara {

class Random;

// 105, 95, 85, 80 and 70 for rounds 1 to 5; 65 for any other round.
int getPickValue(int round);

// The player's value as his club's list holds him; -1 when the list has no
// player of that name. A club's own player it offers is never "not
// tradable" to itself: with `offeredByOwnClub` an "NT" flag is valued as
// "MT", so flagging a player cannot make a trade that offers him irresistible.
float calcTradeValue(const TeamListFile& list, const std::string& name, bool offeredByOwnClub = false);

// Whether club 2 accepts side 1 (what club 1 gives) for side 2 (what club 2
// gives). `userClub` is the user's club, empty when he has none. Reads both
// clubs' roster files; draws at most once. Refused without a draw when no
// player is involved or a side is worth nothing.
bool evaluateTrade(const TradeSide& side1, const TradeSide& side2, const std::string& club1, const std::string& club2,
                   const std::string& userClub, CareerStore* store, const std::filesystem::path& rosterFolder,
                   Random& random);

// The same, with both sides' values already summed (for tests and callers
// that hold the lists).
bool acceptTrade(double sum1, double sum2, bool playerInvolved, const std::string& club1, const std::string& club2,
                 const std::string& userClub, Random& random);

}  // namespace quendara

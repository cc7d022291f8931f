#pragma once

// The weekly injury countdown: every injury a player carries heals by a
// drawn number of days, he stays injured while any entry is above 30, and the
// Injury rows of the league database follow the entries.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/PlayerRecord.h"
#include "data/records/TeamList.h"

namespace quendara {

class Database;
class Random;

// Days an injury heals in a week for a draw of 1..100.
int healDays(int draw);

// What the Injury row of one counted-down entry becomes.
struct InjuryRowUpdate {
    std::string playerName;
    std::string injuryType;
    double injuryDate = 0;
    int injuryLength = 0;  // 0 once healed
    double recoverDate = 0;
    float effect = 0;     // 0 once healed
    bool healed = false;  // also clears the player's older row of that kind
};

// Counts one player down a week; `today` is the week's training day.
// Returns the rows to update, one per entry counted.
std::vector<InjuryRowUpdate> countDownPlayer(PlayerRecord& player, double today, Random& random);

// Counts every player of the list down; the list is changed in place.
std::vector<InjuryRowUpdate> countDownList(TeamListFile& list, double today, Random& random);

// Writes the updates to the Injury table of the league database (rows not
// found are left alone). The caller owns the transaction.
// `schema` names where seasonData is on the connection ("main", or the
// name it is attached by).
void applyInjuryRows(Database& seasonData, const std::vector<InjuryRowUpdate>& rows, std::string_view schema = "main");

}  // namespace quendara

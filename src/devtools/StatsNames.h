#pragma once

// Names of the per-player statistics tables: the spelling the game's lists
// use for a name the statistics sources write differently, and the check a
// name passes before it becomes a table name.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendara::devtools {

// A name the sources write differently: one replacement, or one per club
// code for a name several players share (a club not listed keeps the name).
struct NameAlias {
    std::string source;
    std::string replacement;
    std::map<std::string, std::string> byClub;
};

// The aliases known to the game; they would hold real players' names, so the
// table ships empty and is filled with the data it belongs to.
const std::vector<NameAlias>& nameAliases();

// The name to store for `name` of club `clubCode`: the first alias whose
// source equals the whole name (case matters) decides; otherwise the first
// name, a space and the rest with its spaces removed ("Abc de Fgh" gives
// "Abc deFgh"). A name without a space comes back as it is.
std::string fixName(std::string_view name, std::string_view clubCode,
                    const std::vector<NameAlias>& aliases = nameAliases());

// Why `name` cannot name a player's table (a name the game would refuse, or
// the name of a season table), or nullopt when it can.
std::optional<std::string> checkPlayerTableName(std::string_view name);

}  // namespace quendara::devtools

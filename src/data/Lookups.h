#pragma once

// Names under which clubs, positions and season phases appear in files,
// databases and screens. Every comparison is exact and case-sensitive.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/Position.h"
#include "data/SeasonPhase.h"

namespace quendara {

class Random;

// Club code ("CA") to nickname ("Blues"); "NM" and "BL" also map. Empty
// when unknown.
std::string convertCodeToNickname(std::string_view code);
// Nickname to code ("Kangaroos" gives "KA", "Lions" "BR"); empty when unknown.
std::string convertNicknameToCode(std::string_view nickname);
// The code every screen shows for a club, from its nickname or full name in
// any letter case: the nickname's first three letters in capitals ("demons"
// and "Melbourne" give "DEM"); a club the table does not know shows its own
// first three letters.
std::string clubCode(std::string_view club);
// The nickname a code of clubCode's stands for ("BOM" gives "Bombers");
// empty when no club of the table has it.
std::string clubOfCode(std::string_view code);
// Nickname to full club name; "Kangaroos" gives "Kangaroos". Empty when unknown.
std::string convertNicknameToClub(std::string_view nickname);
// Full club name to nickname; "North Melbourne", "Greater Western Sydney"
// and "GWS" also map. Empty when unknown.
std::string convertClubToNickname(std::string_view clubName);
// A match's two clubs as the game writes them wherever it names a match:
// "Bombers v Blues".
std::string versus(std::string_view home, std::string_view away);
// First letter of each word upper case, the rest lower case (ASCII).
std::string properCase(std::string_view text);
// The club table's own spelling of a nickname given in any letter case
// ("bombers" gives "Bombers"); empty when the table does not know it.
std::string clubNickname(std::string_view nickname);
// Home state of a club; any unknown nickname gives "VIC".
std::string getClubState(std::string_view nickname);

// Zone name ("Back Fifty") to code ("BF"); any other text gives "-1".
std::string getPos(std::string_view zoneName);
std::string getPos(std::optional<Position> position);
// Zone code to name; any other text gives the empty string.
std::string getPosName(std::string_view zoneCode);
// Training category 0..9 of a position for a key or non-key player; no
// position gives 0.
int getTrainingCategory(std::optional<Position> position, bool keyPosition);

// "Pre" gives "Pre-season", "Off" "Off-season"; other codes come back as given.
std::string getPhaseName(SeasonPhase phase);

// -1 for "Yes", 0 for "No", otherwise a coin flip drawn from random.
std::int16_t parseYesNo(std::string_view text, Random& random);

}  // namespace quendara

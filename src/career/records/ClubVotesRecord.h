#pragma once

// The club's best-and-fairest nominations of a round in its record.

#include <filesystem>
#include <string>

#include "data/GameError.h"
#include "match/results/ClubVoting.h"

namespace quendara {

// The nominations stored for the round (1..23); RecordFileError when the
// record is missing or damaged, GameError for a round out of range.
ClubVotes storedClubVotes(const std::filesystem::path& rosterFolder, const std::string& club, int round);

// Writes them whole; refuses (GameError, nothing written) a repeated name.
void saveClubVotes(const std::filesystem::path& rosterFolder, const std::string& club, int round,
                   const ClubVotes& votes);

}  // namespace quendara

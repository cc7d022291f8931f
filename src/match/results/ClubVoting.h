#pragma once

// The user's own best-and-fairest votes for his club's round: the computed
// ranking the voting form offers when nothing is stored, and the check of
// what he chose.

#include <array>
#include <string>

#include "match/engine/MatchState.h"

namespace quendara {

inline constexpr int kClubVoteSlots = 8;
using ClubVotes = std::array<std::string, kClubVoteSlots>;  // [k] gets 8 - k votes

// The side's eight best by kicks + handballs + marks + 2 x goals + 0.2 x
// hit-outs + 0.5 x clearances - clangers + 1.25 x tackles; at equal score
// the later slot ranks higher.
ClubVotes clubBests(const TeamState& side);

// False when two slots hold the same text, two empty ones included.
bool validClubVotes(const ClubVotes& votes);

inline constexpr std::string_view kInvalidVoteTitle = "Invalid Vote Form";
inline constexpr std::string_view kInvalidVoteText = "You have given votes to the same player more than once";

}  // namespace quendara

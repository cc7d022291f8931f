#pragma once

// The awards of a season or finals match: league medal votes, media votes
// and each club's eight best-and-fairest nominations. Scores are fixed
// point with four decimals, compared exactly.

#include <array>
#include <cstdint>
#include <string>

#include "match/engine/MatchState.h"
#include "match/results/FullTimeKind.h"

namespace quendara {

class Random;
class ResultDatabases;

using VoteScore = std::int64_t;  // value x 10,000
inline constexpr VoteScore kVoteScale = 10000;

struct RankedPlayer {
    std::string name;
    VoteScore score = 0;
};
// A club's 22 players in ascending order: the best last.
using Ranking = std::array<RankedPlayer, kLineupSlots>;

struct VotedPlayer {
    std::string name;
    std::string club;
};

struct MatchVotes {
    // Media and medal votes: [0] gets 3 votes, [1] two, [2] one.
    std::array<VotedPlayer, 3> media;
    std::array<std::string, 3> medal;
    // Nominations of each club: [side][k] gets 8 - k club votes.
    std::array<std::array<std::string, 8>, 2> nominations;
};

VoteScore nominationScore(const PlayerRecord& p, int draw);
VoteScore voteScore(const PlayerRecord& p);

// The winners' bonus to their medal scores: 1.5 x the margin, the same rule
// for either side; 0 for the losers and in a draw.
std::array<VoteScore, 2> winningBonus(int homeTotal, int awayTotal);

// Spreads the nine best of a ranking (positions 13..21) by medal score and
// sorts them again.
void medalSpread(Ranking& ranking, VoteScore bonus, Random& random);

// The votes of a match (draws: each club's nomination draws, then the
// medal spreads).
MatchVotes vorlaneVotes(const MatchState& match, Random& random);

// The match's Votes row ("GF" for round 5 of the finals) and, for a season
// match, the media votes added to both AllPlayerStats and the odds
// shortened. A voted player without a totals row is passed over.
void storeVotes(ResultDatabases& dbs, const MatchState& match, const MatchPlace& place, const MatchVotes& votes);

}  // namespace quendara

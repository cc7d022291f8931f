#pragma once

// The crowd of a match, drawn once from the two clubs' drawing power.

#include <optional>
#include <string>

namespace quendara {

class Random;

struct CrowdRange {
    int low = 0;
    int high = 0;
};

struct ClubCrowd {
    CrowdRange home;
    CrowdRange away;
};

// The range of a derby pairing, in either order; none for other matches.
std::optional<CrowdRange> derbyRange(const std::string& homeTeam, const std::string& awayTeam);

// A club's home and away ranges by nickname (exact); none for a club the
// table does not know.
std::optional<ClubCrowd> clubCrowd(const std::string& nickname);

// A derby draws from its own range; any other match adds the home club's
// home share and the away club's away share (0 for an unknown club).
int getCrowd(Random& random, const std::string& homeTeam, const std::string& awayTeam);

}  // namespace quendara

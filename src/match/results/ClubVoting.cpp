/*
 * Ranks a side's line-up by a weighted sum of match statistics to fill the eight vote slots, and
 * checks a set of votes for repeated names.
 */
#include "match/results/ClubVoting.h"

#include <algorithm>
#include <vector>

namespace quendara {

ClubVotes clubBests(const TeamState& side) {
    struct Ranked {
        std::string name;
        double score;
    };
    std::vector<Ranked> ranked;
    for (int entry = 0; entry < kLineupSlots; ++entry) {
        const PlayerRecord& p = side.player(entry);
        ranked.push_back({p.name, static_cast<double>(p.kicks) + p.hballs + p.marks + 2.0 * p.goals + 0.2 * p.hitOuts +
                                      0.5 * p.clear - p.cLng + 1.25 * p.tackles});
    }
    // Sorted ascending and read from the back; the stable sort keeps equal scores in entry order,
    // so the later entry comes out first.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.score < b.score; });
    ClubVotes votes;
    for (std::size_t k = 0; k < votes.size(); ++k) votes[k] = ranked[ranked.size() - 1 - k].name;
    return votes;
}

bool validClubVotes(const ClubVotes& votes) {
    for (std::size_t i = 0; i < votes.size(); ++i) {
        for (std::size_t j = i + 1; j < votes.size(); ++j) {
            if (votes[i] == votes[j]) return false;
        }
    }
    return true;
}

}  // namespace quendara

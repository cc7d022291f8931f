/*
 * Turns the state of one match into increments for numbered counters, leaving at 0 the items no
 * rule touches.
 */
#include "match/results/CoachScore.h"

#include "match/results/ClubResults.h"

namespace quendara {

std::array<int, kCoachScoreItems> coachScoreItems(const MatchState& match, const CoachMatch& m) {
    std::array<int, kCoachScoreItems> add{};
    auto item = [&add](int n) -> int& { return add[static_cast<std::size_t>(n - 1)]; };
    const TeamState& own = match.team(m.own);
    const TeamState& opp = match.team(otherSide(m.own));
    const int ownTotal = own.score.total();
    const int oppTotal = opp.score.total();
    const int margin = ownTotal > oppTotal ? ownTotal - oppTotal : oppTotal - ownTotal;

    item(1) = own.score.goals;
    const auto ownQuarters = quarterScores(own);
    const auto oppQuarters = quarterScores(opp);
    for (std::size_t q = 1; q <= 4; ++q) {
        // Index 0 holds the full-time score, so the quarters start at 1; a level quarter adds
        // nothing.
        if (ownQuarters[q].total() > oppQuarters[q].total()) ++item(2);
    }
    // A drawn match enters neither branch, so items 3 to 7 and 51 stay 0.
    if (ownTotal > oppTotal) {
        item(3) = 1;
        if (m.ownOdds > m.oppOdds) item(4) = 1;
        if (margin > 59) item(6) = 1;
        if (m.finalsOnGameForm) item(51) = 1;
    } else if (ownTotal < oppTotal) {
        if (m.ownOdds < m.oppOdds) item(5) = 1;
        if (margin > 59) item(7) = 1;
    }
    if (ownTotal > 139) item(10) = 1;

    int disposals = 0;
    for (int entry = 0; entry < kLineupSlots; ++entry) {
        const PlayerRecord& p = own.player(entry);
        const int playerDisposals = static_cast<int>(p.kicks) + static_cast<int>(p.hballs);
        disposals += playerDisposals;
        if (p.goals > 6) ++item(12);
        if (playerDisposals > 34) ++item(13);
        // An unfilled mediaVotes entry is empty text and would match a nameless player; the counts
        // above still include his figures.
        if (p.name.empty()) continue;
        for (std::size_t v = 0; v < 3; ++v) {
            // v = 0, 1, 2 gives 3, 2, 1 votes, and a name listed twice collects both amounts.
            if (p.name == m.mediaVotes[v]) item(14) += 3 - static_cast<int>(v);
        }
    }
    if (disposals > 330) item(11) = 1;
    return add;
}

}  // namespace quendara

/*
 * Puts a match result into one sentence from the two sides' scores, handling a draw first so that
 * a winner and a margin above zero exist after it.
 */
#include "match/screen/ResultText.h"

#include "match/engine/MatchState.h"

namespace quendara {

namespace {

std::string clubScore(const MatchState& s, Side side) {
    const Score& sc = s.team(side).score;
    return s.club(side) + " " + std::to_string(sc.goals) + "." + std::to_string(sc.behinds) + " (" +
           std::to_string(sc.total()) + ")";
}

}  // namespace

std::string resultInWords(const MatchState& s) {
    const int home = s.team(Side::Team1).score.total();
    const int away = s.team(Side::Team2).score.total();
    if (home == away) return clubScore(s, Side::Team1) + " drew with " + clubScore(s, Side::Team2);
    const Side winner = home > away ? Side::Team1 : Side::Team2;
    const Side loser = winner == Side::Team1 ? Side::Team2 : Side::Team1;
    // Subtracted from the larger side, so it is positive: 70 against 71 gives the second side's
    // win "by 1 point".
    const int margin = home > away ? home - away : away - home;
    return clubScore(s, winner) + " defeated " + clubScore(s, loser) + " by " + std::to_string(margin) +
           (margin == 1 ? " point" : " points");
}

}  // namespace quendara

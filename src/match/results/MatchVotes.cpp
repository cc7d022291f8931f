/*
 * Turns the figures of both line-ups into votes and stores the media part. Each side is ranked in
 * ascending order, so the best are read from the end: first with a random addition for the
 * nominations, then by plain figures for the media votes, and last by a random spread plus the
 * winners' bonus for the medal. The top three of each club then compete for three places.
 * storeVotes writes only the media votes; medal votes and nominations stay in the returned
 * MatchVotes.
 */
#include "match/results/MatchVotes.h"

#include <algorithm>
#include <cmath>

#include "data/Random.h"
#include "match/results/ResultDatabases.h"

namespace quendara {

namespace {

// Rounds to four decimals, so 26.5 becomes 265000 and equal scores compare as exactly equal.
VoteScore fixed(double v) { return static_cast<VoteScore>(std::llround(v * kVoteScale)); }

// Ascending and stable: at equal score the later entry stays later, so it
// ranks higher.
template <class It>
void rankAscending(It first, It last) {
    std::stable_sort(first, last, [](const auto& a, const auto& b) { return a.score < b.score; });
}

// Calls score once per slot in line-up order, which fixes the order of the draws when the score is
// random. Slots without a name are ranked too, so an empty name can reach the results.
Ranking rankSide(const TeamState& team, auto&& score) {
    Ranking r;
    for (int entry = 0; entry < kLineupSlots; ++entry) {
        const PlayerRecord& p = team.player(entry);
        r[static_cast<std::size_t>(entry)] = {p.name, score(p)};
    }
    rankAscending(r.begin(), r.end());
    return r;
}

}  // namespace

// 10 kicks, 5 handballs, 4 marks, 2 goals, 2 clear, 1 cLng and a draw of 3 give 15 + 5 + 4 + 4 + 1
// - 1 + 3 = 31 points, stored as 310000.
VoteScore nominationScore(const PlayerRecord& p, int draw) {
    return fixed(1.5 * p.kicks + p.hballs + p.marks + 2.0 * p.goals + 0.2 * p.hitOuts + 0.5 * p.clear - p.cLng + draw);
}

VoteScore voteScore(const PlayerRecord& p) {
    return fixed(static_cast<double>(p.kicks) + p.hballs + p.marks + 2.5 * p.goals + 0.25 * p.hitOuts);
}

// Totals of 100 and 88 give the home side 1.5 x 12 = 18 points, stored as 180000.
std::array<VoteScore, 2> winningBonus(int homeTotal, int awayTotal) {
    const VoteScore bonus = fixed(1.5 * std::abs(homeTotal - awayTotal));
    if (homeTotal > awayTotal) return {bonus, 0};
    if (awayTotal > homeTotal) return {0, bonus};
    return {0, 0};
}

// Expects an ascending ranking. The new scores are whole points plus the bonus, and positions
// below 13 keep both score and place, so afterwards only the upper nine are in order among
// themselves.
void medalSpread(Ranking& ranking, VoteScore bonus, Random& random) {
    constexpr std::size_t kNinth = 13;
    for (std::size_t i = kNinth; i < ranking.size(); ++i) {
        const VoteScore s = ranking[i].score;
        const VoteScore b = ranking[kNinth].score;
        const VoteScore h = s + 2 * (s - b);
        const int r = random.random(static_cast<double>(h) / kVoteScale, 0);
        ranking[i].score = static_cast<VoteScore>(r) * kVoteScale + bonus;
    }
    rankAscending(ranking.begin() + kNinth, ranking.end());
}

MatchVotes vorlaneVotes(const MatchState& match, Random& random) {
    MatchVotes votes;
    const Side sides[] = {Side::Team1, Side::Team2};
    for (Side side : sides) {
        const Ranking ranked =
            rankSide(match.team(side), [&](const PlayerRecord& p) { return nominationScore(p, random.random(10, 0)); });
        // Index 21 holds the best of the 22, so k = 0 is the top nomination.
        for (std::size_t k = 0; k < 8; ++k) {
            votes.nominations[static_cast<std::size_t>(sideIndex(side))][k] = ranked[21 - k].name;
        }
    }

    const std::array<VoteScore, 2> bonus =
        winningBonus(match.team(Side::Team1).score.total(), match.team(Side::Team2).score.total());
    struct Candidate {
        std::string name;
        std::string club;
        VoteScore score = 0;
    };
    std::array<Candidate, 6> media;
    std::array<Candidate, 6> medal;
    for (Side side : sides) {
        const std::size_t s = static_cast<std::size_t>(sideIndex(side));
        Ranking ranked = rankSide(match.team(side), voteScore);
        // The media candidates must be copied before medalSpread, which overwrites the scores and
        // reorders the same ranking.
        for (std::size_t k = 0; k < 3; ++k) {
            media[3 * s + k] = {ranked[21 - k].name, match.club(side), ranked[21 - k].score};
        }
        medalSpread(ranked, bonus[s], random);
        for (std::size_t k = 0; k < 3; ++k) {
            medal[3 * s + k] = {ranked[21 - k].name, match.club(side), ranked[21 - k].score};
        }
    }
    // Team 2's candidates sit behind team 1's, so at equal score the stable sort puts a team 2
    // player above a team 1 player.
    rankAscending(media.begin(), media.end());
    rankAscending(medal.begin(), medal.end());
    for (std::size_t v = 0; v < 3; ++v) {
        votes.media[v] = {media[5 - v].name, media[5 - v].club};
        votes.medal[v] = medal[5 - v].name;
    }
    return votes;
}

void storeVotes(ResultDatabases& dbs, const MatchState& match, const MatchPlace& place, const MatchVotes& votes) {
    const bool grandFinal = place.kind == StoredKind::Finals && place.round == 5;
    const std::string type = grandFinal ? "GF" : std::string(storedKindText(place.kind));
    dbs.exec("INSERT INTO " + dbs.data("Votes") +
                 " (Type, Rnd, HomeTeam, AwayTeam, VotesName3, VotesTeam3, VotesName2, VotesTeam2, VotesName1,"
                 " VotesTeam1) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
             {type, place.round, match.homeTeam(), match.awayTeam(), votes.media[0].name, votes.media[0].club,
              votes.media[1].name, votes.media[1].club, votes.media[2].name, votes.media[2].club});
    if (place.kind != StoredKind::Season) return;
    // Odds of 10 fall to 8.5 for three votes, 9 for two and 9.5 for one.
    static constexpr double kOddsFactor[] = {0.85, 0.9, 0.95};
    for (std::size_t v = 0; v < 3; ++v) {
        const std::string& name = votes.media[v].name;
        if (name.empty()) continue;
        const int points = 3 - static_cast<int>(v);
        dbs.exec("UPDATE " + dbs.stats("AllPlayerStats") +
                     " SET \"Vorlane Odds\" = \"Vorlane Odds\" * ?2, \"Media Votes\" = \"Media Votes\" + ?3"
                     " WHERE rowid = (SELECT rowid FROM " +
                     dbs.stats("AllPlayerStats") + " WHERE Name = ?1 LIMIT 1)",
                 {name, kOddsFactor[v], points});
        // The career table receives the votes but no odds. The rowid subquery limits the update to
        // one row even if a name occurs twice.
        dbs.exec("UPDATE " + dbs.history("AllPlayerStats") + " SET \"Media Votes\" = \"Media Votes\" + ?2" +
                     " WHERE rowid = (SELECT rowid FROM " + dbs.history("AllPlayerStats") + " WHERE Name = ?1 LIMIT 1)",
                 {name, points});
    }
}

}  // namespace quendara

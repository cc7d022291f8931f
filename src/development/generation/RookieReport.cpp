/*
 * Describes a rookie in scouting phrases and estimates his worth for each club. For the report,
 * scoutRookie turns ratings into scored keys, sorts them best first and looks up phrases for both
 * ends of the list. The rankings don't use those keys: rankCrop blurs each rookie's true value
 * with a fresh drawn error and sorts the results. Both paths draw from the Random they are given,
 * so the order of calls affects the outcome.
 */
#include "development/generation/RookieReport.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "data/Lookups.h"
#include "data/Random.h"
#include "data/RatingScales.h"
#include "tables/ScoutingPhrases.h"

namespace quendara {

namespace {

int out(float v, int kind) { return convertRatingOut(v, kind); }

// A key shown one time in five: the draw is made whether or not it counts.
int shownOneInFive(Random& random, int score) { return random.random(5, 1) == 1 ? score : -1; }

// The sign selects the good or bad wording of a key: 'p' with speed looks up "pspeed", 'n' looks
// up "nspeed".
std::string phrase(const ScoutingPhrases& phrases, char sign, std::string_view key, Random& random) {
    std::string full(1, sign);
    full += key;
    return getScoutingPhrase(phrases, full, random);
}

}  // namespace

// The offsets shift ratings against one another before they compete for a place in the report: a
// long kick shown as 70 scores 60, while crumbs at 70 scores 75. The order of the entries settles
// ties later and also fixes the order of the five optional draws.
std::vector<RatingKeyScore> rookieRatingKeys(const PlayerRecord& p, Random& random) {
    std::vector<RatingKeyScore> k;
    k.reserve(25);
    k.push_back({"crumbs", out(p.crumbs, 1) + 5});
    k.push_back({"longkick", out(p.longKick, 1) - 10});
    k.push_back({"shortkick", out(p.shortKick, 1) - 10});
    k.push_back({"kickmax", out(p.kickMax, 8)});
    k.push_back({"markcon", out(p.markContest, 1) + 4});
    k.push_back({"markuncon", out(p.markUncontest, 1) - 4});
    k.push_back({"hball", out(p.hBall, 1) + 3});
    k.push_back({"tack", out(p.tack, 1) + 5});
    k.push_back({"strength", out(p.strength, 1) + 5});
    k.push_back({"speed", out(p.speed, 1) - 8});
    k.push_back({"agility", out(p.agility, 1) - 5});
    k.push_back({"health", out(p.health, 2) - 5});
    k.push_back({"ruck", out(p.ho, 1)});
    k.push_back({"goalacc", out(p.goalAccGrnd, 1) - 5});
    k.push_back({"goalaccmark", out(p.goalAccMark, 3) - 5});
    // A hidden key stays in the list with -1, so the list has 25 entries whatever the draws give.
    k.push_back({"freekicktend", shownOneInFive(random, out(p.freeKickTend, 1) + 3)});
    // Turned round, so a high discipline figure gives a low score: 60 scores 43. The two
    // tendencies below are subtracted from 100 in the same way.
    k.push_back({"disc", shownOneInFive(random, 103 - out(p.discipline, 1))});
    k.push_back({"injtend", shownOneInFive(random, 100 - convertRatingOut(p.injTend, ratingKindTendency))});
    k.push_back({"reptend", shownOneInFive(random, 100 - out(p.repTend, ratingKindTendency))});
    k.push_back({"defGrnd", out(p.defGrnd, 4) - 6});
    k.push_back({"defAir", out(p.defAir, 4) - 6});
    k.push_back({"defOne", out(p.defOne, 4) + 2});
    k.push_back({"leader", shownOneInFive(random, convertRatingOut(p.leadership, ratingKindLeadership))});
    k.push_back({"clearance", out(p.clearance, 1) + 5});
    k.push_back({"goalsense", out(p.goalSense, ratingKindLeadership)});
    return k;
}

// Passes repeat until one makes no swap. Writing the bound as i + 1 < size keeps an empty list
// from wrapping round.
void sortRatingKeys(std::vector<RatingKeyScore>& keys) {
    // Neighbour swaps only on a strictly lower first score keep ties in order.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
            if (keys[i].score < keys[i + 1].score) {
                std::swap(keys[i], keys[i + 1]);
                swapped = true;
            }
        }
    }
}

// Relies on keys sorted best first. With fewer than three usable keys the remaining strengths or
// weaknesses stay empty.
ScoutingReport scoutingReportOf(const std::vector<RatingKeyScore>& sorted, const ScoutingPhrases& phrases,
                                Random& random) {
    ScoutingReport r;
    for (std::size_t i = 0; i < 3 && i < sorted.size(); ++i)
        r.strengths[i] = phrase(phrases, 'p', sorted[i].key, random);
    // From the lowest shown key upward; hidden keys are never reported.
    std::size_t next = sorted.size();
    for (std::string& weakness : r.weaknesses) {
        while (next > 0 && sorted[next - 1].score == -1) --next;
        if (next == 0) break;
        --next;
        weakness = phrase(phrases, 'n', sorted[next].key, random);
    }
    if (sorted.size() == 25) {
        const std::string_view fourthLowest = sorted[21].key;
        for (std::size_t row = 0; row < 3; ++row) {
            if (sorted[24 - row].key == "ruck") r.weaknesses[row] = phrase(phrases, 'n', fourthLowest, random);
        }
    }
    return r;
}

ScoutingReport scoutRookie(const PlayerRecord& p, const ScoutingPhrases& phrases, Random& random) {
    std::vector<RatingKeyScore> keys = rookieRatingKeys(p, random);
    sortRatingKeys(keys);
    return scoutingReportOf(keys, phrases, random);
}

// The first draw picks an error band, the second the error inside it. A true value of 700 with a
// first roll of 97 and an error of 15 becomes 715, or 727 with a home bonus of 12. The result is
// not clamped.
int rateRookie(int trueValue, std::string_view homeState, std::string_view club, int homeStateBonus, Random& random) {
    struct Band {
        int lastRoll, low, high;
    };
    // lastRoll is cumulative and must rise to 100, so that each roll finds a band; rolls 21 to 40,
    // for example, give -2 to 0.
    static constexpr Band kBands[] = {{5, -20, -10}, {10, -8, -2}, {20, -5, 0}, {40, -2, 0},  {60, -1, 1},
                                      {80, 0, 2},    {90, 0, 5},   {95, 2, 8},  {100, 10, 20}};
    const int d = random.random(100, 1);
    int error = 0;
    for (const Band& b : kBands) {
        if (d <= b.lastRoll) {
            error = random.random(b.high, b.low);
            break;
        }
    }
    int score = trueValue + error;
    if (getClubState(club) == homeState) score += homeStateBonus;
    return score;
}

ProspectRanking rankCrop(const std::vector<CropEntry>& crop, std::string_view club, int homeStateBonus,
                         Random& random) {
    std::vector<int> scores;
    scores.reserve(crop.size());
    // All scores are drawn in crop order before sorting, so the comparison works on fixed numbers
    // and makes no draws of its own.
    for (const CropEntry& e : crop) scores.push_back(rateRookie(e.trueValue, e.state, club, homeStateBonus, random));
    // Sorting indexes leaves the crop untouched and keeps each name with its score.
    std::vector<std::size_t> order(crop.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // A stable sort gives what passes of neighbour swaps would: ties in crop order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return scores[a] > scores[b]; });
    ProspectRanking ranking;
    ranking.names.reserve(crop.size());
    ranking.scores.reserve(crop.size());
    // Both lists are filled in the same pass, so names[n] and scores[n] belong to the same rookie.
    for (std::size_t i : order) {
        ranking.names.push_back(crop[i].name);
        ranking.scores.push_back(scores[i]);
    }
    return ranking;
}

}  // namespace quendara

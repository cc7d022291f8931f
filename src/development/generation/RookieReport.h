#pragma once

// A rookie's scouting report (three strengths, three weaknesses by the
// ratings in which he is best and worst) and each club's own estimate and
// ranking of the crop.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/PlayerRecord.h"

namespace quendara {

class Random;
struct ScoutingPhrases;

// One rating key of the report with its score; -1 marks a hidden key.
struct RatingKeyScore {
    std::string_view key;  // "crumbs", ..., "goalsense"
    int score = 0;
};

// The 25 keys in their fixed order; the five optional keys are each shown
// one time in five (a draw per key, in order).
std::vector<RatingKeyScore> rookieRatingKeys(const PlayerRecord& p, Random& random);

// Keys sorted best first; equal scores keep their fixed order.
void sortRatingKeys(std::vector<RatingKeyScore>& keys);

struct ScoutingReport {
    std::array<std::string, 3> strengths;
    std::array<std::string, 3> weaknesses;
};

// The three best keys give the strengths; the weaknesses come from the
// lowest keys that are shown, with a "ruck" among the lowest three replaced
// by the fourth-lowest key (most rookies are not rucks).
ScoutingReport scoutingReportOf(const std::vector<RatingKeyScore>& sortedKeys, const ScoutingPhrases& phrases,
                                Random& random);

// The whole step: keys, sort, phrases.
ScoutingReport scoutRookie(const PlayerRecord& p, const ScoutingPhrases& phrases, Random& random);

// A club's estimate of a rookie: his true value (overall x 10) blurred by a
// drawn error, plus the bonus when he comes from the club's home state.
int rateRookie(int trueValue, std::string_view homeState, std::string_view club, int homeStateBonus, Random& random);

// What the rankings need of each rookie of the crop, in crop order.
struct CropEntry {
    std::string name;
    std::array<std::string, 3> strengths;
    std::array<std::string, 3> weaknesses;
    int trueValue = 0;  // overall x 10
    std::string state;
};

struct ProspectRanking {
    std::vector<std::string> names;  // best first
    std::vector<int> scores;
};

// One club's ranking: every rookie rated, sorted highest first; equal
// scores keep crop order.
ProspectRanking rankCrop(const std::vector<CropEntry>& crop, std::string_view club, int homeStateBonus, Random& random);

}  // namespace quendara

/*
 * Turns one line of a player's match statistics into ratings and into the shares of his play.
 * convertStatLine is where the parts meet: it turns away lines under the limits, takes a base
 * value for each rating from the band tables or the kick and handball formulas, and shifts it by a
 * random amount. The base functions use no randomness and give the same result for the same input.
 * All draws come from the one Random passed in, so the order of the calls decides which draw each
 * rating gets.
 */
#include "editors/players/StatsRatingRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "data/NumberRules.h"
#include "data/Random.h"

namespace quendara {

namespace {

// Ratings of the band columns, best first; anything below every cut is 37.
constexpr std::array<int, 14> kBandRatings = {93, 89, 85, 81, 77, 73, 69, 65, 61, 57, 53, 49, 45, 41};
// NaN marks a rating a statistic never yields; a number in its place would act as a real cut.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// Cut i belongs to rating i of kBandRatings, so the cuts must fall from left to right. For crumbs,
// 12.5 misses 23 to 13 and reaches 12, the sixth cut, which gives 73.
struct Band {
    std::array<double, 14> cuts;  // NaN: the column is never produced
    bool lastStrict;              // the last cut is "above", not "at or above"
};

const Band& bandOf(StatBand band) {
    static const Band crumbs{{23, 20, 17, 15, 13, 12, 11, 10, 9, 7.5, 6, 5, 4, 3}, false};
    static const Band clearance{{8, 6.5, 6, 5, 4, 3, 2, 1, 0.9, 0.8, 0.6, 0.4, 0.2, 0}, true};
    // The gap means 65, 61 and 57 never occur: 2 hit outs give 69, and 1.5 drops straight to 53.
    static const Band hitOuts{{40, 33, 6, 5, 4, 3, 2, kNone, kNone, kNone, 1, 0.6, 0.2, 0}, true};
    static const Band tackles{{7, 6, 5, 4.5, 4, 3.5, 3, 2.5, 2, 1.6, 1.3, 1, 0.6, 0.2}, false};
    static const Band goalSense{{6.5, 5, 4, 3, 2.5, 2, 1.5, 1, 0.9, 0.8, 0.6, 0.4, 0.2, 0}, true};
    static const Band markContest{{3, 2, 1.5, 1.2, 0.9, 0.7, 0.5, 0.3, 0.25, 0.2, 0.15, 0.1, 0.05, 0}, true};
    static const Band markUncontest{{8, 7, 6.5, 6, 5, 4.5, 4, 3.5, 3, 2.5, 1.9, 1.3, 0.8, 0.2}, true};
    static const Band frees{{2.5, 2.1, 1.8, 1.6, 1.4, 1.3, 1.2, 1, 0.9, 0.8, 0.6, 0.4, 0.2, 0}, true};
    static const Band goalAccuracy{{0.83, 0.79, 0.75, 0.7, 0.65, 0.6, 0.55, 0.5, 0.4, 0.35, 0.3, 0.25, 0.18, 0.125},
                                   false};
    // No speed of 49 is produced: 0.17 gives 53 and 0.12 already gives 45.
    static const Band speed{{2, 1.5, 1.3, 1.1, 0.9, 0.7, 0.5, 0.3, 0.25, 0.2, 0.17, kNone, 0.1, 0.05}, false};
    switch (band) {
    case StatBand::Crumbs: return crumbs;
    case StatBand::Clearance: return clearance;
    case StatBand::HitOuts: return hitOuts;
    case StatBand::Tackles: return tackles;
    case StatBand::GoalSense: return goalSense;
    case StatBand::MarkContest: return markContest;
    case StatBand::MarkUncontest: return markUncontest;
    case StatBand::Frees: return frees;
    case StatBand::GoalAccuracy: return goalAccuracy;
    case StatBand::Speed: return speed;
    }
    return crumbs;
}

// The value of the first step whose threshold x reaches, else `below`.
template <std::size_t N>
double stepValue(double x, const std::array<double, N>& at, const std::array<double, N>& value, double below) {
    // The first threshold reached wins, so at must be sorted from high to low.
    for (std::size_t i = 0; i < N; ++i) {
        if (x >= at[i]) return value[i];
    }
    return below;
}

double metresPerKick(double d, double h, double mg, double b) {
    // Takes 20 metres off for each bounce and 2 for each handball, then spreads the rest over the
    // kicks. With 20 disposals, 8 handballs, 400 metres and 1 bounce that is (400 - 20 - 16) / 12,
    // about 30.3. Without kicks it divides by 1 instead of 0.
    const double kicks = d - h;
    return (mg - 20 * b - 2 * h) / (kicks > 0 ? kicks : 1);
}

int kickRating(double ke, double base, const std::array<double, 10>& factors) {
    static constexpr std::array<double, 10> at = {85, 82, 75, 71, 66, 63, 60, 55, 50, 45};
    const double f = stepValue(ke, at, factors, 0.75);
    // Limits the rating to 40 to 92 before the random shift, which can still carry it a little
    // outside.
    return std::clamp(cint(base * f), 40, 92);
}

// Handballs get this wider spread. Their base stops at 94, so a shift of 5 ends at 99 at most.
int varnum(Random& random, int value) { return value + random.random(5, -5); }
int varnumSmall(Random& random, int value) { return value + random.random(2, -2); }

}  // namespace

int bandRating(StatBand band, double x) {
    const Band& b = bandOf(band);
    for (std::size_t i = 0; i < b.cuts.size(); ++i) {
        const double cut = b.cuts[i];
        // Passing over the gap leaves x to the next real cut.
        if (std::isnan(cut)) continue;
        const bool last = i + 1 == b.cuts.size();
        // With lastStrict, a player with exactly 0 clearances falls through to 37, while any
        // amount above 0 up to the next cut gets 41. Without it, reaching the last cut is enough,
        // as with 0.2 tackles.
        if (last && b.lastStrict ? x > cut : x >= cut) return kBandRatings[i];
    }
    return 37;
}

int longKickBase(double ke, double d, double h, double mg, double b) {
    static constexpr std::array<double, 8> at = {40, 35, 30, 27, 23, 20, 15, 10};
    static constexpr std::array<double, 8> base = {85, 80, 76, 71, 65, 59, 52, 46};
    const double m = metresPerKick(d, h, mg, b);
    // At 30.3 metres a kick the base is 76; a kick efficiency of 72 reaches the step at 71, factor
    // 1.1, so 83.6 rounds to 84.
    return kickRating(ke, stepValue(m, at, base, 40), {1.25, 1.2, 1.15, 1.1, 1.05, 1, 0.95, 0.9, 0.85, 0.8});
}

int shortKickBase(double ke, double d, double h, double mg, double b) {
    static constexpr std::array<double, 4> at = {23, 20, 15, 10};
    // Unlike the long kick, the base peaks in the middle: 17 metres a kick gives 70, while 25
    // metres and 8 metres both give 60.
    static constexpr std::array<double, 4> base = {60, 65, 70, 65};
    const double m = metresPerKick(d, h, mg, b);
    return kickRating(ke, stepValue(m, at, base, 60), {1.3, 1.25, 1.2, 1.15, 1.1, 1, 0.95, 0.9, 0.85, 0.8});
}

int handballBase(double de, double d, double h, std::optional<Position> preferredPos) {
    static constexpr std::array<double, 14> shareAt = {80, 70, 65, 60, 55, 50, 45, 40, 35, 30, 25, 20, 15, 10};
    static constexpr std::array<double, 14> base = {77, 75, 72, 69, 67, 65, 63, 61, 58, 55, 52, 49, 46, 43};
    static constexpr std::array<double, 10> effAt = {90, 85, 80, 75, 71, 68, 65, 60, 55, 50};
    static constexpr std::array<double, 10> factor = {1.25, 1.2, 1.15, 1.1, 1.05, 1, 0.95, 0.9, 0.85, 0.8};
    // The caller must make sure that d is not zero; convertStatLine does so by refusing lines
    // without disposals.
    const double share = h / d * 100;
    // A share of 42 % gives 61, and an efficiency of 76 gives 1.1, so 67.1 becomes 67. The
    // position factors then work on the rounded number: a ruck ends at 57, a center at 74.
    int r = cint(stepValue(share, shareAt, base, 40) * stepValue(de, effAt, factor, 0.75));
    if (preferredPos == Position::Ruck) r = cint(r * 0.85);
    if (preferredPos == Position::Center) r = cint(r * 1.1);
    return std::clamp(r, 40, 94);
}

int runPerBase(double b) {
    static constexpr std::array<double, 11> at = {2.7, 2.4, 2.1, 1.8, 1.5, 1.2, 0.9, 0.7, 0.5, 0.3, 0.1};
    static constexpr std::array<double, 11> per = {20, 18, 17, 16, 15, 14, 13, 12, 10, 8, 6};
    return static_cast<int>(stepValue(b, at, per, 4));
}

PlayStyle playStyle(int runPer, double d, double h, std::optional<Position> pos, bool keyPos) {
    PlayStyle s;
    s.runPer = runPer;
    // What the run leaves for the other three shares. Its floor of 0 below keeps the clamp's upper
    // limit from sinking under its lower one.
    const int left = 100 - runPer;
    // Past about 87 % handballs the share would exceed what the run leaves
    // and push the kick shares below zero.
    s.hballPer = std::clamp(cint(cint(100.0 - runPer) * (h / d * 1.15)), 0, std::max(left, 0));
    // The part of the kicks that are short. Without a position it stays 0 and all kicks count as
    // long.
    double f = 0;
    if (pos == Position::ForwardFifty)
        f = keyPos ? 0.3 : 0.35;
    else if (pos == Position::Forward)
        f = keyPos ? 0.38 : 0.45;
    else if (pos == Position::Center)
        f = 0.63;
    else if (pos == Position::Back)
        f = keyPos ? 0.42 : 0.48;
    else if (pos == Position::BackFifty)
        f = keyPos ? 0.38 : 0.44;
    else if (pos == Position::Ruck)
        f = 0.36;
    s.shortKickPer = cint((100.0 - runPer - s.hballPer) * f);
    // Taking the remainder makes the four shares add up to exactly 100 whatever was rounded
    // before. For a center with run 14 and 8 handballs in 20 disposals: handball 40, short kick
    // 29, long kick 17.
    s.longKickPer = 100 - s.shortKickPer - runPer - s.hballPer;
    return s;
}

std::optional<ConvertedRatings> convertStatLine(const StatLine& s, const ConversionLimits& limits,
                                                std::optional<Position> pos, bool keyPos, Random& random) {
    const double g = s.games;
    // The limit is on the total, so per-game figures are first multiplied by the games.
    const int totalDisposals = cint(limits.totals ? s.disposals : s.disposals * g);
    // The shares divide by disposals: a player without any has nothing to show.
    if (s.disposals <= 0) return std::nullopt;
    // Both limits must be exceeded; a line that just equals one is refused.
    if (!(totalDisposals > limits.disposals && g > limits.games)) return std::nullopt;

    ConvertedRatings r;
    auto banded = [&](StatBand band, double x) { return varnumSmall(random, bandRating(band, x)); };
    auto accuracy = [&](bool boosted) {
        // Divides by goals plus points, so it may only be called once shots is known to be above
        // 0. With 10 goals and 10 points the plain 0.5 gives 65; boosted to 0.575 it gives 69.
        const double acc = s.goals / (s.goals + s.points) * (boosted ? 1.15 : 1.0);
        return banded(StatBand::GoalAccuracy, acc);
    };
    const double shots = s.goals + s.points;
    if (!limits.totals) {
        r.crumbs = banded(StatBand::Crumbs, s.disposals - s.marks - s.clearances);
        r.clearance = banded(StatBand::Clearance, s.clearances);
        r.markContest = banded(StatBand::MarkContest, s.contestMarks);
        r.markUncontest = banded(StatBand::MarkUncontest, s.marks - s.contestMarks);
        r.tack = banded(StatBand::Tackles, s.tackles);
        r.ho = banded(StatBand::HitOuts, s.hitOuts);
        r.goalSense = banded(StatBand::GoalSense, s.shots);
        // The shot limit is also on the total. Below it both accuracy ratings are left as
        // ConvertedRatings starts them.
        if (shots > 0 && shots * g > limits.shots) {
            // The boost goes to one of the two: to the set shot for a key position player, to play
            // on the ground for others.
            r.goalAccGrnd = accuracy(!keyPos);
            r.goalAccMark = accuracy(keyPos);
        }
        r.freeKickTend = banded(StatBand::Frees, s.freesFor);
        r.discipline = banded(StatBand::Frees, s.freesAgainst);
        r.longKick = varnumSmall(random, longKickBase(s.kickEff, s.disposals, s.handballs, s.metresGained, s.bounces));
        r.shortKick =
            varnumSmall(random, shortKickBase(s.kickEff, s.disposals, s.handballs, s.metresGained, s.bounces));
        r.hBall = varnum(random, handballBase(s.dispEff, s.disposals, s.handballs, pos));
        r.speed = banded(StatBand::Speed, s.bounces);
    } else if (g > 0) {
        // The bands are cut for per-game figures, so totals are divided by the games. This branch
        // sets no kick, handball or speed rating.
        r.crumbs = banded(StatBand::Crumbs, (s.disposals - s.marks - s.clearances) / g);
        r.clearance = banded(StatBand::Clearance, s.clearances / g);
        r.markContest = banded(StatBand::MarkContest, s.marks / g);
        r.markUncontest = banded(StatBand::MarkUncontest, s.marks / g);
        r.tack = banded(StatBand::Tackles, s.tackles / g);
        r.ho = banded(StatBand::HitOuts, s.hitOuts / g);
        if (shots > limits.shots && shots > 0) {
            r.goalSense = banded(StatBand::GoalSense, shots / g);
            r.goalAccGrnd = accuracy(!keyPos);
            r.goalAccMark = accuracy(keyPos);
        }
        r.freeKickTend = banded(StatBand::Frees, s.freesFor / g);
        r.discipline = banded(StatBand::Frees, s.freesAgainst / g);
    }
    int run = varnumSmall(random, runPerBase(s.bounces));
    // Keeps the run share at 1 or more, since the editor's share boxes read 0 as unset.
    if (run <= 0) run = 1;
    r.style = playStyle(run, s.disposals, s.handballs, pos, keyPos);
    return r;
}

}  // namespace quendara

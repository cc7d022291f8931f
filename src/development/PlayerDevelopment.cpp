/*
 * Moves one player through a week and returns new copies of his Ratings row and roster record,
 * leaving the arguments as they were. developPlayer takes drifts and level-ups from last week's
 * values, adds an increment to each rating, bounds the results and derives overall and health
 * limit from them. Potential and tendencies decline after that, so they count from the next week
 * on. The ratings are then converted into the record. Random is drawn once per column, then for
 * the potential, then for the tendencies; changing that order changes the results of a given
 * random sequence.
 */
#include "development/PlayerDevelopment.h"

#include <algorithm>
#include <cmath>

#include "data/NumberRules.h"
#include "data/Random.h"
#include "data/RatingScales.h"
#include "data/StoredFlag.h"
#include "data/records/ImprovementCodes.h"

namespace quendara {

namespace {

struct Bounds {
    double low;
    double high;
};
constexpr Bounds kRating{25, 93};
constexpr Bounds kKickMax{35, 65};
constexpr Bounds kTendency{1, 99};

// Bounds of each developed column; the per columns have none.
constexpr const Bounds* boundsOf(int column) {
    // The named columns must be tested first, since the last comparison covers the tail of the
    // enum and whatever is left falls to the general 25 to 93 range.
    if (column == devKickMax) return &kKickMax;
    if (column == devInjTend || column == devRepTend) return &kTendency;
    if (column >= devShortKickPer) return nullptr;
    return &kRating;
}

// How each column goes back into the record: a conversion kind, or 0 to
// take the stored value as a single.
struct RecordTarget {
    // Null marks the one column that developPlayer stores as a whole number by hand.
    float PlayerRecord::*member;
    int kind;
};
// Indexed by DevelopedColumn, so an entry added or moved here must follow the enum, or a rating
// lands in another field.
constexpr std::array<RecordTarget, kDevelopedColumns> kTargets = {{
    {&PlayerRecord::crumbs, ratingKindGeneral},
    {&PlayerRecord::clearance, ratingKindGeneral},
    {&PlayerRecord::longKick, ratingKindGeneral},
    {&PlayerRecord::shortKick, ratingKindGeneral},
    {&PlayerRecord::kickMax, 0},
    {&PlayerRecord::markContest, ratingKindGeneral},
    {&PlayerRecord::markUncontest, ratingKindGeneral},
    {&PlayerRecord::hBall, ratingKindGeneral},
    {&PlayerRecord::tack, ratingKindGeneral},
    {&PlayerRecord::strength, ratingKindGeneral},
    {&PlayerRecord::speed, ratingKindGeneral},
    {&PlayerRecord::agility, ratingKindGeneral},
    {&PlayerRecord::health, ratingKindHealth},
    {&PlayerRecord::ho, ratingKindGeneral},
    {&PlayerRecord::goalAccGrnd, ratingKindGeneral},
    {&PlayerRecord::goalAccMark, ratingKindGoalAccMark},
    {&PlayerRecord::goalSense, 0},
    {&PlayerRecord::freeKickTend, ratingKindGeneral},
    {&PlayerRecord::discipline, ratingKindGeneral},
    {nullptr, 0},  // Inj Tend: a whole number in the record
    {&PlayerRecord::repTend, 0},
    {&PlayerRecord::defGrnd, ratingKindDefence},
    {&PlayerRecord::defAir, ratingKindDefence},
    {&PlayerRecord::defOne, ratingKindDefence},
    {&PlayerRecord::shortKickPer, 0},
    {&PlayerRecord::longKickPer, 0},
    {&PlayerRecord::hballPer, 0},
    {&PlayerRecord::runPer, 0},
}};

// The columns whose sum (with leadership) gives the overall.
constexpr std::array<int, 21> kOverallColumns = {
    devCrumbs,  devClearance,   devLongKick,    devShortKick, devMarkContest,  devMarkUncontest,
    devHBall,   devTack,        devStrength,    devSpeed,     devAgility,      devHealth,
    devHO,      devGoalAccGrnd, devGoalAccMark, devGoalSense, devFreeKickTend, devDiscipline,
    devDefGrnd, devDefAir,      devDefOne};

// Same zone order as ZoneDrift and DevelopmentRow::impr. The pointers lead into the given record
// and last only as long as it does.
std::array<double*, 8> tendencies(PlayerRecord& p) {
    return {&p.imprR, &p.imprBF, &p.imprB, &p.imprC, &p.imprF, &p.imprFF, &p.imprK, &p.imprNK};
}

}  // namespace

void keepSharesWhole(std::array<double, kDevelopedColumns>& ratings) {
    // The engine reads the four as parts of one whole; the week's potential
    // term moves each alone, so they are put back to a whole of 100.
    const auto first = ratings.begin() + devShortKickPer;
    // The end is one past devRunPer, so the four shares must stay next to each other in the enum.
    const auto last = ratings.begin() + devRunPer + 1;
    double sum = 0;
    for (auto it = first; it != last; ++it) {
        *it = std::max(*it, 0.0);
        sum += *it;
    }
    // Nothing is left to scale by, and the division below would be by zero.
    if (sum <= 0) {
        std::fill(first, last, 25.0);
        return;
    }
    // Shares of 30, 30, -10 and 20 are floored to a sum of 80 and become 37.5, 37.5, 0 and 25.
    for (auto it = first; it != last; ++it) *it = *it * 100.0 / sum;
}

// Upper ends are inclusive and the steps are not centred on zero: a tendency of 0 drifts -0.12,
// and the drift turns positive only above 0.1.
double getImprDrift(double t) {
    if (t <= -0.5) return -0.4;
    if (t <= -0.4) return -0.35;
    if (t <= -0.3) return -0.3;
    if (t <= -0.2) return -0.25;
    if (t <= -0.1) return -0.2;
    if (t <= 0) return -0.12;
    if (t <= 0.1) return -0.03;
    if (t <= 0.2) return 0.1;
    if (t <= 0.3) return 0.15;
    if (t <= 0.4) return 0.2;
    return 0.25;
}

ZoneDrift zoneDrift(const PlayerRecord& p) {
    return {getImprDrift(p.imprR), getImprDrift(p.imprBF), getImprDrift(p.imprB), getImprDrift(p.imprC),
            getImprDrift(p.imprF), getImprDrift(p.imprFF), getImprDrift(p.imprK), getImprDrift(p.imprNK)};
}

// The caller subtracts the result, so a positive one pulls the rating down: 40 gives 90, 50 gives
// 25, and 60 gives -10, which lifts it.
double potentialPenalty(double u) {
    if (u <= 10) return 50 + 6 * u;
    if (u <= 20) return 50 + 4 * u;
    if (u <= 30) return 50 + 2 * u;
    if (u <= 40) return 50 + u;
    if (u <= 50) return 50 - u / 2;
    return 50 - u;
}

double getRatingIncrement(const DevWeights& w, double potential, const ZoneDrift& d,
                          const std::array<std::int16_t, kLevelZones>& multiplier, const DevelopmentSettings& settings,
                          Random& random) {
    // The key and non-key drifts scale every zone's term, whatever their sign.
    const double s = std::abs(w[devZoneK] * d[devZoneK]) + std::abs(w[devZoneNK] * d[devZoneNK]);
    // One boosted zone is enough to switch the whole column to the level-up branch, where all six
    // zone terms are summed and no potential penalty is taken.
    const bool levelledUp = std::any_of(multiplier.begin(), multiplier.end(), [](std::int16_t m) { return m > 1; });
    double t = 0;
    if (levelledUp) {
        // A level reached lifts every field zone so the best drifts at least 0.05 up.
        const double best = *std::max_element(d.begin(), d.begin() + kLevelZones);
        // With a best drift of -0.12 the lift is 0.17, so a zone at -0.3 counts as -0.13. The same
        // lift goes to all six and keeps their order.
        const double lift = best < 0.05 ? 0.05 - best : 0.0;
        for (std::size_t z = 0; z < kLevelZones; ++z) {
            double v = w[z] * (d[z] + lift) * s;
            const double m = multiplier[z];
            // Dividing a negative term makes the boost help there too: at a boost of 3, 6 becomes
            // 18 and -6 becomes -2.
            if (m > 1) v = v >= 0 ? v * m : v / m;
            t += v;
        }
    } else {
        // Starts from the first zone and not from 0, so that when all terms are negative the
        // mildest one is kept.
        t = w[0] * d[0] * s;
        for (std::size_t z = 1; z < kLevelZones; ++z) t = std::max(t, w[z] * d[z] * s);
        t -= potentialPenalty(potential);
    }
    // The roll ends up in the divisor, so a high one damps the week: with devRandomScale 100, a
    // roll of 150 divides the term by 1.5.
    const int roll = random.random(150, 100);
    const float scaled = static_cast<float>(roll) / settings.devRandomScale;
    return t / scaled / settings.devDivisor;
}

// The bands are symmetric, 20 in 100 for no change and 15, 13, 8 and 4 in 100 for one to four
// steps either way, so the average stays at the value.
int getVal2(int value, Random& random) {
    const int draw = random.random(100, 1);
    if (draw <= 4) return value + 4;
    if (draw <= 12) return value + 3;
    if (draw <= 25) return value + 2;
    if (draw <= 40) return value + 1;
    if (draw <= 60) return value;
    if (draw <= 75) return value - 1;
    if (draw <= 88) return value - 2;
    if (draw <= 96) return value - 3;
    return value - 4;
}

// The limit falls as the overall rises. Band ends are inclusive: 60 gives 0.83, 61 gives 0.82, and
// above 98 it is 0.57.
double healthLimitFor(int overall) {
    struct Band {
        int upTo;
        double limit;
    };
    static constexpr Band kBands[] = {
        {30, 0.96}, {35, 0.95}, {40, 0.94}, {42, 0.93}, {45, 0.92}, {50, 0.91}, {53, 0.89}, {56, 0.85}, {58, 0.84},
        {60, 0.83}, {63, 0.82}, {65, 0.81}, {68, 0.80}, {70, 0.79}, {72, 0.78}, {74, 0.77}, {76, 0.76}, {78, 0.75},
        {80, 0.74}, {82, 0.73}, {84, 0.72}, {86, 0.71}, {88, 0.69}, {90, 0.67}, {92, 0.65}, {93, 0.63}, {98, 0.60}};
    for (const Band& b : kBands) {
        if (overall <= b.upTo) return b.limit;
    }
    return 0.57;
}

// Searched from the highest band down. The decline is smallest for a potential from 50 up to 60
// and grows towards both ends.
double tendencyDecline(double potential) {
    struct Band {
        double from;
        double decline;
    };
    static constexpr Band kBands[] = {{100, 0.2}, {90, 0.15}, {80, 0.1},  {70, 0.08}, {60, 0.06},
                                      {50, 0.02}, {40, 0.07}, {30, 0.09}, {20, 0.1},  {10, 0.12}};
    for (const Band& b : kBands) {
        if (potential >= b.from) return b.decline;
    }
    return 0.2;
}

DevelopResult developPlayer(const DevelopmentRow& row, const PlayerRecord& player, const DevelopmentSettings& settings,
                            Random& random, DevelopOptions options) {
    // Results go into these copies while inputs are read from `row` and `player`, so a value
    // already updated does not feed into a step that needs last week's.
    DevelopResult out{row, player, {}};
    PlayerRecord& p = out.player;
    DevelopmentRow& r = out.row;

    const ZoneDrift drift = zoneDrift(player);
    LevelUpCheck check = checkLevelUps(player.name, player.team, plimPoints(player), settings.levelUpBoost);
    out.levelUps = std::move(check.rows);
    // Next week's check measures from these points, so a crossing is reported once. The key and
    // non-key points move along although they have no levels.
    p.prevPlimR = p.plimR;
    p.prevPlimBF = p.plimBF;
    p.prevPlimB = p.plimB;
    p.prevPlimC = p.plimC;
    p.prevPlimF = p.plimF;
    p.prevPlimFF = p.plimFF;
    p.prevPlimK = p.plimK;
    p.prevPlimNK = p.plimNK;

    r.team = player.team;
    r.name = player.name;
    r.height = player.height;
    r.weight = player.weight;
    r.dob = player.dob;
    r.preferredPos = player.preferredPos.text();
    r.secondaryPos = player.secondaryPos.text();
    r.thirdPos = player.thirdPos.text();
    r.keyPos = storedFlag(player.keyPos);

    // Every column draws with last week's potential.
    for (int c = 0; c < kDevelopedColumns; ++c) {
        const auto i = static_cast<std::size_t>(c);
        r.ratings[i] = row.ratings[i] + getRatingIncrement(*ratingWeightTables[i].weights, player.potential, drift,
                                                           check.multiplier, settings, random);
    }
    r.leadership = row.leadership + check.leadershipGain;
    for (int c = 0; c < kDevelopedColumns; ++c) {
        const Bounds* b = boundsOf(c);
        double& v = r.ratings[static_cast<std::size_t>(c)];
        if (b != nullptr) v = std::min(std::max(v, b->low), b->high);
    }
    r.leadership = std::min(r.leadership, 99.0);
    // Must come before the copy into the record, so that row and record hold the same shares.
    keepSharesWhole(r.ratings);

    double sum = r.leadership;
    for (int c : kOverallColumns) sum += r.ratings[static_cast<std::size_t>(c)];
    // The sum is at most 21 * 93 + 99 = 2052, which fits the 16-bit argument.
    r.overall = getOverall(static_cast<std::int16_t>(cint(sum)));
    r.healthLimit = healthLimitFor(r.overall);
    r.playerType = player.playerType;

    // getVal2 around -6 gives -10 to -2, so with a positive divisor the potential falls each week;
    // a divisor of 5 makes that 0.4 to 2 points.
    const double change = static_cast<double>(getVal2(-6, random)) / settings.devDivisor;
    // Without usePotential the row keeps the potential and tendency codes it came with, while the
    // record still moves.
    if (settings.usePotential) r.potential = player.potential + change;
    p.potential = std::max(player.potential + change, 5.0);

    const int roll = random.random(settings.devRollMax, settings.devRollMin);
    // Uses the potential just lowered. At 55 and a roll of 2 each of the eight tendencies loses
    // 0.02 / 2 = 0.01, down to -0.5, where getImprDrift reaches its lowest step.
    const double decline = tendencyDecline(p.potential) / roll;
    const std::array<double*, 8> tend = tendencies(p);
    for (std::size_t z = 0; z < tend.size(); ++z) {
        *tend[z] = std::max(*tend[z] - decline, -0.5);
        if (settings.usePotential) r.impr[z] = encodeImpr(*tend[z]);
    }

    for (int c = 0; c < kDevelopedColumns; ++c) {
        const RecordTarget& t = kTargets[static_cast<std::size_t>(c)];
        const double v = r.ratings[static_cast<std::size_t>(c)];
        if (t.member == nullptr) {
            p.injTend = static_cast<std::int16_t>(cint(v));
        } else {
            // The row keeps the stored scale with its fractions; only the record gets converted
            // values.
            p.*t.member = t.kind == 0 ? static_cast<float>(v) : static_cast<float>(convertRatingIn(v, t.kind));
        }
    }
    p.healthLimit = r.healthLimit;
    p.leadership = static_cast<std::int16_t>(cint(r.leadership));
    p.overall = static_cast<float>(convertRatingIn(r.overall, ratingKindOverall));
    // Both kick factors are derived from the converted kicks, so they must follow the loop above.
    p.shortKickFactor = static_cast<float>(convertRatingIn(p.shortKick, ratingKindShortKickFactor));
    p.longKickFactor = static_cast<float>(convertRatingIn(p.longKick, ratingKindLongKickFactor));

    if (options.testMode) {
        r.debut = 1;
        r.pno = options.count;
    }
    return out;
}

}  // namespace quendara

/*
 * Fills in a rookie's ratings and habits from a quality tier. applyRookieProfile draws a budget
 * for the tier, splits it into six group totals by preferred position, and gives each of the 21
 * ratings a drawn percentage of its group. The steps after that read what the ratings loop stored:
 * the player type depends on health and defOne, the kick factors on the two kicks, the area
 * presets on the type. cropStartDevelopment reads the potential set there, so it has to run after
 * the profile. The record and the Random are the state the steps share, and moving a draw changes
 * the results that follow from the same random sequence.
 */
#include "development/generation/RookieProfile.h"

#include <string_view>

#include "data/GameError.h"
#include "data/NumberRules.h"
#include "data/Position.h"
#include "data/Random.h"
#include "data/RatingScales.h"
#include "data/records/ImprovementCodes.h"
#include "development/generation/PlayerDraws.h"

namespace quendara {

namespace {

// Position groups of the tables: backs, forwards, centres, rucks.
enum PosGroup { kBack = 0, kForward = 1, kCentre = 2, kRuck = 3 };

// A text that names no position counts as a centre.
PosGroup posGroupOf(std::optional<Position> preferred) {
    if (!preferred) return kCentre;
    switch (*preferred) {
    case Position::Back:
    case Position::BackFifty: return kBack;
    case Position::Forward:
    case Position::ForwardFifty: return kForward;
    case Position::Ruck: return kRuck;
    case Position::Center: break;
    }
    return kCentre;
}

// The values index both totals and the rows of RookieRules::shares, so a reordering here must be
// matched in each table of shares.
enum RatingGroup { kKicking, kBody, kSkill, kMarking, kConduct, kDefence };

// Ties a record field to the scale and the group total it is computed from, which lets one loop
// fill all 21 ratings.
struct RatingRule {
    float PlayerRecord::*member;
    // Handed to ratingIn to choose the conversion from the drawn figure to the stored scale.
    int kind;
    RatingGroup group;
};

// In the order of RookieRules::ranges.
const RatingRule kRules[kRookieRatingCount] = {
    {&PlayerRecord::longKick, 1, kKicking},
    {&PlayerRecord::shortKick, 1, kKicking},
    {&PlayerRecord::goalAccGrnd, 1, kKicking},
    {&PlayerRecord::goalAccMark, 3, kKicking},
    {&PlayerRecord::strength, 1, kBody},
    {&PlayerRecord::speed, 1, kBody},
    {&PlayerRecord::agility, 1, kBody},
    {&PlayerRecord::health, 2, kBody},
    {&PlayerRecord::ho, 1, kSkill},
    {&PlayerRecord::hBall, 1, kSkill},
    {&PlayerRecord::tack, 1, kSkill},
    {&PlayerRecord::crumbs, 1, kSkill},
    {&PlayerRecord::clearance, 1, kSkill},
    {&PlayerRecord::goalSense, 1, kSkill},
    {&PlayerRecord::markContest, 1, kMarking},
    {&PlayerRecord::markUncontest, 1, kMarking},
    {&PlayerRecord::freeKickTend, 1, kConduct},
    {&PlayerRecord::discipline, 1, kConduct},
    {&PlayerRecord::defGrnd, 4, kDefence},
    {&PlayerRecord::defAir, 4, kDefence},
    {&PlayerRecord::defOne, 4, kDefence},
};

// One range for key players, other players and key rucks alike.
constexpr RatingRanges same(int low, int high) { return {{low, high}, {low, high}, {low, high}}; }
// The first range serves key players with or without ruck duty, the second the others: kn({25,
// 34}, {14, 19}) gives a key player 25 to 34 percent and another player 14 to 19.
constexpr RatingRanges kn(PercentRange k, PercentRange n) { return {k, n, k}; }

// Needs height, weight, positions, key flag and potential on the record already. The points go
// onto the record as floats and are also returned as integers, so that the caller has them for the
// Plim row.
std::array<int, 8> cropStartDevelopment(PlayerRecord& p, Random& random) {
    const KeyPlim kp = calcKeyPos(random, p.keyPos, p.height, p.weight);
    const std::array<int, 6> zones =
        calcInitialPlim(random, p.keyPos, p.preferredPos.position(), p.secondaryPos.position(), p.thirdPos.position());
    // The six fields run r, bf, b, c, f, ff, the same order as zones; the key and non-key values
    // come separately.
    const ImprovementValues iv = calcPots(random, p.keyPos, p.preferredPos.position(), p.secondaryPos.position(),
                                          p.thirdPos.position(), p.potential);
    p.imprR = convertImprToTendency(iv.field[0]);
    p.imprBF = convertImprToTendency(iv.field[1]);
    p.imprB = convertImprToTendency(iv.field[2]);
    p.imprC = convertImprToTendency(iv.field[3]);
    p.imprF = convertImprToTendency(iv.field[4]);
    p.imprFF = convertImprToTendency(iv.field[5]);
    p.imprK = convertImprToTendency(iv.k);
    p.imprNK = convertImprToTendency(iv.nk);
    p.plimR = static_cast<float>(zones[0]);
    p.plimBF = static_cast<float>(zones[1]);
    p.plimB = static_cast<float>(zones[2]);
    p.plimC = static_cast<float>(zones[3]);
    p.plimF = static_cast<float>(zones[4]);
    p.plimFF = static_cast<float>(zones[5]);
    p.plimK = static_cast<float>(kp.k);
    p.plimNK = static_cast<float>(kp.nk);
    return {zones[0], zones[1], zones[2], zones[3], zones[4], zones[5], kp.k, kp.nk};
}

// RookieRules holds plain function pointers, so these three wrappers supply the exact signatures
// it asks for and let arguments and results convert on the way.
double cropImprColumn(double value) { return encodeImpr(value); }
double sharedRatingIn(double rating, int kind) { return convertRatingIn(rating, kind); }
int sharedOverall(std::int16_t total) { return getOverall(total); }

// Initialised by position, so the values must stay in the member order of RookieRules. In shares,
// ranges and mixes the position groups run back, forward, centre, ruck. The share columns add up
// to 0.95, 0.96, 0.94 and 0.97, so the six group totals together come to a little less than the
// budget.
const RookieRules kCropRules = {
    {{{1280, 60, 82, 93, 86, 13},
      {1240, 60, 84, 94, 84, 15},
      {1200, 70, 86, 95, 79, 17},
      {1140, 70, 88, 95, 77, 11},
      {1120, 70, 90, 95, 77, 13},
      {1050, 70, 90, 95, 75, 15},
      {1000, 70, 90, 95, 73, 15},
      {960, 70, 92, 95, 70, 15}}},
    {
        {0.19, 0.22, 0.19, 0.19},  // kicking
        {0.21, 0.21, 0.22, 0.20},  // body
        {0.20, 0.20, 0.21, 0.23},  // play
        {0.10, 0.10, 0.09, 0.10},  // marking
        {0.09, 0.09, 0.09, 0.10},  // conduct
        {0.16, 0.14, 0.14, 0.15},  // defence
    },
    {
        {same(22, 28), same(20, 28), same(22, 28), same(23, 28)},
        {same(15, 25), same(15, 25), same(22, 28), same(20, 25)},
        {same(25, 30), same(22, 30), same(22, 27), same(17, 22)},
        {same(25, 30), same(22, 30), same(17, 22), same(22, 27)},
        {kn({25, 34}, {14, 19}), kn({25, 34}, {14, 19}), same(10, 15), same(35, 40)},
        {kn({23, 27}, {18, 28}), kn({23, 27}, {18, 28}), same(20, 30), same(15, 20)},
        {kn({22, 26}, {18, 28}), kn({22, 26}, {18, 28}), same(20, 30), same(15, 20)},
        {kn({18, 24}, {18, 28}), kn({18, 24}, {18, 28}), same(20, 30), same(15, 20)},
        {RatingRanges{{10, 25}, {10, 20}, {28, 36}}, RatingRanges{{10, 30}, {10, 20}, {30, 38}}, same(10, 20),
         same(33, 40)},
        {kn({14, 20}, {18, 23}), kn({16, 24}, {18, 26}), same(23, 27), same(15, 22)},
        {same(24, 30), kn({15, 20}, {17, 22}), same(23, 27), same(10, 15)},
        {same(22, 28), kn({24, 32}, {22, 28}), same(24, 30), same(10, 18)},
        {kn({16, 22}, {20, 24}), same(20, 26), same(25, 31), same(12, 18)},
        {same(16, 22), same(25, 32), same(23, 27), same(10, 15)},
        {kn({50, 65}, {35, 45}), kn({50, 65}, {35, 45}), same(35, 45), same(50, 65)},
        {kn({35, 45}, {50, 65}), kn({35, 45}, {50, 65}), same(50, 65), same(35, 50)},
        {same(30, 70), same(30, 70), same(30, 70), same(30, 70)},
        {same(30, 70), same(30, 70), same(30, 70), same(30, 70)},
        {kn({25, 28}, {40, 48}), kn({20, 26}, {32, 44}), same(36, 48), same(25, 30)},
        {kn({40, 48}, {25, 28}), kn({32, 44}, {20, 26}), same(20, 28), same(40, 50)},
        {same(30, 38), same(24, 36), same(26, 38), same(30, 40)},
    },
    {
        {{25, 27, 29}, {35, 19, 29}, {25, 21, 37}, {29, 19, 35}, {24, 20, 36}},
        {{27, 23, 30}, {30, 20, 36}, {29, 19, 32}, {33, 17, 30}, {28, 18, 31}},
        {{28, 27, 28}, {19, 28, 28}, {15, 27, 40}, {14, 22, 46}, {14, 22, 40}},
        {{48, 12, 32}, {44, 18, 27}, {36, 19, 34}, {30, 16, 43}, {24, 12, 53}},
    },
    true,
    sharedRatingIn,
    sharedOverall,
    kickMaxBand,
    false,
    1,
    0,
    cropStartDevelopment,
    cropImprColumn,
};

// A ruck's widest mix passes 100 about one time in five; a thousand draws
// that all fail mean the tables themselves are wrong.
constexpr int kMaxMixDraws = 1000;

// Row n holds player type n + 1, and the four sets in a row are ff, f, c and r.
const AreaPresets kPresets[7] = {
    {{80, 60, 20, 25, 15}, {60, 65, 30, 30, 20}, {50, 55, 65, 30, 15}, {55, 60, 60, 25, 25}},
    {{40, 50, 60, 60, 45}, {25, 50, 70, 70, 65}, {20, 40, 80, 75, 70}, {15, 30, 60, 80, 75}},
    {{90, 60, 20, 15, 5}, {85, 75, 30, 20, 10}, {60, 60, 60, 30, 15}, {50, 55, 55, 20, 20}},
    {{30, 40, 50, 70, 55}, {15, 40, 60, 80, 75}, {10, 30, 70, 85, 80}, {5, 20, 50, 90, 85}},
    {{80, 70, 30, 20, 10}, {75, 80, 40, 30, 20}, {50, 70, 80, 70, 65}, {15, 30, 50, 80, 60}},
    {{85, 80, 45, 35, 25}, {80, 85, 50, 40, 30}, {60, 80, 90, 80, 75}, {20, 40, 60, 85, 75}},
    {{70, 60, 25, 15, 5}, {60, 70, 30, 20, 10}, {40, 60, 70, 60, 50}, {5, 20, 40, 70, 50}},
};

// Must run after the ratings are stored, because it compares health and defOne on the internal
// scale. The low-health test comes first and overrides the position group. A random draw is made
// just on the paths that reach a kTypes table, so the number of draws differs between rookies.
int drawType(const PlayerRecord& p, PosGroup group, Random& random) {
    // The record holds singles; the cut points are compared as written.
    const double health = p.health;
    const double defOne = p.defOne;
    if (health < 0.0115) return 7;
    switch (group) {
    case kBack: {
        if (health > 0.013) return 6;
        constexpr int kTypes[3] = {5, 2, 4};
        return kTypes[random.random(3, 1) - 1];
    }
    case kForward: {
        if (health > 0.013) return 6;
        constexpr int kTypes[3] = {5, 1, 3};
        return kTypes[random.random(3, 1) - 1];
    }
    case kCentre: {
        // Tested before high health, so a centre with defOne under 0.97 becomes type 2 even when
        // his health is above 0.013.
        if (defOne < 0.97) return 2;
        if (health > 0.013) return 6;
        constexpr int kTypes[3] = {5, 1, 2};
        return kTypes[random.random(3, 1) - 1];
    }
    // High health has no effect on a ruck: past the low-health test he is type 2 or 5.
    case kRuck: return defOne < 0.97 ? 2 : 5;
    }
    return 5;
}

}  // namespace

// kLast holds the last draw of each tier, so a tier's chance is the gap to the entry before it:
// tier 2 takes draws 31 to 70, 40 in 400. The entries must rise and end at the top of the draw.
int drawQualityTier(Random& random) {
    const int d = random.random(400, 1);
    constexpr int kLast[8] = {1, 30, 70, 110, 160, 220, 300, 400};
    for (int t = 0; t < 8; ++t) {
        if (d <= kLast[t]) return t;
    }
    return 7;
}

// Clamps before the cast, since a negative tier would otherwise turn into a huge index. A tier of
// -1 therefore means tier 0 here, not a drawn tier.
const TierValues& tierValues(int tier) {
    return kCropRules.tiers[static_cast<std::size_t>(tier < 0 ? 0 : tier > 7 ? 7 : tier)];
}

const RookieRules& cropRookieRules() { return kCropRules; }

// The first threshold reached decides, so the tests must stay in falling order: a total of 205
// gives middle 48 and spread 4. Totals below 180 share the last band.
KickMaxBand kickMaxBand(int t) {
    if (t >= 260) return {58, 2};
    if (t >= 250) return {57, 2};
    if (t >= 240) return {56, 3};
    if (t >= 230) return {53, 3};
    if (t >= 220) return {52, 3};
    if (t >= 210) return {51, 3};
    if (t >= 200) return {48, 4};
    if (t >= 190) return {47, 3};
    if (t >= 180) return {46, 4};
    return {44, 4};
}

// Types outside 1 to 7 are clamped to the nearest end, so the index stays inside the table.
const AreaPresets& areaPresetsOfType(int playerType) {
    return kPresets[(playerType < 1 ? 1 : playerType > 7 ? 7 : playerType) - 1];
}

RookieProfileResult applyRookieProfile(PlayerRecord& p, int tier, Random& random, const RookieRules& rules) {
    RookieProfileResult result;
    const TierValues& tv = rules.tiers[static_cast<std::size_t>(tier < 0 ? 0 : tier > 7 ? 7 : tier)];
    const PosGroup pos = posGroupOf(p.preferredPos.position());
    const bool key = p.keyPos;
    // Looks at the second and third positions alone; a preferred ruck has his own column in the
    // tables, where the crop's three ranges are equal.
    const bool keyRuck = key && (p.secondaryPos == Position::Ruck || p.thirdPos == Position::Ruck);

    result.budget = getVal(random, tv.budgetMiddle, tv.budgetSpread);
    int totals[6];
    // A back with a budget of 1000 gets 190 for kicking and 210 for body.
    for (int g = 0; g < 6; ++g) totals[g] = cint(result.budget * rules.shares[g][pos]);
    result.kickingTotal = totals[kKicking];

    for (int i = 0; i < kRookieRatingCount; ++i) {
        const RatingRule& rule = kRules[i];
        const RatingRanges& r = rules.ranges[i][pos];
        const PercentRange range = !key ? r.other : keyRuck ? r.keyRuck : r.key;
        const int percent = random.random(range.high, range.low);
        // The percentage applies to the group total, not the budget: with a body total of 210, a
        // key back who draws 30 for strength gets 63 before conversion. Ratings in a group are
        // drawn independently, so their percentages need not add up to 100.
        const double stored = totals[rule.group] * percent / 100.0;
        p.*rule.member = static_cast<float>(rules.ratingIn(stored, rule.kind));
    }

    for (;;) {
        // Allows a thousand full draws before giving up. The ratings are already on the record
        // when this throws, so the caller must not keep that rookie.
        if (++result.variantDraws > kMaxMixDraws) {
            throw GameError("No kick, handball and run mix with a positive run share could be drawn for the rookie " +
                            p.name + " (" + std::string(p.preferredPos.text()) + ").");
        }
        // A failed mix is drawn again from the start, variant included, so a retry can land on a
        // narrower mix.
        const int variant = random.random(5, 1);
        const KickMixBase& m = rules.mixes[pos][variant - 1];
        const int longPer = random.random(m.longKick + 4, m.longKick);
        // Either branch makes one draw. For the crop's centres the second mix widens the short
        // kick from 28..32 to 28..40.
        const int shortPer = (rules.centreWideShort && pos == kCentre && variant == 2)
                                 ? random.random(40, 28)
                                 : random.random(m.shortKick + 4, m.shortKick);
        const int hballPer = random.random(m.hball + 4, m.hball);
        // The run share is what the other three leave of 100. The first ruck mix at its highest is
        // 52 + 16 + 36 = 104, which leaves -4 and is rejected, as is a remainder of exactly 0.
        const int runPer = 100 - longPer - hballPer - shortPer;
        if (runPer > 0) {
            p.longKickPer = static_cast<float>(longPer);
            p.shortKickPer = static_cast<float>(shortPer);
            p.hballPer = static_cast<float>(hballPer);
            p.runPer = static_cast<float>(runPer);
            break;
        }
    }

    p.playerType = static_cast<std::int16_t>(drawType(p, pos, random));
    // The tier holds hundredths: tier 0 draws 82 to 93, stored as 0.82 to 0.93.
    p.healthLimit = random.random(tv.healthLimitHigh, tv.healthLimitLow) / 100.0;
    p.potential = getVal3(random, tv.potentialMiddle, tv.potentialSpread);
    const KickMaxBand band = rules.kickMax(result.kickingTotal);
    p.kickMax = static_cast<float>(getVal(random, band.middle, band.spread));
    // Taken from the budget, not from the finished ratings, so changing a rating later does not
    // move the overall.
    p.overall =
        static_cast<float>(rules.ratingIn(rules.overall(static_cast<std::int16_t>(result.budget)), ratingKindOverall));
    p.leadership = static_cast<std::int16_t>(getVal(random, 15, 10));
    p.injTend = static_cast<std::int16_t>(getVal(random, 50, 45));
    p.repTend = static_cast<float>(getVal(random, 50, 45));
    // Both factors convert the kick ratings as already stored, so they must follow the ratings
    // loop.
    p.shortKickFactor = static_cast<float>(rules.ratingIn(p.shortKick, ratingKindShortKickFactor));
    p.longKickFactor = static_cast<float>(rules.ratingIn(p.longKick, ratingKindLongKickFactor));

    const AreaPresets& a = areaPresetsOfType(p.playerType);
    // Default and stored areas start out equal.
    p.defaultAreaFF = p.storedAreaFF = a.ff;
    p.defaultAreaF = p.storedAreaF = a.f;
    p.defaultAreaC = p.storedAreaC = a.c;
    p.defaultAreaR = p.storedAreaR = a.r;
    return result;
}

}  // namespace quendara

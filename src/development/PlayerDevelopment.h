#pragma once

// A player's weekly development: his stored ratings move by his improvement
// tendencies, the levels he reached since last week and his potential; his
// potential and tendencies decline a little; overall and health limit
// follow. A plain function of the row and the record: the week's drift,
// boosts and leadership gain live only inside one call.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/db/DevelopmentTables.h"
#include "data/records/PlayerRecord.h"
#include "data/records/SettingsRecord.h"
#include "development/LevelUps.h"

namespace quendara {

class Random;

// The developed columns of Ratings, in the order they develop (the order of
// ratingWeightTables).
enum DevelopedColumn : int {
    devCrumbs = 0,
    devClearance,
    devLongKick,
    devShortKick,
    devKickMax,
    devMarkContest,
    devMarkUncontest,
    devHBall,
    devTack,
    devStrength,
    devSpeed,
    devAgility,
    devHealth,
    devHO,
    devGoalAccGrnd,
    devGoalAccMark,
    devGoalSense,
    devFreeKickTend,
    devDiscipline,
    devInjTend,
    devRepTend,
    devDefGrnd,
    devDefAir,
    devDefOne,
    devShortKickPer,
    devLongKickPer,
    devHBallPer,
    devRunPer,
};
inline constexpr int kDevelopedColumns = 28;

// What one Ratings row holds of a player for his development. Ratings are
// on the stored scale and keep their fractions.
struct DevelopmentRow {
    std::string team;
    std::string name;
    int height = 0;
    int weight = 0;
    double dob = 0;  // OLE date
    std::string preferredPos;
    std::string secondaryPos;
    std::string thirdPos;
    int keyPos = 0;  // -1/0
    std::array<double, kDevelopedColumns> ratings{};
    double leadership = 0;
    int overall = 0;
    double healthLimit = 0;
    int playerType = 0;
    double potential = 0;
    std::array<std::int16_t, 8> impr{};  // codes, zone order r, bf, b, c, f, ff, k, nk
    int debut = 0;
    int pno = 0;

    bool operator==(const DevelopmentRow&) const = default;
};

// The week's drift of each zone (order r .. nk) from its tendency.
using ZoneDrift = std::array<double, 8>;
double getImprDrift(double tendency);
ZoneDrift zoneDrift(const PlayerRecord& player);

// The increment of one column for the week: one draw of 100..150.
double getRatingIncrement(const DevWeights& weights, double potential, const ZoneDrift& drift,
                          const std::array<std::int16_t, kLevelZones>& multiplier, const DevelopmentSettings& settings,
                          Random& random);

// What a week without a level-up takes from (or, above 50, adds to) a
// column's term.
double potentialPenalty(double potential);
// A value moved by one d100 draw, -4..+4.
int getVal2(int value, Random& random);
double healthLimitFor(int overall);
// The tendency decline (before dividing by the week's roll) by potential.
double tendencyDecline(double potential);

// The kick, handball and run shares after a week: none below 0, the four
// scaled to add up to 100 (an even split when nothing is left of them).
void keepSharesWhole(std::array<double, kDevelopedColumns>& ratings);

struct DevelopOptions {
    // Test mode: the row is a new one, with Debut 1 and pno = count.
    bool testMode = false;
    int count = 0;
};

struct DevelopResult {
    DevelopmentRow row;
    PlayerRecord player;
    std::vector<LevelUp> levelUps;
};

// One player's week. `row` is his Ratings row, `player` his roster record;
// the result is the row to store, the record to put back into his roster
// list and the levels he reached.
DevelopResult developPlayer(const DevelopmentRow& row, const PlayerRecord& player, const DevelopmentSettings& settings,
                            Random& random, DevelopOptions options = {});

}  // namespace quendara

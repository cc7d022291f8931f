/*
 * Prices both sides of a trade and lets a random draw decide whether the answering club takes it.
 * evaluateTrade sums each side through sideSum, which adds getPickValue for picks and
 * calcTradeValue for players, and hands the sums to acceptTrade. There the larger sum as a
 * percentage of the smaller picks a row of a chance table, and the user's place in the trade picks
 * the column.
 */
#include "market/TradeValue.h"

#include <optional>

#include "data/NumberRules.h"
#include "data/Random.h"

namespace quendara {

namespace {

// The bands run from the highest down and the first one reached wins, so their order matters: 88
// fails 95 and 90, meets 86 and gives 1.2.
double bandFactor(float r) {
    struct Band {
        float from;
        double factor;
    };
    static constexpr Band kBands[] = {{95, 2.0}, {90, 1.7},  {86, 1.2}, {80, 1.1}, {75, 1.0},
                                      {70, 0.9}, {65, 0.85}, {60, 0.8}, {31, 0.75}};
    for (const Band& b : kBands) {
        if (r >= b.from) return b.factor;
    }
    return 0.7;
}

double statusFactor(const std::string& flag) {
    if (flag == "VT") return 0.9;
    // A hundredfold value drives the ratio past the table's last band unless the other side is
    // inflated alike, so such a trade is settled without a draw.
    if (flag == "NT") return 100;
    return 0.95;
}

// Table value by ratio band; 0 and 100 stand for "refused" and "accepted"
// with no draw above 115.
int tableValue(int ratio, int column) {
    // Columns as acceptTrade picks them: 0 when the user's club gives the larger side, 1 when it
    // gives the smaller, 2 when neither. A ratio of 104 is above 103 but within 105, so it reads
    // the third row: 91, 16 or 31.
    static constexpr int kTable[5][3] = {{71, 71, 71}, {86, 56, 66}, {91, 16, 31}, {96, 4, 11}, {100, 2, 5}};
    static constexpr int kUpTo[5] = {101, 103, 105, 110, 115};
    for (int band = 0; band < 5; ++band) {
        if (ratio <= kUpTo[band]) return kTable[band][column];
    }
    return -1;
}

double sideSum(const TradeSide& side, CareerStore* store, const std::filesystem::path& rosterFolder,
               const std::string& club, bool offered, bool& playerInvolved) {
    double sum = 0;
    std::shared_ptr<const TeamListFile> list;
    for (const TradeItem& item : side) {
        if (item.isPick()) {
            sum += getPickValue(item.round);
            continue;
        }
        // Only ever set, not reset, so one flag serves both sides of the trade.
        playerInvolved = true;
        // Read at the first player, so a side of picks alone opens no roster list.
        if (!list) list = readSharedTeamList(store, rosterFolder, club);
        sum += calcTradeValue(*list, item.name, offered);
    }
    return sum;
}

}  // namespace

int getPickValue(int round) {
    switch (round) {
    case 1: return 105;
    case 2: return 95;
    case 3: return 85;
    case 4: return 80;
    case 5: return 70;
    default: return 65;
    }
}

float calcTradeValue(const TeamListFile& list, const std::string& name, bool offeredByOwnClub) {
    const PlayerRecord* found = findListPlayer(list, name);
    if (found == nullptr || found->name.empty()) return -1;
    const PlayerRecord& p = *found;
    // Single precision, as the stored overall is.
    const float r = p.overall * 10.0f;
    // Overall 8.0 and potential 50 give 80 * 1.1 + 22.5 = 110.5; a "VT" flag makes that 99.45, and
    // homesickness about 74.6.
    double value = r * bandFactor(r) + 0.45 * p.potential;
    const std::string flag = offeredByOwnClub && p.tradeStatus == "NT" ? "MT" : p.tradeStatus;
    value *= statusFactor(flag);
    if (p.homeSick == -1) value *= 0.75;
    return static_cast<float>(value);
}

bool acceptTrade(double sum1, double sum2, bool playerInvolved, const std::string& club1, const std::string& club2,
                 const std::string& userClub, Random& random) {
    if (!playerInvolved) return false;
    // A side worth nothing (or less) gives no ratio to judge by.
    if (sum1 <= 0 || sum2 <= 0) return false;
    // Equal sums make club 2 the bigger side. That changes nothing, as the ratio is then 100 and
    // the first table row is the same in every column.
    const bool side1Bigger = sum1 > sum2;
    const double big = side1Bigger ? sum1 : sum2;
    const double small = side1Bigger ? sum2 : sum1;
    const std::string& bigClub = side1Bigger ? club1 : club2;
    const std::string& smallClub = side1Bigger ? club2 : club1;
    const int column = !userClub.empty() && userClub == bigClub     ? 0
                       : !userClub.empty() && userClub == smallClub ? 1
                                                                    : 2;
    const int ratio = cint(big / small * 100);
    const int value = tableValue(ratio, column);
    // Above 115 there is no draw: the trade passes only when the user's club is the one giving
    // more.
    if (value < 0) return column == 0;
    return random.random(100, 1) < value;
}

bool evaluateTrade(const TradeSide& side1, const TradeSide& side2, const std::string& club1, const std::string& club2,
                   const std::string& userClub, CareerStore* store, const std::filesystem::path& rosterFolder,
                   Random& random) {
    bool playerInvolved = false;
    // Club 1 offers side 1; club 2, the one answering, is asked for side 2.
    const double sum1 = sideSum(side1, store, rosterFolder, club1, true, playerInvolved);
    const double sum2 = sideSum(side2, store, rosterFolder, club2, false, playerInvolved);
    return acceptTrade(sum1, sum2, playerInvolved, club1, club2, userClub, random);
}

}  // namespace quendara

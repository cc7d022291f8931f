/*
 * Holds fixed numbers and texts as compile-time data, one copy shared by the units that include
 * it, since the variables are inline. A DevZone value is the index into an eight-entry weight
 * array, and ratingWeightTables pairs a column name with the address of its array, so a caller can
 * walk the ratings without naming the arrays. Zones, thresholds and texts are found by position
 * alone: moving one entry shifts what its index stands for. getMoodText takes its upper bound from
 * the size of moodTexts.
 */
#pragma once

// Constant tables of player development and contracts: the weight of every
// developed rating by development zone, the development level thresholds
// and the contract-mood texts.

#include <array>
#include <cstdint>
#include <string_view>

namespace quendara {

// Development zones, the index of every weight table.
enum DevZone : int { devZoneR = 0, devZoneBF, devZoneB, devZoneC, devZoneF, devZoneFF, devZoneK, devZoneNK };

using DevWeights = std::array<std::int16_t, 8>;

// Values stand in DevZone order, so crumbsWeights[devZoneC] is 32 and crumbsWeights[devZoneR] is
// 15. A row has no fixed total: this one adds up to 164, kickMaxWeights to 16. A row cut short
// still compiles, with 0 for the missing last zones.
inline constexpr DevWeights crumbsWeights = {15, 18, 22, 32, 22, 18, 15, 22};
inline constexpr DevWeights clearanceWeights = {10, 15, 22, 36, 22, 15, 10, 25};
inline constexpr DevWeights longKickWeights = {22, 22, 17, 17, 22, 22, 25, 22};
inline constexpr DevWeights shortKickWeights = {20, 20, 22, 22, 22, 20, 22, 25};
inline constexpr DevWeights kickMaxWeights = {2, 2, 2, 2, 2, 2, 2, 2};
inline constexpr DevWeights markContestWeights = {25, 30, 30, 10, 35, 35, 30, 10};
inline constexpr DevWeights markUncontestWeights = {20, 25, 25, 20, 25, 25, 25, 25};
inline constexpr DevWeights hBallWeights = {18, 15, 18, 22, 18, 15, 18, 25};
inline constexpr DevWeights tackWeights = {10, 30, 25, 20, 15, 10, 20, 20};
inline constexpr DevWeights strengthWeights = {30, 25, 20, 15, 20, 20, 25, 15};
inline constexpr DevWeights speedWeights = {10, 10, 15, 20, 15, 10, 15, 25};
inline constexpr DevWeights agilityWeights = {10, 10, 15, 20, 15, 10, 15, 25};
inline constexpr DevWeights healthWeights = {18, 10, 18, 32, 25, 10, 22, 22};
// The widest spread of these tables: 50 for devZoneR and 30 for devZoneK, against 5 for devZoneC
// and devZoneNK.
inline constexpr DevWeights hoWeights = {50, 10, 10, 5, 10, 10, 30, 5};
inline constexpr DevWeights goalAccGrndWeights = {10, 5, 10, 15, 20, 22, 18, 22};
inline constexpr DevWeights goalAccMarkWeights = {15, 5, 10, 15, 22, 25, 25, 20};
inline constexpr DevWeights goalSenseWeights = {10, 5, 10, 15, 25, 30, 25, 25};
// From here to repTendWeights the weight is 5 in each zone, so the zone makes no difference to
// these four ratings.
inline constexpr DevWeights freeKickTendWeights = {5, 5, 5, 5, 5, 5, 5, 5};
inline constexpr DevWeights disciplineWeights = {5, 5, 5, 5, 5, 5, 5, 5};
inline constexpr DevWeights injTendWeights = {5, 5, 5, 5, 5, 5, 5, 5};
inline constexpr DevWeights repTendWeights = {5, 5, 5, 5, 5, 5, 5, 5};
inline constexpr DevWeights defGrndWeights = {15, 25, 25, 18, 15, 10, 15, 25};
inline constexpr DevWeights defAirWeights = {25, 30, 30, 10, 15, 10, 30, 15};
inline constexpr DevWeights defOneWeights = {20, 30, 30, 15, 15, 10, 25, 25};
// Zero in each zone for these last four, yet they stay listed in ratingWeightTables, so a walk
// over that list still meets their columns.
inline constexpr DevWeights shortKickPerWeights = {0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr DevWeights longKickPerWeights = {0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr DevWeights hBallPerWeights = {0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr DevWeights runPerWeights = {0, 0, 0, 0, 0, 0, 0, 0};

// Each table with the `Ratings` column that development changes with it.
struct RatingWeights {
    // Spelled as the column is, spaces included: "Long Kick" but "KickMax".
    std::string_view rating;
    // Not owned: it points at one of the constants above, which live as long as the program.
    const DevWeights* weights;
};

// The size is written out: a new rating needs its array, its entry and a higher count. A count
// above the number of entries leaves an empty name and a null pointer at the end.
inline constexpr std::array<RatingWeights, 28> ratingWeightTables = {{
    {"Crumbs", &crumbsWeights},
    {"Clearance", &clearanceWeights},
    {"Long Kick", &longKickWeights},
    {"Short Kick", &shortKickWeights},
    {"KickMax", &kickMaxWeights},
    {"Mark Contest", &markContestWeights},
    {"Mark Uncontest", &markUncontestWeights},
    {"HBall", &hBallWeights},
    {"Tack", &tackWeights},
    {"Strength", &strengthWeights},
    {"Speed", &speedWeights},
    {"Agility", &agilityWeights},
    {"Health", &healthWeights},
    {"HO", &hoWeights},
    {"Goal Acc Grnd", &goalAccGrndWeights},
    {"Goal Acc Mark", &goalAccMarkWeights},
    {"GoalSense", &goalSenseWeights},
    {"FreeKickTend", &freeKickTendWeights},
    {"Discipline", &disciplineWeights},
    {"Inj Tend", &injTendWeights},
    {"Rep Tend", &repTendWeights},
    {"Def Grnd", &defGrndWeights},
    {"Def Air", &defAirWeights},
    {"Def One", &defOneWeights},
    {"Short Kick Per", &shortKickPerWeights},
    {"Long Kick Per", &longKickPerWeights},
    {"HBall Per", &hBallPerWeights},
    {"Run Per", &runPerWeights},
}};

// The Plim points a zone must pass to reach each level 0..10.
inline constexpr std::array<std::int16_t, 11> levelThresholds = {0,    500,   1000,  2000,  3500, 6000,
                                                                 8500, 11000, 13000, 16000, 20000};

// Contract-mood texts by `PlayerRecord::mood` 0..6.
inline constexpr std::array<std::string_view, 7> moodTexts = {"Desperate to Sign",
                                                              "Eager to Sign",
                                                              "Willing to Talk",
                                                              "Prefer Another Time",
                                                              "Not this Season",
                                                              "Refuses to Talk",
                                                              "Already Waiting on New Contract"};

// The mood text; throws std::out_of_range outside 0..6.
std::string_view getMoodText(std::int16_t mood);

}  // namespace quendara

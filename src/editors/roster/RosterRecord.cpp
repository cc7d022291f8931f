/*
 * Turns a roster list's database row into a club-file player record, and a record back into rows.
 * Import converts the ratings from the stored scale by kind number, derives the kick factors from
 * the converted values and gives starting values to fields the row does not hold. Export sends the
 * ratings back under the same kind numbers, then works out player type and overall afresh instead
 * of copying them. Both directions walk one table of improvement fields, so a zone added there is
 * carried both ways.
 */
#include "editors/roster/RosterRecord.h"

#include <array>
#include <utility>

#include "data/CheckedNumbers.h"
#include "data/NumberRules.h"
#include "data/RatingScales.h"
#include "data/StoredFlag.h"
#include "development/ImprovementCodes.h"
#include "editors/roster/RosterAreaPresets.h"

namespace quendara {

namespace {

constexpr float kNoPlimPoints = 100.0f;

// `kind` picks the conversion rule. A rating must use the same kind here and in `out`, or an
// export followed by an import would shift it: health is 2 both ways, goalAccMark 3, the three def
// ratings 4.
float in(double stored, int kind) { return static_cast<float>(convertRatingIn(stored, kind)); }

std::int16_t out(float internal, int kind) { return convertRatingOut(internal, kind); }

// Each zone's improvement tendency: the player's field and the row's coded one.
using ImprField = std::pair<double PlayerRecord::*, std::int16_t RatingsRow::*>;
// The size is written out in the type. Raising it without adding a pair would leave null member
// pointers, which both conversion loops would then use.
constexpr std::array<ImprField, 8> kImprovements = {{{&PlayerRecord::imprR, &RatingsRow::imprR},
                                                     {&PlayerRecord::imprBF, &RatingsRow::imprBF},
                                                     {&PlayerRecord::imprB, &RatingsRow::imprB},
                                                     {&PlayerRecord::imprC, &RatingsRow::imprC},
                                                     {&PlayerRecord::imprF, &RatingsRow::imprF},
                                                     {&PlayerRecord::imprFF, &RatingsRow::imprFF},
                                                     {&PlayerRecord::imprK, &RatingsRow::imprK},
                                                     {&PlayerRecord::imprNK, &RatingsRow::imprNK}}};

}  // namespace

NameParts splitPlayerName(const std::string& name) {
    const auto space = name.find(' ');
    if (space == std::string::npos) {
        return {name, {}};
    }
    // Only the first space is dropped, so a name with two spaces in a row gives a surname that
    // starts with a space, and a leading space gives an empty first name.
    return {name.substr(0, space), name.substr(space + 1)};
}

std::int16_t importOverall(const RatingsRow& row) {
    // The addends are on the stored scale. goalSense is a float and may carry a fraction, so the
    // chain adds in double and rounds once, on the finished sum. Twenty-two such values can also
    // pass the 16-bit limit, hence the narrowing through checkedInt.
    const double sum = static_cast<double>(row.crumbs) + row.clearance + row.hBall + row.tack + row.ho + row.strength +
                       row.speed + row.agility + row.health + row.longKick + row.shortKick + row.goalAccGrnd +
                       static_cast<double>(row.goalSense) + row.goalAccMark + row.discipline + row.freeKickTend +
                       row.markContest + row.markUncontest + row.defGrnd + row.defAir + row.defOne + row.leadership;
    return static_cast<std::int16_t>(
        getOverall(checkedInt<std::int16_t>(sum, "overall of " + row.name, Fraction::RoundToEven)));
}

PlayerRecord playerFromRatingsRow(const RatingsRow& row, const std::optional<PlimRow>& plim) {
    PlayerRecord p;
    p.team = row.team;
    const NameParts parts = splitPlayerName(row.name);
    p.firstName = parts.firstName;
    p.surname = parts.surname;
    // The whole text stays the key, also for a name without a space.
    p.name = row.name;
    p.height = row.height;
    p.weight = row.weight;
    p.dob = row.dob;
    p.preferredPos = StoredPosition::fromText(row.preferredPos);
    p.secondaryPos = StoredPosition::fromText(row.secondaryPos);
    p.thirdPos = StoredPosition::fromText(row.thirdPos);
    p.keyPos = flagOf(row.keyPos);

    p.crumbs = in(row.crumbs, 1);
    p.longKick = in(row.longKick, 1);
    p.shortKick = in(row.shortKick, 1);
    p.markContest = in(row.markContest, 1);
    p.markUncontest = in(row.markUncontest, 1);
    p.hBall = in(row.hBall, 1);
    p.tack = in(row.tack, 1);
    p.strength = in(row.strength, 1);
    p.speed = in(row.speed, 1);
    p.agility = in(row.agility, 1);
    p.ho = in(row.ho, 1);
    p.goalAccGrnd = in(row.goalAccGrnd, 1);
    p.freeKickTend = in(row.freeKickTend, 1);
    p.discipline = in(row.discipline, 1);
    p.clearance = in(row.clearance, 1);
    p.health = in(row.health, 2);
    p.goalAccMark = in(row.goalAccMark, 3);
    p.defGrnd = in(row.defGrnd, 4);
    p.defAir = in(row.defAir, 4);
    p.defOne = in(row.defOne, 4);
    // These read p.shortKick and p.longKick, not the row, so they must come after the conversions
    // above. The row has no column for them; each import derives them again.
    p.shortKickFactor = static_cast<float>(convertRatingIn(p.shortKick, 6));
    p.longKickFactor = static_cast<float>(convertRatingIn(p.longKick, 7));
    p.overall = in(row.overall, 5);

    // From here on the values are copied without conversion in both directions, including
    // goalSense and leadership, which importOverall adds to the stored ratings as they are.
    p.kickMax = row.kickMax;
    p.goalSense = row.goalSense;
    p.injTend = row.injTend;
    p.repTend = row.repTend;
    p.shortKickPer = row.shortKickPer;
    p.longKickPer = row.longKickPer;
    p.hballPer = row.hballPer;
    p.runPer = row.runPer;
    p.healthLimit = row.healthLimit;
    p.leadership = row.leadership;
    p.playerType = row.playerType;
    p.potential = row.potential;
    p.lineupType = row.lineupType;
    p.contract = row.contract;
    p.salary = row.salary;
    p.pendingContract = row.pendingContract;
    p.pendingSalary = row.pendingSalary;
    p.debut = row.debut;
    p.state = row.state;
    p.town = row.town;
    p.pno = row.pno;

    for (const auto& [record, stored] : kImprovements) p.*record = decodeImpr(row.*stored);

    // The braces fill PlimRow by position: the name, then eight floats. The name inside `plim` is
    // not compared with the row's, so the caller must pass the matching one.
    const PlimRow points = plim.value_or(PlimRow{row.name, kNoPlimPoints, kNoPlimPoints, kNoPlimPoints, kNoPlimPoints,
                                                 kNoPlimPoints, kNoPlimPoints, kNoPlimPoints, kNoPlimPoints});
    // Current and previous points start equal, so a fresh record holds no change in any zone.
    p.plimB = p.prevPlimB = points.b;
    p.plimBF = p.prevPlimBF = points.bf;
    p.plimC = p.prevPlimC = points.c;
    p.plimF = p.prevPlimF = points.f;
    p.plimFF = p.prevPlimFF = points.ff;
    p.plimR = p.prevPlimR = points.r;
    p.plimK = p.prevPlimK = points.k;
    p.plimNK = p.prevPlimNK = points.nk;

    p.defaultAggression = 50;
    p.spareInt1 = 50;
    p.lastReserveGames = {"DNP", "DNP", "DNP"};
    p.injuries.assign(1, InjuryEntry{});
    p.reports.assign(1, ReportEntry{});
    p.available = -1;
    p.mood = 3;

    const AreaPresets areas = importAreaPresets(row.playerType);
    p.defaultAreaFF = p.storedAreaFF = areas.ff;
    p.defaultAreaF = p.storedAreaF = areas.f;
    p.defaultAreaC = p.storedAreaC = areas.c;
    p.defaultAreaR = p.storedAreaR = areas.r;
    return p;
}

RatingsRow ratingsRowFromPlayer(const PlayerRecord& p, const std::string& listedName) {
    RatingsRow row;
    row.team = p.team;
    row.name = listedName;
    row.height = p.height;
    row.weight = p.weight;
    row.dob = p.dob;
    row.lineupType = p.lineupType;
    row.preferredPos = p.preferredPos.text();
    row.secondaryPos = p.secondaryPos.text();
    row.thirdPos = p.thirdPos.text();
    row.keyPos = storedFlag(p.keyPos);

    row.crumbs = out(p.crumbs, 1);
    row.longKick = out(p.longKick, 1);
    row.shortKick = out(p.shortKick, 1);
    row.markContest = out(p.markContest, 1);
    row.markUncontest = out(p.markUncontest, 1);
    row.hBall = out(p.hBall, 1);
    row.tack = out(p.tack, 1);
    row.strength = out(p.strength, 1);
    row.speed = out(p.speed, 1);
    row.agility = out(p.agility, 1);
    row.ho = out(p.ho, 1);
    row.goalAccGrnd = out(p.goalAccGrnd, 1);
    row.freeKickTend = out(p.freeKickTend, 1);
    row.discipline = out(p.discipline, 1);
    row.clearance = out(p.clearance, 1);
    row.health = out(p.health, 2);
    row.goalAccMark = out(p.goalAccMark, 3);
    row.defGrnd = out(p.defGrnd, 4);
    row.defAir = out(p.defAir, 4);
    row.defOne = out(p.defOne, 4);

    row.kickMax = p.kickMax;
    row.goalSense = p.goalSense;
    row.injTend = p.injTend;
    row.repTend = p.repTend;
    row.shortKickPer = p.shortKickPer;
    row.longKickPer = p.longKickPer;
    row.hballPer = p.hballPer;
    row.runPer = p.runPer;
    row.healthLimit = p.healthLimit;
    row.leadership = p.leadership;
    row.potential = p.potential;
    // The type is worked out from two entries of the default FF area, not from p.playerType, so
    // editing that area can change the exported type while editing p.playerType has no effect
    // here.
    row.playerType = checktype(p.defaultAreaFF[4], p.defaultAreaFF[2]);
    row.contract = p.contract;
    row.salary = p.salary;
    row.pendingContract = p.pendingContract;
    row.pendingSalary = p.pendingSalary;
    row.debut = p.debut;
    row.state = p.state;
    row.town = p.town;
    row.pno = p.pno;

    // The tendencies go back too, so that an export and a new import keep
    // them rather than the blank list's defaults.
    for (const auto& [record, stored] : kImprovements) row.*stored = encodeImpr(p.*record);

    // This must stay last: it adds up the ratings, goalSense and leadership just written to the
    // row and uses row.name for its label. p.overall is not exported.
    row.overall = importOverall(row);
    return row;
}

PlimRow plimRowFromPlayer(const PlayerRecord& p) {
    // Filled by position in the order of PlimRow's fields. The eight targets are all floats, so
    // the compiler would not notice two swapped zones.
    return {p.name, p.plimB, p.plimBF, p.plimC, p.plimF, p.plimFF, p.plimR, p.plimK, p.plimNK};
}

}  // namespace quendara

/*
 * Builds a player record whose numbers differ within each numeric type, so a test that writes it
 * and reads it back can notice a lost or swapped field. Three counters started from the seed hand
 * out the single, double and 16-bit numbers in the order the member lists name them. The texts,
 * positions, flags and list entries are fixed, so two records made with one name and different
 * seeds differ only in their counted numbers.
 */
#pragma once

// Player records with every member set, for round trips and roster tests.

#include <string>

#include "data/records/PlayerRecord.h"

namespace quendara::test {

// Every member holds a distinct value derived from seed; both lists hold the
// blank element 0 and real entries.
inline PlayerRecord fullPlayer(const std::string& name, int seed = 1) {
    PlayerRecord p;
    // The counter steps before it returns, so seed 1 gives 2.75, 4.25, 5.75 and so on. Start and
    // step are multiples of a quarter, which a float holds exactly at this size.
    float f = static_cast<float>(seed) + 0.25f;
    auto nf = [&f] {
        f += 1.5f;
        return f;
    };
    // Seed 1 gives 1003.1875, then 1006.25; both are exact in binary.
    double d = seed * 1000.0 + 0.125;
    auto nd = [&d] {
        d += 3.0625;
        return d;
    };
    // Ten times the seed, plus one for each value handed out, has to fit in 16 bits, so keep seeds
    // well below 3276. Seed 1 gives 11, 12, 13.
    std::int16_t i = static_cast<std::int16_t>(seed * 10);
    auto ni = [&i] { return ++i; };
    p.spareByte = 7;
    for (float* m : {&p.shortKick,  &p.markContestCopy, &p.goalAccGrnd,     &p.goalAccMark,   &p.speed,
                     &p.fitness,    &p.crumbs,          &p.defGrnd,         &p.defAir,        &p.defOne,
                     &p.ho,         &p.strength,        &p.confidence,      &p.agility,       &p.hBall,
                     &p.kickMax,    &p.longKickFactor,  &p.shortKickFactor, &p.shortKickPer,  &p.longKickPer,
                     &p.hballPer,   &p.runPer,          &p.kicks,           &p.hballs,        &p.marks,
                     &p.goals,      &p.behinds,         &p.freeF,           &p.freeA,         &p.hitOuts,
                     &p.tackles,    &p.spareSingle,     &p.health,          &p.longKick,      &p.seasonForm,
                     &p.aggDefGrnd, &p.aggDefAir,       &p.aggDefOne,       &p.overall,       &p.repTend,
                     &p.tack,       &p.discipline,      &p.freeKickTend,    &p.markContest,   &p.markUncontest,
                     &p.clearance,  &p.goalSense,       &p.clearanceCopy,   &p.goalSenseCopy, &p.plimB,
                     &p.plimBF,     &p.plimC,           &p.plimF,           &p.plimFF,        &p.plimR,
                     &p.plimK,      &p.plimNK,          &p.prevPlimB,       &p.prevPlimBF,    &p.prevPlimC,
                     &p.prevPlimF,  &p.prevPlimFF,      &p.prevPlimR,       &p.prevPlimK,     &p.prevPlimNK}) {
        *m = nf();
    }
    for (double* m : {&p.salary, &p.defaultAggression, &p.aggression, &p.aggCrumbs, &p.aggMarkContest, &p.healthLimit,
                      &p.dob, &p.aggMarkUncontest, &p.potential, &p.imprR, &p.imprBF, &p.imprB, &p.imprC, &p.imprF,
                      &p.imprFF, &p.imprK, &p.imprNK, &p.pendingSalary}) {
        *m = nd();
    }
    // The area sets and the loose 16-bit members below draw on one counter, so no value repeats
    // between them; a member added here shifts the numbers of those after it.
    for (AreaSet* a : {&p.defaultAreaFF, &p.defaultAreaF, &p.defaultAreaC, &p.defaultAreaR, &p.area, &p.storedAreaFF,
                       &p.storedAreaF, &p.storedAreaC, &p.storedAreaR}) {
        for (auto& v : *a) v = ni();
    }
    for (std::int16_t* m : {&p.injTend,       &p.spareInt1,
                            &p.height,        &p.weight,
                            &p.rbnd,          &p.ins50,
                            &p.clear,         &p.cLng,
                            &p.playerType,    &p.leadership,
                            &p.contract,      &p.clubVotes,
                            &p.onInjuredList, &p.injuredListWeeks,
                            &p.gameTime,      &p.debut,
                            &p.spareInt2,     &p.spareInt3,
                            &p.pno,           &p.available,
                            &p.prevMarkerX,   &p.prevMarkerY,
                            &p.markerX,       &p.markerY,
                            &p.minutesB,      &p.minutesBF,
                            &p.minutesC,      &p.minutesF,
                            &p.minutesFF,     &p.minutesR,
                            &p.minutesKey,    &p.minutesNonKey,
                            &p.mood,          &p.pendingContract,
                            &p.injured,       &p.suspended,
                            &p.homeSick}) {
        *m = ni();
    }
    // Opposite values, so one flag stored in the other's place would show.
    p.keyPos = true;
    p.matchKeyPos = false;
    // Splits at the first space only: "Mary Jane Smith" gives "Mary" and "Jane Smith". A name with
    // no space becomes the first name whole, with an empty surname.
    const auto space = name.find(' ');
    p.firstName = name.substr(0, space);
    p.surname = space == std::string::npos ? "" : name.substr(space + 1);
    p.name = name;
    p.team = "Blues";
    p.preferredPos = Position::ForwardFifty;
    p.secondaryPos = Position::Center;
    p.thirdPos = Position::Ruck;
    p.lineupType = "n";
    p.lastReserveGames = {"DNP", "Best", "Poor"};
    p.state = "VIC";
    p.town = "Ballarat \xE9";  // a Windows-1252 byte
    p.scoutStrengths = {"", "Strong hands", "Reads the play", "Long kick"};
    // The blank between two real entries must survive too: code that stopped at the first blank
    // after element 0 would lose "Poor hands".
    p.scoutWeaknesses = {"", "Slow", "", "Poor hands"};
    p.tradeStatus = "MT";
    p.injuries = {InjuryEntry{}, InjuryEntry{"left hamstring", 43000.5, 43021, 40.5f, 3, 21, 8},
                  InjuryEntry{"concussion", 43100, 0, 100, 7, 14, 14}};
    p.reports = {ReportEntry{}, ReportEntry{"multiple", "Striking", 43050, 2, 4}};
    return p;
}

}  // namespace quendara::test

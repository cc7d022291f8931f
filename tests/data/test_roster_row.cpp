/*
 * Follows a player's ratings through their forms: the typed row of the Ratings table, the roster
 * record on its internal scales, and the row exactly as stored. One sample row feeds most tests,
 * which build a record from it, check the converted values and turn it back into a row. The area
 * presets and the player type they encode are checked on their own. The closing part writes a row
 * with a different value in nearly every column and compares each reader column by column, using a
 * table of columns kept here apart from the code under test.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <variant>

#include "data/OleDate.h"
#include "data/RatingScales.h"
#include "data/db/Database.h"
#include "data/records/RosterAreaPresets.h"
#include "data/records/RosterRow.h"
#include "data/records/StoredPlim.h"
#include "data/records/StoredRatings.h"
#include "data/schema/CareerSchemas.h"
#include "support/TempDir.h"

using namespace quendara;

namespace {

// A complete, plausible row for the tests to start from and change. The overall is not set: tests
// that compare it fill it in first with importOverall. The twenty ratings from crumbs to defOne
// add up to 1147, and with goalSense 20 and leadership 25 that makes 1192, the sum the overall is
// worked out from.
RatingsRow sampleRow() {
    RatingsRow r;
    r.team = "Cats";
    r.name = "Sam O'Brien";
    r.height = 188;
    r.weight = 86;
    r.dob = oleFromYmd(1998, 3, 14);
    r.lineupType = "n";
    r.preferredPos = "Forward";
    r.secondaryPos = "Center";
    r.thirdPos = "Back";
    // True is stored as -1, as in the other yes/no fields of these records.
    r.keyPos = -1;
    r.crumbs = 60;
    r.longKick = 70;
    r.shortKick = 65;
    r.markContest = 55;
    r.markUncontest = 62;
    r.hBall = 58;
    r.tack = 45;
    r.strength = 50;
    r.speed = 75;
    r.agility = 68;
    r.health = 68;
    r.ho = 30;
    r.goalAccGrnd = 52;
    r.goalAccMark = 39;
    r.freeKickTend = 40;
    r.discipline = 66;
    r.clearance = 48;
    r.defGrnd = 60;
    r.defAir = 64;
    r.defOne = 72;
    r.kickMax = 52.5f;
    r.goalSense = 20;
    r.injTend = 40;
    r.repTend = 35.5f;
    // The four shares, short kick, long kick, handball and run, add up to 100.
    r.shortKickPer = 30;
    r.longKickPer = 20;
    r.hballPer = 25;
    r.runPer = 25;
    r.healthLimit = 1.15;
    r.leadership = 25;
    r.potential = 78.5;
    r.playerType = 1;
    r.contract = 2;
    r.salary = 150000;
    r.pendingContract = 1;
    r.pendingSalary = 175000;
    r.debut = 2015;
    r.state = "VIC";
    r.town = "Geelong";
    r.pno = 12;
    // Eight different values, so two zones changing places would show when a whole row is
    // compared.
    r.imprR = 3;
    r.imprBF = 4;
    r.imprB = 5;
    r.imprC = 6;
    r.imprF = 7;
    r.imprFF = 8;
    r.imprK = 9;
    r.imprNK = 2;
    return r;
}

}  // namespace

// Only the first space divides, so everything after it belongs to the surname however many words
// it has. A single word becomes the first name with an empty surname, and an empty name gives two
// empty parts.
TEST(RosterNames, SplitAtTheFirstSpace) {
    struct Case {
        const char* name;
        const char* first;
        const char* surname;
    };
    const Case cases[] = {
        {"Sam O'Brien", "Sam", "O'Brien"},
        {"Jack Van Dyke", "Jack", "Van Dyke"},
        {"Ana de la Cruz", "Ana", "de la Cruz"},
        {"Madonna", "Madonna", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const NameParts parts = splitPlayerName(c.name);
        EXPECT_EQ(parts.firstName, c.first) << c.name;
        EXPECT_EQ(parts.surname, c.surname) << c.name;
    }
}

// The parts are for display. The full name must stay as it was, since it cannot always be rebuilt
// from them: joining "Madonna" and an empty surname with a space would give a different key.
TEST(RosterNames, RecordKeepsTheWholeNameAsItsKey) {
    RatingsRow row = sampleRow();
    row.name = "Jack Van Dyke";
    PlayerRecord p = playerFromRatingsRow(row, std::nullopt);
    EXPECT_EQ(p.firstName, "Jack");
    EXPECT_EQ(p.surname, "Van Dyke");
    EXPECT_EQ(p.name, "Jack Van Dyke");

    row.name = "Madonna";
    p = playerFromRatingsRow(row, std::nullopt);
    EXPECT_EQ(p.firstName, "Madonna");
    EXPECT_EQ(p.surname, "");
    EXPECT_EQ(p.name, "Madonna");
}

// Neighbouring inputs give different types, so the exact comparisons and their order matter: 5,25
// is type 7 while 10,25 is type 5, and 5,30 is none. A pair that fits no type gives 0.
TEST(RosterAreaPresets, CheckTypeTestsInOrder) {
    struct Case {
        int a, b;
        std::int16_t type;
    };
    const Case cases[] = {{15, 0, 1}, {45, 20, 2}, {5, 20, 3}, {55, 0, 4}, {10, 25, 5}, {25, 20, 6},
                          {5, 25, 7}, {5, 30, 0},  {4, 15, 0}, {0, 0, 0},  {90, 20, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(checktype(c.a, c.b), c.type) << c.a << "," << c.b;
    }
}

TEST(RosterAreaPresets, EveryTypeDecodesBackFromItsForwardFiftyPresets) {
    for (int type = 1; type <= 7; ++type) {
        // The type can be read back from the fifth and third numbers of the forward fifty group,
        // in that order. For type 2 the group is 40, 50, 60, 60, 45, so checktype gets 45 and 60
        // and must answer 2. Changing a preset at either of these places can change the type that
        // is read back.
        const AreaPresets a = importAreaPresets(type);
        EXPECT_EQ(checktype(a.ff[4], a.ff[2]), type) << "type " << type;
    }
    // A type outside 1 to 7 gives groups of zeros, not an error, and 0 behaves like 9.
    const AreaPresets none = importAreaPresets(9);
    EXPECT_EQ(none.ff, (AreaGroup{}));
    EXPECT_EQ(none.r, (AreaGroup{}));
    EXPECT_EQ(importAreaPresets(0).c, (AreaGroup{}));
}

// Literal copies of a few groups, so an accidental edit of the tables shows here even when the
// type still decodes.
TEST(RosterAreaPresets, UnchangedTypesKeepTheirTables) {
    const AreaPresets t2 = importAreaPresets(2);
    EXPECT_EQ(t2.ff, (AreaGroup{40, 50, 60, 60, 45}));
    EXPECT_EQ(t2.r, (AreaGroup{15, 30, 60, 80, 75}));
    const AreaPresets t7 = importAreaPresets(7);
    EXPECT_EQ(t7.c, (AreaGroup{40, 60, 70, 60, 50}));
    // Types 1 and 3 keep every group but forward fifty.
    EXPECT_EQ(importAreaPresets(1).f, (AreaGroup{75, 80, 30, 25, 15}));
    EXPECT_EQ(importAreaPresets(3).r, (AreaGroup{50, 55, 55, 20, 20}));
}

// Checks one conversion from each scale with worked values. The internal numbers differ widely in
// size, from 0.0125 to 49, so a rating sent through the wrong scale is plain to see.
TEST(RosterRecord, RowBuildsTheRecordOnTheInternalScale) {
    RatingsRow row = sampleRow();
    // Has to be set before the record is built, because the record takes its overall from the row:
    // 37 becomes 3.7.
    row.overall = importOverall(row);
    EXPECT_EQ(row.overall, 37);  // sum 1192
    // After the name the values stand for b, bf, c, f, ff, r, k and nk, so r is 6 and nk is 8.
    PlimRow plim{"Sam O'Brien", 1, 2, 3, 4, 5, 6, 7, 8};
    const PlayerRecord p = playerFromRatingsRow(row, plim);

    EXPECT_FLOAT_EQ(p.crumbs, 3.50f);
    EXPECT_FLOAT_EQ(p.longKick, 3.64f);
    EXPECT_FLOAT_EQ(p.shortKick, 3.56f);
    EXPECT_FLOAT_EQ(p.ho, 3.00f);
    // Health has a scale of its own: its stored value 68 equals the agility, yet it becomes
    // 0.0125.
    EXPECT_FLOAT_EQ(p.health, 0.0125f);
    EXPECT_FLOAT_EQ(p.goalAccMark, 49.0f);
    // On this scale a higher stored rating gives a lower internal number: 60, 64 and 72 become
    // 0.99, 0.98 and 0.96, a quarter of a hundredth for each point.
    EXPECT_FLOAT_EQ(p.defGrnd, 0.99f);
    EXPECT_FLOAT_EQ(p.defAir, 0.98f);
    EXPECT_FLOAT_EQ(p.defOne, 0.96f);
    EXPECT_FLOAT_EQ(p.shortKickFactor, 0.65f);
    EXPECT_FLOAT_EQ(p.longKickFactor, 0.59f);
    EXPECT_FLOAT_EQ(p.overall, 3.7f);
    EXPECT_TRUE(p.keyPos);
    // Both values fit a shift by 5 and a division by 10: 3 gives -0.2 and 2 gives -0.3.
    EXPECT_DOUBLE_EQ(p.imprR, -0.2);
    EXPECT_DOUBLE_EQ(p.imprNK, -0.3);

    EXPECT_EQ(p.plimB, 1);
    // The previous values start out equal to the current ones, as there is no earlier state to
    // take them from.
    EXPECT_EQ(p.prevPlimB, 1);
    EXPECT_EQ(p.plimBF, 2);
    EXPECT_EQ(p.plimR, 6);
    EXPECT_EQ(p.prevPlimR, 6);
    EXPECT_EQ(p.prevPlimNK, 8);

    EXPECT_EQ(p.defaultAggression, 50);
    EXPECT_EQ(p.spareInt1, 50);
    EXPECT_EQ(p.lastReserveGames, (std::array<std::string, 3>{"DNP", "DNP", "DNP"}));
    // A new record has exactly one entry in each of these lists, not none.
    ASSERT_EQ(p.injuries.size(), 1u);
    ASSERT_EQ(p.reports.size(), 1u);
    EXPECT_EQ(p.available, -1);
    EXPECT_EQ(p.mood, 3);
    // The presets of type 1, whose third and fifth numbers, 20 and 15, decode back to 1. The
    // stored areas begin as a copy of the defaults.
    EXPECT_EQ(p.defaultAreaFF, (AreaGroup{80, 60, 20, 25, 15}));
    EXPECT_EQ(p.storedAreaFF, p.defaultAreaFF);
    EXPECT_EQ(p.storedAreaR, p.defaultAreaR);
}

// Each scaled rating with a value no other rating of its scale has, so
// that two ratings trading places in either direction of the mapping show.
TEST(RosterRecord, EveryScaledRatingMapsToItsOwnFieldBothWays) {
    // Ties a rating's field in the row to its field in the record through member pointers, so one
    // loop can set and compare them all. The kind is the scale number passed to convertRatingIn
    // and convertRatingOut.
    struct Rating {
        const char* name;
        std::int16_t RatingsRow::*stored;
        float PlayerRecord::*internal;
        int kind;
        std::int16_t value;  // stored
    };
    // Values must differ only within a kind, so clearance and health may both be 68. Kind 1 goes
    // up in steps of two from 40 to 68.
    const Rating ratings[] = {
        {"crumbs", &RatingsRow::crumbs, &PlayerRecord::crumbs, 1, 40},
        {"longKick", &RatingsRow::longKick, &PlayerRecord::longKick, 1, 42},
        {"shortKick", &RatingsRow::shortKick, &PlayerRecord::shortKick, 1, 44},
        {"markContest", &RatingsRow::markContest, &PlayerRecord::markContest, 1, 46},
        {"markUncontest", &RatingsRow::markUncontest, &PlayerRecord::markUncontest, 1, 48},
        {"hBall", &RatingsRow::hBall, &PlayerRecord::hBall, 1, 50},
        {"tack", &RatingsRow::tack, &PlayerRecord::tack, 1, 52},
        {"strength", &RatingsRow::strength, &PlayerRecord::strength, 1, 54},
        {"speed", &RatingsRow::speed, &PlayerRecord::speed, 1, 56},
        {"agility", &RatingsRow::agility, &PlayerRecord::agility, 1, 58},
        {"ho", &RatingsRow::ho, &PlayerRecord::ho, 1, 60},
        {"goalAccGrnd", &RatingsRow::goalAccGrnd, &PlayerRecord::goalAccGrnd, 1, 62},
        {"freeKickTend", &RatingsRow::freeKickTend, &PlayerRecord::freeKickTend, 1, 64},
        {"discipline", &RatingsRow::discipline, &PlayerRecord::discipline, 1, 66},
        {"clearance", &RatingsRow::clearance, &PlayerRecord::clearance, 1, 68},
        {"health", &RatingsRow::health, &PlayerRecord::health, 2, 68},
        {"goalAccMark", &RatingsRow::goalAccMark, &PlayerRecord::goalAccMark, 3, 39},
        {"defGrnd", &RatingsRow::defGrnd, &PlayerRecord::defGrnd, 4, 60},
        {"defAir", &RatingsRow::defAir, &PlayerRecord::defAir, 4, 64},
        {"defOne", &RatingsRow::defOne, &PlayerRecord::defOne, 4, 72},
    };
    RatingsRow row = sampleRow();
    // Only a base with sound values in the other fields; the loop overwrites each scaled rating.
    PlayerRecord record = playerFromRatingsRow(row, std::nullopt);
    std::map<int, std::set<float>> internals;  // by scale
    std::map<int, std::set<std::int16_t>> stored;
    for (const Rating& r : ratings) {
        row.*r.stored = r.value;
        // Converts the value here, without the mapping under test, so the record holds the right
        // answer even if that mapping swaps two fields.
        record.*r.internal = static_cast<float>(convertRatingIn(row.*r.stored, r.kind));
        // If two ratings of one scale came out equal, trading their places would go unseen and the
        // test would prove nothing. The sets catch that for the internal and the stored side, and
        // stop the test at once.
        ASSERT_TRUE(internals[r.kind].insert(record.*r.internal).second) << r.name << ": pick values apart";
        ASSERT_TRUE(stored[r.kind].insert(convertRatingOut(record.*r.internal, r.kind)).second)
            << r.name << ": pick values apart";
    }
    // The two directions are run separately, each from its own correct input. Chaining them would
    // let a swap on the way in be undone by the same swap on the way out.
    const PlayerRecord in = playerFromRatingsRow(row, std::nullopt);
    const RatingsRow out = ratingsRowFromPlayer(record, row.name);
    for (const Rating& r : ratings) {
        EXPECT_FLOAT_EQ(in.*r.internal, record.*r.internal) << r.name << ", row to record";
        // Expects the converted value and not the one in the table, so the check is about places
        // and does not depend on a conversion being exact both ways.
        EXPECT_EQ(out.*r.stored, convertRatingOut(record.*r.internal, r.kind)) << r.name << ", record to row";
    }
}

// Without a Plim row the eight zones and their eight previous values all start at 100, not at 0.
TEST(RosterRecord, NoPlimRowGivesOneHundredInAllSixteen) {
    const PlayerRecord p = playerFromRatingsRow(sampleRow(), std::nullopt);
    for (float v : {p.plimB, p.plimBF, p.plimC, p.plimF, p.plimFF, p.plimR, p.plimK, p.plimNK, p.prevPlimB,
                    p.prevPlimBF, p.prevPlimC, p.prevPlimF, p.prevPlimFF, p.prevPlimR, p.prevPlimK, p.prevPlimNK}) {
        EXPECT_EQ(v, 100.0f);
    }
}

// The record keeps the odd type as it is; only the area groups stay at zero.
TEST(RosterRecord, TypeOutsideOneToSevenGetsNoAreas) {
    RatingsRow row = sampleRow();
    row.playerType = 8;
    const PlayerRecord p = playerFromRatingsRow(row, std::nullopt);
    EXPECT_EQ(p.playerType, 8);
    EXPECT_EQ(p.defaultAreaC, (AreaGroup{}));
    EXPECT_EQ(p.storedAreaFF, (AreaGroup{}));
}

// A whole row must survive the trip into a record and back, for each type with its own presets.
TEST(RosterRecord, ExportRowGivesBackTheImportRowForEveryType) {
    for (std::int16_t type = 1; type <= 7; ++type) {
        RatingsRow row = sampleRow();
        row.playerType = type;
        // The exported row carries an overall worked out from its ratings, so the source row needs
        // the same one for the two to be equal.
        row.overall = importOverall(row);
        const PlayerRecord p = playerFromRatingsRow(row, std::nullopt);
        EXPECT_EQ(ratingsRowFromPlayer(p, row.name), row) << "type " << type;
    }
}

// The two exports take the name from different places: the Ratings row uses the one passed in, the
// Plim row the record's own. After a rename in the record they differ, as here. The "x" of the
// incoming Plim row is dropped.
TEST(RosterRecord, ExportTakesTheListedNameForRatingsAndTheRecordsForPlim) {
    RatingsRow row = sampleRow();
    PlayerRecord p = playerFromRatingsRow(row, PlimRow{"x", 1, 2, 3, 4, 5, 6, 7, 8});
    p.name = "Samuel O'Brien";
    EXPECT_EQ(ratingsRowFromPlayer(p, "Sam O'Brien").name, "Sam O'Brien");
    const PlimRow plim = plimRowFromPlayer(p);
    EXPECT_EQ(plim, (PlimRow{"Samuel O'Brien", 1, 2, 3, 4, 5, 6, 7, 8}));
}

// The ways a new row's overall is derived differ in what they count: a
// career's rows count leadership, a crop's rows do not, a drafted newcomer
// keeps his record's own overall.
TEST(RosterRow, OverallFormulasDifferOnlyInWhatTheyCount) {
    RatingsRow row = sampleRow();
    const int withLeadership = importOverall(row);
    // With the sample row this is 1167 + 25 = 1192.
    EXPECT_EQ(withLeadership, getOverall(static_cast<std::int16_t>(ratingSumWithoutLeadership(row) + row.leadership)));
    // Raises leadership from 25 to 65 and the sum to 1232, enough to lift the overall. The sum
    // without leadership must not move.
    row.leadership = static_cast<std::int16_t>(row.leadership + 40);
    EXPECT_GT(importOverall(row), withLeadership);
    EXPECT_EQ(ratingSumWithoutLeadership(row), ratingSumWithoutLeadership(sampleRow()));

    PlayerRecord p;
    p.overall = 6.75f;
    // Ten times 6.75 is 67.5, which is rounded to 68 and not cut to 67.
    EXPECT_EQ(recordOverall(p), 68);
}

// A record's row carries its tendencies as codes and its name as the key;
// the overall counts leadership.
TEST(RosterRow, PlayerRowUsesTheRecordsNameAndTheCareerFormula) {
    RatingsRow source = sampleRow();
    source.overall = importOverall(source);
    const PlayerRecord p = playerFromRatingsRow(source, std::nullopt);
    const RatingsRow row = ratingsRowFromPlayer(p);
    EXPECT_EQ(row.name, p.name);
    EXPECT_EQ(row.overall, importOverall(row));
    // Leaving out the name is the same as passing the record's own.
    EXPECT_EQ(row, ratingsRowFromPlayer(p, p.name));
}

// ------------------------------------------------------------ one round trip

namespace {

// Each column of the roster table with its field in the typed row and in the
// row as stored, named here apart from the code under test, so a value that
// a writer or a reader puts in another column's place shows by name.
using RowField =
    std::variant<std::string RatingsRow::*, std::int16_t RatingsRow::*, float RatingsRow::*, double RatingsRow::*>;
// The variant lets one table hold fields of four types. The stored side needs only one, since
// every column there is an SqlValue.
struct Column {
    const char* name;
    RowField row;
    SqlValue StoredRatings::*stored;
};
// A column added to the table should get a line here, or the loops below will not look at it. The
// order decides which value distinctRow gives a column: Name is second and becomes "text 102", the
// name the Plim row below uses too.
const Column kColumns[] = {
    {"team", &RatingsRow::team, &StoredRatings::team},
    {"Name", &RatingsRow::name, &StoredRatings::name},
    {"height", &RatingsRow::height, &StoredRatings::height},
    {"weight", &RatingsRow::weight, &StoredRatings::weight},
    {"DOB", &RatingsRow::dob, &StoredRatings::dob},
    {"Debut", &RatingsRow::debut, &StoredRatings::debut},
    {"State", &RatingsRow::state, &StoredRatings::state},
    {"Town", &RatingsRow::town, &StoredRatings::town},
    {"pno", &RatingsRow::pno, &StoredRatings::pno},
    {"lineupType", &RatingsRow::lineupType, &StoredRatings::lineupType},
    {"preferred pos", &RatingsRow::preferredPos, &StoredRatings::preferredPos},
    {"secondary pos", &RatingsRow::secondaryPos, &StoredRatings::secondaryPos},
    {"third pos", &RatingsRow::thirdPos, &StoredRatings::thirdPos},
    {"key pos", &RatingsRow::keyPos, &StoredRatings::keyPos},
    {"crumbs", &RatingsRow::crumbs, &StoredRatings::crumbs},
    {"clearance", &RatingsRow::clearance, &StoredRatings::clearance},
    {"Long Kick", &RatingsRow::longKick, &StoredRatings::longKick},
    {"Short Kick", &RatingsRow::shortKick, &StoredRatings::shortKick},
    {"kickMax", &RatingsRow::kickMax, &StoredRatings::kickMax},
    {"mark contest", &RatingsRow::markContest, &StoredRatings::markContest},
    {"mark uncontest", &RatingsRow::markUncontest, &StoredRatings::markUncontest},
    {"HBall", &RatingsRow::hBall, &StoredRatings::hBall},
    {"tack", &RatingsRow::tack, &StoredRatings::tack},
    {"Strength", &RatingsRow::strength, &StoredRatings::strength},
    {"Speed", &RatingsRow::speed, &StoredRatings::speed},
    {"Agility", &RatingsRow::agility, &StoredRatings::agility},
    {"Health", &RatingsRow::health, &StoredRatings::health},
    {"ho", &RatingsRow::ho, &StoredRatings::ho},
    {"goal acc grnd", &RatingsRow::goalAccGrnd, &StoredRatings::goalAccGrnd},
    {"goal acc mark", &RatingsRow::goalAccMark, &StoredRatings::goalAccMark},
    {"goalSense", &RatingsRow::goalSense, &StoredRatings::goalSense},
    {"freeKickTend", &RatingsRow::freeKickTend, &StoredRatings::freeKickTend},
    {"discipline", &RatingsRow::discipline, &StoredRatings::discipline},
    {"Inj Tend", &RatingsRow::injTend, &StoredRatings::injTend},
    {"Rep Tend", &RatingsRow::repTend, &StoredRatings::repTend},
    {"Def Grnd", &RatingsRow::defGrnd, &StoredRatings::defGrnd},
    {"Def Air", &RatingsRow::defAir, &StoredRatings::defAir},
    {"Def One", &RatingsRow::defOne, &StoredRatings::defOne},
    {"short kick per", &RatingsRow::shortKickPer, &StoredRatings::shortKickPer},
    {"long kick per", &RatingsRow::longKickPer, &StoredRatings::longKickPer},
    {"hball per", &RatingsRow::hballPer, &StoredRatings::hballPer},
    {"run per", &RatingsRow::runPer, &StoredRatings::runPer},
    {"healthLimit", &RatingsRow::healthLimit, &StoredRatings::healthLimit},
    {"leadership", &RatingsRow::leadership, &StoredRatings::leadership},
    {"PlayerType", &RatingsRow::playerType, &StoredRatings::playerType},
    {"contract", &RatingsRow::contract, &StoredRatings::contract},
    {"Salary", &RatingsRow::salary, &StoredRatings::salary},
    {"PendingContract", &RatingsRow::pendingContract, &StoredRatings::pendingContract},
    {"pendingSalary", &RatingsRow::pendingSalary, &StoredRatings::pendingSalary},
    {"overall", &RatingsRow::overall, &StoredRatings::overall},
    {"Potential", &RatingsRow::potential, &StoredRatings::potential},
    {"impr_r", &RatingsRow::imprR, &StoredRatings::imprR},
    {"impr_bf", &RatingsRow::imprBF, &StoredRatings::imprBF},
    {"impr_b", &RatingsRow::imprB, &StoredRatings::imprB},
    {"impr_c", &RatingsRow::imprC, &StoredRatings::imprC},
    {"impr_f", &RatingsRow::imprF, &StoredRatings::imprF},
    {"impr_ff", &RatingsRow::imprFF, &StoredRatings::imprFF},
    {"impr_nk", &RatingsRow::imprNK, &StoredRatings::imprNK},
    {"impr_k", &RatingsRow::imprK, &StoredRatings::imprK},
};

// A value of its own in every field; fractions where the field keeps them.
RatingsRow distinctRow() {
    RatingsRow row;
    // Raised before use, so the first column gets 101. The numbers stay small enough for the
    // 16-bit fields.
    int n = 100;
    for (const Column& c : kColumns) {
        ++n;
        std::visit(
            [&](auto field) {
                using T = std::remove_reference_t<decltype(row.*field)>;
                // The choice has to be made at compile time, because the branches for the other
                // types would not compile for a string. Halves are exact in both float and double,
                // so later comparisons need no tolerance.
                if constexpr (std::is_same_v<T, std::string>)
                    row.*field = "text " + std::to_string(n);
                else if constexpr (std::is_same_v<T, std::int16_t>)
                    row.*field = static_cast<std::int16_t>(n);
                else
                    row.*field = static_cast<T>(n + 0.5);
            },
            c.row);
    }
    // Set after the loop, because these two columns cannot hold just any number: the birth date is
    // stored as date text, and keyPos is a yes/no value with -1 for true.
    row.dob = oleFromYmd(2001, 2, 3);
    row.keyPos = -1;
    return row;
}

}  // namespace

// The one writer and every reader of a roster row agree on each column: the
// typed row comes back whole, each value stands in its own column, and the
// row as stored reads each column by its name.
TEST(RosterRow, EveryWriterAndReaderKeepsEachColumnInItsPlace) {
    test::TempDir dir;
    Database db(dir.path() / "seasonStats.mdb", OpenMode::Create);
    // The tables must exist before the inserter writes to them.
    schema::createRosterListDb(db);
    const RatingsRow row = distinctRow();
    const PlimRow plim{"text 102", 1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f, 7.5f, 8.5f};
    RosterRowInserter rows(db);
    rows.addRatings(row);
    rows.addPlim(plim);

    RecordSet rs = db.query("SELECT * FROM Ratings");
    ASSERT_FALSE(rs.eof());
    // Compares the whole row at once; the loop below then says which column is wrong.
    EXPECT_EQ(readRatingsRow(rs), row);
    const StoredRatings stored = readStoredRatings(rs);
    for (const Column& c : kColumns) {
        const SqlValue& inTable = rs.value(c.name);
        // The stored form must hold the very value found under the column's name, before any
        // conversion.
        EXPECT_EQ(stored.*c.stored, inTable) << c.name;
        // Looks at the table directly, past both readers. If the writer and a reader swapped the
        // same two columns the row would still come back whole, and only this check would show it.
        std::visit(
            [&](auto field) {
                const auto& value = row.*field;
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, std::string>)
                    EXPECT_EQ(inTable.toText(), value) << c.name;
                else if (std::string_view(c.name) == "DOB")
                    EXPECT_EQ(inTable.toText(), isoFromOle(row.dob)) << c.name;
                else
                    EXPECT_EQ(inTable.toDouble(), static_cast<double>(value)) << c.name;
            },
            c.row);
    }

    RecordSet p = db.query("SELECT * FROM Plim");
    ASSERT_FALSE(p.eof());
    EXPECT_EQ(readPlimRow(p), plim);
    const StoredPlim storedPlim = readStoredPlim(p);
    // Each zone's column name, the value written for it and its stored field, in the order in
    // which the Plim row above lists its values. All eight differ, so a swap shows.
    const std::tuple<const char*, float, SqlValue StoredPlim::*> zones[] = {
        {"b", 1.5f, &StoredPlim::b}, {"bf", 2.5f, &StoredPlim::bf}, {"c", 3.5f, &StoredPlim::c},
        {"f", 4.5f, &StoredPlim::f}, {"ff", 5.5f, &StoredPlim::ff}, {"r", 6.5f, &StoredPlim::r},
        {"k", 7.5f, &StoredPlim::k}, {"nk", 8.5f, &StoredPlim::nk}};
    for (const auto& [column, value, field] : zones) {
        EXPECT_EQ(p.value(column).toDouble(), value) << column;
        EXPECT_EQ((storedPlim.*field).toDouble(), value) << column;
    }
    EXPECT_EQ(storedPlim.name.toText(), plim.name);
}

// A failure names every field of the row, not its bytes.
TEST(RosterRow, ARowPrintsEachFieldByName) {
    // Only three fields are set, two of them neighbours in the printout, so a single search can
    // check names, values and separator together.
    RatingsRow row;
    row.name = "Sam O'Brien";
    row.speed = 75;
    row.agility = 68;
    const std::string shown = ::testing::PrintToString(row);
    // Text is printed in quotes, with the apostrophe left as it is.
    EXPECT_NE(shown.find("name: \"Sam O'Brien\""), std::string::npos) << shown;
    EXPECT_NE(shown.find("speed: 75, agility: 68"), std::string::npos) << shown;
    // Values 6 and 7 are the sixth and seventh zones, so this checks that the printed names follow
    // the order of the fields.
    EXPECT_NE(::testing::PrintToString(PlimRow{"Al", 1, 2, 3, 4, 5, 6, 7, 8}).find("r: 6, k: 7"), std::string::npos);
}

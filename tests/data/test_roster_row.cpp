#include <gtest/gtest.h>

#include "data/OleDate.h"
#include "data/RatingScales.h"
#include "data/records/RosterAreaPresets.h"
#include "data/records/RosterRow.h"

using namespace quendara;

namespace {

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
        const AreaPresets a = importAreaPresets(type);
        EXPECT_EQ(checktype(a.ff[4], a.ff[2]), type) << "type " << type;
    }
    const AreaPresets none = importAreaPresets(9);
    EXPECT_EQ(none.ff, (AreaGroup{}));
    EXPECT_EQ(none.r, (AreaGroup{}));
    EXPECT_EQ(importAreaPresets(0).c, (AreaGroup{}));
}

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

TEST(RosterRecord, RowBuildsTheRecordOnTheInternalScale) {
    RatingsRow row = sampleRow();
    row.overall = importOverall(row);
    EXPECT_EQ(row.overall, 37);  // sum 1192
    PlimRow plim{"Sam O'Brien", 1, 2, 3, 4, 5, 6, 7, 8};
    const PlayerRecord p = playerFromRatingsRow(row, plim);

    EXPECT_FLOAT_EQ(p.crumbs, 3.50f);
    EXPECT_FLOAT_EQ(p.longKick, 3.64f);
    EXPECT_FLOAT_EQ(p.shortKick, 3.56f);
    EXPECT_FLOAT_EQ(p.ho, 3.00f);
    EXPECT_FLOAT_EQ(p.health, 0.0125f);
    EXPECT_FLOAT_EQ(p.goalAccMark, 49.0f);
    EXPECT_FLOAT_EQ(p.defGrnd, 0.99f);
    EXPECT_FLOAT_EQ(p.defAir, 0.98f);
    EXPECT_FLOAT_EQ(p.defOne, 0.96f);
    EXPECT_FLOAT_EQ(p.shortKickFactor, 0.65f);
    EXPECT_FLOAT_EQ(p.longKickFactor, 0.59f);
    EXPECT_FLOAT_EQ(p.overall, 3.7f);
    EXPECT_TRUE(p.keyPos);
    EXPECT_DOUBLE_EQ(p.imprR, -0.2);
    EXPECT_DOUBLE_EQ(p.imprNK, -0.3);

    EXPECT_EQ(p.plimB, 1);
    EXPECT_EQ(p.prevPlimB, 1);
    EXPECT_EQ(p.plimBF, 2);
    EXPECT_EQ(p.plimR, 6);
    EXPECT_EQ(p.prevPlimR, 6);
    EXPECT_EQ(p.prevPlimNK, 8);

    EXPECT_EQ(p.defaultAggression, 50);
    EXPECT_EQ(p.spareInt1, 50);
    EXPECT_EQ(p.lastReserveGames, (std::array<std::string, 3>{"DNP", "DNP", "DNP"}));
    ASSERT_EQ(p.injuries.size(), 1u);
    ASSERT_EQ(p.reports.size(), 1u);
    EXPECT_EQ(p.available, -1);
    EXPECT_EQ(p.mood, 3);
    EXPECT_EQ(p.defaultAreaFF, (AreaGroup{80, 60, 20, 25, 15}));
    EXPECT_EQ(p.storedAreaFF, p.defaultAreaFF);
    EXPECT_EQ(p.storedAreaR, p.defaultAreaR);
}

TEST(RosterRecord, NoPlimRowGivesOneHundredInAllSixteen) {
    const PlayerRecord p = playerFromRatingsRow(sampleRow(), std::nullopt);
    for (float v : {p.plimB, p.plimBF, p.plimC, p.plimF, p.plimFF, p.plimR, p.plimK, p.plimNK, p.prevPlimB,
                    p.prevPlimBF, p.prevPlimC, p.prevPlimF, p.prevPlimFF, p.prevPlimR, p.prevPlimK, p.prevPlimNK}) {
        EXPECT_EQ(v, 100.0f);
    }
}

TEST(RosterRecord, TypeOutsideOneToSevenGetsNoAreas) {
    RatingsRow row = sampleRow();
    row.playerType = 8;
    const PlayerRecord p = playerFromRatingsRow(row, std::nullopt);
    EXPECT_EQ(p.playerType, 8);
    EXPECT_EQ(p.defaultAreaC, (AreaGroup{}));
    EXPECT_EQ(p.storedAreaFF, (AreaGroup{}));
}

TEST(RosterRecord, ExportRowGivesBackTheImportRowForEveryType) {
    for (std::int16_t type = 1; type <= 7; ++type) {
        RatingsRow row = sampleRow();
        row.playerType = type;
        row.overall = importOverall(row);
        const PlayerRecord p = playerFromRatingsRow(row, std::nullopt);
        EXPECT_EQ(ratingsRowFromPlayer(p, row.name), row) << "type " << type;
    }
}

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
    EXPECT_EQ(withLeadership, getOverall(static_cast<std::int16_t>(ratingSumWithoutLeadership(row) + row.leadership)));
    row.leadership = static_cast<std::int16_t>(row.leadership + 40);
    EXPECT_GT(importOverall(row), withLeadership);
    EXPECT_EQ(ratingSumWithoutLeadership(row), ratingSumWithoutLeadership(sampleRow()));

    PlayerRecord p;
    p.overall = 6.75f;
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
    EXPECT_EQ(row, ratingsRowFromPlayer(p, p.name));
}

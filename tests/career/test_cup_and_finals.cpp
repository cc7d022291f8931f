/*
 * Draws up the pre-season cup and the finals round by round from results and ladder rows put
 * straight into the season database. Each step stores the results of one round, asks for the next,
 * and reads the fixture file back to check clubs, dates and venues. The steps within a test build
 * on each other, since a round's clubs come from the results and pairings before it. The fixture
 * file is the shared state, and the failure cases check that it is left as it was.
 */
#include <gtest/gtest.h>

#include "ScheduleFixtures.h"
#include "career/fixture/CupAndFinals.h"
#include "career/fixture/FixtureGenerator.h"
#include "career/fixture/ScheduleError.h"
#include "data/Database.h"
#include "data/Random.h"
#include "data/schema/CareerSchemas.h"
#include "support/TempDir.h"

using namespace quendara;

namespace {

struct Result {
    const char* home;
    int homeTotal;
    const char* away;
    int awayTotal;
};

class CupAndFinals : public ::testing::Test {
protected:
    // Each test starts from an empty results database and a full generated fixture for eighteen
    // clubs, so the cup and finals rounds already have slots to fill.
    void SetUp() override {
        db = std::make_unique<Database>(dir.path() / "seasonData.mdb", OpenMode::Create);
        schema::createSeasonDataDb(*db);
        Random gen(11);
        writeFixtureFile(fixtureFile, generateSchedule(false, 9, test::eighteenClubs(), 22, cal, gen));
    }

    // Rows go in by the order of the list, and that order counts: it settles equal margins when
    // the cup's clubs are ranked.
    void store(const char* type, int round, std::initializer_list<Result> results) {
        for (const auto& r : results) {
            db->exec("INSERT INTO TeamResults (Type, Rnd, HomeTeam, AwayTeam, HTeamTotalFinal, ATeamTotalFinal) "
                     "VALUES (?, ?, ?, ?, ?, ?)",
                     {type, round, r.home, r.away, r.homeTotal, r.awayTotal});
        }
    }

    // Reads the file again and returns a reference into the fixture member. The next call replaces
    // that member, so a round must be finished with before another is asked for.
    const FixtureRound& round(bool preseason, int r) {
        fixture = readFixtureFile(fixtureFile);
        return (*(preseason ? fixture.preseasonRounds : fixture.finalsRounds))[r];
    }

    // Slots run from 1, slot 0 being a filler. A club not yet known is an empty string and shows
    // as a gap beside the \"v\".
    static std::vector<std::string> pairs(const FixtureRound& r) {
        std::vector<std::string> out;
        for (int s = 1; s <= r.slotCount(); ++s) out.push_back((*r.homeTeams)[s] + " v " + (*r.awayTeams)[s]);
        return out;
    }

    // Declared before the database and the file path: the path is built from it, and members are
    // destroyed in reverse, so the database closes before the directory goes.
    test::TempDir dir;
    std::unique_ptr<Database> db;
    SeasonCalendar cal = buildCalendar(2020);
    std::filesystem::path fixtureFile = dir.path() / "scheduleData.dat";
    FixtureFile fixture;
    Random rng{5};
};

TEST_F(CupAndFinals, PreseasonCupRunsFromQuarterFinalsToTheFinal) {
    // Margins 30, 5, 50, 12, 12, 40, 3, 20, 3: the last-stored of the two
    // smallest is out; equal margins keep the earlier-stored match first.
    store("Pre", 1, {{"Crows", 80, "Blues", 50}, {"Bombers", 60, "Power", 65}, {"Dockers", 100, "Cats", 50},
                     {"Demons", 70, "Hawks", 58}, {"Magpies", 40, "Tigers", 52}, {"Eagles", 90, "Saints", 50},
                     {"Kangaroos", 63, "Lions", 60}, {"Giants", 80, "Suns", 60}, {"Swans", 70, "Bulldogs", 67}});
    setNextPreseasonRound(fixtureFile, *db, cal, 2, rng);
    const FixtureRound& qf = round(true, 2);
    // The eight winners rank Dockers 50, Eagles 40, Crows 30, Giants 20, Demons 12, Tigers 12,
    // Power 5, Kangaroos 3, with Swans dropped. First then meets eighth, second meets seventh,
    // third meets sixth and fourth meets fifth, the higher margin at home.
    EXPECT_EQ(pairs(qf), (std::vector<std::string>{"Dockers v Kangaroos", "Eagles v Power", "Crows v Tigers",
                                                   "Giants v Demons"}));
    EXPECT_EQ(*qf.venues, (std::vector<std::string>{"", "OPTUS STADIUM", "OPTUS STADIUM", "ADELAIDE OVAL",
                                                    "GIANTS STADIUM"}));
    EXPECT_EQ(*qf.groupFlags, (std::vector<std::int16_t>{0, -1, -1, 0, 0}));
    const double week2 = preseasonStartDate(cal) + 7;
    EXPECT_EQ(*qf.matchDates, (std::vector<double>{0, week2 + 4, week2 + 5, week2 + 5, week2 + 5}));

    // A drawn quarter-final sends the away club through.
    store("Pre", 2, {{"Dockers", 50, "Kangaroos", 50}, {"Eagles", 70, "Power", 60}, {"Crows", 40, "Tigers", 80},
                     {"Giants", 90, "Demons", 30}});
    setNextPreseasonRound(fixtureFile, *db, cal, 3, rng);
    const FixtureRound& sf = round(true, 3);
    // Neighbouring quarter-finals feed one semi-final: the winners of slots 1 and 2 meet, then
    // those of 3 and 4, the earlier slot at home. Margins no longer matter, so Tigers' 40 points
    // earn no better place.
    EXPECT_EQ(pairs(sf), (std::vector<std::string>{"Kangaroos v Eagles", "Tigers v Giants"}));
    EXPECT_EQ(*sf.groupFlags, (std::vector<std::int16_t>{0, -1, 0}));
    EXPECT_EQ((*sf.matchDates)[1], week2 + 7 + 4);
    EXPECT_EQ((*sf.matchDates)[2], week2 + 7 + 5);
    EXPECT_FALSE((*sf.venues)[2].empty());

    store("Pre", 3, {{"Kangaroos", 80, "Eagles", 70}, {"Tigers", 60, "Giants", 61}});
    setNextPreseasonRound(fixtureFile, *db, cal, 4, rng);
    const FixtureRound& cupFinal = round(true, 4);
    EXPECT_EQ(pairs(cupFinal), (std::vector<std::string>{"Kangaroos v Giants"}));
    EXPECT_EQ((*cupFinal.matchDates)[1], week2 + 14 + 4);
    EXPECT_EQ((*cupFinal.groupFlags)[1], -1);
}

// With one of four quarter-finals stored, only the first home side is known. The other names stay
// empty and the call does not throw.
TEST_F(CupAndFinals, ARoundNotYetPlayedLeavesItsSlots) {
    store("Pre", 2, {{"Dockers", 90, "Kangaroos", 50}});
    setNextPreseasonRound(fixtureFile, *db, cal, 3, rng);
    EXPECT_EQ(pairs(round(true, 3)), (std::vector<std::string>{"Dockers v ", " v "}));
}

TEST_F(CupAndFinals, FinalsFromTheLadderToTheGrandFinal) {
    // Positions 1..18 by points and percentage; C7 and C8 level on both keep
    // their stored order.
    for (int pos : {3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}) {
        const bool levelPair = pos == 7 || pos == 8;
        // Points fall by 4 a place, 96 for C1 and 92 for C2, while C7 and C8 both get 72 and 100
        // percent. Third place is inserted first, so reading the rows as stored would give the
        // wrong ladder.
        db->exec("INSERT INTO LadderNormal (TeamName, Points, Percentage) VALUES (?, ?, ?)",
                 {"C" + std::to_string(pos), 100 - 4 * (levelPair ? 7 : pos), levelPair ? 100.0 : 150.0 - pos});
    }
    const double weekOff = cal.weekDates[48];
    // Called in week 1, the week off, this fills file round 2. Weeks 3, 4 and 5 below each fill
    // the round of their own number, which leaves week 2 with nothing to draw up.
    setNextFinalsWeek(fixtureFile, *db, weekOff, 1, rng);
    const FixtureRound& first = round(false, 2);
    EXPECT_EQ(pairs(first), (std::vector<std::string>{"C6 v C7", "C5 v C8", "C2 v C3", "C1 v C4"}));
    // Drawn up in the week off, dated in the week it is played.
    const double played = cal.weekDates[49];
    EXPECT_EQ(*first.matchDates, (std::vector<double>{0, played + 4, played + 5, played + 5, played + 6}));

    const auto before = readFileBytes(fixtureFile);
    setNextFinalsWeek(fixtureFile, *db, cal.weekDates[49], 2, rng);
    EXPECT_EQ(readFileBytes(fixtureFile), before) << "the first finals week changes nothing";

    // C7 beats C6; C5 beats C8; C2 and C3 draw (C2 goes on as the loser); C1 beats C4.
    store("Finals", 2, {{"C6", 60, "C7", 70}, {"C5", 90, "C8", 40}, {"C2", 75, "C3", 75}, {"C1", 100, "C4", 50}});
    setNextFinalsWeek(fixtureFile, *db, cal.weekDates[50], 3, rng);
    const FixtureRound& semis = round(false, 3);
    // The losers of the last two matches get a second chance at home: C2 against the winner of
    // slot 1, C4 against the winner of slot 2. C3 and C1 skip this week.
    EXPECT_EQ(pairs(semis), (std::vector<std::string>{"C2 v C7", "C4 v C5"}));
    EXPECT_EQ((*semis.matchDates)[1], cal.weekDates[50] + 4);
    EXPECT_EQ((*semis.matchDates)[2], cal.weekDates[50] + 5);

    store("Finals", 3, {{"C2", 50, "C7", 51}, {"C4", 50, "C5", 60}});
    setNextFinalsWeek(fixtureFile, *db, cal.weekDates[51], 4, rng);
    // The rested winners host, and the semi-finals cross over: C3 gets C5 from the second, C1 gets
    // C7 from the first. C7 is thus kept from meeting C1 or C3 before its semi-final is won.
    EXPECT_EQ(pairs(round(false, 4)), (std::vector<std::string>{"C3 v C5", "C1 v C7"}));

    store("Finals", 4, {{"C3", 80, "C5", 70}, {"C1", 60, "C7", 99}});
    setNextFinalsWeek(fixtureFile, *db, cal.weekDates[52], 5, rng);
    const FixtureRound& gf = round(false, 5);
    // C3 won the first match by 10 and C7 the second by 39. C7 is the home side here although C3
    // finished higher on the ladder.
    EXPECT_EQ(pairs(gf), (std::vector<std::string>{"C7 v C3"}));
    EXPECT_EQ((*gf.venues)[1], "MCG");
    EXPECT_EQ((*gf.matchDates)[1], cal.weekDates[52] + 5);
}

TEST_F(CupAndFinals, ShortLadderOrMissingRoundsWriteNothing) {
    db->exec("INSERT INTO LadderNormal (TeamName, Points) VALUES ('Blues', 4)");
    const auto before = readFileBytes(fixtureFile);
    // One club cannot fill the eight finals places. The error has to come before anything is
    // written, hence the byte comparison after it.
    EXPECT_THROW(setNextFinalsWeek(fixtureFile, *db, cal.weekDates[48], 1, rng), ScheduleError);
    EXPECT_EQ(readFileBytes(fixtureFile), before);

    // A default fixture file holds no rounds at all, so even with a result stored there is no
    // round 2 to fill, and the message must say which one was wanted.
    writeFixtureFile(fixtureFile, FixtureFile{});
    store("Pre", 1, {{"Crows", 80, "Blues", 50}});
    try {
        setNextPreseasonRound(fixtureFile, *db, cal, 2, rng);
        ADD_FAILURE();
    } catch (const ScheduleError& e) {
        EXPECT_NE(std::string(e.what()).find("pre-season round 2"), std::string::npos) << e.what();
    }
}

}  // namespace

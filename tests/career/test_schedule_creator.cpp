/*
 * Tests the steps for making a schedule by hand: finding roster lists and their clubs, naming the
 * file, showing and storing rounds as rows of text, filling in dates and importing matches from a
 * database table. They all work on a FixtureFile held in memory. The error tests copy it first and
 * compare it afterwards, because a refused store or import must leave it as it was.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "career/fixture/ScheduleCreator.h"
#include "career/fixture/ScheduleError.h"
#include "data/Database.h"
#include "data/OleDate.h"
#include "data/schema/CareerSchemas.h"
#include "support/TempDir.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

// Turns a ScheduleError into its message so that a test can look for a phrase in it. When nothing
// is thrown the returned text holds none of those phrases, so the check fails; other exceptions
// pass through.
std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const ScheduleError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(ScheduleCreator, RosterListsAndTheirClubs) {
    test::TempDir dir;
    // Folder names match clubs without regard to case and come back sorted in the club's own
    // spelling. Extras, coach and the .mdb file are no clubs and are left out. default2020 is
    // listed though it is empty, but templates is not.
    for (const char* f : {"default2020", "templates", "mine/BLUES", "mine/west coast", "mine/Extras", "mine/coach",
                          "mine/Cats"}) {
        fs::create_directories(dir.path() / f);
    }
    std::ofstream(dir.path() / "mine" / "seasonStats.mdb") << "";
    EXPECT_EQ(rosterLists(dir.path()), (std::vector<std::string>{"default2020", "mine"}));
    EXPECT_EQ(rosterListClubs(dir.path(), "mine"), (std::vector<std::string>{"Blues", "Cats", "West Coast"}));
    EXPECT_TRUE(rosterListClubs(dir.path(), "templates").empty());
    EXPECT_TRUE(rosterListClubs(dir.path(), "nothere").empty());
}

TEST(ScheduleCreator, ScheduleNameMustBeOneFileName) {
    EXPECT_EQ(scheduleFilePath("/game", "schedule2021"), fs::path("/game/data/schedules/schedule2021.dat"));
    // The name becomes part of a path, so separators of both kinds and the parent folder are
    // refused. So is "con", which Windows reserves for a device.
    for (const char* bad : {"", "..", "../x", "a/b", "a\\b", "Trailing ", "con", "~x.tmp123456"}) {
        EXPECT_THROW(scheduleFilePath("/game", bad), ScheduleError) << bad;
    }
}

TEST(ScheduleCreator, CreateMakesExactlyTheRoundsAsked) {
    const FixtureFile f = emptyFixture(23, 9);
    // Here 23 rounds give 24 elements, 0 to 23. generateSchedule would add one round more.
    ASSERT_EQ(f.seasonRounds->size(), 24u);
    EXPECT_EQ((*f.seasonRounds)[23].slotCount(), 9);
    EXPECT_EQ((*f.preseasonRounds)[1].groupFlags->size(), 10u);
    EXPECT_EQ(decodeFixture(encodeFixture(f), "x"), f);
}

TEST(ScheduleCreator, ShowAndStoreARound) {
    FixtureFile f = emptyFixture(3, 2);
    const auto shown = showRound(f, false, 2, 2, "Blues", "Adelaide Oval");
    ASSERT_TRUE(shown);
    // An unset date is 0, and day 0 of this date format is 30/12/1899.
    EXPECT_EQ((*shown)[0], (ScheduleRow{"Blues", "Blues", "30/12/1899", "Adelaide Oval", false}))
        << "empty names show the first choices";
    EXPECT_FALSE(showRound(f, false, 4, 2, "Blues", "x")) << "a round the file lacks";
    EXPECT_FALSE(showRound(f, false, 1, 3, "Blues", "x")) << "a slot the file lacks";

    const std::vector<ScheduleRow> rows = {{"Cats", "Swans", "20/03/2020", "MCG", true},
                                           {"Suns", "Lions", "21/3/2020", "Gabba", false}};
    storeRound(f, true, 1, rows);
    const auto back = showRound(f, true, 1, 2, "Blues", "x");
    EXPECT_EQ((*back)[0], rows[0]);
    // The text is parsed and stored as a date, so a month typed as 3 comes back as 03.
    EXPECT_EQ((*back)[1].date, "21/03/2020");
    EXPECT_FALSE((*back)[1].groupA);

    const FixtureFile before = f;
    auto badDate = rows;
    // The bad date is in the second row, so storing row by row would already have written the
    // first. All rows have to be checked before any is stored.
    badDate[1].date = "31/02/2020";
    EXPECT_NE(errorOf([&] { storeRound(f, false, 1, badDate); }).find("match 2"), std::string::npos);
    EXPECT_NE(errorOf([&] { storeRound(f, false, 9, rows); }).find("no round 9"), std::string::npos);
    auto three = rows;
    three.push_back(rows[0]);
    EXPECT_NE(errorOf([&] { storeRound(f, false, 1, three); }).find("fewer than 3"), std::string::npos);
    EXPECT_EQ(f, before) << "nothing changes on an error";
}

TEST(ScheduleCreator, AutoDates) {
    std::vector<std::string> dates(10, "x");
    // Only the first row's date is read. Rows 1 to 4, counted from 0, get the next day and rows 5
    // to 8 the day after that.
    dates[0] = "20/03/2020";
    const auto filled = autoDates(dates);
    EXPECT_EQ(filled[1], "21/03/2020");
    EXPECT_EQ(filled[4], "21/03/2020");
    EXPECT_EQ(filled[5], "22/03/2020");
    EXPECT_EQ(filled[8], "22/03/2020");
    EXPECT_EQ(filled[9], "x") << "rows after 8 keep theirs";
    // With no first date there is nothing to count from, so this is an error and not a list of
    // empty dates.
    dates[0] = "";
    EXPECT_THROW(autoDates(dates), ScheduleError);
}

// Gives each import test its own database with an empty s2020 table. The tests add rows in the
// order in which they expect them to be read.
class ScheduleImport : public ::testing::Test {
protected:
    void SetUp() override {
        Database db(importDb, OpenMode::Create);
        schema::createScheduleImportDb(db);
    }
    void row(SqlValue rnd, SqlValue teams, SqlValue venue, SqlValue sdate) {
        // The connection closes at the end of each call, so none is left open when importSchedule
        // reads the file or a test deletes it.
        Database db(importDb);
        db.exec("INSERT INTO s2020 (Rnd, teams, venue, sdate) VALUES (?, ?, ?, ?)", {rnd, teams, venue, sdate});
    }
    test::TempDir dir;
    // Has to stay below dir, because members are initialised in the order of declaration and this
    // one reads dir.path().
    fs::path importDb = dir.path() / "s2020.mdb";
};

TEST_F(ScheduleImport, FillsTheSeasonRoundsInTableOrder) {
    row(1, "Richmond v Carlton", " MCG ", "Thu 19 3");
    row(1, nullptr, nullptr, "Fri 20 3");
    row(1, "Nowhere United v Geelong", "GMHBA Stadium", "Sat 21 3");
    row(2, "GWS v Sydney", "GIANTS Stadium", "Sat 28 3");
    FixtureFile f = emptyFixture(2, 9);
    // The result counts table rows, not playable matches: the row without teams and the one with
    // an unknown club are both among the 4.
    EXPECT_EQ(importSchedule(importDb, f), 4);
    const FixtureRound& r1 = (*f.seasonRounds)[1];
    EXPECT_EQ((*r1.homeTeams)[1], "Tigers");
    EXPECT_EQ((*r1.awayTeams)[1], "Blues");
    EXPECT_EQ((*r1.venues)[1], "MCG");
    // The sdate text has only a day and a month; the stored date falls in 2020.
    EXPECT_EQ((*r1.matchDates)[1], oleFromYmd(2020, 3, 19));
    EXPECT_EQ((*r1.homeTeams)[2], "") << "a null teams row is an empty slot";
    EXPECT_EQ((*r1.matchDates)[2], oleFromYmd(2020, 3, 20)) << "and still takes a slot";
    EXPECT_EQ((*r1.homeTeams)[3], "") << "an unknown club is stored empty";
    EXPECT_EQ((*r1.awayTeams)[3], "Cats");
    const FixtureRound& r2 = (*f.seasonRounds)[2];
    EXPECT_EQ((*r2.homeTeams)[1], "Giants") << "a new round starts again at slot 1";
    EXPECT_EQ((*r2.awayTeams)[1], "Swans");
}

TEST_F(ScheduleImport, ABadRowChangesNothing) {
    row(1, "Richmond v Carlton", "MCG", "Thu 19 3");
    row(1, "Richmond v Carlton", "MCG", "Thu 32 3");
    FixtureFile f = emptyFixture(2, 9);
    const FixtureFile before = f;
    EXPECT_NE(errorOf([&] { importSchedule(importDb, f); }).find("Row 2"), std::string::npos);
    EXPECT_EQ(f, before);

    // The table is made anew for each case, since the bad row left from the last one would be
    // reported first.
    fs::remove(importDb);
    SetUp();
    row(3, "Richmond v Carlton", "MCG", "Thu 19 3");
    EXPECT_NE(errorOf([&] { importSchedule(importDb, f); }).find("no round 3"), std::string::npos);

    fs::remove(importDb);
    SetUp();
    row(1, "Richmond v Carlton", "MCG", "Thu 19 3");
    row(1, "Richmond v Carlton", "MCG", "Thu 19 3");
    row(1, "Richmond v Carlton", "MCG", "Thu 19 3");
    // One round with two slots, so the third row of round 1 has no place to go.
    FixtureFile two = emptyFixture(1, 2);
    EXPECT_NE(errorOf([&] { importSchedule(importDb, two); }).find("only 2 match slots"), std::string::npos);
    EXPECT_EQ(f, before);

    EXPECT_NE(errorOf([&] { importSchedule(dir.path() / "none.mdb", f); }).find("none.mdb"), std::string::npos);
    // Opening a database that is not there must fail without leaving an empty one behind.
    EXPECT_FALSE(fs::exists(dir.path() / "none.mdb"));
}

}  // namespace

/*
 * Checks the career statistics database: a pair of tables for every shipped season, plus one table
 * of single games for a player, named after him. The fixture creates the database in a temporary
 * folder and adds rows through two helpers; the tests then call the readers and compare. The
 * readers are expected to answer with nothing or zero where data is missing, and to throw where a
 * stored number can't be held. Since years and player names serve as table names, they go through
 * quoteIdentifier when SQL is built from them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CheckedNumbers.h"
#include "data/db/Database.h"
#include "devtools/CareerStats.h"
#include "support/TableColumns.h"
#include "support/TempDir.h"

using namespace quendara;
using quendara::test::columnsOf;
using quendara::test::TempDir;
namespace cs = quendara::careerstats;

namespace {

class CareerStatsTest : public ::testing::Test {
protected:
    // The file name is fixed within the test's folder, so a second call in one test would open the
    // same file again, not a fresh one.
    Database shipped() {
        Database db(tmp.path() / "careerStats.mdb", OpenMode::Create);
        cs::createCareerStatsDb(db);
        return db;
    }
    // Free F is set to 7 in every row, which gives the reader a column with a space in its name to
    // find. The statistics not listed here are left to the table.
    void addSeasonRow(Database& db, int year, const std::string& team, const std::string& name, int games, int kicks) {
        db.exec("INSERT INTO " + quoteIdentifier(std::to_string(year)) +
                    " (team, Name, Games, kicks, \"Free F\") VALUES (?, ?, ?, ?, ?)",
                {team, name, games, kicks, 7});
    }
    // The player's table has to exist before the insert. Ensuring it on every call is harmless, as
    // a table that is already complete stays as it is.
    void addGame(Database& db, const std::string& name, int year, int rnd) {
        cs::ensureRealGameTable(db, name);
        db.exec("INSERT INTO " + quoteIdentifier(name) + " (Team, Year, Opp, Kicks, Rnd) VALUES (?, ?, ?, ?, ?)",
                {"Cats", year, "Swans", 12, rnd});
    }
    TempDir tmp;
};

TEST_F(CareerStatsTest, ShipsEverySeasonEmptyAndTakesTheSchemaTwice) {
    Database db = shipped();
    const std::vector<std::string> tables = db.tables();
    // Two tables for a season, the plain one and its "_tot" partner. Both end years count, hence
    // the + 1.
    EXPECT_EQ(tables.size(), 2u * (cs::kLastSeason - cs::kFirstSeason + 1));
    for (int year = cs::kFirstSeason; year <= cs::kLastSeason; ++year) {
        const std::string season = std::to_string(year);
        ASSERT_TRUE(db.hasTable(season)) << year;
        ASSERT_TRUE(db.hasTable(season + "_tot")) << year;
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM " + quoteIdentifier(season)).toInt(), 0);
    }
    EXPECT_EQ(columnsOf(db, "2006"), cs::seasonColumns());
    EXPECT_EQ(columnsOf(db, "2006_tot"), cs::seasonImportColumns());

    // A row is put in before the schema is applied again; a count of 1 afterwards proves that the
    // tables were kept and not made anew.
    addSeasonRow(db, 2006, "Cats", "Ann Lee", 20, 300);
    cs::createCareerStatsDb(db);
    EXPECT_EQ(db.tables(), tables);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM \"2006\"").toInt(), 1);
}

TEST_F(CareerStatsTest, ReadersAnswerNothingForEmptySeasonsAndMissingTables) {
    Database db = shipped();
    EXPECT_FALSE(cs::seasonRow(db, 2019, "Ann Lee"));
    EXPECT_FALSE(cs::seasonRow(db, 1980, "Ann Lee"));  // no such table
    EXPECT_EQ(cs::gamesCount(db, "Ann Lee"), 0);
    EXPECT_EQ(cs::gamesCount(db, ""), 0);
    EXPECT_FALSE(cs::firstSeasonListing(db, "Ann Lee", 2000, 2019));
    // A range lying wholly outside the shipped seasons, walked downwards, still ends without an
    // answer or an error.
    EXPECT_FALSE(cs::firstSeasonListing(db, "Ann Lee", 2030, 2025));

    Database bare(tmp.path() / "bare.mdb", OpenMode::Create);
    EXPECT_FALSE(cs::seasonRow(bare, 2006, "Ann Lee"));
    EXPECT_EQ(cs::gamesCount(bare, "Ann Lee"), 0);
    EXPECT_FALSE(cs::firstSeasonListing(bare, "Ann Lee", 2019, 1995));
}

TEST_F(CareerStatsTest, SeasonRowIsTheFirstRowForTheName) {
    Database db = shipped();
    addSeasonRow(db, 2006, "Cats", "Sam O'Brien", 20, 310);
    addSeasonRow(db, 2006, "Swans", "Sam O'Brien", 2, 15);
    addSeasonRow(db, 2006, "Cats", "Ann Lee", 5, 40);

    // The name is matched without regard to case, but the row returns the spelling that was
    // stored. Of his two rows the one inserted first is taken as it stands: 20 games, not 20 + 2.
    const auto row = cs::seasonRow(db, 2006, "sam o'brien");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->team, "Cats");
    EXPECT_EQ(row->name, "Sam O'Brien");
    EXPECT_EQ(row->games, 20);
    EXPECT_EQ(row->kicks, 310);
    EXPECT_EQ(row->freeF, 7);
    EXPECT_EQ(row->rebnd, 0);
    EXPECT_FALSE(cs::seasonRow(db, 2007, "Sam O'Brien"));
}

TEST_F(CareerStatsTest, SeasonRowToleratesAHandMadeTable) {
    Database db = shipped();
    db.execScript(
        "CREATE TABLE \"1993\" (team TEXT, Name TEXT, Games INTEGER, kicks INTEGER);"
        "INSERT INTO \"1993\" VALUES ('Cats', 'Ann Lee', NULL, 12);");
    const auto row = cs::seasonRow(db, 1993, "Ann Lee");
    ASSERT_TRUE(row);
    // A NULL in Games and a freeA column that the table doesn't have both read as 0, while the
    // kicks beside them keep their 12.
    EXPECT_EQ(row->games, 0);
    EXPECT_EQ(row->kicks, 12);
    EXPECT_EQ(row->freeA, 0);
}

TEST_F(CareerStatsTest, AValueNoIntegerCanHoldIsAnErrorNamingItsColumn) {
    Database db = shipped();
    db.exec("INSERT INTO \"2006\" (team, Name, Games, kicks) VALUES ('Cats', 'Ann Lee', 1.5e12, 3)");
    try {
        cs::seasonRow(db, 2006, "Ann Lee");
        // Reached only if the oversized value was accepted. 1.5e12 is far above 2147483647, the
        // most a 32-bit int holds, and must not be cut down to fit.
        FAIL();
    } catch (const NumberFieldError& e) {
        EXPECT_EQ(e.field(), "Games");
    }
}

TEST_F(CareerStatsTest, GamesCountCountsTheRowsOfHisTable) {
    Database db = shipped();
    addGame(db, "Sam O'Brien", 2018, 1);
    addGame(db, "Sam O'Brien", 2018, 2);
    addGame(db, "Sam O'Brien", 2019, 1);
    EXPECT_EQ(cs::gamesCount(db, "Sam O'Brien"), 3);
    EXPECT_EQ(cs::gamesCount(db, "Ann Lee"), 0);
}

TEST_F(CareerStatsTest, FirstSeasonListingWalksEitherWay) {
    Database db = shipped();
    addSeasonRow(db, 2003, "Cats", "Ann Lee", 5, 40);
    addSeasonRow(db, 2007, "Cats", "Ann Lee", 5, 40);
    EXPECT_EQ(cs::firstSeasonListing(db, "Ann Lee", 2000, 2019), 2003);  // debut search
    // The order of the two years sets the direction. From 2000 upwards 2003 is met first; from
    // 2019 downwards 2007 is.
    EXPECT_EQ(cs::firstSeasonListing(db, "Ann Lee", 2019, 1995), 2007);  // latest season first
    EXPECT_EQ(cs::firstSeasonListing(db, "ANN LEE", 2003, 2003), 2003);
    EXPECT_FALSE(cs::firstSeasonListing(db, "Ann Lee", 2004, 2006));
    // Seasons outside the shipped range are passed over, not an error.
    EXPECT_EQ(cs::firstSeasonListing(db, "Ann Lee", 1990, 2005), 2003);
}

TEST_F(CareerStatsTest, RealGameTableAlwaysEndsWithRound) {
    Database db = shipped();
    cs::ensureRealGameTable(db, "Mary Jane Smith");
    cs::ensureRealGameTable(db, "Mary Jane Smith");
    EXPECT_EQ(columnsOf(db, "Mary Jane Smith"), cs::realGameColumns());
    EXPECT_EQ(cs::realGameColumns().back(), "Rnd");
    EXPECT_EQ(cs::realGameColumns().size(), 18u);

    // A table made before the round column existed gets it appended.
    db.execScript(
        "CREATE TABLE \"Old O'Timer\" (Team TEXT, Year INTEGER, Opp TEXT, Kicks INTEGER);"
        "INSERT INTO \"Old O'Timer\" VALUES ('Cats', 1999, 'Swans', 9);");
    cs::ensureRealGameTable(db, "Old O'Timer");
    // Four original columns and the appended Rnd make five. The old row must survive the change,
    // so its 9 kicks are read back, ordered by the new column.
    const auto cols = columnsOf(db, "Old O'Timer");
    ASSERT_EQ(cols.size(), 5u);
    EXPECT_EQ(cols.back(), "Rnd");
    EXPECT_EQ(db.scalar("SELECT Kicks FROM \"Old O'Timer\" ORDER BY Year, Rnd").toInt(), 9);
}

}  // namespace

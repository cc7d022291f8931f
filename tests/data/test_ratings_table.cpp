/*
 * Runs the list, market, week and round queries on the Ratings and Plim tables against a real
 * database file holding ten known players. The expected names and counts follow from those rows,
 * so changing a row means working through each test again. The fixture is built anew for each
 * test: it creates the file, then the tables, then the rows, and no test sees what another wrote.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "career/lists/ListRatings.h"
#include "career/round/RoundRatings.h"
#include "career/week/WeekRatings.h"
#include "data/db/Database.h"
#include "data/db/DatabaseError.h"
#include "data/records/RatingsTable.h"
#include "data/schema/CareerSchemas.h"
#include "market/MarketRatings.h"
#include "support/TempDir.h"

using namespace quendara;
using quendara::test::TempDir;

namespace {

// The type goes into lineupType, where ret marks a retired player and rd a developer's crop row. A
// contract of 1 is the last season, 0 is unsigned, and a pending value above 0 is the deal that
// follows.
struct Row {
    const char* team;
    const char* name;
    const char* type;
    int contract;
    int pending;
};

// One club's season: every list, retired and out-of-contract players, a
// developer's crop row and a free agent.
const Row kRows[] = {
    {"Cats", "Zed Senior", "n", 2, 0},      {"Cats", "Amy Lapsing", "n", 1, 0},  {"Cats", "Ben Resigned", "n", 1, 2},
    {"Cats", "Cal Veteran", "v", 3, 0},     {"Cats", "Dan Rookie", "r", 1, 0},   {"Cats", "Eli Retired", "ret", 2, 0},
    {"Cats", "Fay RookieOut", "cr", 0, 0},  {"Cats", "Gus Unsigned", "n", 0, 0}, {"2021", "Hal Crop", "rd", 0, 0},
    {"Extras", "Ivy FreeAgent", "n", 0, 0},
};

class RatingsTableTest : public ::testing::Test {
protected:
    RatingsTableTest() : db(tmp.path() / "seasonStats.mdb", OpenMode::Create) {
        schema::createSeasonStatsDb(db);
        for (const Row& r : kRows)
            db.exec("INSERT INTO Ratings (team, Name, lineupType, contract, PendingContract) VALUES (?, ?, ?, ?, ?)",
                    {r.team, r.name, r.type, r.contract, r.pending});
    }

    // Must stay declared before db. Members are built in this order and destroyed in reverse, so
    // the directory exists when the database file is created and outlives the connection.
    TempDir tmp;
    Database db;
};

// Compares by membership alone, dropping order and repeats. The descending order is checked
// separately through its first and last names.
std::set<std::string> asSet(const std::vector<std::string>& names) { return {names.begin(), names.end()}; }

// The rows are chosen to tell the rules apart. Fay and Gus have contract 0, so they are active but
// not signed; Eli is left out although his contract is 2, because he is retired. Ben is in his
// last year like Amy and Dan, but his pending deal keeps him off the lapsing and re-sign lists.
TEST_F(RatingsTableTest, EachListRuleTakesItsPlayers) {
    const struct {
        const char* rule;
        std::vector<std::string> names;
        std::set<std::string> expected;
    } cases[] = {
        {"not retired",
         listratings::activeNamesDescending(db, "Cats"),
         {"Zed Senior", "Amy Lapsing", "Ben Resigned", "Cal Veteran", "Dan Rookie", "Fay RookieOut", "Gus Unsigned"}},
        {"under contract, not retired",
         marketratings::signedNames(db, "Cats"),
         {"Zed Senior", "Amy Lapsing", "Ben Resigned", "Cal Veteran", "Dan Rookie"}},
        {"under contract and on a list",
         weekratings::listedUnderContract(db, "Cats"),
         {"Zed Senior", "Amy Lapsing", "Ben Resigned", "Cal Veteran", "Dan Rookie"}},
        {"last year, nothing to follow", marketratings::lapsingNames(db, "Cats"), {"Amy Lapsing", "Dan Rookie"}},
        {"re-sign first", marketratings::resignGroup(db, "Cats", true), {"Amy Lapsing", "Dan Rookie"}},
    };
    for (const auto& c : cases) EXPECT_EQ(asSet(c.names), c.expected) << c.rule;

    const std::vector<std::string> descending = listratings::activeNamesDescending(db, "Cats");
    EXPECT_EQ(descending.front(), "Zed Senior");
    EXPECT_EQ(descending.back(), "Amy Lapsing");
}

TEST_F(RatingsTableTest, CountsByListAndSeason) {
    const struct {
        // False asks about next season, which needs a contract of at least 2 or a pending deal.
        // Zed and Cal qualify by contract and Ben by his pending 2, while Amy and Dan drop out.
        bool thisSeason;
        std::optional<std::string_view> kind;
        int expected;
    } cases[] = {
        {true, std::nullopt, 5},   // Zed Amy Ben Cal Dan
        {false, std::nullopt, 3},  // Zed Ben Cal
        {true, ratings::list::kVeteran, 1},
        {true, ratings::list::kRookie, 1},
        {false, ratings::list::kRookie, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ratings::countSigned(db, "Cats", c.thisSeason, c.kind), c.expected)
            << c.thisSeason << " " << c.kind.value_or("all");
    EXPECT_EQ(listratings::countOnList(db, "Cats", ratings::list::kVeteran), 1);
}

TEST_F(RatingsTableTest, ADevelopersCropRowIsNoSigning) {
    EXPECT_FALSE(marketratings::signedAnywhere(db, "Hal Crop"));
    // Unlike in the list rules, a retired player still counts here.
    EXPECT_TRUE(marketratings::signedAnywhere(db, "Eli Retired"));
    EXPECT_FALSE(marketratings::signedAnywhere(db, "Nobody Here"));
}

TEST_F(RatingsTableTest, ANewSeasonKeepsThePlayersWhoStay) {
    Database next(tmp.path() / "next.mdb", OpenMode::Create);
    schema::createSeasonStatsDb(next);
    // The copy reads the old season through this connection, so the attach comes first and its
    // name must match the one passed to copyStayingPlayers. A second connection sees only
    // committed rows, so the fixture's inserts have to be committed by now.
    next.exec("ATTACH DATABASE ? AS old", {(tmp.path() / "seasonStats.mdb").string()});
    listratings::copyStayingPlayers(next, "old");
    std::vector<std::string> kept;
    for (const roundratings::ClubAndName& r : roundratings::clubsAndNames(next)) kept.push_back(r.name);
    // Club by club, in the old table's order.
    EXPECT_EQ(kept,
              (std::vector<std::string>{"Zed Senior", "Amy Lapsing", "Ben Resigned", "Cal Veteran", "Dan Rookie"}));
}

TEST_F(RatingsTableTest, PlimRowsAreAddedOnceAndSetWhole) {
    PlayerRecord p;
    p.name = "Zed Senior";
    p.plimR = 1;
    p.plimB = 2;
    p.plimBF = 3;
    p.plimC = 4;
    p.plimF = 5;
    p.plimFF = 6;
    p.plimK = 7;
    p.plimNK = 8;
    // Reads the columns in the order in which the fields were given 1 to 8, so two swapped columns
    // would show. Sorting by rowid makes it certain which of two rows under one name is the first.
    auto values = [this](const std::string& name) {
        std::vector<std::vector<double>> rows;
        for (RecordSet rs =
                 db.query("SELECT r, b, bf, c, f, ff, k, nk FROM Plim WHERE Name = ? ORDER BY rowid", {name});
             !rs.eof(); rs.moveNext()) {
            std::vector<double> row;
            for (int c = 0; c < rs.columnCount(); ++c) row.push_back(rs.value(c).toDouble());
            rows.push_back(row);
        }
        return rows;
    };
    const std::vector<double> all{1, 2, 3, 4, 5, 6, 7, 8};

    roundratings::storePlim(db, p.name, p);  // none yet: added
    roundratings::storePlim(db, p.name, p);  // set, not added again
    EXPECT_EQ(values(p.name), (std::vector<std::vector<double>>{all}));

    // With two rows under one name, one sets the first and the other both.
    PlayerRecord blank;
    blank.name = p.name;
    // Adds a row without looking for an existing one, which gives the name a second row of zeros.
    ratings::insertPlim(db, blank);
    p.plimR = 9;
    roundratings::storePlim(db, p.name, p);
    std::vector<double> nine = all;
    nine[0] = 9;
    EXPECT_EQ(values(p.name), (std::vector<std::vector<double>>{nine, std::vector<double>(8, 0.0)}));
    listratings::storePlimEveryRow(db, p.name, p);
    EXPECT_EQ(values(p.name), (std::vector<std::vector<double>>{nine, nine}));
}

}  // namespace

// Chosen columns are names the table holds, quoted; any other is refused by
// name rather than read as a text constant, and a missing table is left to
// SQLite.
TEST_F(RatingsTableTest, AChosenColumnMustBeTheTables) {
    // The names keep the order asked for. Quoting is what lets key pos, with its space, be used as
    // a column.
    EXPECT_EQ(ratings::selectList(db, ratings::kTable, {"Name", "key pos", "OVERALL"}),
              "\"Name\", \"key pos\", \"OVERALL\"");
    try {
        ratings::selectList(db, ratings::kTable, {"Name", "Nmae"});
        FAIL() << "an unknown column was taken";
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("has no column Nmae"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ratings::selectList(db, "NoSuchTable", {"x"}), "\"x\"");
    const std::optional<ratings::ContractRow> row = ratings::contractRowOf(db, "Ben Resigned");
    // Stops the test when there is no row, since the next line reads through the optional.
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->pendingContract.toInt(), 2);
    EXPECT_FALSE(ratings::contractRowOf(db, "Nobody").has_value());
}

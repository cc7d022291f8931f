/*
 * Creates the career's databases in temporary folders and checks their tables, views, column
 * defaults and text matching through real SQL. One parameterised suite runs the same check over
 * each listed database, while the fixture further down gives the detailed tests a fresh season
 * statistics or season data database. The expected names and defaults are written out here, so a
 * change to the schema has to be made in these tests as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/db/Database.h"
#include "data/schema/CareerSchemas.h"
#include "support/TableColumns.h"
#include "support/TempDir.h"

using namespace quendara;
using quendara::test::columnsOf;
using quendara::test::TempDir;

namespace {

// The tables come from the schema's own function, so the parameterised test only shows that the
// database and that list agree; the names themselves are pinned in
// CollectedTableListsAreTheNamedOnes. The views are spelled out here instead.
struct SchemaCase {
    const char* label;
    std::function<void(Database&)> create;
    std::function<std::vector<std::string>()> tables;
    std::vector<std::string> views;
};

// GoogleTest builds a new fixture for each case, so every database can use the same file name
// without meeting another's tables.
class EachDatabase : public ::testing::TestWithParam<SchemaCase> {
protected:
    TempDir tmp;
};

// The lists are compared element by element, so an extra table, a missing one or a different order
// fails.
TEST_P(EachDatabase, HoldsExactlyItsTablesAndTakesTheSchemaTwice) {
    const SchemaCase& c = GetParam();
    Database db(tmp.path() / "x.mdb", OpenMode::Create);
    c.create(db);
    EXPECT_EQ(db.tables(), c.tables());
    EXPECT_EQ(db.views(), c.views);

    // A second application keeps rows and adds nothing.
    const std::string first = c.tables().front();
    // Inserting only defaults needs each column of the first table to have a default or accept
    // NULL; a required column without one would fail here for any database whose list starts with
    // that table. The count of 1 afterwards shows that the second run neither recreated the table
    // nor added a row.
    db.exec("INSERT INTO " + quoteIdentifier(first) + " DEFAULT VALUES");
    c.create(db);
    EXPECT_EQ(db.tables(), c.tables());
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM " + quoteIdentifier(first)).toInt(), 1);
}

// A new database gets the shared checks only once it has a case here. The label becomes part of
// the test's name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Schemas, EachDatabase,
    ::testing::Values(
        SchemaCase{"SeasonStats", schema::createSeasonStatsDb, schema::seasonStatsTables, {"Leading_Vorlane"}},
        SchemaCase{"SeasonData", schema::createSeasonDataDb, schema::seasonDataTables, {}},
        SchemaCase{"PlayerHistory", schema::createPlayerHistoryDb, schema::playerHistoryTables, {}},
        SchemaCase{"RosterList", schema::createRosterListDb, schema::rosterListTables, {}},
        SchemaCase{"Templates", schema::createTemplatesDb, schema::templatesTables, {}},
        SchemaCase{"ScheduleImport", schema::createScheduleImportDb, schema::scheduleImportTables, {}},
        SchemaCase{"Names", schema::createNamesDb, schema::namesTables, {}}),
    [](const auto& info) { return std::string(info.param.label); });

// Guards against a table vanishing from the schema and its list together, which the parameterised
// test would accept. The expected names are in alphabetical order ignoring case, so "best" comes
// before "Crowds" and "LadderNormal" before "ladderPreseason".
TEST(CareerSchemas, CollectedTableListsAreTheNamedOnes) {
    EXPECT_EQ(schema::seasonStatsTables(),
              (std::vector<std::string>{"AllCoachStats", "AllPlayerStats", "Plim", "Ratings", "Ratings_Start"}));
    EXPECT_EQ(schema::seasonDataTables(),
              (std::vector<std::string>{"best", "Crowds", "Injury", "LadderNormal", "ladderPreseason", "Report",
                                        "Resign_log", "Retire_log", "TeamResults", "Votes"}));
    EXPECT_EQ(schema::playerHistoryTables(), (std::vector<std::string>{"AllCoachStats", "AllPlayerStats"}));
    EXPECT_EQ(schema::rosterListTables(), (std::vector<std::string>{"Coach", "mood", "Plim", "Ratings"}));
    EXPECT_EQ(schema::templatesTables(), (std::vector<std::string>{"Plim", "Ratings"}));
    EXPECT_EQ(schema::scheduleImportTables(), std::vector<std::string>{"s2020"});
    EXPECT_EQ(schema::namesTables(), (std::vector<std::string>{"FirstnamesMaster", "SurnamesMaster"}));
}

// The databases are locals of the test bodies, so they are closed before tmp, a member of the
// fixture, is destroyed. Each helper uses a fixed file name, so a second call in one test would
// open the same file again.
class SchemaTest : public ::testing::Test {
protected:
    Database stats() {
        Database db(tmp.path() / "seasonStats.mdb", OpenMode::Create);
        schema::createSeasonStatsDb(db);
        return db;
    }
    Database data() {
        Database db(tmp.path() / "seasonData.mdb", OpenMode::Create);
        schema::createSeasonDataDb(db);
        return db;
    }
    TempDir tmp;
};

// INSERT ... SELECT * pairs columns by place and not by name, so both tables need the same columns
// in the same order; a column added to one alone breaks the copy.
TEST_F(SchemaTest, RatingsStartCopiesRatingsByPosition) {
    Database db = stats();
    const auto& cols = schema::ratingsColumns();
    // Stops the test here on a wrong count, because front() and back() on an empty list are
    // undefined.
    ASSERT_EQ(cols.size(), 59u);
    EXPECT_EQ(cols.front(), "team");
    EXPECT_EQ(cols.back(), "impr_k");
    EXPECT_EQ(columnsOf(db, "Ratings"), cols);
    EXPECT_EQ(columnsOf(db, "Ratings_Start"), cols);

    db.exec("INSERT INTO Ratings (team, Name, \"Long Kick\", Salary) VALUES (?, ?, ?, ?)",
            {"Cats", "Sam O'Brien", 71.375, 250000.5});
    db.exec("INSERT INTO Ratings_Start SELECT * FROM Ratings");
    // The name is asked for in capitals and the fields below in other cases than they were
    // written, so the row and its columns must both be found regardless of case.
    RecordSet rs = db.query("SELECT * FROM Ratings_Start WHERE name = ?", {"SAM O'BRIEN"});
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.getText("TEAM"), "Cats");
    EXPECT_DOUBLE_EQ(rs.getDouble("long kick"), 71.375);  // ratings keep fractions
    EXPECT_DOUBLE_EQ(rs.getDouble("Salary"), 250000.5);
}

// Each insert names only a few key columns, so every other value read back is the column's
// default.
TEST_F(SchemaTest, NewRowsStartFromUsableDefaults) {
    Database s = stats();
    s.exec("INSERT INTO AllPlayerStats (team, Name) VALUES ('Cats', 'Ann Lee')");
    RecordSet aps = s.query("SELECT * FROM AllPlayerStats");
    for (const char* count : {"Games", "gametime", "kicks", "disp", "Rebnd", "CLng", "FreeA", "win", "loss",
                              "Media Votes", "Vorlane Votes Pro"})
        EXPECT_EQ(aps.getInt(count), 0) << count;
    EXPECT_DOUBLE_EQ(aps.getDouble("Vorlane Odds"), 500.0);

    s.exec("INSERT INTO Ratings (Name) VALUES ('Ann Lee')");
    RecordSet r = s.query("SELECT * FROM Ratings");
    // A player added without a team lands in "Extras", which the ratings query in
    // LaterQueriesRunOnEmptyDatabases leaves out.
    EXPECT_EQ(r.getText("team"), "Extras");
    EXPECT_EQ(r.getText("lineupType"), "n");
    EXPECT_EQ(r.getText("DOB"), "1899-12-30");
    EXPECT_EQ(r.getInt("contract"), 0);
    EXPECT_EQ(r.getInt("pno"), 0);

    s.exec("INSERT INTO Plim (Name) VALUES ('Ann Lee')");
    RecordSet p = s.query("SELECT * FROM Plim");
    // Runs over the schema's own zone list, so a zone added there is checked here without a
    // change.
    for (const auto& zone : schema::plimZoneColumns()) EXPECT_DOUBLE_EQ(p.getDouble(zone), 100.0) << zone;

    Database d = data();
    d.exec("INSERT INTO LadderNormal (TeamName) VALUES ('Cats')");
    RecordSet l = d.query("SELECT * FROM LadderNormal");
    EXPECT_EQ(l.getInt("Played"), 0);
    EXPECT_EQ(l.getInt("For"), 0);
    EXPECT_DOUBLE_EQ(l.getDouble("Percentage"), 0.0);
    EXPECT_EQ(l.getInt("LastRound"), 0);
    // An unplayed round stays NULL while the totals start at 0, so the two can be told apart.
    EXPECT_TRUE(l.isNull("r1"));  // not played yet
    // Together with the missing r25, this fixes the last round column at r24, which a later query
    // selects by name. Rounds count from 1, so asking for round 0 throws.
    EXPECT_TRUE(l.hasColumn(schema::ladderRoundColumn(schema::kLadderRounds)));
    EXPECT_FALSE(l.hasColumn("r25"));
    EXPECT_THROW(schema::ladderRoundColumn(0), std::out_of_range);

    d.exec("INSERT INTO best (Type, Rnd) VALUES ('Season', 5)");
    RecordSet b = d.query("SELECT * FROM best");
    EXPECT_EQ(b.getText("mostGoals"), "");
    EXPECT_EQ(b.getInt("mostGoalsVal"), 0);
    EXPECT_EQ(b.getText("mostFant"), "");

    d.exec("INSERT INTO Report (Type, Rnd, PlayerName) VALUES ('Season', 3, 'Ann Lee')");
    // A new report does not match the 'Guilty' filter that the season's report query uses.
    EXPECT_EQ(d.scalar("SELECT ReportResult FROM Report").toText(), "NA");

    // Rows added by position, as the re-sign log is written.
    d.exec("INSERT INTO Resign_log VALUES (?, ?, ?, ?, ?)",
           {"Season", 12, "Ann Lee", "Cats", "Years: 2 Salary/Yr: 150000"});
    // The insert names no columns, so finding the fourth value under Team and the fifth under
    // Summary proves the table's order. The lower-case 'cats' has to match as well.
    EXPECT_EQ(d.scalar("SELECT Summary FROM Resign_log WHERE Team = 'cats'").toText(), "Years: 2 Salary/Yr: 150000");
}

// Each player's own name serves as a table name, so apostrophes, several spaces and double quotes
// all have to work.
TEST_F(SchemaTest, PlayerGameTableForAnyName) {
    Database db = stats();
    for (const std::string name : {"Sam O'Brien", "Mary Jane Smith", "Zed \"Quote\" Jones"}) {
        schema::ensurePlayerGameTable(db, name);
        schema::ensurePlayerGameTable(db, name);  // harmless the second time
        ASSERT_TRUE(db.hasTable(name)) << name;
        EXPECT_EQ(columnsOf(db, name), schema::playerGameColumns());
        // SQL cannot bind a table name as a parameter, so it is quoted into the text while the
        // values are bound.
        db.exec("INSERT INTO " + quoteIdentifier(name) + " (Type, Team, Year, Rnd, Opp, Kicks) VALUES (?,?,?,?,?,?)",
                {"Season", "Cats", 2020, 1, "Swans", 14});
        RecordSet rs = db.query("SELECT * FROM " + quoteIdentifier(name) + " WHERE Type = 'season'");
        ASSERT_EQ(rs.count(), 1u);
        EXPECT_EQ(rs.getInt("Kicks"), 14);
        EXPECT_EQ(rs.getInt("GameTime"), 0);
    }
    EXPECT_EQ(schema::playerGameColumns().size(), 20u);
    EXPECT_EQ(schema::playerGameColumns()[4], "Opp");
    // The per-player tables are not among the fixed ones.
    EXPECT_EQ(db.tables().size(), schema::seasonStatsTables().size() + 3);
}

// A player with no votes still belongs in the view, at the end. Bob Ray and Dan Fry tie on 19, and
// both their names and their insertion follow the expected order, so the test does not show which
// of the two settles a tie.
TEST_F(SchemaTest, LeadingVorlaneOrdersByVotes) {
    Database db = stats();
    const std::vector<std::pair<std::string, int>> players = {
        {"Ann Lee", 4}, {"Bob Ray", 19}, {"Cat O'Day", 0}, {"Dan Fry", 19}, {"Eve Hall", 11}};
    for (const auto& [name, votes] : players)
        db.exec("INSERT INTO AllPlayerStats (team, Name, \"Vorlane Votes Pro\") VALUES ('Cats', ?, ?)", {name, votes});

    RecordSet rs = db.query("SELECT * FROM Leading_Vorlane");
    ASSERT_TRUE(rs.hasColumn("Name"));
    ASSERT_TRUE(rs.hasColumn("team"));
    ASSERT_TRUE(rs.hasColumn("Votes"));
    std::vector<std::pair<std::string, int>> got;
    for (; !rs.eof(); rs.moveNext()) got.emplace_back(rs.getText("Name"), rs.getInt("Votes"));
    EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{
                       {"Bob Ray", 19}, {"Dan Fry", 19}, {"Eve Hall", 11}, {"Ann Lee", 4}, {"Cat O'Day", 0}}));
}

// The query names no collation, so callers can rely on a plain = for the team, the name and the
// lineup type.
TEST_F(SchemaTest, TextKeysIgnoreCase) {
    Database db = stats();
    db.exec("INSERT INTO Ratings (team, Name, lineupType) VALUES ('Cats', 'Ann Lee', 'v')");
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Ratings WHERE team = ? AND Name = ? AND lineupType = ?",
                        {"CATS", "ann lee", "V"})
                  .toInt(),
              1);
}

// The kinds of query that the season's screens and steps run: on new, empty
// databases each gives no rows rather than an error.
TEST_F(SchemaTest, LaterQueriesRunOnEmptyDatabases) {
    Database s = stats();
    Database d = data();
    Database h(tmp.path() / "playerHistory.mdb", OpenMode::Create);
    schema::createPlayerHistoryDb(h);

    // SQLite resolves tables and columns when it prepares a statement, so a wrong name fails even
    // with no rows. A sum or maximum here needs its GROUP BY, since without one it returns a
    // single row from an empty table. The casts to REAL keep averages fractional, as SQLite
    // divides integers to an integer, and ORDER BY 5 means the fifth selected column, Games.
    const std::vector<std::pair<Database*, std::string>> queries = {
        {&s, "SELECT * FROM Ratings WHERE team <> 'Extras' ORDER BY team"},
        {&s, "SELECT pno, lineupType, contract, Salary, PendingContract, pendingSalary FROM Ratings WHERE Name = 'x'"},
        {&s,
         "SELECT Plim.*, Ratings.\"Preferred Pos\" AS Pos1, Ratings.\"Key Pos\" AS KP, Ratings.DOB, "
         "Ratings.Overall AS Ov FROM Plim, Ratings WHERE Plim.Name = Ratings.Name AND Ratings.Team = 'Cats' "
         "AND lineupType <> 'ret' ORDER BY Plim.Name"},
        {&s,
         "SELECT Ratings.Name, Ratings_Start.Team AS OTeam, Ratings.Team FROM Ratings, Ratings_Start "
         "WHERE Ratings.Name = Ratings_Start.Name AND Ratings.lineupType <> 'ret'"},
        {&s,
         "SELECT AllPlayerStats.Team, AllPlayerStats.Name, AllPlayerStats.\"Media Votes\", "
         "Ratings.\"Preferred Pos\" FROM AllPlayerStats, Ratings WHERE AllPlayerStats.Name = Ratings.Name "
         "ORDER BY AllPlayerStats.\"Media Votes\" DESC"},
        {&s,
         "SELECT Team, Name, Games, CAST(Kicks AS REAL) / Games AS Kicks, CAST(win AS REAL) / Games AS \"W%\" "
         "FROM AllPlayerStats WHERE Games > 0 ORDER BY Team"},
        {&s,
         "SELECT AllPlayerStats.Team, MAX(Games) AS Games, SUM(\"Media Votes\") AS MediaVotes "
         "FROM AllPlayerStats GROUP BY Team ORDER BY SUM(\"Media Votes\") DESC"},
        {&s, "SELECT Team, Name, Flags FROM AllCoachStats WHERE Team = 'Cats'"},
        {&s, "SELECT Name, team, Votes FROM Leading_Vorlane"},
        {&d, "SELECT * FROM LadderNormal ORDER BY Points DESC, Percentage DESC, TeamName"},
        {&d,
         "SELECT TeamName, Played, Wins, Losses, Draws, \"For\", Against, Percentage, Points, LastRound, "
         "r1, r24 FROM LadderNormal WHERE TeamName = 'Cats'"},
        {&d,
         "SELECT HomeTeam, AwayTeam, HTeamTotalFinal, ATeamTotalFinal FROM TeamResults "
         "WHERE Type = 'Finals' AND Rnd = 5"},
        {&d, "SELECT DISTINCT Type FROM TeamResults"},
        {&d,
         "SELECT PlayerName, TeamName AS Team, InjuryType, InjuryLength AS Est FROM Injury "
         "WHERE Type = 'Season' AND Rnd = 3"},
        {&d,
         "SELECT DISTINCT PlayerName, TeamName FROM Report WHERE ReportResult = 'Guilty' AND ReportWeeks > 0 "
         "ORDER BY TeamName, PlayerName"},
        {&d, "SELECT VotesName3, VotesTeam3 FROM Votes WHERE Type = 'GF'"},
        {&d, "SELECT Type, Rnd, mostGoals AS Players, mostGoalsVal AS Val FROM best"},
        {&d, "SELECT HomeTeam AS Home, AwayTeam AS Away, Crowd FROM Crowds WHERE Type = 'Season' AND Rnd = 1"},
        {&d, "SELECT Type, Rnd, PlayerName, Team, Summary FROM Resign_log WHERE Team = 'Cats'"},
        {&d, "SELECT * FROM Retire_log"},
        {&d, "SELECT * FROM ladderPreseason"},
        {&h,
         "SELECT Team, Name, Debut, retire, Games, \"Vorlane Votes\" FROM AllPlayerStats "
         "WHERE Games > 0 AND Debut >= 0 ORDER BY 5 DESC"},
        {&h, "SELECT team, Name, Debut FROM AllCoachStats"},
    };
    for (const auto& [db, sql] : queries) {
        // Declared outside the assertion, whose statement runs in a block of its own, so the
        // result can still be examined afterwards.
        RecordSet rs;
        ASSERT_NO_THROW(rs = db->query(sql)) << sql;
        EXPECT_TRUE(rs.eof()) << sql;
    }
}

}  // namespace

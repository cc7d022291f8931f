/*
 * Tests that turn the unrated players of a roster list, those whose crumbs are 0, into one script
 * per club, and that fill in debut years from a career database. The fixture makes an empty list
 * in a temporary folder; tests add rows, call generateScripts and read the .qzs files back from
 * the templates folder beside the list. Several change the database and generate again, because a
 * second run must replace or remove what the first one left. The last test runs a generated script
 * through a whole factory folder, to show that it rates the players already listed.
 */
#include <gtest/gtest.h>

#include "data/db/Database.h"
#include "data/schema/CareerSchemas.h"
#include "editors/factory/ScriptGenerator.h"
#include "editors/factory/ScriptRun.h"
#include "support/FactoryFixtures.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;

// A roster list whose players are added row by row, rated or not.
struct GeneratorTest : ::testing::Test {
    // Declared before the two paths, because members are initialised in this order and both paths
    // are built from it.
    test::TempDir dir;
    fs::path lists = dir.path() / "lists";
    fs::path templates = lists / "templates";

    // Only the list's own folder is made here, not templates, so generating has to work without
    // one.
    void SetUp() override {
        fs::create_directories(lists / "hist");
        Database db(lists / "hist" / "seasonStats.mdb", OpenMode::Create);
        schema::createRosterListDb(db);
    }
    // Opens a new handle on each call. Tests that change rows before generating keep it in a short
    // scope, so it is gone when the generator opens the same file.
    Database slot() { return Database(lists / "hist" / "seasonStats.mdb"); }
    // With crumbs left at 0 the player is unrated and belongs in a script; the tests pass or set
    // another value for a rated one. The third position is not filled in, which the first test
    // relies on.
    void add(const std::string& name, const std::string& club, double crumbs = 0) {
        Database db = slot();
        db.exec(
            "INSERT INTO Ratings (Name, team, crumbs, \"preferred pos\", \"secondary pos\", DOB, Town) "
            "VALUES (?, ?, ?, 'Back', 'Forward', '1999-03-07', 'Geelong')",
            {name, club, crumbs});
    }
    // Counts the used rows and checks the file's length as well: the used rows are encoded again,
    // with one empty closing row unless the script is full. For 3 players that is 4 rows; a file
    // with a tail from an earlier run would be longer and fail.
    int records(const fs::path& file) {
        // Encoded rows differ only by their texts; count them by reading
        // and re-encoding prefixes.
        const Script s = readScript(file);
        int used = 0;
        for (const ScriptRow& r : s) used += r.used() ? 1 : 0;
        std::vector<ScriptRow> rows(s.begin(), s.begin() + used);
        if (used < static_cast<int>(kScriptRows)) rows.emplace_back();
        // EXPECT and not ASSERT, because a fatal gtest assertion returns without a value and does
        // not compile in a function that returns int.
        EXPECT_EQ(encodeScriptRows(rows).size(), fs::file_size(file)) << file;
        return used;
    }
};

// The names go in as Zac, Amy, Max and must come out as Amy, Max, Zac, so the order is the
// generator's and not that of the inserts.
TEST_F(GeneratorTest, UnratedPlayersBecomeRowsInNameOrderAndARerunLeavesNoGhosts) {
    add("Zac Cole", "Cats");
    add("Amy Shaw", "Cats");
    add("Max Price", "Cats");
    add("Rated Man", "Cats", 55);
    add("Tom Smith", "Swans", 60);
    const auto written = generateScripts(lists, "hist");
    ASSERT_EQ(written.size(), 1u) << "a club without unrated players gets no script";
    const fs::path file = templates / "hist_Cats.qzs";
    EXPECT_EQ(records(file), 3);
    const Script s = readScript(file);
    EXPECT_EQ(s[0].newName, "Amy Shaw");
    EXPECT_EQ(s[1].newName, "Max Price");
    EXPECT_EQ(s[2].newName, "Zac Cole");
    // With templateFlag -1 the source team is the name of a template model, not of a club.
    EXPECT_EQ(s[0].sourceTeam, "C-F-B");
    EXPECT_EQ(s[0].templateFlag, -1);
    EXPECT_EQ(s[0].newTeam, "Cats");
    EXPECT_EQ(s[0].preferredPos, "B");
    EXPECT_EQ(s[0].secondaryPos, "F");
    EXPECT_EQ(s[0].thirdPos, "-1") << "an empty position is no zone";
    EXPECT_EQ(s[0].potential, -1);
    EXPECT_EQ(s[0].games, -1) << "a list keeps no games: the factory draws them";
    EXPECT_EQ(s[0].variation, 5);
    EXPECT_FALSE(fs::exists(templates / "hist_Swans.qzs"));

    {
        Database db = slot();
        // Leaves one unrated player where there were three, so rows kept from the first run would
        // show in both the count and the file size.
        db.exec("UPDATE Ratings SET crumbs = 40 WHERE Name <> 'Zac Cole'");
    }
    generateScripts(lists, "hist");
    EXPECT_EQ(records(file), 1);
    EXPECT_EQ(readScript(file)[0].newName, "Zac Cole");
}

// The unset marker depends on the field: NULL texts become "-1", but a NULL pno becomes guernsey
// 0. The Ruck set here shows that a third position is coded when there is one.
TEST_F(GeneratorTest, NullDetailsGiveTheUnsetMarker) {
    add("Sam Reid", "Cats");
    {
        Database db = slot();
        db.exec(
            "UPDATE Ratings SET \"secondary pos\" = NULL, Town = NULL, \"third pos\" = 'Ruck', "
            "lineupType = NULL, pno = NULL");
    }
    generateScripts(lists, "hist");
    const ScriptRow r = readScript(templates / "hist_Cats.qzs")[0];
    EXPECT_EQ(r.secondaryPos, "-1");
    EXPECT_EQ(r.town, "-1");
    EXPECT_EQ(r.preferredPos, "B");
    EXPECT_EQ(r.thirdPos, "R");
    EXPECT_EQ(r.lineupType, "-1");
    EXPECT_EQ(r.guernsey, 0);
}

// The 53 players are two more than one script holds: Player 00 to Player 50 fill the first file,
// and 51 and 52 go to the one ending in _2.
TEST_F(GeneratorTest, MoreThanAScriptHoldsContinuesInASecondFile) {
    {
        Database db = slot();
        Transaction t = db.transaction();
        for (int i = 0; i < 53; ++i) {
            // The padding makes text order agree with number order; without it "Player 10" would
            // sort before "Player 2".
            db.exec("INSERT INTO Ratings (Name, team, crumbs, \"preferred pos\") VALUES (?, 'Cats', 0, 'Center')",
                    {"Player " + std::string(i < 10 ? "0" : "") + std::to_string(i)});
        }
        t.commit();
    }
    const auto written = generateScripts(lists, "hist");
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(records(templates / "hist_Cats.qzs"), 51);
    EXPECT_EQ(records(templates / "hist_Cats_2.qzs"), 2);
    EXPECT_EQ(readScript(templates / "hist_Cats_2.qzs")[1].newName, "Player 52");

    {
        Database db = slot();
        // Compared as text, this leaves Player 00 to Player 05 unrated: six rows, which fit in one
        // file.
        db.exec("UPDATE Ratings SET crumbs = 50 WHERE Name > 'Player 05'");
    }
    generateScripts(lists, "hist");
    EXPECT_FALSE(fs::exists(templates / "hist_Cats_2.qzs")) << "a stale continuation would make players again";
}

// The Cats have no fault of their own, so their missing script shows that one bad date in another
// club holds back the whole run.
TEST_F(GeneratorTest, AFailureWritesNothing) {
    add("Amy Shaw", "Cats");
    add("Bad Date", "Swans");
    {
        Database db = slot();
        db.exec("UPDATE Ratings SET DOB = 'sometime' WHERE Name = 'Bad Date'");
    }
    EXPECT_THROW(generateScripts(lists, "hist"), FactoryError);
    EXPECT_FALSE(fs::exists(templates / "hist_Cats.qzs"));
    EXPECT_THROW(generateScripts(lists, "nolist"), FactoryError);
}

// A player with no preferred position stops the run with his name, and no
// script is written or changed, not even those of the clubs before his.
TEST_F(GeneratorTest, APlayerWithoutAPreferredPositionStopsTheRunNamingHim) {
    add("Amy Shaw", "Cats");
    generateScripts(lists, "hist");
    const auto before = readScript(templates / "hist_Cats.qzs");
    // Bea is unrated too, so a rewritten Cats script would have two rows and differ from the one
    // kept in before.
    add("Bea Hart", "Cats");
    add("Sid Long", "Swans");
    // SQL literals with their own quotes, pasted into the statement so that NULL stays a keyword.
    // Spaces alone count as no position.
    for (const char* empty : {"NULL", "''", "'   '"}) {
        SCOPED_TRACE(empty);
        {
            Database db = slot();
            db.exec(std::string("UPDATE Ratings SET \"preferred pos\" = ") + empty + " WHERE Name = 'Sid Long'");
        }
        try {
            generateScripts(lists, "hist");
            // Records the failure without leaving the test, so the file checks below still run for
            // this value.
            ADD_FAILURE() << "the run went on";
        } catch (const FactoryError& e) {
            EXPECT_NE(std::string(e.what()).find("Sid Long"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("preferred position"), std::string::npos) << e.what();
        }
        EXPECT_EQ(readScript(templates / "hist_Cats.qzs"), before);
        EXPECT_FALSE(fs::exists(templates / "hist_Swans.qzs"));
    }
}

// Amy played in 2002 and 2004 and gets the earlier year. Max is found although the season table
// spells him in lower case. The 3 returned matches the listed players, Zac included, though his
// debut is -1.
TEST_F(GeneratorTest, CalcDebutTakesTheEarliestSeasonOrMinusOne) {
    add("Amy Shaw", "Cats");
    add("Max Price", "Cats");
    add("Zac Cole", "Cats");
    const fs::path stats = dir.path() / "careerStats.mdb";
    {
        Database db(stats, OpenMode::Create);
        db.execScript(
            "CREATE TABLE \"2004\" (Name TEXT); CREATE TABLE \"2002\" (Name TEXT);"
            "CREATE TABLE \"1999\" (Name TEXT); CREATE TABLE \"2020\" (Name TEXT);"
            "INSERT INTO \"2004\" VALUES ('Amy Shaw'), ('max price');"
            "INSERT INTO \"2002\" VALUES ('Amy Shaw');"
            "INSERT INTO \"1999\" VALUES ('Zac Cole'); INSERT INTO \"2020\" VALUES ('Zac Cole');");
    }
    EXPECT_EQ(calcDebut(lists / "hist" / "seasonStats.mdb", stats), 3);
    Database db = slot();
    auto debut = [&](const std::string& n) {
        return db.scalar("SELECT Debut FROM Ratings WHERE Name = ?", {n}).toInt();
    };
    EXPECT_EQ(debut("Amy Shaw"), 2002);
    EXPECT_EQ(debut("Max Price"), 2004);
    EXPECT_EQ(debut("Zac Cole"), -1) << "only the seasons 2000 to 2019 count";
}

}  // namespace
}  // namespace quendara

namespace quendara {
namespace {

TEST(GeneratedScripts, RunThroughTheFactoryTheyRateEveryUnratedPlayerInPlace) {
    test::FactoryFolder folder;
    const fs::path db = folder.lists / "test2020" / "seasonStats.mdb";
    {
        Database d(db);
        for (const char* name : {"Amy Shaw", "Max Price", "Zac Cole"}) {
            d.exec(
                "INSERT INTO Ratings (Name, team, crumbs, \"preferred pos\", DOB, height, pno, lineupType) "
                "VALUES (?, 'Cats', 0, 'Back', '2001-05-04', 188, 12, 'r')",
                {std::string(name)});
        }
        // He has no preferred position either, but being rated he is passed over and does not stop
        // the run.
        d.exec("INSERT INTO Ratings (Name, team, crumbs) VALUES ('Rated Man', 'Swans', 61)");
    }
    const auto written = generateScripts(folder.lists, "test2020");
    ASSERT_EQ(written.size(), 1u);
    FactoryInputs settings;
    settings.targetYear = 2020;
    EXPECT_EQ(autoCreate(*folder.factory, "test2020", written[0].file, settings).players, 3);
    Database d(db);
    EXPECT_EQ(d.scalar("SELECT COUNT(*) FROM Ratings").toInt(), 4) << "the same players, not new ones";
    EXPECT_EQ(d.scalar("SELECT COUNT(*) FROM Ratings WHERE crumbs = 0").toInt(), 0);
    // Three rows for the three players the script made; the rated man adds none.
    EXPECT_EQ(d.scalar("SELECT COUNT(*) FROM Plim").toInt(), 3);
    EXPECT_EQ(d.scalar("SELECT DOB FROM Ratings WHERE Name = 'Max Price'").toText(), "2001-05-04");
    EXPECT_EQ(d.scalar("SELECT pno FROM Ratings WHERE Name = 'Max Price'").toInt(), 12);
    EXPECT_EQ(d.scalar("SELECT \"preferred pos\" FROM Ratings WHERE Name = 'Zac Cole'").toText(), "Back");
}

}  // namespace
}  // namespace quendara

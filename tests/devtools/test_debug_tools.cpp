/*
 * Exercises the developer tools in three layers. The DebugCodes tests call pure rules that turn
 * games, disposals or potential into ratings and codes. DebugListTest and the DebugStats tests run
 * the tools that apply such changes to whole databases, and check both the count returned and the
 * rows left behind. The load test and the DebugRuns tests cover timed reads and simulated weeks,
 * including that the player list being tested is not written to. Random results are pinned by a
 * seed, a scripted sequence or a range check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "data/GameError.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "data/records/TeamList.h"
#include "data/schema/CareerSchemas.h"
#include "devtools/CareerStats.h"
#include "devtools/DebugTools.h"
#include "devtools/TestRuns.h"
#include "support/Draws.h"
#include "support/TempDir.h"

using namespace quendara;
using namespace quendara::debugtools;
using quendara::test::TempDir;
namespace fs = std::filesystem;

// The cases sit on both sides of the steps: 300 games give 95 and 299 give 90, 50 give 45 and 49
// give 30. Zero games is a value of its own, while a negative or empty count gives no answer.
TEST(DebugCodes, LeadershipByGames) {
    const struct {
        std::optional<std::int64_t> games;
        std::optional<int> lead;
    } cases[] = {{300, 95},
                 {299, 90},
                 {250, 90},
                 {100, 60},
                 {65, 50},
                 {50, 45},
                 {49, 30},
                 {1, 30},
                 {0, 5},
                 {-1, std::nullopt},
                 {std::nullopt, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(leadershipForGames(c.games), c.lead) << c.games.value_or(-99);
}

TEST(DebugCodes, KickAndHandballShares) {
    // Of the 400 disposals 240 are kicks, or 60%. Running keeps its 10, leaving 90: kicks take 54
    // and handballs 36. The 54 is split 30 to 45, giving 21.6 and 32.4, rounded to 22 and 32. The
    // four shares add up to 100.
    const auto s = kickHballShares(240, 400, 30, 45, 10);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->longPer, 22);
    EXPECT_EQ(s->shortPer, 32);
    EXPECT_EQ(s->hballPer, 36);
    EXPECT_EQ(s->runPer, 10);
    EXPECT_FALSE(kickHballShares(30, 59, 30, 45, 10));  // too few disposals
    EXPECT_FALSE(kickHballShares(240, 400, 0, 0, 10));  // no kick shares to split
}

TEST(DebugCodes, OldTendenciesBecomeCodes) {
    // Old values run from -0.5 to 0.5 and new codes from 1 to 10. The midpoint 0.0 gives 5, and
    // 0.05 is already enough for 6. A number outside the old range, such as 7, yields no code,
    // which is what lets the list conversion leave it alone.
    const struct {
        SqlValue value;
        std::optional<std::int16_t> code;
    } cases[] = {{-0.5, 1},
                 {0.0, 5},
                 {0.05, 6},
                 {0.45, 10},
                 {0.5, 10},
                 {7, std::nullopt},
                 {-0.6, std::nullopt},
                 {SqlValue(), std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(oldImprToCode(c.value), c.code) << c.value.toText();
}

// impr_r, bf, b, c, f, ff, k, nk
TEST(DebugCodes, FreshCodesFromPotentialHeightAndPositions) {
    // A row holds potential, height, the key flag and three positions. Neighbouring cases change
    // one input at a time: 90 against 89.99 moves k from 7 to 6, and height 198 against 201 or 195
    // swaps k and nk between 2 and 1. Without a height neither of them gets a code.
    const struct {
        ImprRow row;
        std::optional<std::int16_t> k, nk;
    } cases[] = {
        {{75, 198, true, "Back", "Back", "Back"}, 8, 5},
        {{90, 185, true, "Back", "Back", "Back"}, 7, 10},
        {{89.99, 185, true, "Back", "Back", "Back"}, 6, 10},
        {{15, 198, false, "Back", "Back", "Back"}, 2, 1},
        {{15, 201, false, "Back", "Back", "Back"}, 1, 2},
        {{15, 195, false, "Back", "Back", "Back"}, 1, 2},
        {{10, 185, false, "Back", "Back", "Back"}, 1, 2},
        {{9.99, 185, false, "Back", "Back", "Back"}, 1, 1},
        {{75, std::nullopt, true, "Back", "Back", "Back"}, std::nullopt, std::nullopt},
    };
    // One generator runs through all the cases, so the k and nk expected here must not depend on
    // how many draws came before.
    Random random(1);
    for (const auto& c : cases) {
        const auto codes = freshImprCodes(c.row, random);
        // The codes come back by position, in the order given above the test: index 6 is k and 7
        // is nk.
        EXPECT_EQ(codes[6], c.k) << *c.row.potential << " " << c.row.height.value_or(0);
        EXPECT_EQ(codes[7], c.nk) << *c.row.potential << " " << c.row.height.value_or(0);
    }
    // No potential: every code stays.
    const auto none = freshImprCodes({std::nullopt, 190, true, "Ruck", "", ""}, random);
    for (const auto& code : none) EXPECT_FALSE(code);

    // The first position gets the higher code: f is 10 for Forward, and ff is 9 for Forward Fifty
    // in second place.
    const auto fwd = freshImprCodes({95, 190, false, "Forward", "Forward Fifty", ""}, random);
    EXPECT_EQ(fwd[4], 10);
    EXPECT_EQ(fwd[5], 9);
    // A non-key player with no centre position at 62 gets 5; a key one draws 2..4.
    const auto c1 = freshImprCodes({62, 190, false, "Back", "", ""}, random);
    EXPECT_EQ(c1[3], 5);
    // These codes are drawn, so a single result proves little; fifty tries check that the draws
    // stay within their limits.
    for (int i = 0; i < 50; ++i) {
        const auto c2 = freshImprCodes({62, 190, true, "Back", "", ""}, random);
        EXPECT_GE(*c2[3], 2);
        EXPECT_LE(*c2[3], 4);
        EXPECT_EQ(c2[0], 4);  // key, no ruck position
        const auto c3 = freshImprCodes({55, 190, false, "Center", "", ""}, random);
        EXPECT_GE(*c3[5], 2);
        EXPECT_LE(*c3[5], 3);
        EXPECT_LE(*c3[4], 4);
    }
}

namespace {

class DebugListTest : public ::testing::Test {
protected:
    // The database path comes from tmp, so tmp has to be declared ahead of list: members are built
    // in the order of their declaration. Games is added by hand because the roster schema has no
    // such column.
    DebugListTest() : list(tmp.path() / "seasonStats.mdb", OpenMode::Create) {
        schema::createRosterListDb(list);
        list.exec("ALTER TABLE Ratings ADD COLUMN Games INTEGER");
    }
    // Adds the player to both Ratings and Plim, as the renaming tool changes the two together.
    // Leaving out games stores NULL, which is not the same as 0 games.
    void addPlayer(const std::string& name, SqlValue games = {}) {
        list.exec("INSERT INTO Ratings (Name, Games) VALUES (?, ?)", {name, games});
        list.exec("INSERT INTO Plim (Name) VALUES (?)", {name});
    }
    // Copies the first column of the result into a vector, so no query is still open when the test
    // goes on to change the table.
    std::vector<SqlValue> column(const std::string& sql) {
        std::vector<SqlValue> out;
        for (RecordSet rs = list.query(sql); !rs.eof(); rs.moveNext()) out.push_back(rs.value(0));
        return out;
    }
    TempDir tmp;
    Database list;
};

}  // namespace

TEST_F(DebugListTest, LeadershipLeavesPlayersWithoutGames) {
    addPlayer("Abe Smith", 300);
    addPlayer("Ben Jones", 49);
    addPlayer("Cal Brown");
    list.exec("UPDATE Ratings SET leadership = 12 WHERE Name = 'Cal Brown'");
    // The count covers the players who were given a value, here two. Cal has no games, so he is
    // not counted and keeps his 12.
    EXPECT_EQ(calcLeadership(list), 2);
    const auto lead = column("SELECT leadership FROM Ratings ORDER BY rowid");
    EXPECT_EQ(lead[0].toInt64(), 95);
    EXPECT_EQ(lead[1].toInt64(), 30);
    EXPECT_EQ(lead[2].toInt64(), 12);
}

// A refused row leaves every row as it was.
TEST_F(DebugListTest, RefusalsChangeNothing) {
    addPlayer("Abe Smith");
    addPlayer("Cher");
    // Cher has no second word to swap. Abe stands before her in the table and could have been
    // swapped already, so finding his name unchanged shows that the whole run is undone.
    EXPECT_THROW(swapNames(list), GameError);
    EXPECT_EQ(column("SELECT Name FROM Plim ORDER BY rowid")[0].toText(), "Abe Smith");
    list.exec("DELETE FROM Ratings WHERE Name = 'Cher'");
    list.exec("DELETE FROM Plim WHERE Name = 'Cher'");
    addPlayer("Dan De Silva");
    // Two players in two tables make four changes. The split is at the first space, so everything
    // after Dan moves to the front as the surname.
    EXPECT_EQ(swapNames(list), 4);
    EXPECT_EQ(column("SELECT Name FROM Ratings ORDER BY rowid")[1].toText(), "De Silva Dan");

    // One row loses an input of the calculation. All overalls are set to 33 first, so that a
    // partial update would show in any row.
    list.exec("UPDATE Ratings SET crumbs = NULL WHERE rowid = 2");
    list.exec("UPDATE Ratings SET overall = 33");
    EXPECT_THROW(calcOverall(list), GameError);
    for (const SqlValue& v : column("SELECT overall FROM Ratings")) EXPECT_EQ(v.toInt64(), 33);
}

TEST_F(DebugListTest, ConvertImprKeepsCodesAndEmptyValues) {
    addPlayer("Abe Smith");
    // Covers the three outcomes in one row: old values are converted (0.05 becomes 6), a 7 that is
    // already a code is kept, and NULL stays NULL.
    list.exec("UPDATE Ratings SET impr_r = -0.5, impr_bf = 0.05, impr_b = 0.45, impr_c = 7, impr_f = NULL");
    convertImprRatings(list);
    RecordSet rs = list.query("SELECT impr_r, impr_bf, impr_b, impr_c, impr_f FROM Ratings");
    EXPECT_EQ(rs.getInt("impr_r"), 1);
    EXPECT_EQ(rs.getInt("impr_bf"), 6);
    EXPECT_EQ(rs.getInt("impr_b"), 10);
    EXPECT_EQ(rs.getInt("impr_c"), 7);
    EXPECT_TRUE(rs.isNull("impr_f"));
}

TEST_F(DebugListTest, KickRatioFromTheSeasonTotals) {
    Database stats(tmp.path() / "careerStats.mdb", OpenMode::Create);
    careerstats::createCareerStatsDb(stats);
    addPlayer("Abe Smith");
    addPlayer("Ben O'Neil");
    addPlayer("Cal Brown");
    list.exec(
        "UPDATE Ratings SET \"long kick per\" = 30, \"short kick per\" = 45, \"hball per\" = 15, \"run per\" = 10");
    list.exec("UPDATE Ratings SET \"long kick per\" = 0, \"short kick per\" = 0 WHERE Name = 'Cal Brown'");
    // All three players get the same totals, 240 kicks in 400 disposals, so Cal's missing kick
    // shares are the only reason for him to be skipped. The apostrophe in O'Neil checks that names
    // are matched intact.
    for (const char* n : {"Abe Smith", "Ben O'Neil", "Cal Brown"})
        stats.exec("INSERT INTO \"2004\" (Name, kicks, disp) VALUES (?, 240, 400)", {n});
    EXPECT_EQ(setKickHballRatio(list, stats), 2);
    RecordSet rs = list.query("SELECT * FROM Ratings ORDER BY rowid");
    for (int i = 0; i < 2; ++i, rs.moveNext()) {
        EXPECT_EQ(rs.getInt("long kick per"), 22);
        EXPECT_EQ(rs.getInt("short kick per"), 32);
        EXPECT_EQ(rs.getInt("hball per"), 36);
    }
    EXPECT_EQ(rs.getInt("hball per"), 15);  // no kick shares: skipped
}

// Each way of the load test reads the file itself every time, never the
// lists the game keeps decoded: 201 reads of the player's own file, 201 of
// the roster file, then one more for the 201 searches.
TEST(DebugLoadTest, EveryTimedReadIsAReadOfTheFile) {
    TempDir tmp;
    fs::create_directories(tmp.path() / "Blues");
    TeamListFile blues = newTeamList();
    PlayerRecord ben;
    ben.name = "Ben Jones";
    ben.team = "Blues";
    blues.players.push_back(ben);
    writeTeamList(nullptr, tmp.path(), "Blues", blues);
    writePlayerFile(tmp.path(), "Blues", ben.name, ben);
    readTeamList(nullptr, tmp.path(), "Blues");  // the game's kept copy is there to be used

    std::map<std::string, int> reads;
    // Counts under the bare file name and then does the real read. The player's file and the
    // club's roster have different names, so dropping the folder doesn't merge their counts.
    const FileReader counting = [&](const fs::path& f) {
        ++reads[f.filename().string()];
        return readFileBytes(f);
    };
    const LoadTimes t = playerLoadTest(tmp.path(), "Blues", ben.name, counting);
    EXPECT_TRUE(t.playerFileReads.has_value());
    // The roster's 202 is 201 timed reads plus the single read that serves the searches. Comparing
    // the whole map also catches a read of any other file.
    EXPECT_EQ(reads, (std::map<std::string, int>{{"Ben Jones.qzp", 201}, {"Blues_List.qzp", 202}}));
    EXPECT_THROW(playerLoadTest(tmp.path(), "Blues", "Cal Brown", counting), GameError);
}

TEST(DebugStats, NullRoundsTakeTheNextRoundPerPlayer) {
    TempDir tmp;
    Database stats(tmp.path() / "careerStats.mdb", OpenMode::Create);
    careerstats::createCareerStatsDb(stats);
    for (const char* n : {"Abe Smith", "Ben Jones"}) {
        stats.exec("INSERT INTO \"2006\" (Name) VALUES (?)", {n});
        careerstats::ensureRealGameTable(stats, n);
    }
    // Both gaps after round 2 become 3, because filling one doesn't move the number on for the
    // next. The stored 5 is left alone.
    for (SqlValue r : {SqlValue(1), SqlValue(2), SqlValue(), SqlValue(), SqlValue(5)})
        stats.exec("INSERT INTO \"Abe Smith\" (Rnd) VALUES (?)", {r});
    // A gap ahead of any stored round becomes 1, so nothing is carried over from Abe's table to
    // Ben's. The result counts both players: 2 + 1 = 3.
    for (SqlValue r : {SqlValue(), SqlValue(2)}) stats.exec("INSERT INTO \"Ben Jones\" (Rnd) VALUES (?)", {r});
    EXPECT_EQ(findNullRounds(stats), 3);
    std::vector<std::int64_t> abe, ben;
    for (RecordSet rs = stats.query("SELECT Rnd FROM \"Abe Smith\" ORDER BY rowid"); !rs.eof(); rs.moveNext())
        abe.push_back(rs.getInt64("Rnd"));
    for (RecordSet rs = stats.query("SELECT Rnd FROM \"Ben Jones\" ORDER BY rowid"); !rs.eof(); rs.moveNext())
        ben.push_back(rs.getInt64("Rnd"));
    EXPECT_EQ(abe, (std::vector<std::int64_t>{1, 2, 3, 3, 5}));
    EXPECT_EQ(ben, (std::vector<std::int64_t>{1, 2}));
}

TEST(DebugStats, NamesDatabaseMadeAndFilled) {
    TempDir tmp;
    Database stats(tmp.path() / "careerStats.mdb", OpenMode::Create);
    careerstats::createCareerStatsDb(stats);
    stats.exec("INSERT INTO \"2006\" (Name) VALUES ('Dan De Silva')");
    const fs::path names = tmp.path() / "data" / "names.mdb";
    // The names database doesn't exist yet and the tool has to create it, but its folder is made
    // here first.
    fs::create_directories(names.parent_path());
    EXPECT_EQ(addToNameDatabase(stats, names), 1);
    Database db(names, OpenMode::ReadOnly);
    EXPECT_EQ(db.scalar("SELECT Surname FROM SurnamesMaster").toText(), "De Silva");
    EXPECT_EQ(db.scalar("SELECT FirstName FROM FirstnamesMaster").toText(), "Dan");

    stats.exec("INSERT INTO \"2006\" (Name) VALUES ('Cher')");
    // A name of one word can't be divided into first name and surname. The run is refused, and the
    // surname table still holds the one row from the first run.
    EXPECT_THROW(addToNameDatabase(stats, names), GameError);
    EXPECT_EQ(Database(names, OpenMode::ReadOnly).scalar("SELECT COUNT(*) FROM SurnamesMaster").toInt64(), 1);
}

TEST(DebugRuns, MoodScenarioRowsAndSeasonShare) {
    TempDir tmp;
    Database db = testruns::openTestDb(tmp.path());
    EXPECT_TRUE(fs::exists(tmp.path() / "rookieTest" / "debugTest.mdb"));
    Random random(6);
    // Each unit of the second argument yields 35 rows: 100 gives 3500 here, and 2 gives 70 further
    // down.
    EXPECT_EQ(testruns::runMoodScenario(db, 100, random), 3500);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM mood").toInt64(), 3500);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM mood WHERE startmood <> 'Prefer Another Time'").toInt64(), 0);
    // The share climbs from 0 at round 0 to 70 at round 22, holds there through the finals and is
    // 85 in round 8 of the break.
    const struct {
        const char* phase;
        int round, per;
    } weeks[] = {{"Season", 0, 0}, {"Season", 22, 70}, {"Finals", 1, 70}, {"Finals", 4, 70}, {"Break", 8, 85}};
    for (const auto& w : weeks) {
        RecordSet rs = db.query("SELECT DISTINCT per FROM mood WHERE gameType = ? AND Round = ?", {w.phase, w.round});
        // This has to stop the test, not merely record a failure, because the next line reads from
        // the row.
        ASSERT_FALSE(rs.eof()) << w.phase << w.round;
        EXPECT_EQ(rs.getInt("per"), w.per) << w.phase << " " << w.round;
    }
    // A second run starts afresh.
    EXPECT_EQ(testruns::runMoodScenario(db, 2, random), 70);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM mood").toInt64(), 70);
}

namespace {

// Binary mode keeps line endings untranslated, so the comparison is on the exact bytes. A file
// that can't be opened gives an empty string.
std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// The test weeks go to the test database; the list and its roster file keep
// every byte.
TEST(DebugRuns, TestRatingsLeaveTheListAlone) {
    TempDir tmp;
    const fs::path listFolder = tmp.path() / "lists" / "copy";
    fs::create_directories(listFolder / "Blues");
    {
        // The inner block closes the list database before its bytes are read, so the snapshot
        // below is of a finished file.
        Database list(listFolder / "seasonStats.mdb", OpenMode::Create);
        schema::createRosterListDb(list);
        list.exec(
            "INSERT INTO Ratings (team, Name, \"preferred pos\", \"secondary pos\", \"third pos\", Potential) "
            "VALUES ('Blues', 'Abe Smith', 'Back', 'Back Fifty', 'Center', 85)");
    }
    // The roster repeats the player and his three positions from the list, so the two sources
    // agree when the run looks him up.
    TeamListFile roster = newTeamList();
    PlayerRecord p;
    p.name = "Abe Smith";
    p.team = "Blues";
    p.preferredPos = Position::Back;
    p.secondaryPos = Position::BackFifty;
    p.thirdPos = Position::Center;
    roster.players.push_back(p);
    writeTeamList(nullptr, listFolder, "Blues", roster);
    const std::string dbBefore = bytesOf(listFolder / "seasonStats.mdb");
    const std::string rosterBefore = bytesOf(teamListPath(listFolder, "Blues"));

    Database testDb = testruns::openTestDb(tmp.path());
    Random random(9);
    testruns::runTestRatings(listFolder, "Abe Smith", 40, testDb, DevelopmentSettings{}, random);
    // One row for each simulated week, numbered from 1. Reading them in insertion order makes the
    // first and last numbers show that the run went from 1 to 40.
    std::vector<std::int64_t> pnos;
    for (RecordSet rs = testDb.query("SELECT pno FROM Ratings WHERE Name = 'Abe Smith' ORDER BY rowid"); !rs.eof();
         rs.moveNext())
        pnos.push_back(rs.getInt64("pno"));
    ASSERT_EQ(pnos.size(), 40u);
    EXPECT_EQ(pnos.front(), 1);
    EXPECT_EQ(pnos.back(), 40);
    EXPECT_EQ(bytesOf(listFolder / "seasonStats.mdb"), dbBefore);
    EXPECT_EQ(bytesOf(teamListPath(listFolder, "Blues")), rosterBefore);

    // An unknown player is refused with an error, not run as an empty simulation.
    EXPECT_THROW(testruns::runTestRatings(listFolder, "Nobody Here", 3, testDb, DevelopmentSettings{}, random),
                 GameError);
}

// A week's Plim: 25 + 20 + 10 by position, 5 for the drawn zone, 100 split
// between k and nk by the key flag.
TEST(DebugRuns, GeneratePlimByPositionsAndKeyFlag) {
    // In the first case the zone draw adds 5 to Back Fifty, 20 + 5 = 25; in the second the 5 goes
    // to Forward, which had nothing. Either way the zones total 60. The larger part of the split,
    // 70, goes to nk for a non-key player and to k for a key one.
    const struct {
        int key;
        double zoneDraw, split;
        float b, bf, c, f, k, nk;
    } cases[] = {
        {0, test::pct(1), test::drawFor(70, 100, 40), 25, 25, 10, 0, 30, 70},
        {-1, test::pct(60), test::drawFor(70, 100, 40), 25, 20, 10, 5, 70, 30},
    };
    for (const auto& c : cases) {
        PlayerRecord p;
        p.preferredPos = Position::Back;
        p.secondaryPos = Position::BackFifty;
        p.thirdPos = Position::Center;
        p.keyPos = c.key != 0;
        // The scripted draws are handed out in this order, so generatePlim must draw the zone
        // first and the split second; an added or reordered draw would change the results.
        Random r = Random::scripted({c.zoneDraw, c.split});
        testruns::generatePlim(p, r);
        EXPECT_EQ(p.plimB, c.b);
        EXPECT_EQ(p.plimBF, c.bf);
        EXPECT_EQ(p.plimC, c.c);
        EXPECT_EQ(p.plimF, c.f);
        EXPECT_EQ(p.plimK, c.k);
        EXPECT_EQ(p.plimNK, c.nk);
    }
}

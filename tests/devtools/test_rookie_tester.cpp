/*
 * Tests the rookie tester, from its rating ladders to a player stored on disk. The scale tests
 * call the free functions directly, checking table edges or feeding scripted draws. The fixture
 * tests build a RookieTester on a temporary folder and draw from seeded random streams. There,
 * make draws a rookie without storing him, store writes him, and generate returns one already
 * stored as a Ratings row, a Plim row and a player file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "data/GameError.h"
#include "data/OleDate.h"
#include "data/Random.h"
#include "data/RatingScales.h"
#include "data/db/Database.h"
#include "data/records/TeamList.h"
#include "devtools/RookieTester.h"
#include "support/Draws.h"
#include "support/TempDir.h"
#include "tables/GameTableAssets.h"

using namespace quendara;
using namespace quendara::rookietest;
using quendara::test::pick;
using quendara::test::TempDir;
namespace fs = std::filesystem;

namespace {

class RookieTesterTest : public ::testing::Test {
protected:
    // Has to run before a RookieTester is built, since its constructor fails when a name list is
    // missing.
    void SetUp() override { installGameTableFiles(tmp.path() / "data"); }
    // Replaces both name lists, one name to a line, and so fixes how many full names can be drawn.
    // Call it before building the tester.
    void writeNames(const std::vector<std::string>& first, const std::vector<std::string>& last) {
        std::ofstream f(tmp.path() / "data" / "firstnamesMaster.txt", std::ios::trunc);
        for (const auto& n : first) f << n << "\n";
        std::ofstream s(tmp.path() / "data" / "surnamesMaster.txt", std::ios::trunc);
        for (const auto& n : last) s << n << "\n";
    }
    // Opens its own read-only connection for each count, so it sees what has really been
    // committed. The table name goes into the SQL unquoted.
    int rows(const char* table) {
        Database db(tmp.path() / "rookieTest" / "rookies.mdb", OpenMode::ReadOnly);
        RecordSet rs = db.query(std::string("SELECT COUNT(*) AS n FROM ") + table);
        return rs.getInt("n");
    }
    TempDir tmp;
};

// A player with just the fields the development and profile rules need here. Any key other than 0
// makes him a key position player; the tests pass -1. The potential of 80 is the centre of the
// improvement ranges checked below.
PlayerRecord placed(const char* preferred, int key, const char* second, const char* third) {
    PlayerRecord p;
    p.name = "Test Rookie";
    p.preferredPos = StoredPosition::fromText(preferred);
    p.secondaryPos = StoredPosition::fromText(second);
    p.thirdPos = StoredPosition::fromText(third);
    p.keyPos = key != 0;
    p.height = 190;
    p.weight = 85;
    p.potential = 80;
    return p;
}

}  // namespace

TEST(TesterScales, OverallLadderEdges) {
    // The cases sit on both sides of a step: 885 still gives 12 and 886 gives 13. The steps differ
    // in width, 870 alone giving 11. Both ends are flat, with 10 for 0 and 869, and 99 for 1601
    // and 2000.
    const struct {
        int total, overall;
    } cases[] = {{0, 10},    {869, 10},  {870, 11},  {871, 12},  {885, 12},  {886, 13},  {1155, 30},
                 {1156, 31}, {1235, 50}, {1236, 51}, {1360, 75}, {1361, 76}, {1580, 97}, {1581, 98},
                 {1590, 98}, {1591, 98}, {1595, 98}, {1600, 98}, {1601, 99}, {2000, 99}};
    for (const auto& c : cases) EXPECT_EQ(testerOverall(static_cast<std::int16_t>(c.total)), c.overall) << c.total;
}

TEST(TesterScales, SkillsAbove80ClimbHigherThanTheSharedScale) {
    // A fraction counts as the next whole rating: 80.5 gives the same 3.82 as 81, and 81.5 already
    // gives 3.84. Above 98 the value stops at 4.17, even for 120.
    const struct {
        double rating, value;
    } cases[] = {{80.5, 3.82}, {81, 3.82}, {81.5, 3.84}, {89, 3.95}, {98, 4.15}, {98.5, 4.17}, {120, 4.17}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(testerRatingIn(c.rating, 1), c.value) << c.rating;
    // At 80 and below, and for every other kind, the shared scale holds.
    for (double r : {0.0, 30.0, 55.5, 80.0}) EXPECT_DOUBLE_EQ(testerRatingIn(r, 1), convertRatingIn(r, 1)) << r;
    for (int kind = 2; kind <= 7; ++kind) {
        for (double r : {20.0, 60.0, 95.0}) {
            EXPECT_DOUBLE_EQ(testerRatingIn(r, kind), convertRatingIn(r, kind)) << kind << " " << r;
        }
    }
}

// The start points: a zone named three times gets all three draws, unnamed
// zones their fillers; a non-key player's ruck filler is small.
TEST(TesterScales, DevelopmentStartByPositions) {
    const RookieRules& rules = testerRookieRules();
    Random random(77);
    for (int i = 0; i < 300; ++i) {
        PlayerRecord ruck = placed("Ruck", -1, "Ruck", "Ruck");
        const std::array<int, 8> plim = rules.startDevelopment(ruck, random);
        ASSERT_GE(plim[0], 800);
        ASSERT_LE(plim[0], 1200);
        // Zones 1 to 5 are named by none of his three positions, so they get small fillers of 10
        // to 100 against the 800 to 1200 of the ruck zone.
        for (int z = 1; z < 6; ++z) {
            ASSERT_GE(plim[static_cast<std::size_t>(z)], 10);
            ASSERT_LE(plim[static_cast<std::size_t>(z)], 100);
        }
        // Improvement values as drawn, in hundredths, around the potential.
        EXPECT_GE(ruck.imprR, 0.65);
        EXPECT_LE(ruck.imprR, 0.95);
        EXPECT_GE(ruck.imprK, 0.65);
        EXPECT_LE(ruck.imprK, 0.95);
        EXPECT_DOUBLE_EQ(ruck.imprR * 100, std::round(ruck.imprR * 100));

        PlayerRecord centre = placed("Center", 0, "Center", "Center");
        const std::array<int, 8> c = rules.startDevelopment(centre, random);
        ASSERT_GE(c[0], 1);
        ASSERT_LE(c[0], 10);
        // Without a key position the ruck filler drops to 1 to 10 and the improvement lies around
        // 0.08, so it can be slightly negative.
        EXPECT_GE(centre.imprR, -0.02);
        EXPECT_LE(centre.imprR, 0.18);
        EXPECT_GE(centre.imprNK, 0.65);
        EXPECT_LE(centre.imprK, 0.56 + 0.15);
        EXPECT_EQ(centre.plimR, 0.0f);  // the record's points are left alone
    }
}

// A ruck's first kick mix that leaves no run share is drawn again.
TEST(TesterScales, RuckPresetOneAtItsTopIsRedrawn) {
    Random r = Random::scripted({});
    r.script({0.5, 0.5});
    // Neutral draws used up before the kick mix is reached. The script follows the exact order and
    // number of draws, so a draw added earlier in the profile shifts all later values.
    for (int i = 0; i < 21; ++i) r.script({0.5});
    // Preset 1 at its highest: 62 + 12 + 29 = 103; then preset 5 at its lowest: 30 + 10 + 48.
    r.script({pick(1, 5), 0.9999, 0.9999, 0.9999, pick(5, 5), 0.0, 0.0, 0.0});
    for (int i = 0; i < 11; ++i) r.script({0.5});
    PlayerRecord p = placed("Ruck", -1, "Ruck", "Ruck");
    const RookieProfileResult res = applyRookieProfile(p, gradeIndex("R1"), r, testerRookieRules());
    EXPECT_EQ(res.variantDraws, 2);
    EXPECT_EQ(p.longKickPer, 30);
    EXPECT_EQ(p.shortKickPer, 10);
    EXPECT_EQ(p.hballPer, 48);
    // Run is what the other three shares leave of 100: 30 + 10 + 48 = 88, so 12. The rejected
    // first mix of 103 would have left -3.
    EXPECT_EQ(p.runPer, 12);
    EXPECT_GE(p.kickMax, 50);  // one draw around 57 with spread 7
    EXPECT_LE(p.kickMax, 64);
    // No scripted value may be left over, which checks the number of draws as well as their
    // results.
    EXPECT_TRUE(r.scriptEmpty());
}

TEST(TesterScales, GradeCodes) {
    // An unknown code, an empty one and a lower-case "r1" all fall back to index 0, the same as
    // "*".
    const struct {
        const char* code;
        int index;
    } cases[] = {{"*", 0}, {"B5", 1}, {"R1", 2}, {"R5", 6}, {"R5+", 7}, {"", 0}, {"r1", 0}, {"X", 0}};
    for (const auto& c : cases) EXPECT_EQ(gradeIndex(c.code), c.index) << c.code;
}

// Many seeded rookies: the position rules of the crop hold with the
// tester's own values.
TEST_F(RookieTesterTest, SeededRookiesKeepThePositionRules) {
    RookieTester tester(tmp.path());
    Random random(2024);
    // Guards against an empty check: without a rookie over 203 the height rule would never be
    // tried.
    bool sawTallRuck = false;
    for (int i = 0; i < 400; ++i) {
        // Cycles through the eight grades, 50 rookies for each.
        const TesterRookie r = tester.make(kGrades[static_cast<std::size_t>(i % 8)], random);
        const PlayerRecord& p = r.player;
        if (p.preferredPos == Position::Center) ASSERT_FALSE(p.keyPos) << p.name;
        if (p.preferredPos == Position::Ruck) ASSERT_TRUE(p.keyPos) << p.name;
        if (p.height > 203) {
            ASSERT_EQ(p.preferredPos, Position::Ruck);
            sawTallRuck = true;
        } else if (p.height >= 199) {
            // From 199 to 203 the ruck has to be his second position; above that it must be the
            // first.
            ASSERT_EQ(p.secondaryPos, Position::Ruck);
        }
        ASSERT_GE(p.pno, 1);
        ASSERT_LE(p.pno, 50);
        ASSERT_EQ(p.contract, 2);
        ASSERT_EQ(p.salary, 30000);
        ASSERT_GT(p.runPer, 0);
        const int born = civilFromOle(p.dob).y;
        // Counted from the season 2004, the allowed birth years run from 1975 to 1988.
        ASSERT_GE(born, 2004 - 30 + 1);
        ASSERT_LE(born, 2004 - 17 + 1);
    }
    EXPECT_TRUE(sawTallRuck);
}

// One stored rookie: the Ratings row as the tester writes it, his Plim row
// and a player file that decodes to the same record.
TEST_F(RookieTesterTest, AStoredRookieHasRowsAndAFile) {
    RookieTester tester(tmp.path());
    EXPECT_TRUE(fs::exists(tmp.path() / "rookieTest" / "rookies.mdb"));
    Random random(5);
    const TesterRookie r = tester.generate("R1", random);
    const PlayerRecord& p = r.player;

    Database db(tester.database(), OpenMode::ReadOnly);
    RecordSet row = db.query("SELECT * FROM Ratings");
    ASSERT_FALSE(row.eof());
    EXPECT_EQ(row.getText("team"), "2004");
    EXPECT_EQ(row.getText("Name"), p.name);
    EXPECT_EQ(row.getText("lineupType"), "rd");
    EXPECT_EQ(row.getInt("contract"), 2);
    EXPECT_EQ(row.getInt("Salary"), 30000);
    EXPECT_EQ(row.getInt("pno"), p.pno);
    EXPECT_EQ(row.getText("DOB"), isoFromOle(p.dob));
    EXPECT_DOUBLE_EQ(row.getDouble("impr_r"), p.imprR);
    EXPECT_DOUBLE_EQ(row.getDouble("impr_nk"), p.imprNK);
    // Adds up the 21 stored skill columns and sends the sum through the ladder again, so the
    // overall must agree with the row itself and not just with the record in memory.
    int sum = 0;
    for (const char* c : {"crumbs",    "clearance",     "HBall",      "tack",         "ho",           "Strength",
                          "Speed",     "Agility",       "Health",     "Long Kick",    "Short Kick",   "goal acc grnd",
                          "goalSense", "goal acc mark", "discipline", "freeKickTend", "mark contest", "mark uncontest",
                          "Def Grnd",  "Def Air",       "Def One"})
        sum += row.getInt(c);
    EXPECT_EQ(row.getInt("overall"), testerOverall(static_cast<std::int16_t>(sum)));
    row.moveNext();
    EXPECT_TRUE(row.eof());

    RecordSet plim = db.query("SELECT * FROM Plim");
    ASSERT_FALSE(plim.eof());
    EXPECT_EQ(plim.getText("Name"), p.name);
    // The Plim columns follow the array: "r" is entry 0 and "nk" entry 7.
    EXPECT_EQ(plim.getInt("r"), r.plim[0]);
    EXPECT_EQ(plim.getInt("nk"), r.plim[7]);

    const PlayerFile file = readPlayerFile(tmp.path(), "rookieTest", p.name);
    // Comparing the encoded form covers all the fields that the file holds in one step.
    EXPECT_EQ(encodePlayerFile(file), encodePlayerFile(p));
    EXPECT_EQ(file.team, "Rookie");
    EXPECT_EQ(tester.rookies().size(), 1u);
}

// The same seed makes the same rookie, whatever folder he lands in.
TEST_F(RookieTesterTest, ASeedGivesTheSameRookie) {
    RookieTester a(tmp.path());
    // Two separate streams with one seed. As make stores nothing, the first rookie's name is not
    // taken when the second is drawn.
    Random r1(99), r2(99);
    const TesterRookie x = a.make("*", r1);
    const TesterRookie y = a.make("*", r2);
    EXPECT_EQ(encodePlayerFile(x.player), encodePlayerFile(y.player));
    EXPECT_EQ(x.plim, y.plim);
}

// A name with a row or a file is drawn again; when none is left the press
// fails and changes nothing. Clear keeps the files, so their names stay taken.
TEST_F(RookieTesterTest, ATakenNameIsRedrawnAndTheDrawsAreBounded) {
    // One first name and two surnames allow just two rookies, so the third press has to fail.
    writeNames({"Abe"}, {"Smith", "Jones"});
    RookieTester tester(tmp.path());
    Random random(3);
    const std::string first = tester.generate("R2", random).player.name;
    const std::string second = tester.generate("R2", random).player.name;
    EXPECT_NE(first, second);
    EXPECT_THROW(tester.generate("R2", random), GameError);
    EXPECT_EQ(rows("Ratings"), 2);
    EXPECT_EQ(rows("Plim"), 2);

    tester.clear();
    EXPECT_EQ(rows("Ratings"), 0);
    EXPECT_EQ(rows("Plim"), 0);
    EXPECT_TRUE(fs::exists(tmp.path() / "rookieTest" / (first + ".qzp")));
    // The rows are gone, but the two player files still hold both names.
    EXPECT_THROW(tester.generate("R2", random), GameError);
}

// A failure while storing leaves neither rows nor a file.
TEST_F(RookieTesterTest, AFailedStoreLeavesNothing) {
    RookieTester tester(tmp.path());
    {
        // Plim is rebuilt without its value columns, so storing fails at that table. The block
        // closes this connection before the tester writes.
        Database db(tester.database(), OpenMode::Existing);
        db.exec("DROP TABLE Plim");
        db.exec("CREATE TABLE Plim (Name TEXT)");
    }
    Random random(8);
    const TesterRookie r = tester.make("R3", random);
    EXPECT_THROW(tester.store(r), std::exception);
    EXPECT_EQ(rows("Ratings"), 0);
    EXPECT_FALSE(fs::exists(tmp.path() / "rookieTest" / (r.player.name + ".qzp")));
    // Looks at everything in the folder, so a leftover under some other name is found too.
    for (const auto& e : fs::directory_iterator(tmp.path() / "rookieTest"))
        EXPECT_EQ(e.path().extension(), ".mdb") << e.path();
}

TEST_F(RookieTesterTest, MissingNameListsAreNamed) {
    fs::remove(tmp.path() / "data" / "surnamesMaster.txt");
    try {
        RookieTester tester(tmp.path());
        FAIL() << "no error";
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("surnamesMaster"), std::string::npos) << e.what();
    }
}

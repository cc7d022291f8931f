/*
 * Checks the texts of the player card and the rankings of the player search against small
 * databases built in a temporary directory. The fixture writes ratings, season totals and one
 * player's games, and each test then passes a CardSources to the readers, which open the files by
 * path. Setting career to false in a copy of it turns the season figures to the history database,
 * which a test must create itself. Missing data has to come back as dashes or empty rows, mostly
 * with a note.
 */
#include <gtest/gtest.h>

#include "data/OleDate.h"
#include "data/db/Database.h"
#include "data/schema/CareerSchemas.h"
#include "match/analysis/PlayerCard.h"
#include "match/analysis/PlayerSearch.h"
#include "support/TempDir.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;

// The codes follow the order of preference, and a name that is not a position is dropped without
// leaving a slash. A third position equal to the first is skipped, but a second equal to the first
// ends the list: Back Fifty twice and then Ruck gives FB, not FB/R.
TEST(PlayerCardFormat, PositionCodes) {
    const struct {
        const char *p, *s, *t, *codes;
    } cases[] = {
        {"Back Fifty", "Back Fifty", "Ruck", "FB"}, {"Forward", "Forward", "Forward Fifty", "F"},
        {"Forward", "Center", "Forward", "F/C"},    {"Forward Fifty", "Forward", "Center", "FF/F/C"},
        {"Ruck", "Back", "Nowhere", "R/B"},         {"Nowhere", "Back", "Ruck", "B/R"},
    };
    for (const auto& c : cases) EXPECT_EQ(positionCodes(c.p, c.s, c.t), c.codes) << c.p << "," << c.s << "," << c.t;
}

// Age comes from the difference of year and month alone. January 2000 to July 2021 is 258 months,
// or 21.5 years, which becomes 22, while June makes it 257 months and 21. In the last case the
// birthday is still to come, yet 240 months count as a full 20.
TEST(PlayerCardFormat, AgeCountsMonthsAndRoundsHalvesUp) {
    const struct {
        int by, bm, bd, ry, rm, rd, age;
    } cases[] = {
        {2000, 1, 31, 2021, 7, 1, 22},  // 21 years 6 months
        {2000, 1, 1, 2021, 6, 30, 21},  // 21 years 5 months, the days never count
        {2000, 5, 20, 2020, 5, 1, 20},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cardAge(oleFromYmd(c.by, c.bm, c.bd), oleFromYmd(c.ry, c.rm, c.rd)), c.age) << c.by << "-" << c.bm;
    }
    EXPECT_EQ(reservesLine({"Good", "", "Poor"}), "Good, DNP, Poor");
    EXPECT_EQ(reservesLine({}), "DNP, DNP, DNP");
}

class PlayerCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        Database db(sources.cardDb, OpenMode::Create);
        schema::createSeasonStatsDb(db);
        // A key of -1 stands for yes and 0 for no. The apostrophe in this name tests the quoting,
        // both where the name is a value and where it is a table name.
        addPlayer(db, "Sean O'Neill", "Blues", -1, 12, 245, 17);
        addPlayer(db, "Tom Fresh", "Blues", 0, 0, 0, 0);
        addPlayer(db, "Cat Man", "Cats", 0, 3, 60, 1);
        // Only this player gets a table of games, so reading the last game of anybody else meets a
        // missing table.
        schema::ensurePlayerGameTable(db, "Sean O'Neill");
        db.exec("INSERT INTO \"Sean O'Neill\" (Kicks, Rbnd, FreeA) VALUES (10, 2, 1)");
        // The order of the two inserts matters: this second row is the one expected as the last
        // game.
        db.exec("INSERT INTO \"Sean O'Neill\" (Kicks, Rbnd, FreeA) VALUES (21, 4, 3)");
    }
    // Writes one row to Ratings and one to AllPlayerStats, so a player is known to both the
    // ratings and the statistics searches. Height, weight, birth date, positions and overall are
    // the same for everybody, which means rankings by overall are ties.
    static void addPlayer(Database& db, const std::string& name, const std::string& club, int key, int games, int kicks,
                          int goals) {
        db.exec(
            "INSERT INTO Ratings (team, Name, height, weight, DOB, \"preferred pos\", \"secondary pos\", "
            "\"third pos\", \"key pos\", overall, \"Long Kick\") VALUES (?, ?, 186, 84, '1998-01-15', "
            "'Forward Fifty', 'Forward', 'Center', ?, 71, 66.6)",
            {club, name, key});
        db.exec("INSERT INTO AllPlayerStats (team, Name, Games, kicks, goals) VALUES (?, ?, ?, ?, ?)",
                {club, name, games, kicks, goals});
    }

    // Must stay declared before sources, whose initializer calls dir.path(); members are
    // initialized in order of declaration.
    test::TempDir dir;
    // The second path names a file that SetUp does not create, so tests of the history start
    // without one.
    CardSources sources{dir.path() / "seasonStats.mdb", dir.path() / "careerStats.mdb", true, 2019,
                        oleFromYmd(2020, 7, 3)};
};

TEST_F(PlayerCardTest, RatingsOfANameWithAnApostrophe) {
    const CardRatings card = readCardRatings(sources, "Sean O'Neill");
    ASSERT_TRUE(card.found) << card.note;
    EXPECT_EQ(card.attributes, "186cm 84kg 23yr");  // 22 years 6 months
    EXPECT_EQ(card.positions, "FF/F/C");
    EXPECT_TRUE(card.keyPos);
    EXPECT_EQ(card.values[0], "71");
    EXPECT_EQ(card.values[2], "67");  // Long Kick, whole number

    const CardRatings none = readCardRatings(sources, "Nobody");
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.values[0], "-");
    EXPECT_FALSE(none.note.empty());
}

TEST_F(PlayerCardTest, SeasonAveragesAndLastGame) {
    const CardStats season = readSeasonAverages(sources, "Sean O'Neill");
    // Every average to one decimal, kicks as goals.
    EXPECT_EQ(season.values[0], "20.4");  // 245 / 12
    // 17 goals in 12 games are 1.416, cut to one decimal.
    EXPECT_EQ(season.values[4], "1.4");
    EXPECT_EQ(season.tips[0], "245 kicks from 12 games");

    // With no games there is nothing to divide by, so the averages show dashes and the tips stay
    // empty.
    const CardStats unplayed = readSeasonAverages(sources, "Tom Fresh");
    for (const auto& v : unplayed.values) EXPECT_EQ(v, "-");
    for (const auto& t : unplayed.tips) EXPECT_EQ(t, "");

    const CardStats last = readLastGame(sources, "Sean O'Neill");
    EXPECT_EQ(last.values[0], "21");
    EXPECT_EQ(last.values[8], "4");
    EXPECT_EQ(last.values[13], "3");
    EXPECT_EQ(readLastGame(sources, "Tom Fresh").values[0], "-");
}

TEST_F(PlayerCardTest, MissingFilesAndTablesShowDashesAndANote) {
    CardSources practice = sources;
    practice.career = false;
    // No historical database at all.
    const CardStats noFile = readSeasonAverages(practice, "Sean O'Neill");
    EXPECT_EQ(noFile.values[0], "-");
    EXPECT_FALSE(noFile.note.empty());
    // His games are in the card database, but with career off they must not be shown.
    EXPECT_EQ(readLastGame(practice, "Sean O'Neill").values[0], "-");
    // A database without the year's table.
    { Database(practice.careerStatsDb, OpenMode::Create).exec("CREATE TABLE Other (x INTEGER)"); }
    const CardStats noTable = readSeasonAverages(practice, "Sean O'Neill");
    EXPECT_EQ(noTable.values[13], "-");
    // The note has to name the year whose table was looked for.
    EXPECT_NE(noTable.note.find("2019"), std::string::npos);

    CardSources nowhere = sources;
    nowhere.cardDb = dir.path() / "missing.mdb";
    EXPECT_FALSE(readCardRatings(nowhere, "Sean O'Neill").found);
    EXPECT_EQ(readSeasonAverages(nowhere, "Sean O'Neill").values[0], "-");
    // Reading must not create the database as a side effect; a later run would otherwise find an
    // empty file instead of none.
    EXPECT_FALSE(fs::exists(nowhere.cardDb));
}

TEST_F(PlayerCardTest, HistoryAveragesComeFromThePreviousYearsTable) {
    {
        Database db(sources.careerStatsDb, OpenMode::Create);
        // Some headings differ from those of the games table, such as Rebnd for Rbnd and "Free A"
        // for FreeA, so the reader needs the right names for each source.
        db.exec(
            "CREATE TABLE \"2019\" (team TEXT, Name TEXT, Games INTEGER, kicks INTEGER, marks INTEGER, "
            "hballs INTEGER, disp INTEGER, goals INTEGER, Pts INTEGER, ho INTEGER, tack INTEGER, "
            "Rebnd INTEGER, Ins50 INTEGER, clear INTEGER, CLng INTEGER, \"Free F\" INTEGER, \"Free A\" INTEGER)");
        // The values go in by column position: 10 games, 186 kicks, 5 goals and 7 in "Free F".
        db.exec("INSERT INTO \"2019\" VALUES ('Blues', ?, 10, 186, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 7, 0)",
                {"Sean O'Neill"});
    }
    CardSources practice = sources;
    practice.career = false;
    const CardStats s = readSeasonAverages(practice, "Sean O'Neill");
    // 186 / 10. The card database would have given 20.4 from 245 kicks in 12 games, so this also
    // shows which source was read.
    EXPECT_EQ(s.values[0], "18.6");
    EXPECT_EQ(s.values[4], "0.5");
    EXPECT_EQ(s.values[12], "0.7");
    EXPECT_EQ(s.tips[12], "7 frees for from 10 games");
}

TEST_F(PlayerCardTest, SearchRanksTheClub) {
    const auto& items = searchItems();
    ASSERT_EQ(items.size(), 45u);
    // The indexes 0 and 32 are headings inside the list, and 45 is one past its end. None of them
    // may run a query.
    for (int heading : {-1, 0, 32, 45}) EXPECT_FALSE(runSearch(sources, "Blues", heading).ran) << heading;

    const SearchResult overall = runSearch(sources, "Blues", 1);
    ASSERT_TRUE(overall.ran);
    EXPECT_EQ(overall.table.headings, (std::vector<std::string>{"Name", "overall"}));
    ASSERT_EQ(overall.table.rows.size(), 2u);  // the other club's player is not listed

    const SearchResult key = runSearch(sources, "Blues", 6);
    EXPECT_EQ(key.table.headings.size(), 3u);
    // The stored 0 and -1 are shown as No and Yes, and the row with 0 comes first.
    EXPECT_EQ(key.table.rows[0], (GridRow{"Tom Fresh", "71", "No"}));
    EXPECT_EQ(key.table.rows[1], (GridRow{"Sean O'Neill", "71", "Yes"}));
    EXPECT_EQ(runSearch(sources, "Blues", 4).table.rows[0][2], "1998-01-15");

    const SearchResult kicks = runSearch(sources, "Blues", 33);
    EXPECT_EQ(kicks.table.headings, (std::vector<std::string>{"Name", "kicks", "Kicksavg"}));
    ASSERT_EQ(kicks.table.rows.size(), 1u);  // players without games are left out
    // The search shows the average as a whole number, 245 / 12 = 20.4 as 20, where the card keeps
    // one decimal.
    EXPECT_EQ(kicks.table.rows[0], (GridRow{"Sean O'Neill", "245", "20"}));

    // No games yet, a club nobody plays for, a missing history: no data.
    EXPECT_TRUE(runSearch(sources, "Cats' Reserves", 1).table.rows.empty());
    CardSources practice = sources;
    practice.career = false;
    const SearchResult none = runSearch(practice, "Blues", 33);
    // ran tells that the item can be searched, not that data was found; the missing database shows
    // only in the empty rows and the note.
    EXPECT_TRUE(none.ran);
    EXPECT_TRUE(none.table.rows.empty());
    EXPECT_FALSE(none.table.note.empty());
}

}  // namespace
}  // namespace quendara

namespace quendara {
namespace {

// The match lists one side at a time: its club's rows, only the names of
// its line-up. Each line-up here also names a player of the other club, who
// must never be listed with the wrong side.
TEST_F(PlayerCardTest, MatchSearchListsTheChosenSidesLineupOnly) {
    // Club names come first, then the line-ups, both in the order Team1, Team2.
    const MatchSearchSides sides{{"Blues", "Cats"},
                                 {{{"Sean O'Neill", "Tom Fresh", "Cat Man"}, {"Cat Man", "Sean O'Neill"}}}};
    // Tom Fresh has no games, so a search by kicks finds only his club mate, whom the line-up then
    // filters out.
    const MatchSearchSides benched{{"Blues", "Cats"}, {{{"Tom Fresh"}, {}}}};
    const MatchSearchSides strangers{{"Blues", "Giants"}, {{{"Sean O'Neill"}, {"Cat Man"}}}};
    const struct {
        // Held by reference, so the three line-ups above must outlive the table of cases.
        const MatchSearchSides& sides;
        Side side;
        int item;
        std::vector<std::string> listed;
        std::string note;
    } cases[] = {
        {sides, Side::Team1, 1, {"Sean O'Neill", "Tom Fresh"}, ""},
        {sides, Side::Team2, 1, {"Cat Man"}, ""},
        {sides, Side::Team1, 33, {"Sean O'Neill"}, ""},
        {sides, Side::Team2, 33, {"Cat Man"}, ""},
        // Found, but not in the line-up: nobody listed, and no "No data found".
        {benched, Side::Team1, 33, {}, ""},
        // The query itself found nobody.
        {strangers, Side::Team2, 1, {}, "No data found"},
        {strangers, Side::Team2, 33, {}, "No data found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << sideIndex(c.side) << ", item " << c.item);
        const SearchResult r = runMatchSearch(sources, c.sides, c.side, c.item);
        ASSERT_TRUE(r.ran);
        std::vector<std::string> listed;
        for (const auto& row : r.table.rows) listed.push_back(row[0].text);
        // Comparing whole vectors checks the order of the names as well as who is listed.
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(r.table.note, c.note);
    }
    for (int heading : {-1, 0, 32}) EXPECT_FALSE(runMatchSearch(sources, sides, Side::Team2, heading).ran);
    EXPECT_EQ(runSearch(sources, "Giants", 1).table.note, "No data found");
}

// A practice match ranks by the season before, whatever club that season's
// row names: Cat Man was a Blue then.
TEST_F(PlayerCardTest, APracticeMatchRanksItsLineupByLastSeasonWhateverTheClub) {
    {
        Database db(sources.careerStatsDb, OpenMode::Create);
        db.exec("CREATE TABLE \"2019\" (team TEXT, Name TEXT, Games INTEGER, kicks INTEGER)");
        // Both rows carry the same club, so a filter by club would lose Cat Man from the Cats and
        // only the line-up can tell the two apart.
        db.exec("INSERT INTO \"2019\" VALUES ('Blues', 'Cat Man', 10, 186), ('Blues', ?, 20, 300)", {"Sean O'Neill"});
    }
    CardSources practice = sources;
    practice.career = false;
    const MatchSearchSides sides{{"Blues", "Cats"}, {{{"Sean O'Neill"}, {"Cat Man"}}}};
    const SearchResult cats = runMatchSearch(practice, sides, Side::Team2, 33);
    ASSERT_EQ(cats.table.rows.size(), 1u);
    // 186 / 10 = 18.6, rounded to 19.
    EXPECT_EQ(cats.table.rows[0], (GridRow{"Cat Man", "186", "19"}));
    const SearchResult blues = runMatchSearch(practice, sides, Side::Team1, 33);
    ASSERT_EQ(blues.table.rows.size(), 1u);
    EXPECT_EQ(blues.table.rows[0][0], "Sean O'Neill");
}

}  // namespace
}  // namespace quendara

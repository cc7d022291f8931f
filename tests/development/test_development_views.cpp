/*
 * Checks the grids that the development screens show: Plim points with their levels, ratings
 * beside the start of the season, and level-ups by level or by club. The Views cases change the
 * tables with plain SQL and read the result as cell text, shade and number, both through the free
 * functions on an open database and through DevelopmentFigures, which is given a file path. The
 * level-up grids need no database, as they are built from a list of LevelUp values alone.
 */
#include <gtest/gtest.h>

#include "DevelopmentFixtures.h"
#include "development/DevelopmentViews.h"

namespace quendara {
namespace {

// A row with too few cells yields an empty string, so a missing cell shows up as a mismatch in the
// comparison instead of a read past the end.
std::vector<std::string> column(const Grid& g, std::size_t c) {
    std::vector<std::string> out;
    for (const auto& row : g.rows) out.push_back(c < row.size() ? row[c].text : "");
    return out;
}

// Callers use the result directly as a cell index, so the heading has to exist in the grid; -1
// stands for one that does not.
int headingIndex(const Grid& g, const std::string& h) {
    for (std::size_t i = 0; i < g.headings.size(); ++i) {
        if (g.headings[i] == h) return static_cast<int>(i);
    }
    return -1;
}

// Zed is added before Amy so that a grid in name order differs from the order of insertion. Amy's
// 16000 sits exactly on level 9 and her 19999 one point below master, while Zed's 20000 is exactly
// on it. Only Amy's Overall differs from her start row, 60 against 61, so Zed serves as the case
// without change.
struct Views : ::testing::Test {
    Views() {
        league.add("Cats", test::devPlayer("Cats", "Zed Master"));
        league.add("Cats", test::devPlayer("Cats", "Amy Nine"));
        league.add("Cats", test::devPlayer("Cats", "Old Retired"), true, "ret");
        league.db.exec("UPDATE Plim SET bf = 20000 WHERE Name = 'Zed Master'");
        league.db.exec("UPDATE Plim SET bf = 16000, r = 19999 WHERE Name = 'Amy Nine'");
        league.db.exec("UPDATE Ratings SET Overall = 60, Crumbs = 52.25 WHERE Name = 'Amy Nine'");
        league.db.exec("UPDATE Ratings_Start SET Overall = 61 WHERE Name = 'Amy Nine'");
    }
    test::DevLeague league;
};

TEST_F(Views, PlimShowsLevelsAndLeavesRetiredOut) {
    // The club is stored as Cats; asking for it in lower case must find the same rows.
    Grid g = plimView(league.db, "cats");
    ASSERT_EQ(g.headings.size(), 16u);
    EXPECT_EQ(g.headings[2], "BFLvl");
    EXPECT_EQ(g.headings[15], "T");
    EXPECT_EQ(column(g, 0), (std::vector<std::string>{"Amy Nine", "Zed Master"}));
    EXPECT_EQ(column(g, 2), (std::vector<std::string>{"9", "Mast"}));
    EXPECT_EQ(g.rows[0][headingIndex(g, "RLvl")].text, "9");
    EXPECT_EQ(g.rows[0][2].shade, CellShade::Caution);
    EXPECT_EQ(g.rows[0][1].shade, CellShade::Plain);
    // T is the six field zones, without k and nk (100 each by default).
    EXPECT_EQ(g.rows[1][15].text, "20500");

    // A heading click sorts descending, numbers as numbers.
    sortDescending(g, 1);
    // By bf points 20000 comes before 16000, which turns the name order round.
    EXPECT_EQ(column(g, 0), (std::vector<std::string>{"Zed Master", "Amy Nine"}));

    // A club without players gives a grid with no headings either, not just one without rows.
    EXPECT_TRUE(plimView(league.db, "Blues").rows.empty());
    EXPECT_TRUE(plimView(league.db, "Blues").headings.empty());
}

// Points read as the Singles they are: a few figures however large, the
// sum of six huge zones too; the sort still goes by the value.
TEST_F(Views, PlimFiguresReadInAFewCharacters) {
    struct Case {
        double stored;
        const char* shown;
    };
    // The figures keep about seven significant digits: 12789.5 fits as it is, while 1234567.8 is
    // rounded to 1234568. 3.4e38 is close to the largest value a Single can hold.
    const Case cases[] = {
        {12789.5, "12789.5"}, {3.4e38, "3.4E+38"}, {-250.25, "-250.25"}, {0.1, "0.1"}, {1234567.8, "1234568"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        league.db.exec("UPDATE Plim SET bf = ? WHERE Name = 'Amy Nine'", {c.stored});
        const Grid g = plimView(league.db, "Cats");
        EXPECT_EQ(g.rows[0][1].text, c.shown);
        // The number is optional and is read on the next line, so the test must stop here if it is
        // absent.
        ASSERT_TRUE(g.rows[0][1].number);
        // Both sides are narrowed to float, since the points count as Singles and a stored 0.1
        // need not match in double precision.
        EXPECT_FLOAT_EQ(static_cast<float>(*g.rows[0][1].number), static_cast<float>(c.stored));
    }
    league.db.exec("UPDATE Plim SET bf = 3.4e38, b = 3.4e38, c = 3.4e38, f = 3.4e38, ff = 3.4e38, r = 3.4e38");
    const Grid huge = plimView(league.db, "Cats");
    // Six times 3.4e38 is 2.04e39, which is beyond the range of a Single, so the total has to be
    // summed in a wider type.
    EXPECT_EQ(huge.rows[0][headingIndex(huge, "T")].text, "2.04E+39");
    for (const GridCell& cell : huge.rows[0]) EXPECT_LE(cell.text.size(), 9u) << cell.text;
}

TEST_F(Views, RatingsAgainstTheStartOrTheChange) {
    const Grid start = ratingsView(league.db, "Cats", false);
    // One name column and 26 pairs make 53. In each pair the plain heading comes first and the
    // starred one, with the present rating, second.
    ASSERT_EQ(start.headings.size(), 53u);
    EXPECT_EQ(start.headings[1], "Ov");
    EXPECT_EQ(start.headings[2], "Ov*");
    EXPECT_EQ(start.headings[52], "Lead*");
    EXPECT_EQ(column(start, 0), (std::vector<std::string>{"Amy Nine", "Zed Master"}));
    EXPECT_EQ(start.rows[0][1].text, "61.0");
    EXPECT_EQ(start.rows[0][2].text, "60.0");
    // 52.25 is an exact tie in binary; rounding halves to even would give 52.2 instead.
    EXPECT_EQ(start.rows[0][4].text, "52.3");  // "#0.0", halves away from zero
    EXPECT_EQ(start.rows[0][2].shade, CellShade::Caution);
    EXPECT_EQ(start.rows[0][3].shade, CellShade::Plain);

    const Grid change = ratingsView(league.db, "Cats", true);
    // Here the first column of the pair holds present minus start, 60 - 61, while the starred
    // column still shows the present rating.
    EXPECT_EQ(change.rows[0][1].text, "-1.0");
    EXPECT_EQ(change.rows[0][2].text, "60.0");
    EXPECT_EQ(change.rows[1][1].text, "0.0");

    // Joined the list after the start: no start row, not shown.
    league.db.exec("DELETE FROM Ratings_Start WHERE Name = 'Zed Master'");
    EXPECT_EQ(column(ratingsView(league.db, "Cats", true), 0), std::vector<std::string>{"Amy Nine"});
}

TEST_F(Views, TheScreensFiguresAndWhatTheyLackInWords) {
    DevelopmentFigures figures(league.db.file());
    EXPECT_EQ(column(figures.plim("Cats"), 0), (std::vector<std::string>{"Amy Nine", "Zed Master"}));
    EXPECT_EQ(figures.ratings("Cats", true).rows[0][1].text, "-1.0");

    // A file without the start-of-season table: the player reads the file
    // and the table it lacks, not the database's own words.
    league.db.exec("DROP TABLE Ratings_Start");
    // The error is caught by hand because its content matters: the same object goes on to
    // missingTableNote. Reaching FAIL means that the view accepted a file without the table.
    try {
        figures.ratings("Cats", false);
        FAIL() << "no error for a missing table";
    } catch (const GameError& e) {
        const std::optional<std::string> note = missingTableNote(e);
        ASSERT_TRUE(note.has_value()) << e.what();
        EXPECT_NE(note->find("seasonStats.mdb has no Ratings_Start table."), std::string::npos) << *note;
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(note->rfind("The development figures cannot be shown: ", 0), 0u) << *note;
    }
    // Errors of another kind get no note, which lets a caller tell a missing table from a failing
    // disk.
    EXPECT_FALSE(missingTableNote(GameError("seasonStats.mdb: disk I/O error")).has_value());
    // A file that does not exist is refused on construction, before any view is asked for.
    EXPECT_THROW(DevelopmentFigures(league.tmp.path() / "missing.mdb"), GameError);
}

TEST(LevelUpViews, GroupsByLevelWithTheirOwnNine) {
    const Grid none = levelUpView({});
    // Ten headings, MASTER and levels 9 to 1, each followed by one filler row. Level n therefore
    // has its heading at row 2 * (10 - n), which puts Level 1 at row 18.
    ASSERT_EQ(none.rows.size(), 20u);
    int empty = 0;
    for (const auto& row : none.rows) empty += row[0].text == "No new players" ? 1 : 0;
    EXPECT_EQ(empty, 10);
    EXPECT_EQ(none.rows[0][0].text, "MASTER");
    EXPECT_EQ(none.rows[0][0].shade, CellShade::Heading);
    EXPECT_EQ(none.rows[18][0].text, "Level 1");

    // The input is not in level order: B moves up to MASTER, while A and D share Level 9 in the
    // order they were given. A level with players loses its filler row.
    const Grid some = levelUpView({{"A", "Cats", "Level 9 Back"},
                                   {"B", "Cats", "MASTER Ruck"},
                                   {"C", "Cats", "Level 1 Forward Fifty"},
                                   {"D", "Cats", "Level 9 Center"}});
    EXPECT_EQ(column(some, 0), (std::vector<std::string>{"MASTER",
                                                         "B",
                                                         "Level 9",
                                                         "A",
                                                         "D",
                                                         "Level 8",
                                                         "No new players",
                                                         "Level 7",
                                                         "No new players",
                                                         "Level 6",
                                                         "No new players",
                                                         "Level 5",
                                                         "No new players",
                                                         "Level 4",
                                                         "No new players",
                                                         "Level 3",
                                                         "No new players",
                                                         "Level 2",
                                                         "No new players",
                                                         "Level 1",
                                                         "C"}));
    // The second cell is what remains of the text once the level is cut off, so the space in front
    // of the zone stays.
    EXPECT_EQ(some.rows[1][1].text, " Ruck");
    EXPECT_EQ(some.rows[3][1].text, " Back");
    EXPECT_EQ(some.rows[3][0].shade, CellShade::Bad);
}

TEST(LevelUpViews, SummaryGroupsClubsKeepingTheirOrder) {
    // P4 appears twice with the same level, and both entries must survive, as the summary does not
    // merge duplicates. Clubs come out in alphabetical order although Tigers is first in the
    // input.
    const Grid g = levelUpSummary({{"P1", "Tigers", "Level 2 Back"},
                                   {"P2", "Blues", "Level 1 Ruck"},
                                   {"P3", "Tigers", "Level 1 Ruck"},
                                   {"P4", "Blues", "MASTER Center"},
                                   {"P4", "Blues", "MASTER Center"}});
    EXPECT_EQ(g.headings, (std::vector<std::string>{"Team", "Player", "Summary"}));
    EXPECT_EQ(column(g, 0), (std::vector<std::string>{"Blues", "Blues", "Blues", "Tigers", "Tigers"}));
    EXPECT_EQ(column(g, 1), (std::vector<std::string>{"P2", "P4", "P4", "P1", "P3"}));

    const Grid empty = levelUpSummary({});
    // With nothing to report, the message takes the place of the headings and the grid has no
    // rows.
    EXPECT_EQ(empty.headings, std::vector<std::string>{"No Level Ups this Round"});
    EXPECT_EQ(empty.widths, std::vector<int>{4750});
    EXPECT_TRUE(empty.rows.empty());

    const Grid targets = levelTargetTable();
    ASSERT_EQ(targets.rows.size(), 11u);
    // The row index matches the level: row 9 holds 16000, the same figure that gives Amy Nine her
    // level 9 in the Plim view.
    EXPECT_EQ(targets.rows[9][1].text, "16000");
    EXPECT_EQ(targets.rows[10][0].text, "Master");
    EXPECT_EQ(targets.rows[10][1].text, "20000+");
}

}  // namespace
}  // namespace quendara

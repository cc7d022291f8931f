/*
 * Tests the grids shown around a round and the match preview, using small files and a database
 * made on the spot. Odds come from the team lists and line-up files of both sides, votes and
 * crowds from rows picked by phase and round, and the preview from the lines of the line-up and
 * changes files. An absent line-up becomes a note under the odds grid, whereas the preview throws
 * an error naming the file it could not read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "career/round/RoundScreenTables.h"
#include "data/GameError.h"
#include "data/db/Database.h"
#include "data/records/TeamList.h"
#include "matchday/MatchPreview.h"
#include "support/TempDir.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;

// Writes the two files a side needs: the team list with the overalls and the line-up naming the
// same 22 players. The names must agree in both, because a line-up holds no overalls of its own.
void writeSide(const fs::path& folder, const std::string& club, float overall) {
    fs::create_directories(folder / club);
    TeamListFile list = newTeamList();
    std::string text = club + " Current 22\r\n";
    for (int i = 1; i <= 22; ++i) {
        PlayerRecord p;
        p.name = club + " P" + std::to_string(i);
        p.overall = overall;
        list.players.push_back(p);
        text += p.name + "\r\n";
    }
    writeTeamList(nullptr, folder, club, list);
    // Binary mode keeps the line ends exactly as written; in text mode Windows would turn each
    // "\r\n" into "\r\r\n". The unnamed stream closes at the end of the statement, so the file is
    // complete before a test reads it.
    std::ofstream(folder / club / (club + "current22.txt"), std::ios::binary) << text;
}

TEST(RoundScreenTables, OddsGridHasOneRowPerMatchAndNamesWhatItCannotRead) {
    test::TempDir dir;
    writeSide(dir.path(), "Blues", 6);   // 132
    writeSide(dir.path(), "Cats", 5.5);  // 121: home stronger by exactly 11
    writeSide(dir.path(), "Hawks", 5.5);
    // The team list of Hawks stays, so the line-up is the one thing missing.
    fs::remove(dir.path() / "Hawks" / "Hawkscurrent22.txt");
    const Grid t = oddsTable(dir.path(), {{"Blues", "Cats"}, {"Cats", "Hawks"}, {"", ""}});
    EXPECT_EQ(t.headings, (std::vector<std::string>{"Home", "Odds", "Away", "Odds"}));
    EXPECT_EQ(t.widths, (std::vector<int>{1520, 650, 1520, 650}));
    ASSERT_EQ(t.rows.size(), 2u);  // the empty home club adds no row
    EXPECT_EQ(t.rows[0], (GridRow{"Blues", "1.50", "Cats", "2.20"}));
    // A missing line-up is a message, never a stop of the whole grid.
    EXPECT_EQ(t.rows[1], (GridRow{"Cats", "-", "Hawks", "-"}));
    // The note names both the match and the file. Cats could be read, but odds need two sides, so
    // the whole pair shows "-".
    EXPECT_NE(t.note.find("Cats v Hawks"), std::string::npos);
    EXPECT_NE(t.note.find("Hawkscurrent22.txt"), std::string::npos);
    EXPECT_TRUE(noData(oddsTable(dir.path(), {})));
}

// A season database with the tables the grids read.
Database gridDatabase(const fs::path& file) {
    Database db(file, OpenMode::Create);
    // The tests insert without naming columns, so the order here has to match their values.
    db.exec(
        "CREATE TABLE Votes (Type TEXT COLLATE NOCASE, Rnd INTEGER, HomeTeam TEXT, AwayTeam TEXT, VotesName3 TEXT,"
        " VotesTeam3 TEXT, VotesName2 TEXT, VotesTeam2 TEXT, VotesName1 TEXT, VotesTeam1 TEXT)");
    db.exec("CREATE TABLE Crowds (Type TEXT COLLATE NOCASE, Rnd INTEGER, HomeTeam TEXT, AwayTeam TEXT, Crowd INTEGER)");
    return db;
}

TEST(RoundScreenTables, VotesAndCrowdsOfTheWeekAndTheGrandFinal) {
    test::TempDir dir;
    Database db = gridDatabase(dir.path() / "seasonData.mdb");
    // Before the week's first match both grids say so.
    EXPECT_TRUE(noData(votesTable(db, SeasonPhase::Season, 4)));
    EXPECT_TRUE(noData(crowdsTable(db, SeasonPhase::Season, 4)));
    // The grid that stands in for missing data has a single wide column.
    EXPECT_EQ(noDataTable().widths, std::vector<int>{4600});

    db.exec(
        "INSERT INTO Votes VALUES ('Season', 4, 'Blues', 'Cats', 'A One', 'Blues', 'B Two', 'Cats', 'C Three',"
        " 'Cats')");
    // A row of another round, which must not show up in week 4.
    db.exec("INSERT INTO Votes VALUES ('Season', 3, 'Hawks', 'Swans', 'X', 'Hawks', 'Y', 'Swans', 'Z', 'Hawks')");
    db.exec("INSERT INTO Crowds VALUES ('Season', 4, 'Blues', 'Cats', 41234)");
    const Grid votes = votesTable(db, SeasonPhase::Season, 4);
    EXPECT_EQ(votes.headings,
              (std::vector<std::string>{"Home", "Away", "3 Votes", "Club", "2 Votes", "Club", "1 Vote", "Club"}));
    EXPECT_EQ(votes.widths, (std::vector<int>{1450, 1450, 1450, 900, 1450, 900, 1450, 900}));
    ASSERT_EQ(votes.rows.size(), 1u);
    EXPECT_EQ(votes.rows[0][2], "A One");
    EXPECT_EQ(votes.rows[0][3], "Blues");  // Team3 is not "Team": the whole nickname
    const Grid crowds = crowdsTable(db, SeasonPhase::Season, 4);
    EXPECT_EQ(crowds.headings, (std::vector<std::string>{"Home", "Away", "Crowd"}));
    EXPECT_EQ(crowds.widths, (std::vector<int>{1450, 1450, 600}));
    // Crowds are stored as plain integers and get their thousands separator in the grid.
    EXPECT_EQ(crowds.rows[0][2], "41,234");

    // The grand final's votes are stored as "GF": its week shows them.
    db.exec(
        "INSERT INTO Votes VALUES ('GF', 5, 'Blues', 'Cats', 'G One', 'Blues', 'G Two', 'Cats', 'G Three',"
        " 'Blues')");
    // Unlike the votes, the grand final's crowd is stored under "Finals", so the two grids look
    // for different types in the same week.
    db.exec("INSERT INTO Crowds VALUES ('Finals', 5, 'Blues', 'Cats', 99000)");
    // Round 5 of the finals alone switches to "GF"; round 4 still reads "Finals".
    EXPECT_EQ(votesType(SeasonPhase::Finals, 5), "GF");
    EXPECT_EQ(votesType(SeasonPhase::Finals, 4), "Finals");
    const Grid grandFinal = votesTable(db, SeasonPhase::Finals, 5);
    ASSERT_EQ(grandFinal.rows.size(), 1u);
    EXPECT_EQ(grandFinal.rows[0][2], "G One");
    EXPECT_EQ(crowdsTable(db, SeasonPhase::Finals, 5).rows.size(), 1u);
}

// The shortening depends on the exact field name: "Team" cuts Magpies to MAG and takes a
// two-letter name as it is, while "Team1" keeps the full text.
TEST(RoundScreenTables, FieldsNamedTeamShowThreeCapitals) {
    EXPECT_EQ(fieldCell("Team", "Magpies"), "MAG");
    EXPECT_EQ(fieldCell("Team", "Su"), "SU");
    EXPECT_EQ(fieldCell("Team1", "Magpies"), "Magpies");
    EXPECT_EQ(fieldWidth("InjuryType"), 1800);
    EXPECT_EQ(fieldWidth("ReportType"), 2200);
    EXPECT_EQ(fieldWidth("Est"), 400);
    EXPECT_EQ(fieldWidth("Crowd"), 600);
}

// A heading and 22 names, so player n is at index n.
std::vector<std::string> lines22(const std::string& club) {
    std::vector<std::string> lines{club + " Current 22"};
    for (int i = 1; i <= 22; ++i) lines.push_back(club + " P" + std::to_string(i));
    return lines;
}

TEST(MatchPreview, ChangesByWeekAndFileShape) {
    const auto current = lines22("Cats");
    using Lines = std::vector<std::string>;
    struct Case {
        const char* what;
        SeasonPhase phase;
        int round;
        std::optional<Lines> changes;
        Lines ins;
        Lines outs;
    };
    Lines long23{"Cats changes", "IN"};
    for (int i = 0; i < 20; ++i) long23.push_back("In " + std::to_string(i));
    long23.push_back("OUT");  // the 23rd line: the walk ends on it
    long23.push_back("Never Read");
    // In the pre-season row a changes file is given and still ignored. The blank line between A
    // and B is skipped and does not end the list of ins.
    const std::vector<Case> cases = {
        {"season round 1 needs no changes", SeasonPhase::Season, 1, std::nullopt, {}, {}},
        {"pre-season round 1 lists nothing", SeasonPhase::Pre, 1, Lines{"h", "IN", "A", "OUT", "B"}, {}, {}},
        {"in and out", SeasonPhase::Season, 4, Lines{"h", "IN", "A", "", "B", "OUT", "C"}, {"A", "B"}, {"C"}},
        {"no OUT line: all in", SeasonPhase::Season, 4, Lines{"h", "IN", "A", "C"}, {"A", "C"}, {}},
        {"only 23 lines read", SeasonPhase::Finals, 3, long23, Lines(long23.begin() + 2, long23.begin() + 22), {}},
    };
    for (const Case& c : cases) {
        const PreviewLineup p = previewFromLines(current, c.changes, c.phase, c.round);
        EXPECT_EQ(p.positions.front(), "Cats P1") << c.what;
        EXPECT_EQ(p.positions.back(), "Cats P22") << c.what;
        EXPECT_EQ(p.ins, c.ins) << c.what;
        EXPECT_EQ(p.outs, c.outs) << c.what;
    }
    // A short current22 leaves the rest of the ground empty.
    EXPECT_EQ(previewFromLines({"h", "Only One"}, std::nullopt, SeasonPhase::Season, 1).positions[1], "");
}

// writeSide makes no changes file, so the season's round 2 is the first to miss it.
TEST(MatchPreview, AMissingFileNamesIt) {
    test::TempDir dir;
    writeSide(dir.path(), "Cats", 5);
    // Round 1 of the season reads no changes file.
    EXPECT_EQ(readPreview(dir.path(), "Cats", SeasonPhase::Season, 1).positions[0], "Cats P1");
    try {
        readPreview(dir.path(), "Cats", SeasonPhase::Season, 2);
        // Without this a call that returned normally would pass the test unnoticed.
        FAIL() << "a missing changes file must be reported";
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("Catschanges.txt"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace quendara

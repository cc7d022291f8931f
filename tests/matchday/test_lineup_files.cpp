/*
 * Exercises the reading and writing of a club's line-up files in a temporary folder, checking the
 * values that come back as well as the raw bytes on disk. The fixture makes the club folder, and a
 * test then saves through the library or plants a file by hand before reading the result. At the
 * centre is saveDefault, which compares the new 22 with the current line-up on disk, returns who
 * came and went, and replaces the current line-up and the changes file. Its result depends on the
 * save before it, so the order of saves within a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

#include "SelectionFixtures.h"
#include "data/FileNames.h"
#include "matchday/LineupFiles.h"
#include "support/TempDir.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;
using test::candidate;

}  // namespace

// gtest finds PrintTo by argument-dependent lookup, which does not look inside an unnamed
// namespace. That is why the unnamed namespace is closed before this function and opened again
// after it.
void PrintTo(const LineupChanges& c, std::ostream* os) {
    *os << "IN:";
    for (const auto& n : c.in) *os << " [" << n << "]";
    *os << " OUT:";
    for (const auto& n : c.out) *os << " [" << n << "]";
}

namespace {

// Binary mode keeps the carriage returns, so a test can tell CR LF from a bare LF. A file that
// cannot be opened gives an empty string, not an error.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// read. An existing file is truncated, and the parent folder must already exist, as a failed open
// goes unreported.
void put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Slot i gets the number first + i: lineupOf("P", 5) puts P5 in slot 0 and P26 in slot 21.
LineupNames lineupOf(const std::string& prefix, int first = 1) {
    LineupNames n;
    for (int i = 0; i < kLineupSlots; ++i) n[static_cast<std::size_t>(i)] = prefix + std::to_string(first + i);
    return n;
}

// gtest builds a new fixture object for each test, so no files are shared between tests through
// dir.
class LineupFilesTest : public ::testing::Test {
protected:
    // Tests that plant files with put need this folder first, since put creates none.
    void SetUp() override { fs::create_directories(club()); }
    fs::path club() const { return dir.path() / "Blues"; }
    // Only builds the path, and with the spelling Blues. A test that renames the folder has to
    // build its own paths.
    fs::path file(const std::string& name) const { return club() / name; }
    test::TempDir dir;
};

TEST_F(LineupFilesTest, EachFileRoundTripsWithCrLfLines) {
    const std::vector<std::string> list{"Ann Able", "Bob Baker", "Cy Cole"};
    writeClubList(dir.path(), "Blues", list);
    // The readers accept a bare LF too, so a round trip alone would not prove which line ends were
    // written; the bytes are compared as well.
    EXPECT_EQ(slurp(file("Blues.txt")), "Ann Able\r\nBob Baker\r\nCy Cole\r\n");
    EXPECT_EQ(readClubList(dir.path(), "Blues"), list);

    LineupNames names = lineupOf("Blues P");
    names[20] = "";  // an unfilled slot is an empty line
    writeDefaultLineup(dir.path(), "Blues", names, {"Res One", "Rook Two"});
    const LineupFile def = readDefaultLineup(dir.path(), "Blues");
    EXPECT_EQ(def, (LineupFile{"Blues Default Team", names, {"Res One", "Rook Two"}}));

    // outLine puts the reason in brackets after two spaces. An empty reason keeps its brackets, as
    // in "Gone  ()".
    const LineupChanges changes{{"In One", "In Two"}, {outLine("Out One", "Dropped"), outLine("Gone", "")}};
    writeChanges(dir.path(), "Blues", changes);
    EXPECT_EQ(slurp(file("Blueschanges.txt")),
              "Blues Changes to Team for current round\r\nIN\r\nIn One\r\nIn Two\r\nOUT\r\n"
              "Out One  (Dropped)\r\nGone  ()\r\n");
    EXPECT_EQ(readChanges(dir.path(), "Blues"), changes);

    saveDefault(dir.path(), "Blues", names, 3, SeasonPhase::Season, newTeamList());
    const LineupFile cur = readCurrentLineup(dir.path(), "Blues");
    EXPECT_EQ(cur, (LineupFile{"Blues Current 22", names, {}}));
    const std::string text = slurp(file("Bluescurrent22.txt"));
    // The title is 16 characters, and CR LF makes it 18.
    EXPECT_EQ(text.substr(0, 18), "Blues Current 22\r\n");
    // Slot 20 would have held Blues P21. Its empty line stays in the file, so Blues P22 is still
    // read into slot 21.
    EXPECT_NE(text.find("Blues P20\r\n\r\nBlues P22\r\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(file("Bluestemp22.txt")));
}

TEST_F(LineupFilesTest, ReadersTakeFilesMadeElsewhere) {
    // Another letter case, bare LF, leading blanks, a comma, no last line end,
    // and a file shorter than 23 lines.
    fs::rename(club(), dir.path() / "BLUES");
    put(dir.path() / "BLUES" / "BLUESCurrent22.txt", "Blues Current Team\n  Ann Able\r\nBob Baker, jr\nCy Cole");
    const LineupFile cur = readCurrentLineup(dir.path(), "Blues");
    EXPECT_EQ(cur.title, "Blues Current Team");
    EXPECT_EQ(cur.names[0], "Ann Able");
    // The name ends at the comma, so ", jr" is dropped.
    EXPECT_EQ(cur.names[1], "Bob Baker");
    EXPECT_EQ(cur.names[2], "Cy Cole");
    // Slots beyond the end of a short file come back empty, with no error.
    EXPECT_EQ(cur.names[3], "");

    // After a rebuild the file holds the whole club: lines 2 to 23 are the 22.
    std::string rebuilt = "Blues Current Team\r\n";
    for (int i = 1; i <= 30; ++i) rebuilt += "Blues P" + std::to_string(i) + "\r\n";
    put(dir.path() / "BLUES" / "BLUESCurrent22.txt", rebuilt);
    const LineupFile whole = readCurrentLineup(dir.path(), "Blues");
    EXPECT_EQ(whole.names, lineupOf("Blues P"));
    // Of the 30 names 22 fill the slots, and the other 8 are kept in extra.
    EXPECT_EQ(whole.extra.size(), 8u);

    // A save writes the canonical spelling and leaves no twin behind.
    saveDefault(dir.path(), "Blues", lineupOf("Blues P"), 2, SeasonPhase::Season, newTeamList());
    // Only the file takes the new spelling; the club folder is still BLUES.
    EXPECT_TRUE(fs::exists(dir.path() / "BLUES" / "Bluescurrent22.txt"));
    EXPECT_FALSE(fs::exists(dir.path() / "BLUES" / "BLUESCurrent22.txt"));
}

TEST_F(LineupFilesTest, MissingFilesAndBadClubNames) {
    EXPECT_THROW(readClubList(dir.path(), "Blues"), LineupFileError);
    EXPECT_THROW(readChanges(dir.path(), "Blues"), LineupFileError);
    // An empty name, a parent folder, separators of both kinds and a line break: none of these can
    // be a single folder name.
    for (const std::string& bad : std::vector<std::string>{"", "..", "../Blues", "a/b", "a\\b", "a\nb"}) {
        EXPECT_THROW(readClubList(dir.path(), bad), LineupFileError) << bad;
        EXPECT_THROW(saveDefault(dir.path(), bad, lineupOf("P"), 2, SeasonPhase::Season, newTeamList()),
                     LineupFileError)
            << bad;
    }
    // "../Blues" would have landed here, beside the temporary folder.
    EXPECT_FALSE(fs::exists(dir.path().parent_path() / "Blues"));
    // The one entry is the club folder from SetUp, so the refused saves created nothing in the
    // list folder either.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    // A first save without a current line-up: everybody comes in.
    const LineupChanges c = saveDefault(dir.path(), "Blues", lineupOf("P"), 2, SeasonPhase::Season, newTeamList());
    EXPECT_EQ(c.in.size(), 22u);
    EXPECT_TRUE(c.out.empty());
}

TEST_F(LineupFilesTest, ChangesListWhoCameAndWentWithReasons) {
    TeamListFile roster = newTeamList();
    roster.players.push_back(candidate("Fit Player", "Center", false, 5));
    // Has an injury as well as reports, and the report is the reason expected below. "striking"
    // stands between two reports with a 0, so taking simply the first or the last one would give
    // the wrong reason.
    PlayerRecord both = candidate("Banned Hurt", "Center", false, 5);
    both.available = 0;
    both.injuries.push_back(test::injury("broken arm", 40));
    both.reports.push_back(test::report("old charge", 0));
    both.reports.push_back(test::report("striking", 2));
    both.reports.push_back(test::report("fined", 0));
    roster.players.push_back(both);
    PlayerRecord hurt = candidate("Hurt Player", "Center", false, 5);
    hurt.available = 0;
    hurt.injuries.push_back(test::injury("left knee", 40));
    hurt.injuries.push_back(test::injury("healed", 0));
    roster.players.push_back(hurt);
    // Unavailable but with neither injury nor report, so the reason falls back to Dropped, the
    // same as for the fit player.
    PlayerRecord unfit = candidate("Unfit Player", "Center", false, 5);
    unfit.available = 0;
    roster.players.push_back(unfit);

    LineupNames before = lineupOf("P");
    before[3] = "Fit Player";
    before[5] = "Banned Hurt";
    before[7] = "Hurt Player";
    before[9] = "Unfit Player";
    // This name is not in the roster, so no reason can be looked up and the brackets stay empty.
    before[11] = "Left Club";
    // An empty slot is not a player who can go out: filling it below gives six names in but five
    // out.
    before[13] = "";
    saveDefault(dir.path(), "Blues", before, 4, SeasonPhase::Season, roster);

    LineupNames after = before;
    std::reverse(after.begin(), after.end());  // the same 22 reordered
    // Line-ups are compared by name, not by slot, so a new order alone is no change. The save
    // still replaces the file, and the next comparison runs against the reversed order.
    EXPECT_EQ(saveDefault(dir.path(), "Blues", after, 5, SeasonPhase::Season, roster), LineupChanges{});
    EXPECT_EQ(readChanges(dir.path(), "Blues"), LineupChanges{});

    after = before;
    for (int s : {3, 5, 7, 9, 11}) after[static_cast<std::size_t>(s)] = "New " + std::to_string(s);
    after[13] = "New 13";
    // Names in follow the slots of the new line-up. For names out, reversing moved slot i to 21 -
    // i: Left Club went from 11 to 10 and Fit Player from 3 to 18, so Left Club is listed first
    // and Fit Player last.
    const LineupChanges want{{"New 3", "New 5", "New 7", "New 9", "New 11", "New 13"},
                             // in the slot order of the reversed line-up replaced
                             {"Left Club  ()", "Unfit Player  (Dropped)", "Hurt Player  (left knee)",
                              "Banned Hurt  (striking)", "Fit Player  (Dropped)"}};
    EXPECT_EQ(saveDefault(dir.path(), "Blues", after, 5, SeasonPhase::Season, roster), want);
    EXPECT_EQ(readChanges(dir.path(), "Blues"), want);
}

TEST_F(LineupFilesTest, RoundOneListsNoChangesOutsideTheFinals) {
    // As after a rebuild: a title and the whole club; only lines 2 to 23 count.
    std::string rebuilt = "Blues Current Team\r\n";
    for (int i = 1; i <= 30; ++i) rebuilt += "P" + std::to_string(i) + "\r\n";
    struct Case {
        SeasonPhase phase;
        int round;
        bool listed;
    };
    for (const Case& c : {Case{SeasonPhase::Pre, 1, false}, Case{SeasonPhase::Season, 1, false},
                          Case{SeasonPhase::Finals, 1, true}, Case{SeasonPhase::Season, 2, true}}) {
        // Each save replaces this file, so it is planted again for each case.
        put(file("Bluescurrent22.txt"), rebuilt);
        const LineupNames next = lineupOf("P", 5);  // P5..P26: P23..P26 come in
        const LineupChanges got = saveDefault(dir.path(), "Blues", next, c.round, c.phase, newTeamList());
        const std::string_view phase = seasonPhaseName(c.phase);
        EXPECT_EQ(got.in, (std::vector<std::string>{"P23", "P24", "P25", "P26"})) << phase << c.round;
        EXPECT_EQ(got.out, (std::vector<std::string>{"P1  ()", "P2  ()", "P3  ()", "P4  ()"}));
        EXPECT_EQ(readChanges(dir.path(), "Blues"), c.listed ? got : LineupChanges{}) << phase << c.round;
        // A file without changes still has its headings, so it can be read back as an empty list.
        EXPECT_NE(slurp(file("Blueschanges.txt")).find("IN\r\n"), std::string::npos);
    }
}

// A folder where a line-up file belongs is a read failure of the game's
// own kind, naming the file, for the reader and for a save that reads the
// line-up it replaces.
TEST_F(LineupFilesTest, AFolderInALineupFilesPlaceIsNamed) {
    fs::create_directories(file("Bluescurrent22.txt"));
    // True only if a LineupFileError is thrown and its text holds the full path. No exception
    // gives false, and an exception of another type escapes and fails the test.
    const auto named = [&](const std::function<void()>& read) {
        try {
            read();
        } catch (const LineupFileError& e) {
            return std::string(e.what()).find(file("Bluescurrent22.txt").string()) != std::string::npos;
        }
        return false;
    };
    EXPECT_TRUE(named([&] { readCurrentLineup(dir.path(), "Blues"); }));
    EXPECT_TRUE(named([&] { saveDefault(dir.path(), "Blues", lineupOf("P"), 2, SeasonPhase::Season, newTeamList()); }));
    // The failed save must not have removed or replaced what stood in the way.
    EXPECT_TRUE(fs::is_directory(file("Bluescurrent22.txt")));
}

TEST_F(LineupFilesTest, AnInterruptedSaveLeavesTheOldLineupWhole) {
    saveDefault(dir.path(), "Blues", lineupOf("Old "), 2, SeasonPhase::Season, newTeamList());
    const std::string old = slurp(file("Bluescurrent22.txt"));
    const std::string oldChanges = slurp(file("Blueschanges.txt"));

    // The new line-up cannot be written beside the old one.
    fs::create_directory(file("Bluestemp22.txt"));
    // A folder holds the name of the temporary file, so opening that file for writing fails. Both
    // the line-up and the changes file must then keep their old bytes, or the two would disagree.
    EXPECT_THROW(saveDefault(dir.path(), "Blues", lineupOf("New "), 3, SeasonPhase::Season, newTeamList()),
                 LineupFileError);
    EXPECT_EQ(slurp(file("Bluescurrent22.txt")), old);
    EXPECT_EQ(slurp(file("Blueschanges.txt")), oldChanges);
    fs::remove(file("Bluestemp22.txt"));

    // A half-written copy left by a crash does not spoil the next save.
    put(file("Bluestemp22.txt"), "Blues Cur");
    saveDefault(dir.path(), "Blues", lineupOf("New "), 3, SeasonPhase::Season, newTeamList());
    EXPECT_EQ(readCurrentLineup(dir.path(), "Blues").names, lineupOf("New "));
    // Old and New share no names, so all 22 come in. This also shows that the comparison used the
    // old line-up and not the half-written copy.
    EXPECT_EQ(readChanges(dir.path(), "Blues").in.size(), 22u);
    EXPECT_FALSE(fs::exists(file("Bluestemp22.txt")));
}

}  // namespace
}  // namespace quendara

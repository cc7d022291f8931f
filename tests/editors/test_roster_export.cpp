/*
 * Exports a list's club folders into a seasonStats.mdb and checks that nothing is lost, invented
 * or half written. The fixture builds the list "source" by importing the small test database and
 * then writing a file for each player; the tests change those folders, export them through
 * exportTo and read the target's database and folders back. Failed exports are compared with bytes
 * taken beforehand, since an existing list must keep its database and a new one must not appear.
 * The last tests leave the fixture aside and check the one-level folder copy and the byte layout
 * of a coach file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/OleDate.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "data/records/TeamList.h"
#include "editors/roster/RosterCoachFile.h"
#include "editors/roster/RosterExport.h"
#include "editors/roster/RosterImport.h"
#include "editors/roster/RosterTables.h"
#include "editors/test_roster_fixture.h"
#include "support/TempDir.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

// Keeps the percentages in the order they are reported and agrees to any removal of folders, so
// that no job stops at the question.
struct AgreeingObserver : RosterJobObserver {
    std::vector<int> steps;
    void progress(int percent) override { steps.push_back(percent); }
    bool confirmRemoveFolders(const std::vector<std::string>&) override { return true; }
};

// Binary mode keeps the "\r\n" of the name lists as written on every platform. The stream is a
// temporary that closes at the end of the statement, so the file is complete before the next read.
void writeText(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

std::string readText(const fs::path& p) {
    const std::vector<std::uint8_t> bytes = readFileBytes(p);
    return std::string(bytes.begin(), bytes.end());
}

// Sorted by name because row order is not part of the comparison: the fixture's clubs interleave
// in the table, and an export that goes club by club may store the same players in another order.
std::vector<RatingsRow> ratingsRows(const fs::path& db) {
    Database d(db, OpenMode::ReadOnly);
    RecordSet rs = d.query("SELECT * FROM Ratings ORDER BY Name");
    std::vector<RatingsRow> rows;
    for (; !rs.eof(); rs.moveNext()) {
        rows.push_back(readRatingsRow(rs));
    }
    return rows;
}

int count(const fs::path& db, const std::string& table) {
    return Database(db, OpenMode::ReadOnly).scalar("SELECT COUNT(*) FROM " + table).toInt();
}

// The name has an apostrophe, which would break SQL built by pasting text. 3.5 and 7.25 are exact
// in binary and can be compared with ==, and the nonzero reserved byte shows that those bytes are
// carried along too.
CoachListEntry sampleCoach() {
    CoachListEntry c;
    c.name = "Mick O'Leary";
    c.team = "Cats";
    c.dob = oleFromYmd(1965, 7, 1);
    c.skill = 3.5;
    c.potential = 7.25;
    c.reserved[0] = 9;
    return c;
}

class RosterExportTest : public ::testing::Test {
protected:
    test::TempDir dir;
    NullWait wait;
    AgreeingObserver observer;

    fs::path lists() const { return dir.path() / "lists"; }
    fs::path list(const std::string& name) const { return lists() / name; }

    // A list as the import leaves it, plus a single-player file for every
    // player, which is what the export reads.
    void SetUp() override {
        // The order matters: the import needs the database, and the club rosters read below exist
        // only after the import.
        fs::create_directories(list("source"));
        test::createFixtureDb(list("source") / "seasonStats.mdb");
        importRosterSlot(lists(), "source", wait, observer);
        for (const char* club : {"Cats", "Swans"}) {
            const TeamListFile roster = readTeamList(nullptr, list("source"), club);
            // The players start at index 1; entry 0 is passed over here and in the other roster
            // loops.
            for (std::size_t i = 1; i < roster.players.size(); ++i) {
                writePlayerFile(list("source"), club, roster.players[i].name, roster.players[i]);
            }
        }
    }

    // With fresh the target must be a new name and gets the folders as well; without it the target
    // must exist and only its database is replaced.
    RosterExportResult exportTo(const std::string& target, bool fresh) {
        return exportRosterSlot({lists(), "source", target, fresh}, wait, observer);
    }
};

}  // namespace

TEST_F(RosterExportTest, ExportThenImportKeepsEveryPlayersValues) {
    const RosterExportResult result = exportTo("copy", true);
    EXPECT_EQ(result.players, 7);
    EXPECT_TRUE(result.missingPlayers.empty());
    EXPECT_EQ(ratingsRows(list("copy") / "seasonStats.mdb"), ratingsRows(list("source") / "seasonStats.mdb"));

    // The export has copied the club folders along with the database, so comparing files straight
    // away would prove little. Importing the copy first puts the exported database through the way
    // back.
    importRosterSlot(lists(), "copy", wait, observer);
    for (const char* club : {"Cats", "Swans"}) {
        const std::string file = std::string(club) + "_List.qzp";
        EXPECT_EQ(readFileBytes(list("copy") / club / file), readFileBytes(list("source") / club / file)) << club;
        // Every type, 1 and 3 among them, comes back as it went out.
        const TeamListFile roster = readTeamList(nullptr, list("copy"), club);
        for (std::size_t i = 1; i < roster.players.size(); ++i) {
            EXPECT_EQ(roster.players[i], readListPlayer(nullptr, list("source"), club, roster.players[i].name));
        }
    }
}

TEST_F(RosterExportTest, PlayerWithoutPlimRowGetsOneWithHisHundreds) {
    exportTo("copy", true);
    Database db(list("copy") / "seasonStats.mdb", OpenMode::ReadOnly);
    // Jack has no Plim row in the source, and the export writes him one with 100. Sam is the
    // fixture's second row, so his base is 10 + 100 = 110 and his r is 111.
    EXPECT_EQ(db.scalar("SELECT nk FROM Plim WHERE Name = ?", {"Jack Van Dyke"}).toDouble(), 100.0);
    EXPECT_EQ(db.scalar("SELECT r FROM Plim WHERE Name = ?", {"Sam O'Brien"}).toDouble(), 111.0);
}

TEST_F(RosterExportTest, CoachFolderIsNoClubAndItsFilesBecomeCoachRows) {
    fs::create_directories(list("source") / "Coach");
    writeCoachFile(list("source") / "Coach" / "Mick O'Leary.qzp", sampleCoach());
    writeText(list("source") / "Coach" / "notes.txt", "not a coach");
    const RosterExportResult result = exportTo("copy", true);
    // The coach is counted apart from the seven players, and "Coach" is not reported as skipped
    // although it has no name list. notes.txt in the same folder adds no coach.
    EXPECT_EQ(result.players, 7);
    EXPECT_EQ(result.coaches, 1);
    EXPECT_TRUE(result.skippedFolders.empty());
    Database db(list("copy") / "seasonStats.mdb", OpenMode::ReadOnly);
    RecordSet rs = db.query("SELECT * FROM Coach");
    ASSERT_EQ(rs.count(), 1u);
    EXPECT_EQ(rs.getText("Name"), "Mick O'Leary");
    EXPECT_EQ(rs.getText("team"), "Cats");
    EXPECT_EQ(rs.getText("DOB"), "1965-07-01");
    EXPECT_EQ(rs.getDouble("skill"), 3.5);
    EXPECT_EQ(rs.getDouble("Potential"), 7.25);
    // The new list's folders are one-level copies, coach folder included.
    EXPECT_TRUE(fs::exists(list("copy") / "Coach" / "Mick O'Leary.qzp"));
    EXPECT_TRUE(fs::exists(list("copy") / "Cats" / "Sam O'Brien.qzp"));
    EXPECT_FALSE(fs::exists(list("copy") / "Cats" / "seasonStats.mdb"));
}

TEST_F(RosterExportTest, ExistingTargetGetsOnlyTheExportedRowsAndKeepsItsFolders) {
    fs::create_directories(list("old") / "Lions");
    writeText(list("old") / "Lions" / "Lions.txt", "Old Player\r\n");
    {
        Database db(list("old") / "seasonStats.mdb", OpenMode::Create);
        schema::createRosterListDb(db);
        test::insertRatings(db, test::fixtureRow("Lions", "Old Player", 2));
        test::insertPlim(db, "Old Player", 1);
        db.exec("INSERT INTO Coach (team, Name) VALUES ('Lions', 'Old Coach')");
    }
    // The block above has closed its connection, so the old database is free to be replaced. Its
    // player, Plim row and coach must all go: an export replaces the contents and does not merge
    // them.
    exportTo("old", false);
    const fs::path db = list("old") / "seasonStats.mdb";
    EXPECT_EQ(count(db, "Ratings"), 7);
    EXPECT_EQ(count(db, "Plim"), 7);
    EXPECT_EQ(count(db, "Coach"), 0);
    EXPECT_TRUE(fs::exists(list("old") / "Lions" / "Lions.txt"));
    EXPECT_FALSE(fs::exists(list("old") / "Cats"));
}

TEST_F(RosterExportTest, NamesWithoutFilesAndFoldersWithoutNameListsAreReported) {
    // The added name has neither a player file nor a place in the Cats roster file, so it is
    // reported as club/name. Extras has no Extras.txt and is reported as a folder. Neither stops
    // the export of the other seven.
    writeText(list("source") / "Cats" / "Cats.txt", readText(list("source") / "Cats" / "Cats.txt") + "Nobody Here\r\n");
    fs::create_directories(list("source") / "Extras");
    writeText(list("source") / "Extras" / "readme.txt", "no name list");
    const RosterExportResult result = exportTo("copy", true);
    EXPECT_EQ(result.players, 7);
    EXPECT_EQ(result.missingPlayers, (std::vector<std::string>{"Cats/Nobody Here"}));
    EXPECT_EQ(result.skippedFolders, (std::vector<std::string>{"Extras"}));
    EXPECT_EQ(count(list("copy") / "seasonStats.mdb", "Ratings"), 7);
}

// A list as the import leaves it holds no player files: its players come
// from the clubs' roster files, every value as the database had it. A
// player's own file, where there is one, still wins.
TEST_F(RosterExportTest, PlayersWithoutFilesComeFromTheirClubsRosterFile) {
    for (const char* club : {"Cats", "Swans"}) {
        for (const fs::directory_entry& e : fs::directory_iterator(list("source") / club)) {
            const std::string name = e.path().filename().string();
            // Removes the single-player files and keeps the club's own _List.qzp, which is then
            // the only source of the values.
            if (e.path().extension() == ".qzp" && name != std::string(club) + "_List.qzp") fs::remove(e.path());
        }
    }
    RosterExportResult result = exportTo("copy", true);
    EXPECT_EQ(result.players, 7);
    EXPECT_TRUE(result.missingPlayers.empty());
    EXPECT_EQ(ratingsRows(list("copy") / "seasonStats.mdb"), ratingsRows(list("source") / "seasonStats.mdb"));

    // With his file gone, Tom is read from the roster file, where his height is 188. Only the new
    // file says 201, so a 201 in the database shows which of the two was used.
    PlayerRecord own = readListPlayer(nullptr, list("source"), "Cats", "Tom Hardy");
    own.height = 201;
    writePlayerFile(list("source"), "Cats", "Tom Hardy", own);
    result = exportTo("copy", false);
    EXPECT_EQ(result.players, 7);
    EXPECT_EQ(Database(list("copy") / "seasonStats.mdb", OpenMode::ReadOnly)
                  .scalar("SELECT height FROM Ratings WHERE Name = ?", {"Tom Hardy"})
                  .toInt(),
              201);
}

// An export that finds no one to export is refused: an existing list keeps
// its database and a new one is not made.
TEST_F(RosterExportTest, NothingToExportChangesNothing) {
    exportTo("copy", true);
    // This list has a name without a player or roster file and a folder without a name list, so
    // there is no one to export. It is tried against the existing "copy" first and then as a new
    // list.
    fs::create_directories(list("empty") / "Cats");
    writeText(list("empty") / "Cats" / "Cats.txt", "Nobody Here\r\n");
    fs::create_directories(list("empty") / "Extras");
    const auto before = readFileBytes(list("copy") / "seasonStats.mdb");
    for (const bool fresh : {false, true}) {
        try {
            exportRosterSlot({lists(), "empty", fresh ? "fresh" : "copy", fresh}, wait, observer);
            ADD_FAILURE() << "nothing was exported, yet the export went through";
        } catch (const RosterJobError& e) {
            EXPECT_NE(std::string(e.what()).find(
                          "The roster slot \"empty\" holds no player to export (no name of its name lists has a "
                          "player file or a place in its club's roster file); nothing was "
                          "exported or changed."),
                      std::string::npos)
                << e.what();
        }
    }
    EXPECT_EQ(readFileBytes(list("copy") / "seasonStats.mdb"), before);
    EXPECT_FALSE(fs::exists(list("fresh")));
    EXPECT_EQ(std::distance(fs::directory_iterator(lists()), fs::directory_iterator()), 3) << "source, copy, empty";
}

TEST_F(RosterExportTest, DamagedPlayerFileFailsAndLeavesTheOldDatabase) {
    exportTo("copy", true);
    const auto before = readFileBytes(list("copy") / "seasonStats.mdb");
    // Ben Smith still has a place in the Swans roster file, but a damaged file is not treated as
    // an absent one: the export fails and does not fall back on the roster.
    writeText(list("source") / "Swans" / "Ben Smith.qzp", "\x01\x02");
    EXPECT_THROW(exportTo("copy", false), RecordFileError);
    EXPECT_EQ(readFileBytes(list("copy") / "seasonStats.mdb"), before);
    // The new database is built under this name beside the old one; a failure must remove it as
    // well as leave the old file alone.
    EXPECT_FALSE(fs::exists(list("copy") / "seasonStats.mdb.building"));

    EXPECT_THROW(exportTo("fresh", true), RecordFileError);
    EXPECT_FALSE(fs::exists(list("fresh")));
}

TEST_F(RosterExportTest, NewTargetMustBeANewPlainName) {
    // "Source" differs from the existing list only in case, and "../up" would land outside the
    // lists folder.
    EXPECT_THROW(exportTo("Source", true), RosterJobError);
    EXPECT_THROW(exportTo("../up", true), RosterJobError);
    // a name the start-up tidy or another system would take for its own
    for (const char* lookAlike : {"~copy.tmp123456", "copy ", "nul"}) {
        EXPECT_THROW(exportTo(lookAlike, true), RosterJobError) << lookAlike;
    }
    // Without fresh the target has to exist already; a missing one is refused, not made.
    EXPECT_THROW(exportTo("nowhere", false), RosterJobError);
    EXPECT_FALSE(fs::exists(dir.path() / "up"));
}

TEST_F(RosterExportTest, ProgressMovesByFivePerClubFromTwenty) {
    // The import in SetUp reported to the same observer, so its steps are dropped first. The two
    // clubs then move the export from 20 to 25 and 30, and the end reports 100.
    observer.steps.clear();
    exportTo("copy", true);
    EXPECT_EQ(observer.steps, (std::vector<int>{0, 20, 25, 30, 100}));
}

TEST(RosterCopyListFiles, CopiesOneLevelOnly) {
    test::TempDir dir;
    const fs::path src = dir.path() / "src";
    const fs::path dst = dir.path() / "dst";
    fs::create_directories(src / "Cats" / "deeper");
    fs::create_directories(dst);
    writeText(src / "top.mdb", "db");
    writeText(src / "Cats" / "Cats.txt", "names");
    writeText(src / "Cats" / "deeper" / "x.txt", "deep");
    // Only files directly inside a subfolder are copied. Files at the top, such as the database,
    // and folders inside a subfolder stay behind.
    copyListFiles(src, dst);
    EXPECT_TRUE(fs::exists(dst / "Cats" / "Cats.txt"));
    EXPECT_FALSE(fs::exists(dst / "Cats" / "deeper"));
    EXPECT_FALSE(fs::exists(dst / "top.mdb"));
}

TEST(RosterCoachFile, GoldenBytesAndRoundTrip) {
    const CoachListEntry coach = sampleCoach();
    const std::vector<std::uint8_t> bytes = encodeCoachListEntry(coach);
    // The fixed size covers all but the letters of the two texts: 12 for "Mick O'Leary" and 4 for
    // "Cats".
    ASSERT_EQ(bytes.size(), coachListEntryFixedBytes + 12 + 4);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 14), std::string("\x0c\x00Mick O'Leary", 14));
    // Each text is a two-byte length, low byte first, and then its letters: 2 + 12 = 14 for the
    // name, 2 + 4 = 6 more for the team. The literal is split because C and a are hex digits and
    // would be read as part of \x00. The explicit sizes keep the zero byte from ending the string.
    EXPECT_EQ(std::string(bytes.begin() + 14, bytes.begin() + 20), std::string("\x04\x00"
                                                                               "Cats",
                                                                               6));
    EXPECT_EQ(bytes[20 + 24], 9);  // first reserved byte after the three doubles
    EXPECT_EQ(decodeCoachListEntry(bytes, "c.qzp"), coach);

    // One byte short is enough for an error; the decoder does not return an entry with its end
    // missing.
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - 1);
    EXPECT_THROW(decodeCoachListEntry(cut, "c.qzp"), RecordFileError);
}

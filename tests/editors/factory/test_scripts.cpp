/*
 * Tests of the script format and of running scripts through the factory. The ScriptFile tests
 * encode rows, read them back and compare, in memory and on disk, with scripts both shorter and
 * longer than the 51 rows a script holds. The ScriptRunTest ones run rows against the test2020
 * list, then look at the returned result and at the database. Most rows come from templateRow,
 * which the tests then adjust. The last test covers how messages from several rows are folded
 * together.
 */
#include <gtest/gtest.h>

#include "data/OleDate.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "editors/factory/ScriptFile.h"
#include "editors/factory/ScriptRun.h"
#include "support/FactoryFixtures.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;

// A row with its optional details unset, so that a test sets just what it is about. Unset is not
// one value: most fields take -1 or "-1", while guernsey and keyPos take 0. A name of "-1" asks
// the factory to draw one.
ScriptRow templateRow(const std::string& model, const std::string& name, const std::string& club) {
    ScriptRow row;
    row.sourceSlot = "TEMPLATE";
    row.templateFlag = -1;
    row.sourceTeam = model;
    row.variation = 5;
    row.newName = name;
    row.newTeam = club;
    row.lineupType = "n";
    row.guernsey = 0;
    row.height = -1;
    row.weight = -1;
    row.state = "-1";
    row.town = "-1";
    row.debutYear = -1;
    row.games = -1;
    row.sectionSliders = {50, 50, 50, 50, 50, 50, 50};
    row.potential = -1;
    row.preferredPos = "-1";
    row.secondaryPos = "-1";
    row.thirdPos = "-1";
    row.keyPos = 0;
    return row;
}

// 3162 is 51 times 62, so an empty row still takes 62 bytes. The file is as long as the encoded
// rows, so writeScript adds nothing of its own.
TEST(ScriptFile, FiftyOneEmptyRowsTake3162Bytes) {
    const Script empty{};
    EXPECT_EQ(encodeScriptRows(empty).size(), 3162u);
    test::TempDir dir;
    writeScript(dir.path() / "empty.qzs", empty);
    EXPECT_EQ(fs::file_size(dir.path() / "empty.qzs"), 3162u);
}

TEST(ScriptFile, RowsRoundTripAndShortFilesReadAsEmptyRows) {
    std::vector<ScriptRow> rows = {templateRow("C-F-B", "Sam O'Brien", "Cats"), templateRow("Ruck", "-1", "Swans")};
    rows[0].dob = oleFromYmd(1999, 3, 7);
    rows[0].preferredPos = "BF";
    rows[1].keyPos = -1;
    rows.emplace_back();  // the generator's closing empty row
    const std::vector<std::uint8_t> bytes = encodeScriptRows(rows);
    const Script read = decodeScript(bytes, "a.qzs");
    EXPECT_EQ(read[0], rows[0]);
    EXPECT_EQ(read[1], rows[1]);
    // Row 2 was written as an empty row, while the rows after it have no bytes at all; both kinds
    // must read as a default ScriptRow.
    for (std::size_t i = 2; i < read.size(); ++i) {
        EXPECT_FALSE(read[i].used());
        EXPECT_EQ(read[i], ScriptRow{});
    }
    // A value cut in its middle is damage, named by the file.
    const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + 5);
    EXPECT_THROW(decodeScript(cut, "cut.qzs"), RecordFileError);
    // Bytes after the 51st row are ignored.
    std::vector<ScriptRow> many(60, templateRow("C-F-B", "x", "Cats"));
    EXPECT_EQ(decodeScript(encodeScriptRows(many), "long.qzs")[50], many[50]);
}

// The second script has one used row and one empty one. Had it only been laid over the start of
// the first, old rows 2 to 39 would still read as used.
TEST(ScriptFile, AShorterScriptLeavesNoGhostRows) {
    test::TempDir dir;
    const fs::path file = dir.path() / "club.qzs";
    std::vector<ScriptRow> longer(40, templateRow("C-F-B", "-1", "Cats"));
    writeScript(file, longer);
    std::vector<ScriptRow> shorter = {templateRow("Wing", "-1", "Cats"), ScriptRow{}};
    writeScript(file, shorter);
    const Script read = readScript(file);
    EXPECT_TRUE(read[0].used());
    for (std::size_t i = 1; i < read.size(); ++i) {
        EXPECT_FALSE(read[i].used()) << i;
    }
    // A missing file is an error, unlike a short one, which reads as empty rows.
    EXPECT_THROW(readScript(dir.path() / "missing.qzs"), RecordFileError);
}

struct ScriptRunTest : ::testing::Test {
    test::FactoryFolder folder;
    FactoryInputs settings;
    // The list starts with no players, so this is the number that the runs have added.
    int players() {
        Database db(folder.lists / "test2020" / "seasonStats.mdb");
        return db.scalar("SELECT COUNT(*) FROM Ratings").toInt();
    }
};

TEST_F(ScriptRunTest, RowsBecomePlayersWithTheirDetails) {
    // Only rows 3 and 10 are used, so empty rows must be skipped and not taken as the end. The
    // saved list has no gaps: row 3 gives saved[0] and row 10 gives saved[1].
    std::vector<ScriptRow> rows(51);
    rows[3] = templateRow("Key Forward", "Liam Hughes", "Cats");
    rows[3].preferredPos = "FF";
    rows[3].keyPos = -1;
    rows[3].guernsey = 23;
    rows[3].dob = oleFromYmd(1998, 5, 4);
    rows[3].height = 197;
    rows[10] = templateRow("Draftee", "-1", "Swans");
    rows[10].lineupType = "r";
    const ScriptRunResult result = runScriptRows(*folder.factory, "test2020", rows, settings);
    EXPECT_EQ(result.players, 2);
    ASSERT_EQ(result.saved.size(), 2u);
    const FactoryInputs& liam = result.saved[0];
    EXPECT_EQ(liam.name, "Liam Hughes");
    // The code FF is spelled out for the factory, and keyPos -1 becomes true.
    EXPECT_EQ(liam.preferred, "Forward Fifty");
    EXPECT_EQ(liam.key, true);
    EXPECT_EQ(liam.number, 23);
    EXPECT_EQ(liam.year, 1998);
    EXPECT_EQ(liam.height, 197);
    EXPECT_EQ(result.saved[1].contract, 1);
    Database db(folder.lists / "test2020" / "seasonStats.mdb");
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Plim").toInt(), 2);
    EXPECT_EQ(db.scalar("SELECT pno FROM Ratings WHERE Name = 'Liam Hughes'").toInt(), 23);
    // The second player's name was drawn and is not known here, so the query finds him by his
    // lineupType.
    EXPECT_EQ(db.scalar("SELECT team FROM Ratings WHERE lineupType = 'r'").toText(), "Swans");
}

// The second run finds Noah Price and Jack Reid again and updates them, but draws a new name for
// the third row: 3 players, then 4. The result says 3 both times, since it counts the rows made
// into players and not the additions.
TEST_F(ScriptRunTest, RunningTwiceUpdatesFixedNamesAndAddsDrawnOnes) {
    test::TempDir dir;
    const fs::path file = dir.path() / "club.qzs";
    writeScript(file,
                std::vector<ScriptRow>{templateRow("Wing", "Noah Price", "Cats"),
                                       templateRow("Ruck", "Jack Reid", "Cats"), templateRow("C-F-B", "-1", "Cats")});
    EXPECT_EQ(autoCreate(*folder.factory, "test2020", file, settings).players, 3);
    EXPECT_EQ(players(), 3);
    EXPECT_EQ(autoCreate(*folder.factory, "test2020", file, settings).players, 3);
    EXPECT_EQ(players(), 4);
}

TEST_F(ScriptRunTest, AnEmptyScriptMakesNobodyAndAMissingModelIsReported) {
    EXPECT_EQ(runScriptRows(*folder.factory, "test2020", Script{}, settings).players, 0);
    std::vector<ScriptRow> rows = {templateRow("No Such Template", "Tom Smith", "Cats")};
    rows.push_back(templateRow("C-F-B", "Sam Cole", "Cats"));
    // With flag 0 the source is a listed player, given by list, club and name. Tom Smith exists
    // only once the row before this has run, so the order of the two rows matters.
    rows.back().templateFlag = 0;
    rows.back().sourceSlot = "test2020";
    rows.back().sourceTeam = "Cats";
    rows.back().sourcePlayer = "Tom Smith";
    const ScriptRunResult result = runScriptRows(*folder.factory, "test2020", rows, settings);
    EXPECT_EQ(result.players, 2);
    ASSERT_FALSE(result.messages.empty());
    EXPECT_NE(result.messages[0].find("No Such Template"), std::string::npos);
    ASSERT_EQ(result.messageRows.size(), result.messages.size());
    // Rows are counted from 1 in messages, so this is rows[0]. The row still made a player,
    // although its model was not found.
    EXPECT_EQ(result.messageRows[0], 1);
    EXPECT_EQ(players(), 2);
}

// The same message from many rows is said once, naming them.
TEST(ScriptMessages, AreSaidOnceWithTheirRows) {
    const std::vector<std::string> messages = {"Bad height", "Bad weight", "Bad height", "Bad height", "Bad weight"};
    // The second list gives the row of each message by index. "Bad height" comes from rows 2, 5
    // and 5, and row 5 is named once; messages keep the order in which they first appear.
    EXPECT_EQ(groupMessagesByRow(messages, {2, 2, 5, 5, 9}),
              (std::vector<std::string>{"Bad height (rows 2, 5)", "Bad weight (rows 2, 9)"}));
    EXPECT_EQ(groupMessagesByRow({"Bad height"}, {7}), std::vector<std::string>{"Bad height (row 7)"});
    // Without row numbers the repeats still become one message, with nothing added to it.
    EXPECT_EQ(groupMessagesByRow({"Bad height", "Bad height"}, {}), std::vector<std::string>{"Bad height"});
}

}  // namespace
}  // namespace quendara

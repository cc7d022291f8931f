/*
 * Checks the editors for roster lists: single players, the grid, renames and deletions, copies of
 * a whole list, and the rules for names. Most tests work on a fixture database in a temporary list
 * "main". A player is loaded as an OpenPlayer, the test changes a copy of its sheet, and save gets
 * both the opened state and the edited sheet. Rows are read straight from the database before and
 * after, because refused or unchanged saves must leave them exactly as stored. Editors change the
 * database; the club files follow at the next import.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "career/start/RosterCheck.h"
#include "data/FileNames.h"
#include "data/GameError.h"
#include "data/Random.h"
#include "data/Wait.h"
#include "data/db/Database.h"
#include "data/records/TeamList.h"
#include "data/schema/CareerSchemas.h"
#include "development/generation/NameDraws.h"
#include "development/generation/Templates.h"
#include "editors/players/NameEditor.h"
#include "editors/players/PlayerEditor.h"
#include "editors/players/PlayerEditorFill.h"
#include "editors/players/PlayerGridEditor.h"
#include "editors/roster/RosterEditing.h"
#include "editors/roster/RosterImport.h"
#include "support/FullDisk.h"
#include "support/TempDir.h"
#include "test_roster_fixture.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;
using test::createFixtureDb;

// Every column of a player's rows, to prove a save left them alone.
std::vector<SqlValue> rowOf(const fs::path& db, const char* table, const std::string& name) {
    Database d(db, OpenMode::ReadOnly);
    // The table name is joined into the text because SQL cannot bind an identifier, while the
    // player's name is bound, so "Sam O'Brien" needs no escaping.
    RecordSet rs = d.query(std::string("SELECT * FROM ") + table + " WHERE Name = ?", {name});
    std::vector<SqlValue> out;
    for (; !rs.eof(); rs.moveNext()) {
        // All matching rows go into one flat list, so its size is rows times columns, and no match
        // gives an empty list.
        for (int c = 0; c < rs.columnCount(); ++c) out.push_back(rs.value(c));
    }
    return out;
}

// Gives each test its own list folder with a fresh fixture database. The folder sits under
// "lists", so slot.parent_path() serves as the root for calls that take all lists.
class ListEditors : public ::testing::Test {
protected:
    void SetUp() override {
        slot = dir.path() / "lists" / "main";
        fs::create_directories(slot);
        db = slot / "seasonStats.mdb";
        createFixtureDb(db);
    }
    test::TempDir dir;
    fs::path slot;
    fs::path db;
};

TEST_F(ListEditors, SaveWritesThePlayerThatWasOpenedNeverAnother) {
    PlayerEditor editor(slot, 2026);
    OpenPlayer open = editor.load("Luke Parker");
    const auto other = rowOf(db, "Ratings", "Ben Smith");
    // A copy, so that open.loaded keeps the values as they were read while the edited sheet
    // differs from them.
    PlayerSheet sheet = open.loaded;
    sheet.set(SheetField::LongKick, "91");
    editor.save(open, sheet);
    EXPECT_EQ(rowOf(db, "Ratings", "Ben Smith"), other);
    Database d(db, OpenMode::ReadOnly);
    // The column name contains a space and therefore needs double quotes in SQL.
    EXPECT_EQ(d.scalar("SELECT \"Long Kick\" FROM Ratings WHERE Name = 'Luke Parker'").toDouble(), 91);
}

TEST_F(ListEditors, AnEditReachesTheClubFilesAtTheImport) {
    NullWait wait;
    RosterJobObserver observer;
    importRosterSlot(slot.parent_path(), "main", wait, observer);
    // Reads the club file anew on every call, so the second call sees what the second import
    // wrote.
    auto kicking = [&] {
        const TeamListFile swans = readTeamList(nullptr, slot, "Swans");
        return swans.players[static_cast<std::size_t>(findPlayerIndex(swans, "Ben Smith"))].longKick;
    };
    const float before = kicking();
    PlayerEditor editor(slot, 2026);
    OpenPlayer open = editor.load("Ben Smith");
    PlayerSheet sheet = open.loaded;
    sheet.set(SheetField::LongKick, "95");
    editor.save(open, sheet);
    // The club file is made from the database by the import, so the edit is looked for only after
    // this second run.
    importRosterSlot(slot.parent_path(), "main", wait, observer);
    // Only a rise is asked for, as the file holds the rating on another scale than the 95 typed
    // into the box.
    EXPECT_GT(kicking(), before);
}

TEST_F(ListEditors, UnchangedSaveLeavesBothRowsAsStored) {
    {
        // Closed at the end of the block, before the rows are read as the baseline and the editor
        // opens the same file.
        Database d(db);
        // Zeros mark unset values (crumbs 0 an unrated player), and a salary
        // none of the list's items.
        d.exec(
            "UPDATE Ratings SET crumbs = 0, pno = 0, Potential = 0, impr_r = 0, Salary = 52500, height = 120, "
            "\"preferred pos\" = '', overall = 77 WHERE Name = 'Luke Parker'");
        // Fractions the boxes show rounded, a null, and a mark kept as text.
        d.exec("UPDATE Ratings SET \"Long Kick\" = 55.4, Town = NULL WHERE Name = 'Luke Parker'");
        // Stored as text, so a save that wrote the mark back as a number would change the row even
        // with an equal value.
        d.exec("UPDATE Plim SET r = 55.4, nk = '-1.0' WHERE Name = 'Luke Parker'");
    }
    const auto ratings = rowOf(db, "Ratings", "Luke Parker");
    const auto plim = rowOf(db, "Plim", "Luke Parker");
    PlayerEditor editor(slot, 2026);
    OpenPlayer open = editor.load("Luke Parker");
    // What the boxes show differs from what is stored: crumbs 0, number 0 and height 120 all read
    // "-1", and 55.4 reads "55" for the long kick but keeps its fraction for the plim mark.
    EXPECT_EQ(open.loaded.get(SheetField::Crumbs), "-1");
    EXPECT_EQ(open.loaded.get(SheetField::Number), "-1");
    EXPECT_EQ(open.loaded.get(SheetField::Height), "-1");
    EXPECT_EQ(open.loaded.get(SheetField::Salary), "52500");
    EXPECT_EQ(open.loaded.get(SheetField::LongKick), "55");
    EXPECT_EQ(open.loaded.get(SheetField::PlimRuck), "55.4");
    // The same sheet is passed as loaded and as edited. Writing the shown texts back would turn 0
    // into -1 and 55.4 into 55, and a recalculation could replace the planted overall of 77; none
    // of this may happen.
    editor.save(open, open.loaded);
    EXPECT_EQ(rowOf(db, "Ratings", "Luke Parker"), ratings);
    EXPECT_EQ(rowOf(db, "Plim", "Luke Parker"), plim);
}

TEST_F(ListEditors, PlayerWithoutPlimRowDoesNotOpen) {
    PlayerEditor editor(slot, 2026);
    try {
        // He is in Ratings but has no Plim row, so loading must fail instead of opening half a
        // player.
        editor.load("Jack Van Dyke");
        FAIL() << "loaded";
    } catch (const RosterEditError& e) {
        EXPECT_STREQ(e.what(), "Error, name not matching.");
    }
}

TEST_F(ListEditors, OverallAgreesAfterLoadCalcAndSave) {
    PlayerEditor editor(slot, 2026);
    OpenPlayer open = editor.load("Tom Hardy");
    // The overall shown after loading must be the one the sheet's own boxes give, not just a
    // stored number.
    EXPECT_EQ(open.loaded.get(SheetField::Overall), std::to_string(sheetOverall(open.loaded)));
    PlayerSheet sheet = open.loaded;
    sheet.set(SheetField::Speed, "-1");  // a box reading "-1" counts as -1
    // Worked out before the save, then compared in three places: the value returned by save, the
    // database and the reopened state.
    const int calc = sheetOverall(sheet);
    EXPECT_EQ(editor.save(open, sheet), calc);
    Database d(db, OpenMode::ReadOnly);
    EXPECT_EQ(d.scalar("SELECT overall FROM Ratings WHERE Name = 'Tom Hardy'").toInt(), calc);
    // save also brings open.loaded up to date, so the same OpenPlayer describes the stored row
    // afterwards.
    EXPECT_EQ(open.loaded.get(SheetField::Overall), std::to_string(calc));
}

TEST_F(ListEditors, FillEmptyOnAFullPlayerChangesOnlyImprovementAndPlim) {
    PlayerEditor editor(slot, 2026);
    OpenPlayer open = editor.load("Tom Hardy");
    PlayerSheet sheet = open.loaded;
    // A fixed seed makes the random draws repeat from run to run.
    Random random(7);
    TemplateRecord model;
    FillContext context{random, &model};
    context.thisYear = context.targetYear = 2026;
    // fillStats returns something only when it refuses, so a false result means the sheet was
    // filled.
    ASSERT_FALSE(fillStats(false, sheet, context));
    const auto before = rowOf(db, "Ratings", "Tom Hardy");
    editor.save(open, sheet);
    const auto after = rowOf(db, "Ratings", "Tom Hardy");
    const auto& columns = schema::ratingsColumns();
    // Equal sizes mean that exactly one row was read, with every column in it, so index i can be
    // used for both the name and the value.
    ASSERT_EQ(before.size(), columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Improvement marks may be drawn anew; every other rating column, overall included, has to
        // stay the same.
        if (columns[i].starts_with("impr_")) continue;
        EXPECT_EQ(before[i], after[i]) << columns[i];
    }
}

TEST_F(ListEditors, SaveRefusesBeforeWritingAnything) {
    PlayerEditor editor(slot, 2026);
    struct Case {
        SheetField box;
        const char* text;
        const char* says;
    };
    // Each case puts one bad text into one box and names a part of the message that must appear.
    // The last two boxes fail differently: "lots" is no number, while 31 is a valid day until it
    // meets the month.
    const Case cases[] = {{SheetField::BirthDay, "-1", "DOB"},
                          {SheetField::Team, "-1", "Team"},
                          {SheetField::PlimRuck, "lots", "Plim Ruck"},
                          {SheetField::BirthDay, "31", "no date"}};
    for (const Case& c : cases) {
        // Loaded again for each case, so a bad value from one pass does not reach the next.
        OpenPlayer open = editor.load("Luke Parker");
        PlayerSheet sheet = open.loaded;
        // February is set in every case but matters only for the last: day 31 does not exist in
        // it, which gives "no date".
        sheet.set(SheetField::BirthMonth, "2");
        sheet.set(c.box, c.text);
        const auto ratings = rowOf(db, "Ratings", "Luke Parker");
        const auto plim = rowOf(db, "Plim", "Luke Parker");
        try {
            editor.save(open, sheet);
            ADD_FAILURE() << c.says;
        } catch (const RosterEditError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
        // Both tables are compared, since a player is stored in two rows and a refusal after
        // writing the first would leave them out of step.
        EXPECT_EQ(rowOf(db, "Ratings", "Luke Parker"), ratings) << c.says;
        EXPECT_EQ(rowOf(db, "Plim", "Luke Parker"), plim) << c.says;
    }
}

// A sheet lacking a box is a fault, not an unset box: reading it names the
// box, and a save of it writes nothing rather than "-1".
TEST_F(ListEditors, ASheetLackingABoxIsRefusedNotReadAsUnset) {
    PlayerEditor editor(slot, 2026);
    OpenPlayer open = editor.load("Luke Parker");
    // Starts without any box and takes over all but Town, so that box is absent, which is not the
    // same as holding "-1".
    PlayerSheet partial;
    for (const auto& [field, text] : open.loaded.values())
        if (field != SheetField::Town) partial.set(field, text);
    try {
        (void)partial.get(SheetField::Town);
        ADD_FAILURE() << "read a missing box";
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("Town"), std::string::npos) << e.what();
    }
    // Read after the failed get and before the save, so any difference found below is due to the
    // save.
    const auto ratings = rowOf(db, "Ratings", "Luke Parker");
    EXPECT_THROW(editor.save(open, partial), GameError);
    EXPECT_EQ(rowOf(db, "Ratings", "Luke Parker"), ratings);
}

// The state's button, with no state and town tables, says why they could
// not be read.
TEST(PlayerEditorFill, TheStateButtonGivesTheReasonTheTownTablesAreMissing) {
    PlayerSheet sheet = defaultSheet();
    Random random(3);
    // Neither a template nor location tables are given, so the button has nothing to draw a state
    // from and must refuse.
    FillContext context{random};
    context.locationsError = "locations.mdb: database file not found";
    const auto refused = autoFill(SheetField::State, sheet, context);
    // Fatal, because the lines below look into the refusal and there would be none.
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->focus, SheetField::State);
    EXPECT_NE(refused->message.find("could not be read"), std::string::npos) << refused->message;
    EXPECT_NE(refused->message.find("locations.mdb: database file not found"), std::string::npos) << refused->message;
}

TEST_F(ListEditors, NewPlayerGetsBothRowsAndATakenNameIsRefused) {
    PlayerEditor editor(slot, 2026);
    // The first is taken exactly, the second in other letters, and the third by a player with a
    // Ratings row but no Plim row.
    for (const char* taken : {"Ben Smith", "ben SMITH", "Jack Van Dyke"}) {
        EXPECT_THROW(editor.create(taken, "Swans"), RosterEditError) << taken;
    }
    OpenPlayer open = editor.create("Nick Riewoldt", "Saints");
    PlayerSheet sheet = open.loaded;
    Random random(3);
    TemplateRecord model;
    LocationTables places;
    // With a single state and a single town the draw has one possible result, so the town can be
    // checked by name.
    places.states.states = {{"VIC", 100}};
    places.towns.towns = {{"Geelong", 100, "1"}};
    FillContext context{random, &model, &places};
    context.thisYear = context.targetYear = 2026;
    ASSERT_FALSE(fillStats(true, sheet, context));
    EXPECT_EQ(sheet.get(SheetField::Town), "Geelong");
    editor.save(open, sheet);
    // No fixture player is in "Saints", so the new player must be the only one listed there.
    EXPECT_EQ(editor.players("Saints"), std::vector<std::string>{"Nick Riewoldt"});
    // rowOf counts values, not rows: nine is one Plim row, and a doubled row would give eighteen.
    EXPECT_EQ(rowOf(db, "Plim", "Nick Riewoldt").size(), 9u);
}

TEST_F(ListEditors, CopyIsCompleteAndANameIsNotReused) {
    const fs::path lists = slot.parent_path();
    for (const char* club : {"Cats", "Swans"}) {
        fs::create_directories(slot / club);
        // The files hold only the club's name and are no real team lists, so the copy has to take
        // them over without decoding them.
        for (const std::string& f : {clubListFile(club), clubTextFile(club), clubDefaultFile(club)}) {
            std::ofstream(slot / club / f) << club;
        }
    }
    fs::create_directories(slot / "coach");
    std::ofstream(slot / "coach" / "Sam.dat") << "x";
    copyRosterList(lists, "main", "main_1");
    const fs::path copy = lists / "main_1";
    EXPECT_TRUE(fs::exists(copy / "seasonStats.mdb"));
    for (const char* club : {"Cats", "Swans"}) {
        EXPECT_TRUE(fs::exists(copy / club / clubListFile(club)));
        EXPECT_TRUE(fs::exists(copy / club / clubDefaultFile(club)));
    }
    EXPECT_EQ(PlayerEditor(copy, 2026).clubs(), PlayerEditor(slot, 2026).clubs());
    EXPECT_EQ(editableSlots(lists), (std::vector<std::string>{"main", "main_1"}));
    try {
        // The same name in capitals counts as taken, even where the file system would allow both
        // folders.
        copyRosterList(lists, "main", "MAIN_1");
        FAIL() << "copied twice";
    } catch (const RosterEditError& e) {
        EXPECT_STREQ(e.what(), "List name already exists");
    }
}

// A copy cut short by a full disk names the list the player asked for and
// says nothing was made, never the working folder it was built in; and
// nothing is left of it.
TEST_F(ListEditors, ACopyOnAFullDiskNamesTheListAndLeavesNothing) {
    const fs::path lists = slot.parent_path();
    fs::create_directories(slot / "Cats");
    // Room for the database, not for the club's list: the disk fills at the club files.
    const rlim_t dbBytes = fs::file_size(db);
    // Larger than the database by 65536 bytes, so a limit can be chosen that lets the database
    // through and stops at this file.
    std::ofstream(slot / "Cats" / clubListFile("Cats")) << std::string(dbBytes + 65536, 'x');
    // The third limit lies 16384 bytes above the database's size and well below that of the club
    // file, so this copy fails after part of it is already written.
    for (const rlim_t room : {rlim_t{0}, rlim_t{1024}, dbBytes + 16384}) {
        SCOPED_TRACE(room);
        std::string said;
        try {
            // Lives only inside the try block. When the exception leaves the block the limit is
            // lifted, before the message is stored and the folder is looked at.
            const test::FullDisk full(room);
            copyRosterList(lists, "main", "newlist");
            ADD_FAILURE() << "copied";
        } catch (const RosterEditError& e) {
            said = e.what();
        }
        // rfind with position 0 tests the beginning of the text only, so the message must open
        // with these words.
        EXPECT_EQ(said.rfind("The list \"newlist\" could not be made from \"main\" (", 0), 0u) << said;
        EXPECT_NE(said.find("). Nothing was made."), std::string::npos) << said;
        EXPECT_EQ(said.find('~'), std::string::npos) << said;
        EXPECT_EQ(said.find(".tmp"), std::string::npos) << said;
        EXPECT_EQ(editableSlots(lists), std::vector<std::string>{"main"});
        // Counts every entry under "lists", including a leftover working folder that editableSlots
        // might not show.
        EXPECT_EQ(std::distance(fs::directory_iterator(lists), fs::directory_iterator()), 1);
    }
}

TEST_F(ListEditors, RenamesReachBothTables) {
    NameEditor names(slot);
    names.renamePlayer("Sam O'Brien", "Sam Obrien");
    EXPECT_EQ(rowOf(db, "Ratings", "Sam O'Brien").size(), 0u);
    EXPECT_FALSE(rowOf(db, "Ratings", "Sam Obrien").empty());
    EXPECT_FALSE(rowOf(db, "Plim", "Sam Obrien").empty());
    // "Max Gawn" is another player of the list, so the rename is refused instead of giving two
    // players one name.
    EXPECT_THROW(names.renamePlayer("Sam Obrien", "Max Gawn"), RosterEditError);
    // The check for taken names must leave out the player himself, or a change of case alone would
    // be refused as a duplicate.
    names.renamePlayer("Sam Obrien", "sam obrien");  // his own name in other letters

    PlayerGridEditor grid(slot);
    GridRows rows = grid.load(GridTable::Ratings, "Cats", true);
    // The position of the Name column is looked up, so the test does not depend on the order of
    // the columns.
    const auto nameColumn =
        static_cast<std::size_t>(std::find(rows.columns.begin(), rows.columns.end(), "Name") - rows.columns.begin());
    std::size_t max = 0;
    while (max < rows.rows.size() && rows.rows[max][nameColumn].toText() != "Max Gawn") ++max;
    ASSERT_LT(max, rows.rows.size());
    // The row is addressed by its row id, because the name itself is being changed; the Plim row
    // has to follow although only Ratings is edited.
    grid.commitRow(GridTable::Ratings, rows.rowids[max], {{"Name", "Maxwell Gawn"}});
    EXPECT_FALSE(rowOf(db, "Plim", "Maxwell Gawn").empty());
    // The club has four players, but one of them has no Plim row to show.
    EXPECT_EQ(grid.load(GridTable::Plim, "Cats", true).rows.size(), 3u);  // Jack Van Dyke has none
}

TEST_F(ListEditors, GridRefusesAValueOfTheWrongTypeAndKeepsTheRow) {
    PlayerGridEditor grid(slot);
    const GridRows rows = grid.load(GridTable::Ratings, "Swans", true);
    const std::string name = "Ben Smith";
    const auto before = rowOf(db, "Ratings", name);
    // The last two cases pair a valid Speed of 80 with a refused edit. If edits were written one
    // by one, the 80 would already be in the row when the second one fails.
    const std::vector<std::pair<std::string, std::string>> bad[] = {{{"Speed", "fast"}},
                                                                    {{"height", "18.5"}},
                                                                    {{"DOB", "14/03/1998"}},
                                                                    {{"Speed", "80"}, {"team", ""}},
                                                                    {{"Speed", "80"}, {"Name", "Luke Parker"}}};
    for (const auto& edits : bad) {
        // The first Swans row in the grid is expected to be Ben Smith. Were it another player, the
        // comparison below would pass for the wrong reason, but the final check of his Speed would
        // fail.
        EXPECT_THROW(grid.commitRow(GridTable::Ratings, rows.rowids[0], edits), RosterEditError) << edits[0].first;
        EXPECT_EQ(rowOf(db, "Ratings", name), before);
    }
    // The date is accepted in year-month-day form, while "14/03/1998" was refused above.
    grid.commitRow(GridTable::Ratings, rows.rowids[0], {{"Speed", "80"}, {"DOB", "1999-01-02"}});
    Database d(db, OpenMode::ReadOnly);
    EXPECT_EQ(d.scalar("SELECT Speed FROM Ratings WHERE Name = ?", {name}).toDouble(), 80);
}

TEST_F(ListEditors, DeletingAClubTakesItsPlimRowsToo) {
    NameEditor(slot).deleteClub("Cats");
    Database d(db, OpenMode::ReadOnly);
    EXPECT_EQ(d.scalar("SELECT COUNT(*) FROM Ratings WHERE team = 'Cats'").toInt(), 0);
    // Six of the seven players have a Plim row; the three that belonged to the Cats must be gone.
    EXPECT_EQ(d.scalar("SELECT COUNT(*) FROM Plim").toInt(), 3);  // the Swans' three
    PlayerEditor(slot, 2026).deletePlayer("Luke Parker");
    // Asked again through the connection opened earlier, which has to see the deletion made by the
    // editor.
    EXPECT_EQ(d.scalar("SELECT COUNT(*) FROM Plim").toInt(), 2);
}

// A list that can start a career stays one: no club renamed out of the
// league, onto the pool or the coach folder, or onto another club; a list
// that never could keeps any other name. A rename onto another club is
// named, for the form to ask about, before anything is written.
TEST_F(ListEditors, AClubRenameThatWouldSpoilTheListIsRefusedAndAMergeIsNamed) {
    const fs::path league = dir.path() / "lists" / "league";
    fs::create_directories(league);
    {
        Database d(league / "seasonStats.mdb", OpenMode::Create);
        schema::createSeasonStatsDb(d);
        // Builds a list with every league club and the extra pool, one player each, because a club
        // exists here only through the team column of its players.
        std::vector<std::string> clubs = leagueClubs();
        clubs.emplace_back(kExtrasClub);
        for (const std::string& club : clubs) {
            d.exec("INSERT INTO Ratings (team, Name) VALUES (?, ?)", {club, club + " Player"});
        }
    }
    // Cases with a refusal expect an exception containing that text. The others expect acceptance,
    // and joins then names the club that would be merged into, or is empty for a plain rename.
    const struct {
        const fs::path& list;
        const char* from;
        const char* to;
        const char* refusal;  // part of it; nullptr: accepted
        const char* joins;
    } cases[] = {
        {league, "Blues", "Coach", "\"Coach\" the folder", ""},
        {league, "Blues", "extras", "pool of players", ""},
        {league, "Blues", "Navy Blues", "New Career would then refuse", ""},
        {league, "Blues", "Cats", "New Career would then refuse", ""},
        {league, "Blues", "BLUES", nullptr, ""},
        {league, "Extras", "Cats", nullptr, "Cats"},  // the pool joins a club: still the league's 18
        {slot, "Cats", "COACH", "\"Coach\" the folder", ""},
        {slot, "Cats", "Extras", "pool of players", ""},
        {slot, "Cats", "Lions", nullptr, ""},
        {slot, "Cats", "swans", nullptr, "Swans"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        NameEditor editor(c.list);
        // The clubs before the attempt, to show that a refused rename has changed none of them.
        const auto before = editor.clubs();
        if (c.refusal) {
            try {
                editor.renameClub(c.from, c.to);
                ADD_FAILURE() << "renamed";
            } catch (const RosterEditError& e) {
                EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
            }
            EXPECT_EQ(editor.clubs(), before);
        } else {
            // Only asks and does not rename, so all cases start from the same clubs. The joined
            // club comes back in its stored spelling: "swans" gives "Swans".
            EXPECT_EQ(editor.checkClubRename(c.from, c.to).joins, c.joins);
        }
    }
    // Now the two accepted league cases are carried out. The first changes only letters and keeps
    // the count; the second moves the pool into the Cats, which takes the 19 names down to 18.
    NameEditor(league).renameClub("Blues", "BLUES");
    NameEditor(league).renameClub("Extras", "Cats");
    EXPECT_EQ(NameEditor(league).clubs().size(), 18u);
}

TEST(ListEditorNames, PlayerAndClubNames) {
    struct Case {
        const char* name;
        bool player;
        bool club;
    };
    // A club name becomes a folder, so separators, "..", a trailing space, working-file endings
    // and Windows device names such as "con" or "Lpt1.txt" are refused. "Connor Smith" shows that
    // only the whole device name counts. Some names do for a club but not for a player, for
    // example the single word "Madonna" or one with a double space.
    const Case cases[] = {
        {"Sam Smith", true, true},
        {"Jack Van Dyke", false, true},
        {"Jan van der Berg", true, true},
        {"Madonna", false, true},
        {"", false, false},
        {"Sam O'Brien", true, true},
        {"Sam\nSmith", false, false},
        {" Sam Smith", false, false},
        {"Sam/Smith Jr", false, false},
        {"..", false, false},
        {"Ethan O'Meara", true, true},
        {"Hawks.tmp7", false, false},
        {"Hawks ", false, false},
        {"con", false, false},
        {"Lpt1.txt", false, false},
        {"Connor Smith", true, true},
        {"Sam  Smith", false, true},
        {"Mary-Anne O'Neil", true, true},
    };
    for (const Case& c : cases) {
        // Both functions return a problem or nothing, so the negation turns the result into
        // "accepted" for comparison with the table.
        EXPECT_EQ(!playerNameProblem(c.name), c.player) << c.name;
        EXPECT_EQ(!clubNameProblem(c.name), c.club) << c.name;
    }
    EXPECT_EQ(properCase("ADELAIDE"), "Adelaide");
    // Each word is treated by itself: the first letter is raised and the rest lowered, whatever
    // the case was before.
    EXPECT_EQ(properCase("north MELBOURNE"), "North Melbourne");
}

}  // namespace
}  // namespace quendara

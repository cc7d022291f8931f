/*
 * Tests of an editor for states and towns, each kept in a record file of its own. Both are
 * addressed by position, counted from 1, with 0 for nothing selected. A town stores the number of
 * its state and not the name, so removing a state has to correct the towns of the states after it.
 * Adding, editing and removing return no message when they succeed and an EditorMessage when they
 * refuse, while an import reports success with a message as well. Many checks read the files back,
 * to see what was stored and not just what is displayed.
 */
#include <gtest/gtest.h>

#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "editors/tables/LocationEditor.h"
#include "support/TempDir.h"

using namespace quendara;
using Icon = EditorMessage::Icon;

namespace {

struct LocationEditorTest : ::testing::Test {
    test::TempDir dir;
    // Built from dir, which must therefore stay declared above it.
    LocationEditor editor{dir.path()};

    // Keeps the names alone and drops the positions, so it cannot tell apart two towns with the
    // same name.
    std::vector<std::string> townNames(int state) const {
        std::vector<std::string> out;
        for (const auto& t : editor.displayTowns(state).towns) out.push_back(t.name);
        return out;
    }
};

}  // namespace

TEST_F(LocationEditorTest, FirstAddStateCreatesTheTableWithBlankElement) {
    EXPECT_EQ(editor.displayStates().message,
              (EditorMessage{Icon::Information, "Location Editor", "No states currently found"}));
    // ASSERT_FALSE passes when no message came back, which means the state was accepted.
    ASSERT_FALSE(editor.addState("VIC", "50"));
    const auto b = readFileBytes(editor.statesFile());
    // One state gives a count of 2, because the blank element is counted as well; readStateFile
    // below leaves it out.
    EXPECT_EQ(b[2], 2);  // element count
    EXPECT_EQ(readStateFile(editor.statesFile()), (StateTable{{{"VIC", 50}}}));
    EXPECT_EQ(editor.displayStates().names, std::vector<std::string>{"VIC"});
}

TEST_F(LocationEditorTest, TownsListUnderTheirStateAndMoveWithEdit) {
    ASSERT_FALSE(editor.addState("ACT", "5"));
    ASSERT_FALSE(editor.addState("NSW", "10"));
    EXPECT_EQ(editor.displayTowns(1).message,
              (EditorMessage{Icon::Information, "Location Editor", "No towns currently found for this state"}));
    ASSERT_FALSE(editor.addTown("Canberra", "80", 1));
    ASSERT_FALSE(editor.addTown("Albury", "60", 2));
    // State 0 is accepted: the town is stored with the number "0" and is listed under neither ACT
    // nor NSW.
    ASSERT_FALSE(editor.addTown("Lost", "10", 0));
    EXPECT_EQ(readTownFile(editor.townsFile())->towns[2].stateNumber, "0");
    EXPECT_EQ(townNames(1), std::vector<std::string>{"Canberra"});
    EXPECT_FALSE(editor.displayTowns(1).message);
    EXPECT_TRUE(townNames(3).empty());
    EXPECT_FALSE(editor.displayTowns(3).message);  // towns of other states only: no message

    // Edit with another state chosen moves the town.
    ASSERT_FALSE(editor.editTown(2, "Albury", "65", 1));
    EXPECT_EQ(townNames(1), (std::vector<std::string>{"Canberra", "Albury"}));
    EXPECT_TRUE(townNames(2).empty());
    const auto f = editor.fillTown(2);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->chance, "65");
    EXPECT_EQ(f->statePosition, 1);

    ASSERT_FALSE(editor.removeTown(1));
    // With Canberra gone, Albury moves up to position 1, so a position read before a removal may
    // no longer fit.
    EXPECT_EQ(townNames(1), std::vector<std::string>{"Albury"});
    EXPECT_EQ(editor.removeTown(0), (EditorMessage{Icon::Information, "Location Editor", "No town selected"}));
}

// The list for WA has one entry, but its position is 2, its place in the whole file. Passing that
// position to editTown changes the second Richmond and leaves the first at 10.
TEST_F(LocationEditorTest, TownsOfTheSameNameAreToldApartByPosition) {
    ASSERT_FALSE(editor.addState("VIC", "50"));
    ASSERT_FALSE(editor.addState("WA", "50"));
    ASSERT_FALSE(editor.addTown("Richmond", "10", 1));
    ASSERT_FALSE(editor.addTown("Richmond", "20", 2));
    const auto listed = editor.displayTowns(2).towns;
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].position, 2);
    ASSERT_FALSE(editor.editTown(listed[0].position, "Richmond", "30", 2));
    EXPECT_EQ(readTownFile(editor.townsFile())->towns[0].chance, 10);
    EXPECT_EQ(readTownFile(editor.townsFile())->towns[1].chance, 30);
}

TEST_F(LocationEditorTest, RemovingAStateRemovesItsTownsAndKeepsTheOthersRight) {
    for (const char* s : {"ACT", "NSW", "NT"}) ASSERT_FALSE(editor.addState(s, "50"));
    ASSERT_FALSE(editor.addTown("Canberra", "50", 1));
    ASSERT_FALSE(editor.addTown("Albury", "50", 2));
    ASSERT_FALSE(editor.addTown("Darwin", "50", 3));
    // Albury goes with NSW, and NT moves from number 3 to 2. Darwin's stored state number has to
    // follow, or the town would no longer be listed under NT.
    ASSERT_FALSE(editor.removeState(2));
    EXPECT_EQ(editor.displayStates().names, (std::vector<std::string>{"ACT", "NT"}));
    EXPECT_EQ(townNames(2), std::vector<std::string>{"Darwin"});
    EXPECT_EQ(readTownFile(editor.townsFile())->towns.size(), 2u);
    // Two states are left, and the blank element makes three.
    EXPECT_EQ(readFileBytes(editor.statesFile())[2], 3);  // element count after removal
    EXPECT_EQ(editor.removeState(0), (EditorMessage{Icon::Information, "Location Editor", "No state selected"}));
}

// Text, nothing at all and a number out of range are refused alike, both when editing and when
// adding. The town file must not even be created, since no town was accepted.
TEST_F(LocationEditorTest, AChanceThatIsNotAWholeNumberLeavesTheFileUnchanged) {
    ASSERT_FALSE(editor.addState("VIC", "50"));
    const auto before = readFileBytes(editor.statesFile());
    for (const char* bad : {"abc", "", "70000"}) {
        const auto m = editor.editState(1, "VIC", bad);
        ASSERT_TRUE(m) << bad;
        EXPECT_EQ(m->icon, Icon::Exclamation);
        EXPECT_NE(m->text.find("State Chance must be a whole number from 0 to 100"), std::string::npos) << m->text;
        // Here a returned message is the wanted outcome, as it means the entry was refused.
        EXPECT_TRUE(editor.addState("SA", bad));
        EXPECT_TRUE(editor.addTown("x", bad, 1));
    }
    EXPECT_EQ(readFileBytes(editor.statesFile()), before);
    EXPECT_FALSE(std::filesystem::exists(editor.townsFile()));
    EXPECT_EQ(editor.fillState(1)->chance, "50");
}

TEST_F(LocationEditorTest, ImportAppendsTownsOfKnownStatesOnly) {
    // The order of this list sets the numbers expected below: NT is 3, VIC 6, TAS 7, WA 8 and
    // Ireland 9.
    for (const char* s : {"ACT", "NSW", "NT", "QLD", "SA", "VIC", "TAS", "WA", "Ireland"}) {
        ASSERT_FALSE(editor.addState(s, "10"));
    }
    ASSERT_FALSE(editor.addTown("Hobart", "50", 7));
    const auto dbPath = dir.path() / "seasonStats.mdb";
    {
        Database db(dbPath, OpenMode::Create);
        db.execScript("CREATE TABLE Ratings (Name TEXT, Town TEXT, State TEXT)");
        // Seven rows give four towns. The second Geelong is merged without counting as skipped;
        // the two skipped are "vic", which does not match VIC in lower case, and the empty town.
        const char* rows[][3] = {{"a", "Geelong", "VIC"},  {"b", "Geelong", "VIC"},   {"c", "Perth", "WA"},
                                 {"d", "Cork", "Ireland"}, {"e", "Somewhere", "vic"}, {"f", "", "SA"},
                                 {"g", "Darwin", "NT"}};
        for (const auto& r : rows) db.exec("INSERT INTO Ratings VALUES (?, ?, ?)", {r[0], r[1], r[2]});
    }
    const auto m = editor.importList(dbPath);
    ASSERT_TRUE(m);
    // Searching backwards from position 0 can match only at the start, so this checks how the text
    // begins.
    EXPECT_EQ(m->text.rfind("Done", 0), 0u);
    EXPECT_NE(m->text.find("2 row(s) were skipped"), std::string::npos);
    const auto towns = readTownFile(editor.townsFile())->towns;
    ASSERT_EQ(towns.size(), 5u);
    // The town that was there before keeps its place, and the imported ones follow it.
    EXPECT_EQ(towns[0], (TownEntry{"Hobart", 50, "7"}));
    // Ordered by state code: Ireland, NT, VIC, WA.
    EXPECT_EQ(towns[1], (TownEntry{"Cork", 10, "9"}));
    EXPECT_EQ(towns[2], (TownEntry{"Darwin", 10, "3"}));
    EXPECT_EQ(towns[3], (TownEntry{"Geelong", 10, "6"}));
    EXPECT_EQ(towns[4], (TownEntry{"Perth", 10, "8"}));

    // A list that does not exist is reported by a message and not by an exception.
    const auto missing = editor.importList(dir.path() / "none.mdb");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->icon, Icon::Critical);
}

// A name of spaces is no name: refused as an empty one, before any file is
// written, and a town of spaces in a roster list is not brought in.
TEST_F(LocationEditorTest, ANameOfSpacesIsRefusedAsAnEmptyOne) {
    // One valid state and town come first, so that the edits have something to change and both
    // files have bytes to compare.
    ASSERT_FALSE(editor.addState("VIC", "50"));
    ASSERT_FALSE(editor.addTown("Geelong", "50", 1));
    const auto states = readFileBytes(editor.statesFile());
    const auto towns = readFileBytes(editor.townsFile());
    const EditorMessage noState{Icon::Exclamation, "Location Editor", "No state name entered"};
    const EditorMessage noTown{Icon::Exclamation, "Location Editor", "No town name entered"};
    for (const char* blank : {"", " ", "    "}) {
        // The quotes make the number of spaces visible in a failure report.
        SCOPED_TRACE(std::string("\"") + blank + "\"");
        EXPECT_EQ(editor.addState(blank, "50"), noState);
        EXPECT_EQ(editor.editState(1, blank, "50"), noState);
        EXPECT_EQ(editor.addTown(blank, "50", 1), noTown);
        EXPECT_EQ(editor.editTown(1, blank, "50", 1), noTown);
    }
    EXPECT_EQ(readFileBytes(editor.statesFile()), states);
    EXPECT_EQ(readFileBytes(editor.townsFile()), towns);

    const auto dbPath = dir.path() / "seasonStats.mdb";
    {
        Database db(dbPath, OpenMode::Create);
        db.execScript("CREATE TABLE Ratings (Name TEXT, Town TEXT, State TEXT)");
        // VIC is a known state in both rows, so the blank town name is the only reason for the one
        // skipped row.
        db.exec("INSERT INTO Ratings VALUES ('a', '   ', 'VIC'), ('b', 'Ballarat', 'VIC')");
    }
    const auto m = editor.importList(dbPath);
    ASSERT_TRUE(m);
    EXPECT_NE(m->text.find("1 row(s) were skipped"), std::string::npos) << m->text;
    EXPECT_EQ(townNames(1), (std::vector<std::string>{"Geelong", "Ballarat"}));
}

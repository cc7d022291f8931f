/*
 * Drives the state and town editor through its own widgets and checks both what it shows and what
 * it writes to states.dat and towns.dat. The fixture gives each test a temporary game folder and
 * scripted prompts whose messages collect in a vector, so tests clear that vector before counting
 * boxes. States are added first, because a town is stored with the number of its state and the
 * state box is set by index. The numbers the form reports count from 1 over the whole table, while
 * list rows count from 0 over what is shown.
 */
#include <QComboBox>

#include "FormTestSupport.h"
#include "data/db/Database.h"
#include "editors/ui/LocationForm.h"
#include "support/TempDir.h"
#include "tables/Locations.h"

using namespace quendara;
using namespace quendara::test;

namespace {

struct LocationFormTest : ::testing::Test {
    TempDir dir;
    std::vector<EditorMessage> messages;
    static void SetUpTestSuite() { ensureApplication(); }
    // Makes the data folder but no files in it, so the form opens with an empty state table.
    void SetUp() override { std::filesystem::create_directories(dir.path() / "data"); }
    ScriptedPrompts shown;
    Prompts& prompts() {
        keepMessages(shown, messages);
        return shown;
    }
    // Types into the Add fields and clicks the button, so the form's own handlers do the work. The
    // new state goes last, which fixes its index in the state boxes.
    void addState(LocationForm& f, const char* name, const char* chance) {
        editOf(f, "txtStateName")->setText(name);
        editOf(f, "txtStateChance")->setText(chance);
        buttonOf(f, "cmdAddState")->click();
    }
    // stateIndex is a position in the Add Town box, counted from 0, so the state must have been
    // added before this is called.
    void addTown(LocationForm& f, const char* name, int stateIndex) {
        editOf(f, "txtTownName")->setText(name);
        f.findChild<QComboBox*>("cmbTownState")->setCurrentIndex(stateIndex);
        buttonOf(f, "cmdAddTown")->click();
    }
};

}  // namespace

TEST_F(LocationFormTest, StatesAndTownsThroughTheControls) {
    LocationForm form(dir.path(), "default2020", nullptr, prompts());
    EXPECT_EQ(form.objectName(), "frmPlayerLoc");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "No states currently found");
    messages.clear();

    addState(form, "VIC", "100");
    addState(form, "SA", "30");
    auto* states = listOf(form, "lstStates");
    auto* towns = listOf(form, "lstTowns");
    EXPECT_EQ(rows(states), (QStringList{"VIC", "SA"}));
    // The Edit Town state box has to follow the added states, or the move further down would have
    // no SA entry at index 1.
    EXPECT_EQ(form.findChild<QComboBox*>("cmbTownStateE")->count(), 2);

    clickRow(states, 0);
    EXPECT_EQ(editOf(form, "txtStateNameE")->text(), "VIC");
    EXPECT_EQ(editOf(form, "txtStateChanceE")->text(), "100");
    messages.clear();  // "No towns currently found for this state"
    addTown(form, "Geelong", 0);
    addTown(form, "Adelaide", 1);
    // VIC is the selected state, so Adelaide, added under SA, must not show here.
    EXPECT_EQ(rows(towns), QStringList{"Geelong"});

    // Move Geelong to SA through the Edit Town state box.
    clickRow(towns, 0);
    EXPECT_EQ(form.selectedTown(), 1);
    form.findChild<QComboBox*>("cmbTownStateE")->setCurrentIndex(1);
    buttonOf(form, "cmdEditTown")->click();
    // VIC is still selected, so its list empties as soon as Geelong belongs to SA.
    EXPECT_TRUE(rows(towns).isEmpty());
    clickRow(states, 1);
    // Geelong comes first although it joined SA last: the list follows the order in which towns
    // were added, not the order of moves.
    EXPECT_EQ(rows(towns), (QStringList{"Geelong", "Adelaide"}));

    // Removing VIC leaves SA's towns with SA.
    clickRow(states, 0);
    buttonOf(form, "cmdRemoveState")->click();
    EXPECT_EQ(rows(states), QStringList{"SA"});
    // With VIC gone, SA moves from second state to first, so its towns have to follow the new
    // numbering to be found here.
    clickRow(states, 0);
    EXPECT_EQ(rows(towns), (QStringList{"Geelong", "Adelaide"}));
    EXPECT_TRUE(messages.empty());

    // Choosing a state selects no town, so the button must answer with a message and remove
    // nothing.
    buttonOf(form, "cmdRemoveTown")->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "No town selected");
}

// With no state chosen in the list, Add Town's state box keeps the state
// the player chose: the next town goes there too, never under no state.
// With no state chosen in the list, the town added shows under its state:
// the list does not go blank as if nothing had been added.
TEST_F(LocationFormTest, AddTownKeepsTheStateChosenInItsBoxAndListsTheTown) {
    LocationForm form(dir.path(), "default2020", nullptr, prompts());
    addState(form, "VIC", "100");
    addState(form, "SA", "30");
    auto* states = listOf(form, "lstStates");
    auto* towns = listOf(form, "lstTowns");
    // Adding states through the form leaves the list without a selection, which is the starting
    // point this test needs.
    ASSERT_TRUE(states->selectedItems().isEmpty());
    addTown(form, "Adelaide", 1);
    EXPECT_EQ(form.findChild<QComboBox*>("cmbTownState")->currentText(), "SA");
    ASSERT_EQ(states->selectedItems().size(), 1);
    EXPECT_EQ(states->selectedItems().front()->text(), "SA");
    EXPECT_EQ(editOf(form, "txtStateNameE")->text(), "SA");
    EXPECT_EQ(rows(towns), QStringList{"Adelaide"});
    // Only the name is typed this time; the state box is left alone, so Glenelg reaches SA only if
    // the box kept its choice.
    editOf(form, "txtTownName")->setText("Glenelg");
    buttonOf(form, "cmdAddTown")->click();
    EXPECT_EQ(rows(towns), (QStringList{"Adelaide", "Glenelg"}));
    const auto table = readTownFile(dir.path() / "data" / "towns.dat");
    ASSERT_TRUE(table);
    // SA is the second state, hence "2". The 50 is not typed by the test; it comes from the form.
    EXPECT_EQ(table->towns, (std::vector<TownEntry>{{"Adelaide", 50, "2"}, {"Glenelg", 50, "2"}}));
}

TEST_F(LocationFormTest, ImportReadsTheDefaultList) {
    LocationForm form(dir.path(), "default2020", nullptr, prompts());
    addState(form, "VIC", "100");
    const auto list = dir.path() / "lists" / "default2020";
    // The list folder appears after the form was built, so Import has to look for it when clicked.
    std::filesystem::create_directories(list);
    {
        Database db(list / "seasonStats.mdb", OpenMode::Create);
        db.execScript("CREATE TABLE Ratings (Name TEXT, Town TEXT, State TEXT)");
        db.exec("INSERT INTO Ratings VALUES ('a', 'Bendigo', 'VIC')");
    }
    messages.clear();
    buttonOf(form, "cmdImport")->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Done");
    // VIC is the first state, so the imported town is stored under "1". Imported towns get 10, not
    // the 50 of a town added by hand.
    EXPECT_EQ(readTownFile(dir.path() / "data" / "towns.dat")->towns, (std::vector<TownEntry>{{"Bendigo", 10, "1"}}));
}

TEST_F(LocationFormTest, KeyboardMovesTheEditFieldsAndEditWritesTheStateShown) {
    LocationForm form(dir.path(), "default2020", nullptr, prompts());
    for (const char* state : {"ACT", "NSW", "NT"}) {
        addState(form, state, "40");
    }
    auto* states = listOf(form, "lstStates");
    clickRow(states, 0);
    // ACT and NT get one town each and NSW none. The two key presses below cross NSW, and that
    // must open no message box.
    addTown(form, "Canberra", 0);
    addTown(form, "Darwin", 2);
    messages.clear();
    pressKey(states, Qt::Key_Down);
    pressKey(states, Qt::Key_Down);
    EXPECT_EQ(states->currentRow(), 2);
    EXPECT_EQ(editOf(form, "txtStateNameE")->text(), "NT");
    // Row 2 of the list is state number 3, since states count from 1.
    EXPECT_EQ(form.shownState(), 3);
    EXPECT_EQ(rows(listOf(form, "lstTowns")), QStringList{"Darwin"}) << "the towns follow too";
    editOf(form, "txtStateChanceE")->setText("15");
    buttonOf(form, "cmdEditState")->click();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(rows(states), (QStringList{"ACT", "NSW", "NT"}));
    const auto table = readStateFile(dir.path() / "data" / "states.dat");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->states.size(), 3u);
    // ACT was the row last clicked with the mouse, so an edit that followed the click and not the
    // keyboard would land here.
    EXPECT_EQ(table->states[0], (StateEntry{"ACT", 40})) << "ACT is untouched";
    EXPECT_EQ(table->states[2], (StateEntry{"NT", 15}));

    // The towns list follows the keyboard as well.
    clickRow(states, 2);
    auto* towns = listOf(form, "lstTowns");
    pressKey(towns, Qt::Key_Home);
    EXPECT_EQ(editOf(form, "txtTownNameE")->text(), "Darwin");
    // Darwin is in row 0 of the list but was the second town added, so the form must report 2.
    EXPECT_EQ(form.selectedTown(), 2);
}

// The injury and report editors driven through their controls.
#include <QCheckBox>

#include "FormTestSupport.h"
#include "editors/ui/InjuryForm.h"
#include "editors/ui/ReportForm.h"
#include "support/TempDir.h"
#include "tables/InjuryTable.h"
#include "tables/ReportTable.h"

using namespace quendara;
using namespace quendara::test;

namespace {

// Each test gets its own temporary game folder and its own message list. messages is declared
// ahead of shown, so it is destroyed after the prompts that fill it.
struct TableFormTest : ::testing::Test {
    TempDir dir;
    std::vector<EditorMessage> messages;

    // Qt needs an application object before the first widget is built, and one for the whole suite
    // is enough.
    static void SetUpTestSuite() { ensureApplication(); }
    void SetUp() override { std::filesystem::create_directories(dir.path() / "data"); }
    ScriptedPrompts shown;
    // Connects the scripted prompts to messages before handing them over. A form has to be built
    // with this call's result, or its message boxes never reach the checks.
    Prompts& prompts() {
        keepMessages(shown, messages);
        return shown;
    }
};

}  // namespace

TEST_F(TableFormTest, InjuryFormAddsEditsAndRefusesRemoval) {
    InjuryForm form(dir.path(), nullptr, prompts());
    // The constructor itself reports the empty table, so that message is checked and cleared
    // before later counts are made.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "No injuries currently found");
    messages.clear();
    EXPECT_EQ(form.objectName(), "frmInjury");
    EXPECT_EQ(form.windowTitle(), "Injury Editor");
    auto* list = listOf(form, "lstInjury");
    EXPECT_EQ(editOf(form, "txtAvgDays")->text(), "10");
    EXPECT_EQ(editOf(form, "txtChance")->text(), "50");
    EXPECT_EQ(editOf(form, "txtLevels")->text(), "1");

    editOf(form, "txtInjuryName")->setText("hamstring strain");
    // Chance and Levels stay at their defaults of 50 and 1, which the file check further down
    // counts on.
    editOf(form, "txtAvgDays")->setText("17");
    form.findChild<QCheckBox*>("chkLeftRight")->setChecked(true);
    buttonOf(form, "cmdAdd")->click();
    editOf(form, "txtInjuryName")->setText("concussion");
    // Only the first entry keeps the tick, so the tick shown after clicking row 0 must come from
    // that row and not from the entry added last.
    form.findChild<QCheckBox*>("chkLeftRight")->setChecked(false);
    buttonOf(form, "cmdAdd")->click();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(rows(list), (QStringList{"hamstring strain", "concussion"}));

    clickRow(list, 0);
    EXPECT_EQ(editOf(form, "txtInjuryNameE")->text(), "hamstring strain");
    EXPECT_EQ(editOf(form, "txtAvgDaysE")->text(), "17");
    EXPECT_TRUE(form.findChild<QCheckBox*>("chkLeftRightE")->isChecked());

    editOf(form, "txtInjuryNameE")->setText("hamstring tear");
    editOf(form, "txtAvgDaysE")->setText("42");
    buttonOf(form, "cmdEdit")->click();
    EXPECT_EQ(rows(list), (QStringList{"hamstring tear", "concussion"}));
    // Read back from disk, which proves that the edit was saved and not merely listed.
    const auto table = readInjuryFile(dir.path() / "data" / "injuries.dat");
    ASSERT_TRUE(table);
    // 50 and 1 are the untouched defaults, true is the tick set when adding, and the new name and
    // 42 come from the edit.
    EXPECT_EQ(table->kinds[0], (InjuryKind{50, true, "hamstring tear", 1, 42}));

    // Removing is always refused, so the button says why instead of acting.
    auto* remove = buttonOf(form, "cmdRemove");
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_EQ(remove->toolTip().toStdString(), InjuryEditor::removeRefused);
    // A disabled button ignores click(), so the handler is called directly to show that it refuses
    // as well.
    form.cmdRemoveClick();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].icon, EditorMessage::Icon::Exclamation);
    EXPECT_EQ(messages[0].text, InjuryEditor::removeRefused);
    EXPECT_EQ(list->count(), 2);
}

TEST_F(TableFormTest, EditFieldsFollowTheKeyboardAndEditWritesTheRowShown) {
    InjuryForm form(dir.path(), nullptr, prompts());
    for (const char* name : {"hamstring strain", "corked thigh", "broken finger"}) {
        editOf(form, "txtInjuryName")->setText(name);
        buttonOf(form, "cmdAdd")->click();
    }
    messages.clear();
    auto* list = listOf(form, "lstInjury");
    clickRow(list, 0);
    EXPECT_EQ(editOf(form, "txtInjuryNameE")->text(), "hamstring strain");
    // The End key moves the current row from 0 to 2 without a click, so the edit fields have to
    // follow the current row and not the mouse.
    pressKey(list, Qt::Key_End);
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(editOf(form, "txtInjuryNameE")->text(), "broken finger");
    editOf(form, "txtAvgDaysE")->setText("30");
    buttonOf(form, "cmdEdit")->click();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(rows(list), (QStringList{"hamstring strain", "corked thigh", "broken finger"}));
    const auto table = readInjuryFile(dir.path() / "data" / "injuries.dat");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->kinds[2].name, "broken finger");
    EXPECT_EQ(table->kinds[2].avgDays, 30);
    // Row 0 was the last one clicked. Had Edit written to the clicked row, its default 10 days
    // would now read 30.
    EXPECT_EQ(table->kinds[0].avgDays, 10) << "the first row is untouched";
    EXPECT_EQ(list->currentRow(), 2) << "the edited row stays shown";
    EXPECT_EQ(form.shownRow(), 2);

    // Moved from code, the fields follow too.
    list->setCurrentRow(1);
    EXPECT_EQ(editOf(form, "txtInjuryNameE")->text(), "corked thigh");
}

TEST_F(TableFormTest, InjuryFormMessagesForEmptyTableAndNoSelection) {
    std::vector<EditorMessage> seen;
    ScriptedPrompts seeing;
    keepMessages(seeing, seen);
    {
        // The form lives in a block of its own and is gone before the checks, while seen and
        // seeing outlive it.
        InjuryForm form(dir.path(), nullptr, seeing);
        // All four edit boxes hold acceptable values, so the missing selection is the only thing
        // left to refuse.
        editOf(form, "txtInjuryNameE")->setText("x");
        editOf(form, "txtAvgDaysE")->setText("1");
        editOf(form, "txtChanceE")->setText("1");
        editOf(form, "txtLevelsE")->setText("1");
        buttonOf(form, "cmdEdit")->click();
        form.lstInjuryClick();
    }
    // One message comes from opening the form, one from the Edit button and one from the click
    // handler, in that order.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].text, "No injuries currently found");
    EXPECT_EQ(seen[1].text, "No injury selected");
    EXPECT_EQ(seen[2].text, "No injury selected");
}

TEST_F(TableFormTest, ReportFormRoundTrip) {
    ReportForm form(dir.path(), nullptr, prompts());
    messages.clear();
    EXPECT_EQ(form.objectName(), "frmReport");
    auto* list = listOf(form, "lstReports");
    EXPECT_EQ(editOf(form, "txtPlayers")->text(), "2");
    editOf(form, "txtReportName")->setText("striking");
    editOf(form, "txtAvgDays")->setText("1.5");
    buttonOf(form, "cmdAdd")->click();
    EXPECT_EQ(rows(list), QStringList{"striking"});
    clickRow(list, 0);
    EXPECT_EQ(editOf(form, "txtAvgDaysE")->text(), "1.5");
    // The first edit is refused with the typed text quoted back, and the second goes through on
    // the same form. 1 is the lowest count allowed and replaces the default 2 in the file.
    editOf(form, "txtPlayersE")->setText("x");
    buttonOf(form, "cmdEdit")->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Players Involved must be a whole number from 1 to 36 (it reads \"x\").");
    editOf(form, "txtPlayersE")->setText("1");
    buttonOf(form, "cmdEdit")->click();
    EXPECT_EQ(readReportFile(dir.path() / "data" / "reports.dat")->kinds[0].playersInvolved, 1);
    auto* remove = buttonOf(form, "cmdRemove");
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_EQ(remove->toolTip().toStdString(), ReportEditor::removeRefused);
}

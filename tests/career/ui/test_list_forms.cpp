/*
 * Fills small careers with a few named players, opens the list management, leadership and
 * retirement screens on them, and works their widgets by object name. Results are read from
 * labels, from the messages kept by the scripted prompts and, for leadership, from the roster and
 * the club's record file. Most forms are never shown, so those tests ask isHidden, which tells
 * whether a widget itself was hidden, where isVisible would be false throughout. The last test
 * needs no window: it checks what withListForms adds to a week's task table and what it leaves
 * alone.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "career/ListFixtures.h"
#include "career/lists/ui/LeadershipForm.h"
#include "career/lists/ui/ListManagementForm.h"
#include "career/lists/ui/RetireForm.h"
#include "career/tasks/ui/ListTaskForms.h"
#include "support/ScriptedPrompts.h"

using namespace quendara;
using namespace quendara::test;

namespace {

// A career with one player for each case the list screen tells apart. The Cats have a normal
// player, a rookie and an elder, which gives two on the current list and three in total; the
// Swans' player belongs to a club the user does not control. Keep the ListScreen alive as long as
// its form, since the messages are read from its own prompts.
struct ListScreen {
    ListScreen() {
        c.addAll({{.name = "Cat Normal"},
                  {.name = "Cat Rookie", .ratingsType = "r"},
                  {.name = "Cat Elder", .salary = 200000, .debut = 2010, .dob = oleFromYmd(1990, 1, 1)},
                  {.name = "Swan Normal", .team = "Swans"}});
    }
    std::unique_ptr<ListManagementForm> open() {
        prompts.whenDry = Prompts::Answer::Yes;
        return std::make_unique<ListManagementForm>(c.state, prompts);
    }
    std::vector<std::string> messages() const { return prompts.said(test::ScriptedPrompts::Kind::Message); }
    // The name must match exactly and be in the list: front() on an empty result is undefined
    // behaviour, not a failed check.
    static void choose(QListWidget* list, const QString& name) {
        list->setCurrentItem(list->findItems(name, Qt::MatchExactly).front());
    }
    ListCareer c;
    test::ScriptedPrompts prompts;
};

TEST(ListManagementForm, NominatesInTheBreakAndRefusesOtherClubs) {
    ListScreen s;
    auto f = s.open();
    EXPECT_EQ(f->findChild<QComboBox*>("cmbTeam")->currentText(), "Cats");
    EXPECT_FALSE(f->findChild<QGroupBox*>("framVet")->isHidden());
    EXPECT_EQ(f->findChild<QLabel*>("lblcurrent")->text(), "2");
    EXPECT_EQ(f->findChild<QLabel*>("lbltotal")->text(), "3");

    auto* vets = f->findChild<QListWidget*>("lstVet");
    ASSERT_EQ(vets->count(), 1);
    ListScreen::choose(vets, "Cat Elder");
    auto* make = f->findChild<QPushButton*>("cmdVet1");
    ASSERT_TRUE(make->isEnabled());
    make->click();
    EXPECT_EQ(s.messages().back(), "Veteran nominated...");
    EXPECT_EQ(f->findChild<QLabel*>("lblveteran")->text(), "1");
    // The elder is still in the list after his nomination, as choose relies on finding him.
    // Picking him again now enables the second button.
    ListScreen::choose(vets, "Cat Elder");
    EXPECT_TRUE(f->findChild<QPushButton*>("cmdVet2")->isEnabled());

    f->fillLists("Swans");
    auto* current = f->findChild<QListWidget*>("lstCurrent");
    ListScreen::choose(current, "Swan Normal");
    EXPECT_EQ(f->findChild<QLabel*>("lblinjStatus")->text(), "Healthy");
    // The button is enabled by force because a click on a disabled one does nothing. That way the
    // click reaches the form's own check of the club, which must refuse by itself.
    f->findChild<QPushButton*>("cmdAddRookie")->setEnabled(true);
    f->findChild<QPushButton*>("cmdAddRookie")->click();
    EXPECT_EQ(s.messages().back(), "You are not in control of the selected team");
}

// Both "Player Selected" panels read alike, as the game's note, until a
// player is picked; his values then read plainly.
TEST(ListManagementForm, BothSelectedPanelsSayNobodyIsPickedAlike) {
    ListScreen s;
    auto f = s.open();
    for (const char* name : {"lblinjName", "lblinjStatus", "lblType", "lbllistName", "lblListStatus", "lblListMin"}) {
        const auto* l = f->findChild<QLabel*>(name);
        EXPECT_EQ(l->text(), "N/A") << name;
        EXPECT_TRUE(l->styleSheet().contains("italic")) << name;
    }
    // A list that holds nobody says so; one that holds a player does not.
    EXPECT_FALSE(f->findChild<QLabel*>("lstInjury_empty")->isHidden());
    EXPECT_TRUE(f->findChild<QLabel*>("lstCurrent_empty")->isHidden());
    // Picking a player in the current list replaces the notes with his values, and the italic
    // style must go with them.
    ListScreen::choose(f->findChild<QListWidget*>("lstCurrent"), "Cat Normal");
    EXPECT_EQ(f->findChild<QLabel*>("lblinjName")->text(), "Cat Normal");
    EXPECT_FALSE(f->findChild<QLabel*>("lblinjName")->styleSheet().contains("italic"));
    EXPECT_EQ(f->findChild<QLabel*>("lblType")->text(), "Normal");
}

TEST(ListManagementForm, OutsideTheBreakNoVeterans) {
    ListScreen s;
    // The phase is set before the form is opened, so the form is built outside the break.
    s.c.state.seasonPhase = SeasonPhase::Off;
    auto f = s.open();
    EXPECT_TRUE(f->findChild<QGroupBox*>("framVet")->isHidden());
    EXPECT_TRUE(f->findChild<QLabel*>("lblVets")->isHidden());
    // A rookie promoted from the rookie list joins the current list.
    ListScreen::choose(f->findChild<QListWidget*>("lstRookie"), "Cat Rookie");
    f->findChild<QPushButton*>("Command2")->click();
    // The two on the current list become three and the one rookie becomes none.
    EXPECT_EQ(f->findChild<QLabel*>("lblcurrent")->text(), "3");
    EXPECT_EQ(f->findChild<QLabel*>("lblrookie")->text(), "0");
}

TEST(LeadershipForm, PicksSavesOnceAndRefusesDuplicates) {
    ListCareer c;
    c.addAll({{.name = "Lead One", .leadership = 90}, {.name = "Lead Two", .leadership = 70}});
    Random random(2);
    test::ScriptedPrompts prompts;
    LeadershipForm f(c.state, random, prompts);
    const auto messages = [&prompts] { return prompts.said(test::ScriptedPrompts::Kind::Message); };
    auto* table = f.findChild<QTableWidget*>("flexLeaders");
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 0)->text(), "Lead One");
    // One line a player, never a wrapped name; figures read from the right.
    EXPECT_FALSE(table->wordWrap());
    // Column 0 holds the name and is left out. The loop's c is a column number and hides the
    // career of the same name.
    for (int c = 1; c < table->columnCount(); ++c)
        EXPECT_TRUE(table->item(0, c)->textAlignment() & Qt::AlignRight) << c;
    // A row less than two text lines high cannot hold a wrapped name.
    EXPECT_LT(table->rowHeight(0), 2 * table->fontMetrics().height());
    // A picture is saved only when the variable names a folder; an ordinary run writes nothing.
    if (const char* shots = std::getenv("QUENDARA_FORM_SHOTS"))
        f.grab().save(QString(shots) + "/frmLeadership_rows.png");
    EXPECT_EQ(f.findChild<QLabel*>("lblCaptain")->text(), "N/A");
    // A place nobody holds and an empty list read as the game's italic note.
    EXPECT_TRUE(f.findChild<QLabel*>("lblCaptain")->styleSheet().contains("italic"));
    EXPECT_TRUE(f.findChild<QLabel*>("lblNoCandidates")->isHidden());
    {
        // A career without players gives a table with no rows and shows the note. The inner scope
        // ends this second form before the picks begin.
        ListCareer none;
        LeadershipForm empty(none.state, random, prompts);
        EXPECT_EQ(empty.findChild<QTableWidget*>("flexLeaders")->rowCount(), 0);
        EXPECT_FALSE(empty.findChild<QLabel*>("lblNoCandidates")->isHidden());
    }

    f.pickRow(0);
    f.findChild<QPushButton*>("cmdCaptain")->click();
    EXPECT_FALSE(f.findChild<QLabel*>("lblCaptain")->styleSheet().contains("italic"));
    // Row 0 is still picked, so Lead One is now captain and also in the last of the vice captain
    // places used here. That place alone does not meet the rule: the save is refused until
    // cmdVCaptain_0 is filled.
    f.findChild<QPushButton*>("cmdVCaptain_2")->click();
    f.findChild<QPushButton*>("cmdSetCaptains")->click();
    EXPECT_EQ(messages().back(), "You must have a captain and at least one vice captain");
    f.findChild<QPushButton*>("cmdVCaptain_0")->click();
    f.findChild<QPushButton*>("cmdSetCaptains")->click();
    EXPECT_EQ(messages().back(), "A player has been chosen twice");

    // Takes Lead One out of the later vice captain place. The next picks put Lead Two in the first
    // place, so nobody is chosen twice and the save can go through.
    f.findChild<QPushButton*>("cmdClear3")->click();
    f.pickRow(1);
    f.findChild<QPushButton*>("cmdVCaptain_0")->click();
    f.findChild<QPushButton*>("cmdSetCaptains")->click();
    // The second click is on purpose. The roster figures are checked after both saves, so a gain
    // given again on the second one would show in them.
    f.findChild<QPushButton*>("cmdSetCaptains")->click();
    EXPECT_EQ(messages().back(), "Selections Saved");
    EXPECT_FLOAT_EQ(c.roster("Cats", "Lead One").plimR, 400);
    EXPECT_FLOAT_EQ(c.roster("Cats", "Lead Two").plimR, 300);
    // Read back from the club's file, which proves that the choice was written and not just held
    // by the form.
    EXPECT_EQ(readClubRecord(clubRecordPath(c.career.lists, "Cats")).viceCaptains[0], "Lead Two");
}

TEST(RetireForm, AskedOnlyWhenNotCalculated) {
    test::ScriptedPrompts prompts;
    // One answer is scripted, for the one question expected: leaving before any retirees have been
    // shown. Cancel must keep the form open.
    prompts.answers = {Prompts::Answer::Cancel};
    const auto asked = [&prompts] { return prompts.said(test::ScriptedPrompts::Kind::Question).size(); };
    std::string opened;
    RetireForm f(prompts,
                 [&](const std::string& club, const std::string& player, QWidget*) { opened = club + "/" + player; });
    f.show();
    f.reject();
    EXPECT_EQ(asked(), 1u);
    EXPECT_TRUE(f.isVisible());  // Cancel keeps it open
    EXPECT_EQ(f.findChild<QLabel*>("Label25")->text(), "Click on a player's name to view career of player");
    // The second name is long on purpose, so the row height check below would catch a name that
    // wraps.
    f.showRetirees({{"Cats", "Old Cat", "34"}, {"Kangaroos", "Maximilian Christopherson-Smythe", "36"}});
    auto* grid = f.findChild<QTableWidget*>("flexRetire");
    EXPECT_EQ(grid->item(0, 1)->text(), "Old Cat");
    EXPECT_FALSE(grid->wordWrap());
    EXPECT_LT(grid->rowHeight(1), 2 * grid->fontMetrics().height());
    if (const char* shots = std::getenv("QUENDARA_FORM_SHOTS")) f.grab().save(QString(shots) + "/frmRetire_rows.png");
    // Emits the table's signal in place of a mouse click. Column 1 is the player's name, and the
    // callback receives his club along with it.
    emit grid->cellClicked(0, 1);
    EXPECT_EQ(opened, "Cats/Old Cat");
    // With the retirees shown, leaving asks nothing: the count of questions stays at one and the
    // form closes.
    f.reject();
    EXPECT_EQ(asked(), 1u);
    EXPECT_FALSE(f.isVisible());
}

}  // namespace

namespace {

TEST(ListFormsOpening, AddsTheScreensAndKeepsTheYearEndSwitch) {
    WeekTaskTable off = withListForms({});
    EXPECT_FALSE(off.yearEnd);  // the year end stays as it was: off
    EXPECT_TRUE(off.tasks[Task::SelectLeadership].user);
    EXPECT_TRUE(off.jobs.contains(Job::Retirements));
    EXPECT_TRUE(off.developer.contains(DeveloperButton::ShowRetirements));

    WeekTaskTable on;
    // An empty function is enough, as only its presence is tested: a year end that was set must
    // still be set afterwards.
    on.yearEnd = [](WeekContext&) {};
    EXPECT_TRUE(withListForms(std::move(on)).yearEnd);
}

}  // namespace

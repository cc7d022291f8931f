/*
 * These tests drive the list editor forms as a user would, choosing from combo boxes and clicking
 * buttons found by object name, and then check what was stored and what was said. The fixture
 * gives each test its own temporary editor folder and scripted prompts, whose messages collect in
 * one list. Stored values are read back through separate database connections or from the saved
 * files, so a form's own state cannot pass for a saved one. Within a test the order counts:
 * prompts are set up as a form is built, a player or club is chosen before its button is clicked,
 * and later steps build on what earlier ones saved.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <cstdlib>
#include <fstream>
#include <utility>
#include <vector>

#include "../test_roster_fixture.h"
#include "EditorFolder.h"
#include "FormTestSupport.h"
#include "data/FileNames.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "development/generation/Templates.h"
#include "editors/players/TemplateLibrary.h"
#include "editors/ui/DefaultTeamForm.h"
#include "editors/ui/NameEditorForm.h"
#include "editors/ui/PlayerEditorForm.h"
#include "editors/ui/PlayerGridForm.h"
#include "editors/ui/SalaryForm.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "tables/GameTableAssets.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;

// GoogleTest makes a new fixture object for each test, so folder, messages, prompts and random
// sequence start afresh and no test sees another's edits.
class ListEditorForms : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs an application object before the first widget is created, so this comes ahead
        // of any form.
        test::ensureApplication();
        test::makeEditorFolder(dir.path());
    }
    // Every box answered as a user agreeing would; what is said is kept.
    Prompts& prompts() {
        // An empty onShow means the prompts are not set up yet. Later calls skip the block and
        // return the same object, so answers queued by a test are kept.
        if (!scripted.onShow) {
            scripted.whenDry = Prompts::Answer::Yes;
            scripted.echoProposed = true;
            scripted.onShow = [this](QWidget*, const test::ScriptedPrompts::Shown& box) {
                // Only messages go into said. Questions stay in scripted.shown, so said.back() is
                // the last message even if a question came after it.
                if (box.kind == test::ScriptedPrompts::Kind::Message) said.push_back(QString::fromStdString(box.text));
            };
        }
        return scripted;
    }
    fs::path db() const { return dir.path() / "lists" / "main" / "seasonStats.mdb"; }
    // Opens its own read-only connection, so the value is what has reached the database and not
    // what a form still holds. A column name cannot be bound as a parameter, so it is quoted into
    // the SQL, while the player's name is bound.
    double stored(const char* column, const char* name) {
        Database d(db(), OpenMode::ReadOnly);
        return d.scalar(std::string("SELECT ") + quoteIdentifier(column) + " FROM Ratings WHERE Name = ?", {name})
            .toDouble();
    }
    // Every form fits the smallest screen the game supports; a picture of it
    // is saved when QUENDARA_GRAB names a folder.
    void checkFits(QWidget& form, const char* picture) {
        form.show();
        form.adjustSize();
        // expandedTo takes the larger value in each direction, so a minimum set on the form counts
        // as well as the one its layout asks for. A hint of 900 by 700 with a minimum of 1000 by
        // 600 is measured as 1000 by 700.
        const QSize hint = form.minimumSizeHint().expandedTo(form.minimumSize());
        EXPECT_LE(hint.width(), 1280) << picture;
        EXPECT_LE(hint.height(), 760) << picture;
        EXPECT_LE(form.width(), 1280) << picture;
        EXPECT_LE(form.height(), 760) << picture;
        if (const char* grab = std::getenv("QUENDARA_GRAB")) {
            form.grab().save(QString::fromLocal8Bit(grab) + "/" + picture + ".png");
        }
    }
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on with the
    // earlier choice still in the box. The first failure reported is therefore the one to look at.
    static void choose(QComboBox* box, const QString& text) {
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user.
        // Without this line, handlers connected to that signal would not run.
        emit box->activated(i);
    }
    // A new player of the Cats opened under the given name.
    static void beginNewCat(PlayerEditorForm& form, const QString& name) {
        choose(form.findChild<QComboBox*>("cmbTeam"), "Cats");
        choose(form.findChild<QComboBox*>("cmbPlayer"), "NEW");
        form.findChild<QLineEdit*>("txtPlayer")->setText(name);
        // The name has to be in the box before this click, which opens the new player under it.
        test::buttonOf(form, "cmdBegin")->click();
    }
    test::TempDir dir;
    // Declared ahead of scripted and so destroyed after it, since the callback held there writes
    // into this list.
    std::vector<QString> said;
    test::ScriptedPrompts scripted;
    // The fixed seed gives the forms the same random sequence on every run.
    Random random{5};
};

TEST_F(ListEditorForms, PlayerEditorSavesTheOpenedPlayer) {
    PlayerEditorForm form(dir.path(), random, nullptr, prompts(), [](QWidget*, const std::string&) {});
    auto* team = form.findChild<QComboBox*>("cmbTeam");
    auto* player = form.findChild<QComboBox*>("cmbPlayer");
    choose(team, "Swans");
    choose(player, "Luke Parker");
    test::buttonOf(form, "cmdBegin")->click();
    ASSERT_TRUE(form.playerOpen());
    choose(form.findChild<QComboBox*>("cmbPLKick"), "91");
    // Read before the save, so the later check compares with the player's own earlier value and
    // needs no fixed number.
    const double benBefore = stored("Long Kick", "Ben Smith");
    choose(player, "Ben Smith");  // chosen, not loaded
    // The save has to follow the player who was loaded, Luke Parker, although the combo box now
    // names Ben Smith. Going by the combo box would write 91 to the wrong row.
    test::buttonOf(form, "cmdSave")->click();
    EXPECT_EQ(stored("Long Kick", "Luke Parker"), 91);
    EXPECT_EQ(stored("Long Kick", "Ben Smith"), benBefore);
    EXPECT_EQ(said.back(), "Save Complete");
    // The saved player stays on show, as stored, and chosen.
    EXPECT_TRUE(form.findChild<QStackedWidget*>("pages")->isVisibleTo(&form));
    EXPECT_EQ(form.findChild<QComboBox*>("cmbPLKick")->currentText(), "91");
    EXPECT_EQ(player->currentText(), "Luke Parker");
    // A second save with no reload in between shows that the form still holds an open player and
    // writes the same values again.
    test::buttonOf(form, "cmdSave")->click();
    EXPECT_EQ(said.back(), "Save Complete");
    EXPECT_EQ(stored("Long Kick", "Luke Parker"), 91);
}

// A player is opened successfully first, so that the pages are on show and the failed opening has
// something to hide. Starting with the failure would pass even if the form never closed the
// earlier player.
TEST_F(ListEditorForms, PlayerWithoutPlimRowOpensNothing) {
    PlayerEditorForm form(dir.path(), random, nullptr, prompts(), [](QWidget*, const std::string&) {});
    choose(form.findChild<QComboBox*>("cmbTeam"), "Swans");
    choose(form.findChild<QComboBox*>("cmbPlayer"), "Luke Parker");
    test::buttonOf(form, "cmdBegin")->click();
    choose(form.findChild<QComboBox*>("cmbTeam"), "Cats");
    choose(form.findChild<QComboBox*>("cmbPlayer"), "Jack Van Dyke");
    test::buttonOf(form, "cmdBegin")->click();
    EXPECT_EQ(said.back(), "Error, name not matching.");
    EXPECT_FALSE(form.playerOpen());
    // The form is never shown here, so isVisible would be false in any case. isVisibleTo asks
    // whether the pages would appear if the form did.
    EXPECT_FALSE(form.findChild<QStackedWidget*>("pages")->isVisibleTo(&form));
    EXPECT_FALSE(test::buttonOf(form, "cmdSave")->isVisibleTo(&form));
}

TEST_F(ListEditorForms, NewPlayerFilledFromATemplate) {
    PlayerEditorForm form(dir.path(), random, nullptr, prompts(), [](QWidget*, const std::string&) {});
    beginNewCat(form, "Nick Riewoldt");
    // Clicked before a template is chosen, to draw the refusal. The player stays open, so the same
    // button works once a template is selected.
    test::buttonOf(form, "cmdFillAll")->click();
    EXPECT_EQ(said.back(), "Select a Template First");
    choose(form.findChild<QComboBox*>("cmbTemplates"), "Key Forward");
    test::buttonOf(form, "cmdFillAll")->click();
    checkFits(form, "Form72");
    // The further pages are visited only when pictures are wanted. In a plain run just the page on
    // show after filling is checked for size.
    if (std::getenv("QUENDARA_GRAB") != nullptr) {
        for (const char* page : {"Form72_1", "Form72_2"}) {
            test::buttonOf(form, "cmdNextSeason")->click();
            checkFits(form, page);
        }
    }
    test::buttonOf(form, "cmdSave")->click();
    EXPECT_EQ(said.back(), "Save Complete");
    EXPECT_GT(stored("Long Kick", "Nick Riewoldt"), 0);
}

// Each "A" button fills the boxes beside it, or says what it needs first and
// puts the focus on that box.
TEST_F(ListEditorForms, PlayerEditorAutoButtonsFillTheirBoxesOrPointAtWhatTheyNeed) {
    PlayerEditorForm form(dir.path(), random, nullptr, prompts(), [](QWidget*, const std::string&) {});
    form.show();
    beginNewCat(form, "Nick Riewoldt");
    const struct {
        const char* button;
        const char* says;
        const char* focus;
    } refusals[] = {
        {"bAuto_weight", "Choose a height first", "cmbPHeight"},
        {"bAuto_Pot", "Choose a DOB year first", "cmbPYear"},
        {"bAuto_height", "Choose if key pos first", "cmbPKey"},
        {"bAuto_LKick", "Select a Template First", "cmbTemplates"},
    };
    // None of the needed boxes has been filled yet, so each button must refuse. The template is
    // chosen only after this loop because the last refusal depends on its absence.
    for (const auto& r : refusals) {
        test::buttonOf(form, r.button)->click();
        EXPECT_EQ(said.back(), r.says) << r.button;
        ASSERT_NE(form.focusWidget(), nullptr) << r.button;
        // focusWidget gives the child of this form that last took the focus, so the check does not
        // need the window to be the active one.
        EXPECT_EQ(form.focusWidget()->objectName(), r.focus) << r.button;
    }
    choose(form.findChild<QComboBox*>("cmbTemplates"), "Key Forward");
    // The lookup as a combo box gives null when the name belongs to a line edit, and the second
    // lookup then finds it. Each name in the table below must be one of these two kinds.
    const auto shown = [&](const char* box) {
        if (const auto* combo = form.findChild<QComboBox*>(box)) return combo->currentText();
        return form.findChild<QLineEdit*>(box)->text();
    };
    // The order matters, because some fills feed later ones. Position sets cmbPKey, which height
    // needs, and height sets cmbPHeight, which weight needs. The date of birth sets cmbPYear,
    // which potential needs.
    const std::pair<const char*, std::vector<const char*>> fills[] = {
        {"bAuto_pos", {"cmbPPreferred", "cmbPKey"}},
        {"bAuto_DOB", {"cmbPDay", "cmbPMonth", "cmbPYear"}},
        {"bAuto_Pot", {"cmbPotential"}},
        {"bAuto_games", {"cmbGames"}},
        {"bAuto_height", {"cmbPHeight"}},
        {"bAuto_weight", {"cmbPWeight"}},
        {"bAuto_Impr", {"cmbImpr_R", "cmbImpr_K"}},
        {"bAuto_Plim", {"txt_R", "txt_NK"}},
        {"bAuto_LKick", {"cmbPLKick"}},
        {"bAuto_Per", {"cmbPShortPer", "cmbPRunPer"}},
    };
    for (const auto& [button, boxes] : fills) {
        const std::size_t before = said.size();
        test::buttonOf(form, button)->click();
        // An unchanged message count means the button filled its boxes without refusing. The
        // refusals above have already put entries in said, so back() is valid in the failure text.
        EXPECT_EQ(said.size(), before) << button << ": " << said.back().toStdString();
        for (const char* box : boxes) EXPECT_FALSE(shown(box).isEmpty()) << button << " " << box;
    }
}

// A damaged template database is named when the list is filled; the fills
// then ask for a template as they do with none.
TEST_F(ListEditorForms, PlayerEditorNamesADamagedTemplateDatabase) {
    const fs::path file = templatesDbPath(dir.path() / "lists");
    // The temporary stream closes at the end of the statement, so the damaged bytes are on disk
    // before the form opens the file. This must come before the form is built, because its
    // constructor fills the template list.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
    PlayerEditorForm form(dir.path(), random, nullptr, prompts(), [](QWidget*, const std::string&) {});
    // The message is already there when the constructor returns. ASSERT stops the test here if
    // there is none, since the next lines read said[0].
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].contains(QString::fromStdString(file.string()))) << said[0].toStdString();
    EXPECT_TRUE(said[0].contains("not a database")) << said[0].toStdString();
    EXPECT_EQ(form.findChild<QComboBox*>("cmbTemplates")->count(), 0);
    beginNewCat(form, "Nick Riewoldt");
    test::buttonOf(form, "cmdFillAll")->click();
    EXPECT_EQ(said.back(), "Select a Template First");
}

TEST_F(ListEditorForms, GridCommitsARowWhenLeftAndRenamesBothRows) {
    PlayerGridForm form(dir.path(), nullptr, prompts());
    auto* view = form.findChild<QTableView*>("grdRatings");
    PlayerGridModel& model = form.ratingsModel();
    ASSERT_EQ(model.rowCount(), 3);  // the Swans, by name
    const auto& columns = model.rows().columns;
    // Columns are found by name, so the test does not depend on their order. A missing name would
    // give an index one past the last column.
    const int name = static_cast<int>(std::find(columns.begin(), columns.end(), "Name") - columns.begin());
    const int speed = static_cast<int>(std::find(columns.begin(), columns.end(), "Speed") - columns.begin());
    // Row 0 is made current before it is edited, because leaving the current row is what stores
    // it.
    view->setCurrentIndex(model.index(0, speed));
    model.setData(model.index(0, name), "Benjamin Smith", Qt::EditRole);
    model.setData(model.index(0, speed), "88", Qt::EditRole);
    EXPECT_EQ(stored("Speed", "Ben Smith"), 75);  // not yet: the row is still being edited
    // Moving to row 1 leaves row 0 and stores both of its edits together, so the speed of 88 is
    // found under the new name.
    view->setCurrentIndex(model.index(1, speed));
    EXPECT_EQ(stored("Speed", "Benjamin Smith"), 88);
    Database d(db(), OpenMode::ReadOnly);
    // The scalar is null when no row matches, so this shows that the Plim row was renamed along
    // with the Ratings row.
    EXPECT_FALSE(d.scalar("SELECT 1 FROM Plim WHERE Name = 'Benjamin Smith'").isNull());
    model.setData(model.index(1, speed), "fast", Qt::EditRole);
    // Text that is not a number is taken by the cell and refused only when the row is left, with a
    // message naming the column.
    view->setCurrentIndex(model.index(2, speed));
    EXPECT_NE(said.back().indexOf("Speed"), -1);
    // Each row names its player in its heading, which stays while the
    // columns scroll; one line a player.
    EXPECT_TRUE(model.headerData(0, Qt::Vertical, Qt::DisplayRole).toString().endsWith("Benjamin Smith"));
    model.setData(model.index(2, speed), "77", Qt::EditRole);
    // An edit not yet stored puts the mark at the front of the heading. The stored row above is
    // checked by how its heading ends, which holds with or without a mark.
    EXPECT_TRUE(model.headerData(2, Qt::Vertical, Qt::DisplayRole).toString().startsWith(QStringLiteral("✎")));
    EXPECT_FALSE(view->wordWrap());
    // A row lower than two text lines has room for one line only.
    EXPECT_LT(view->verticalHeader()->defaultSectionSize(), 2 * view->fontMetrics().height());
    if (const char* shots = std::getenv("QUENDARA_FORM_SHOTS")) {
        form.show();
        // The form has to be shown first, since the scroll bar's range depends on the laid-out
        // width.
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
        form.grab().save(QString(shots) + "/frmEditPlayerGrid_scrolled.png");
    }
    checkFits(form, "frmEditPlayerGrid");
}

// A row kept while the other table cannot be read back is kept, and the
// player is told why that grid may show the old values.
TEST_F(ListEditorForms, GridSaysWhenTheOtherTableCannotBeReadBack) {
    PlayerGridForm form(dir.path(), nullptr, prompts());
    auto* view = form.findChild<QTableView*>("grdRatings");
    PlayerGridModel& model = form.ratingsModel();
    const auto& columns = model.rows().columns;
    const int speed = static_cast<int>(std::find(columns.begin(), columns.end(), "Speed") - columns.begin());
    // Dropped after the form has loaded both tables, so only the reading back after the save can
    // fail. The temporary connection closes at the end of the statement, before the form writes.
    Database(db()).exec("DROP TABLE Plim");
    view->setCurrentIndex(model.index(0, speed));
    model.setData(model.index(0, speed), "88", Qt::EditRole);
    // Cleared so that the count below covers only what this one row change says.
    said.clear();
    view->setCurrentIndex(model.index(1, speed));
    EXPECT_EQ(stored("Speed", "Ben Smith"), 88);
    ASSERT_EQ(said.size(), 1u);
    // The title is taken from scripted.shown because said keeps only the text.
    EXPECT_EQ(scripted.shown.back().title, "Error");
    EXPECT_NE(said[0].indexOf("Plim"), -1) << said[0].toStdString();
}

TEST_F(ListEditorForms, NameEditorAndSalaryForms) {
    {
        NameEditorForm form(dir.path(), nullptr, prompts(), [](QWidget*, const std::string&) {});
        choose(form.findChild<QComboBox*>("cmbTeam"), "Cats");
        choose(form.findChild<QComboBox*>("cmbPlayer"), "Sam O'Brien");
        // Letters the files cannot keep are refused, never stored as "?".
        form.findChild<QLineEdit*>("txtPlayer")
            ->setText(
                QString::fromUtf8("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2"));
        test::buttonOf(form, "cmdSavePlayer")->click();
        EXPECT_NE(said.back().indexOf("Western European"), -1) << said.back().toStdString();
        form.findChild<QLineEdit*>("txtTeam")->setText(QStringLiteral("Hawks.tmp7"));
        test::buttonOf(form, "cmdSave")->click();
        EXPECT_NE(said.back().indexOf(".tmp"), -1) << said.back().toStdString();
        {
            Database d(db(), OpenMode::ReadOnly);
            // One query covers both refusals, the player's name and the club's. The question mark
            // stands inside a quoted literal, so SQLite reads it as text and not as a parameter.
            EXPECT_EQ(d.scalar("SELECT count(*) FROM Ratings WHERE Name LIKE '%?%' OR team LIKE '%.tmp%'").toInt(), 0);
        }
        choose(form.findChild<QComboBox*>("cmbTeam"), "Cats");
        choose(form.findChild<QComboBox*>("cmbPlayer"), "Sam O'Brien");
        form.findChild<QLineEdit*>("txtPlayer")->setText("Sam O'Meara");
        test::buttonOf(form, "cmdSavePlayer")->click();
        EXPECT_EQ(said.back(), "Name Changed");
        choose(form.findChild<QComboBox*>("cmbTeam"), "Cats");
        // Finding the player under the new name shows that the list was refreshed after the
        // rename. The apostrophe does not get in the way of a second rename.
        choose(form.findChild<QComboBox*>("cmbPlayer"), "Sam O'Meara");
        form.findChild<QLineEdit*>("txtPlayer")->setText("Sam Obrien");
        test::buttonOf(form, "cmdSavePlayer")->click();
        EXPECT_EQ(said.back(), "Name Changed");
        checkFits(form, "frmNameEditor");
    }
    {
        Database d(db());
        // Changes only the case of the stored club name, before the salary form reads it. The form
        // must still offer the club as Swans, which choose matches exactly, and find its three
        // players.
        d.exec("UPDATE Ratings SET team = 'SWANS' WHERE team = 'Swans'");
    }
    SalaryForm form(dir.path(), random, nullptr, prompts());
    auto* team = form.findChild<QComboBox*>("cmbTeam");
    choose(team, "Swans");
    EXPECT_EQ(form.findChild<QTableWidget*>("flexSalary")->rowCount(), 3);
    // Three players are fewer than 22, so the button answers with the minimum instead of going
    // ahead.
    test::buttonOf(form, "Command1")->click();
    EXPECT_NE(said.back().indexOf("at least 22"), -1);
    checkFits(form, "frmSalary");
}

// A club renamed onto another is asked about first; No keeps the two apart.
TEST_F(ListEditorForms, NameEditorAsksBeforeAClubJoinsAnother) {
    NameEditorForm form(dir.path(), nullptr, prompts(), [](QWidget*, const std::string&) {});
    const auto count = [this](const char* club) {
        Database d(db(), OpenMode::ReadOnly);
        return d.scalar("SELECT COUNT(*) FROM Ratings WHERE team = ?", {club}).toInt();
    };
    const int cats = count("Cats");
    const int swans = count("Swans");
    // With no Cats to move, the sums at the end would hold even if nothing had been joined.
    ASSERT_GT(cats, 0);
    // No comes first because it must leave the Cats in place. Had that pass joined the clubs,
    // choosing Cats in the second pass would fail.
    for (const auto answer : {Prompts::Answer::No, Prompts::Answer::Yes}) {
        choose(form.findChild<QComboBox*>("cmbTeam"), "Cats");
        // Typed in lower case, the name is still recognised as the existing club, and the question
        // quotes that club's own spelling.
        form.findChild<QLineEdit*>("txtTeam")->setText("swans");
        scripted.answers.push_back(answer);
        test::buttonOf(form, "cmdSave")->click();
        // After Yes a message follows the question, so the question is second from the end. After
        // No it is the last box shown. With five boxes shown, that is index 3 or index 4.
        const auto& asked = scripted.shown[scripted.shown.size() - (answer == Prompts::Answer::Yes ? 2 : 1)];
        EXPECT_EQ(asked.kind, test::ScriptedPrompts::Kind::Question);
        EXPECT_NE(asked.text.find("\"Swans\" is already a club"), std::string::npos) << asked.text;
        EXPECT_NE(asked.text.find("\"Cats\" joins it"), std::string::npos) << asked.text;
        EXPECT_EQ(asked.byDefault, Prompts::Answer::No);
    }
    EXPECT_EQ(count("Cats"), 0);
    EXPECT_EQ(count("Swans"), cats + swans);
    // The pool's and the coach folder's names are refused with a reason.
    choose(form.findChild<QComboBox*>("cmbTeam"), "Swans");
    form.findChild<QLineEdit*>("txtTeam")->setText("Coach");
    test::buttonOf(form, "cmdSave")->click();
    EXPECT_NE(said.back().indexOf("cannot be named \"Coach\""), -1) << said.back().toStdString();
    EXPECT_EQ(count("Swans"), cats + swans);
}

// The note under the name editor states the rule its Save applies: one
// space or three or more, never two; an apostrophe is allowed. A refusal
// quotes the same rule.
TEST_F(ListEditorForms, NameEditorsNoteStatesTheRuleItsSaveApplies) {
    NameEditorForm form(dir.path(), nullptr, prompts(), [](QWidget*, const std::string&) {});
    const QString note = form.findChild<QLabel*>("lblRule")->text();
    for (const char* part : {"one space", "three or more", "two spaces are not allowed", "apostrophe is allowed"}) {
        EXPECT_TRUE(note.contains(QString::fromLatin1(part))) << part << " in " << note.toStdString();
    }
    struct Case {
        const char* name;
        bool taken;
    };
    // The number of spaces decides. "Jan van der Berg" has three and "Ann Marie de la Cruz" four,
    // so both are taken, while "Jan vander Berg" has two and "Jan" none. "Ann  Lee" has its two
    // spaces side by side, which still count as two.
    const Case cases[] = {
        {"Jan van der Berg", true},     {"Jan vander Berg", false}, {"Jan", false},
        {"Sam O'Meara", true},          {"Ann  Lee", false},        {"Ann Marie de la Cruz", true},
        {"D'Arcy O'Neill-Smith", true},
    };
    // One player is renamed again and again. This holds the name now stored, and moves on only
    // when a rename is taken, so the next pass can find the player in the list.
    std::string current = "Sam O'Brien";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choose(form.findChild<QComboBox*>("cmbTeam"), "Cats");
        choose(form.findChild<QComboBox*>("cmbPlayer"), QString::fromStdString(current));
        form.findChild<QLineEdit*>("txtPlayer")->setText(QString::fromLatin1(c.name));
        test::buttonOf(form, "cmdSavePlayer")->click();
        ASSERT_FALSE(said.empty());
        // Comparing the two truth values catches a refused good name as well as an accepted bad
        // one.
        EXPECT_EQ(said.back() == "Name Changed", c.taken) << said.back().toStdString();
        if (c.taken) {
            current = c.name;
        } else {
            // The part of the note from "one space" to its end must appear word for word in the
            // refusal, so changing the wording in just one of the two places fails here.
            EXPECT_TRUE(said.back().contains(note.mid(note.indexOf("one space")))) << said.back().toStdString();
        }
        Database d(db(), OpenMode::ReadOnly);
        // A taken name must be on exactly one row, which also rules out a duplicate, and a refused
        // one on none.
        EXPECT_EQ(d.scalar("SELECT count(*) FROM Ratings WHERE Name = ?", {std::string(c.name)}).toInt(),
                  c.taken ? 1 : 0);
    }
}

TEST_F(ListEditorForms, DefaultTeamSwapAndSave) {
    const fs::path cats = dir.path() / "lists" / "main" / "Cats";
    fs::create_directories(cats);
    // This folder lies beside the club's own, to show that the form does not list it as a club.
    fs::create_directories(dir.path() / "lists" / "main" / "coach");
    std::string def = "Cats Default Team\r\n";
    std::string list;
    for (int i = 1; i <= 30; ++i) {
        const std::string n = "Cat Number" + std::to_string(i);
        // The first 22 names make up the default team, under its heading line, while the club's
        // list holds all 30. That leaves numbers 23 to 30 outside the team.
        if (i <= 22) def += n + "\r\n";
        list += n + "\r\n";
    }
    writeFileAtomic(cats / clubDefaultFile("Cats"), def);
    writeFileAtomic(cats / clubTextFile("Cats"), list);

    DefaultTeamForm form(dir.path(), nullptr, prompts());
    auto* clubs = form.findChild<QComboBox*>("cmbSeasonControl");
    ASSERT_EQ(clubs->count(), 1);  // no coach folder
    // The save button stays disabled until cmdGo has loaded a club.
    EXPECT_FALSE(test::buttonOf(form, "Command1")->isEnabled());
    test::buttonOf(form, "cmdGo")->click();
    // The boxes count from 0 and start after the 22 in the team, so box 7 is player 22 + 7 + 1 =
    // 30.
    form.findChild<QCheckBox*>("resCheck_7")->click();  // the 30th
    // Place 17 counted from 0 holds Cat Number18. With both boxes ticked the two players change
    // places, and the label there shows Cat Number30.
    form.findChild<QCheckBox*>("moveCheck_17")->click();
    EXPECT_EQ(form.findChild<QLabel*>("posy_17")->text(), "Cat Number30");
    EXPECT_FALSE(form.teamSaved());
    checkFits(form, "Form23");
    test::buttonOf(form, "Command1")->click();
    EXPECT_EQ(said.back(), "Save Completed");
    const auto bytes = readFileBytes(cats / clubDefaultFile("Cats"));
    const std::string saved(bytes.begin(), bytes.end());
    // Number 30 now stands between 17 and 19, so the swap touched only its own place. The match
    // includes the line ends, which must be carriage return and line feed as in the file written
    // above.
    EXPECT_NE(saved.find("Cat Number17\r\nCat Number30\r\nCat Number19"), std::string::npos);

    // The default team file is still there, so this shows that loading also needs the club's list
    // and names the file it could not find.
    fs::remove(cats / clubTextFile("Cats"));
    test::buttonOf(form, "cmdGo")->click();
    EXPECT_NE(said.back().indexOf("Cats.txt"), -1);
}

}  // namespace
}  // namespace quendara

/*
 * Drives the player factory, script creator and script generator windows as a user would, by
 * typing into named widgets and clicking their buttons, then checks both what was said and what
 * reached disk. The fixture builds a fresh game folder per test with templates and two empty
 * lists, alpha and beta. The windows show their boxes through a scripted prompt object, so answers
 * must be queued before the click that raises the question. Results are read back through separate
 * database or script reads, and refusals are checked by comparing the folder's bytes before and
 * after. Prompt records add up over a test, so tests clear the messages or count from a noted
 * start.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QWindow>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <deque>
#include <fstream>
#include <functional>
#include <map>

#include "FormTestSupport.h"
#include "data/FileNames.h"
#include "data/OleDate.h"
#include "data/Random.h"
#include "data/Wait.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "development/generation/Templates.h"
#include "editors/factory/PlayerFactory.h"
#include "editors/factory/ScriptCreator.h"
#include "editors/factory/ScriptFile.h"
#include "editors/roster/RosterImport.h"
#include "editors/ui/PlayerFactoryForm.h"
#include "editors/ui/ScriptCreatorForm.h"
#include "editors/ui/ScriptGeneratorForm.h"
#include "support/FolderBytes.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "tables/GameTableAssets.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;

// Answers every box from the script and keeps what was said: Yes or OK to
// every plain question, Yes, No or Cancel from the queue, Cancel past it.
struct Answers {
    // Both callbacks capture this object, and the forms raise their boxes through the same prompts
    // member, so answers changed after a form is built still take effect.
    Answers() {
        prompts.decide = [this](const test::ScriptedPrompts::Shown& box) {
            if (box.buttons != Prompts::Buttons::YesNoCancel) return Prompts::Answer::Yes;
            // An unplanned closing question gets Cancel, which leaves the window open, so a test
            // that expects it closed fails instead of waiting for a reply.
            if (yesNoCancel.empty()) return Prompts::Answer::Cancel;
            const Prompts::Answer x = yesNoCancel.front();
            yesNoCancel.pop_front();
            return x;
        };
        // Message boxes alone go into said. Questions stay in the prompt object's own record,
        // which the fixture's questions() reads, so clearing said does not reset the question
        // count.
        prompts.onShow = [this](QWidget*, const test::ScriptedPrompts::Shown& box) {
            if (box.kind == test::ScriptedPrompts::Kind::Message) said.push_back(QString::fromStdString(box.text));
        };
    }
    // A copy would carry callbacks that still point at the first object, so copying is ruled out.
    Answers(const Answers&) = delete;
    Answers& operator=(const Answers&) = delete;

    test::ScriptedPrompts prompts;
    std::vector<QString> said;
    // Taken from the front, one per Yes/No/Cancel box. Tests assign the whole queue just before
    // the click, which also drops leftovers from an earlier step.
    std::deque<Prompts::Answer> yesNoCancel;
};

// A script whose first row makes `name` (or leaves the name to the factory)
// for the Cats from the template's wing.
Script wingForTheCats(const char* name = "") {
    // newScript() supplies the full set of rows, and the others are left as it made them. Tests
    // that need more, such as the row at index 50, fill it in afterwards.
    Script rows = newScript();
    rows[0].sourceSlot = "TEMPLATE";
    rows[0].templateFlag = -1;
    rows[0].sourceTeam = "Wing";
    rows[0].newName = name;
    rows[0].newTeam = "Cats";
    return rows;
}

// GoogleTest builds a new fixture for each test, so lists, templates and messages do not carry
// over from one test to another. Forms are locals of the test body and are gone before the folder,
// the random source and the answers they work with.
struct FactoryFormsTest : ::testing::Test {
    FactoryFormsTest() {
        // Qt needs its application object before the first widget is built, so this comes ahead of
        // everything a test may construct.
        test::ensureApplication();
        installGameTableFiles(root() / "data");
        installTemplatesDb(root() / "lists" / "templates" / "templates.mdb", QUENDARA_ASSETS_DIR);
        // The lists are made by the real factory, so they have the layout the forms expect. Both
        // start without players, which is why later counts can be compared with fixed numbers.
        PlayerFactory factory(root() / "lists", {}, random);
        factory.createSlot("alpha");
        factory.createSlot("beta");
    }
    const fs::path& root() const { return dir.path(); }
    // The form gets no parent widget, so the test owns it through the pointer. Building it is
    // itself a step under test: warnings raised while its lists fill are already in answers.said
    // on return.
    std::unique_ptr<PlayerFactoryForm> factoryForm() {
        return std::make_unique<PlayerFactoryForm>(root(), random, nullptr, answers.prompts);
    }
    // Opens the list's database anew on each call, so the count is what was written to disk and
    // not what a form believes it saved.
    int players(const std::string& slot) {
        Database db(root() / "lists" / slot / "seasonStats.mdb");
        return db.scalar("SELECT COUNT(*) FROM Ratings").toInt();
    }
    // Returns the entries in display order, so one comparison catches a wrong order, a duplicate
    // and a missing entry alike.
    static QStringList items(QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
        return out;
    }
    template <class W>
    static W* child(QWidget* form, const QString& name) {
        // Looks the widget up by exact type and object name. A mismatch in either is reported with
        // the name, through EXPECT because GoogleTest's ASSERT macros cannot be used in a function
        // that returns a value.
        auto* w = form->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    static void choose(QComboBox* box, const QString& text) {
        const int at = box->findText(text);
        // A failed ASSERT here leaves this helper but not the calling test, so the test goes on
        // with the old choice.
        ASSERT_GE(at, 0) << text.toStdString();
        box->setCurrentIndex(at);
        // Qt emits activated only when a user picks an entry, not when code sets the index.
        // Without this line a form that reacts to the pick would not load what depends on it.
        emit box->activated(at);
    }
    // Every file of the game folder, byte for byte.
    std::map<std::string, std::string> files() const { return test::folderBytes(root()); }
    // The factory with the C-F-B template's ratings, varied by nothing, the
    // player named (or keeping the template's name) and the save going into
    // `list`.
    void modelOnTemplate(QWidget* form, const QString& name, const QString& list) {
        // Apply reads the chosen template, so the choice comes first. The later settings follow
        // Apply so that loading the template cannot replace them.
        choose(child<QComboBox>(form, "cmbTemplates"), "C-F-B");
        child<QPushButton>(form, "cmdApply")->click();
        child<QSlider>(form, "slVar")->setValue(0);
        // Set after Apply, which puts the template's own name in this box. An empty argument
        // leaves that name standing, which the closing test uses to get a form with nothing typed.
        if (!name.isEmpty()) child<QLineEdit>(form, "txtName")->setText(name);
        auto* save = child<QComboBox>(form, "cmbSaveSlot");
        // Sets the index without the activated signal, unlike choose(). A name that is not in the
        // box gives -1, meaning no list is chosen.
        save->setCurrentIndex(save->findText(list));
    }
    // The last message shown; none: empty.
    QString lastSaid() const { return answers.said.empty() ? QString() : answers.said.back(); }
    // The questions asked, in order.
    std::vector<std::string> questions() const { return answers.prompts.said(test::ScriptedPrompts::Kind::Question); }

    test::TempDir dir;
    // The fixed seed makes draws repeat from run to run. The setup factory and the forms share
    // this one source, so an added draw shifts the ones after it, and tests read drawn values back
    // instead of expecting particular ones.
    Random random{11};
    Answers answers;
};

TEST_F(FactoryFormsTest, SavingAndDeletingRefillTheListsKeepingTheSaveChoice) {
    auto form = factoryForm();
    auto* lists = child<QComboBox>(form.get(), "cmbTeamlist");
    auto* save = child<QComboBox>(form.get(), "cmbSaveSlot");
    // A new form starts with the current year as the target year, so the expected value is worked
    // out from today's date and not written down.
    EXPECT_EQ(child<QComboBox>(form.get(), "cmbPTargetYear")->currentText().toInt(), civilFromOle(todayOle()).y);
    EXPECT_EQ(items(lists), (QStringList{"alpha", "beta"}));

    choose(child<QComboBox>(form.get(), "cmbTemplates"), "C-F-B");
    child<QCheckBox>(form.get(), "chkDetails")->setChecked(true);
    child<QCheckBox>(form.get(), "chkDev")->setChecked(true);
    child<QPushButton>(form.get(), "cmdApply")->click();
    // The team and name are typed after Apply for the same reason as in modelOnTemplate: loading a
    // template fills boxes.
    child<QLineEdit>(form.get(), "txtPTeam")->setText("Cats");
    child<QLineEdit>(form.get(), "txtName")->setText("Sam Smith");
    save->setCurrentIndex(save->findText("beta"));
    child<QPushButton>(form.get(), "cmdSave")->click();
    ASSERT_EQ(answers.said.back(), "Save Complete") << answers.said.front().toStdString();
    EXPECT_EQ(players("beta"), 1);
    EXPECT_EQ(items(lists), (QStringList{"alpha", "beta"}));
    // The save box has one entry more than the list box: NEW, which stands for a list still to be
    // made and so cannot be opened or deleted.
    EXPECT_EQ(items(save), (QStringList{"NEW", "alpha", "beta"}));
    EXPECT_EQ(save->currentText(), "beta");

    child<QLineEdit>(form.get(), "txtName")->setText("Tom Smith");
    child<QPushButton>(form.get(), "cmdSave")->click();
    // The second save does not choose the list again, so it passes only if the refill after the
    // first one kept beta chosen.
    EXPECT_EQ(players("beta"), 2) << "a save into the same list can follow at once";

    choose(lists, "alpha");
    // A plain confirmation, if Delete asks one, is answered Yes by Answers, so nothing is queued
    // here.
    child<QPushButton>(form.get(), "cmdDelete")->click();
    EXPECT_EQ(items(lists), (QStringList{"beta"}));
    EXPECT_EQ(items(save), (QStringList{"NEW", "beta"}));
    // Before the delete beta is at index 2, after NEW and alpha, and afterwards it is at index 1.
    // Checking the text shows that the choice is kept by name, since keeping the index would lose
    // it.
    EXPECT_EQ(save->currentText(), "beta");
}

TEST_F(FactoryFormsTest, ASaveWithNoListNoNewNameOrATakenOneIsRefused) {
    auto form = factoryForm();
    auto* save = child<QComboBox>(form.get(), "cmbSaveSlot");
    auto* newName = child<QLineEdit>(form.get(), "txtSaveSlot");
    child<QLineEdit>(form.get(), "txtName")->setText("Sam Smith");
    struct Case {
        const char* choice;
        const char* name;
    };
    // In turn: no list chosen, NEW without a name, NEW with a name that differs from beta only in
    // case, and NEW with a slash in the name. The empty choice is found nowhere in the box, so
    // findText gives -1 and clears it.
    for (const Case& c : {Case{"", ""}, Case{"NEW", ""}, Case{"NEW", "BETA"}, Case{"NEW", "x/y"}}) {
        save->setCurrentIndex(save->findText(c.choice));
        newName->setText(c.name);
        // Emptied for each case, so the size check below counts this click's messages alone and a
        // refusal that speaks twice fails.
        answers.said.clear();
        child<QPushButton>(form.get(), "cmdSave")->click();
        ASSERT_EQ(answers.said.size(), 1u) << c.choice << c.name;
        EXPECT_NE(answers.said[0], "Save Complete");
    }
    // The sum is zero only if neither list gained a player, so no refused save slipped into an
    // existing list.
    EXPECT_EQ(players("alpha") + players("beta"), 0);
    EXPECT_EQ(items(child<QComboBox>(form.get(), "cmbTeamlist")), (QStringList{"alpha", "beta"}));
}

// Every way the player closes a window: its Close button, Esc, and the
// window manager's close box.
enum class CloseBy { Button, Escape, CloseBox };
// The closing tests run their whole sequence once per entry, so a way of closing added here is
// covered by them without further changes.
constexpr CloseBy kCloseWays[] = {CloseBy::Button, CloseBy::Escape, CloseBy::CloseBox};
const char* closeName(CloseBy way) {
    return way == CloseBy::Button ? "Close" : way == CloseBy::Escape ? "Esc" : "close box";
}

void showActive(QWidget* form) {
    form->show();
    form->activateWindow();
    // Keyboard input goes to the active window, and activation arrives later through the event
    // loop, so the helper waits for it. On failure the ASSERT leaves this helper and the test
    // continues.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
}

void closeBy(QWidget* form, CloseBy way) {
    switch (way) {
    case CloseBy::Button: form->findChild<QPushButton*>("cmdClose")->click(); break;
    case CloseBy::Escape:
        // Esc is the one way that depends on keyboard focus, so the window is activated again in
        // case another took over since it was shown.
        showActive(form);
        // Focus moves to the window itself, since a child widget with focus would get the key
        // first and could use it up.
        form->setFocus();
        // With a null target QtTest sends the key to the widget that has the focus, as real typing
        // would, instead of to a widget picked by the test.
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
        break;
    // A widget has a native window handle only once it has been created for display, so the form
    // must have been shown before this way of closing is used.
    case CloseBy::CloseBox: form->windowHandle()->close(); break;
    }
}

// What is typed into the factory's boxes is saved exactly or refused
// naming the box, and a refused save writes, makes and lists nothing: no
// row, and no new list for the save that was to go into it.
TEST_F(FactoryFormsTest, TypedBoxesAreSavedExactlyOrRefusedNamingTheBox) {
    // Three hundred digits fit no integer type, so this value tests that a failed conversion is
    // refused and not wrapped or cut to some number in range.
    const QString nines(300, '9');
    // The same text is refused as a player name and stored whole as a town, so the length limit
    // belongs to the box and is not shared by the text boxes.
    const QString longText(300, 'a');
    struct Case {
        const char* box;
        QString typed;
        const char* refusal;      // empty: saved as typed
        const char* column = "";  // the column it is saved in
    };
    // Refusals are matched as part of the message, so most rows give just its beginning and the
    // first gives the full wording. Limits are tried on both sides: 100 is stored for Long Kick
    // while 5000 is refused, and a lone minus sign or a quote must not be read as a number.
    const Case cases[] = {
        {"cmbPlkick", "-",
         "Long Kick must be a whole number from 1 to 100, or empty to leave it to the factory "
         "(it reads \"-\")."},
        {"cmbPlkick", "abc", "Long Kick must be a whole number from 1 to 100"},
        {"cmbPskick", "-5", "Short Kick must be a whole number from 1 to 100"},
        {"cmbPlkick", "5000", "Long Kick must be a whole number from 1 to 100"},
        {"cmbPlkick", nines, "Long Kick must be a whole number from 1 to 100"},
        {"cmbPlkick", "\"", "Long Kick must be a whole number from 1 to 100"},
        {"cmbPlkick", "/", "Long Kick must be a whole number from 1 to 100"},
        {"cmbPlkick", "..", "Long Kick must be a whole number from 1 to 100"},
        {"cmbPrunper", "-", "Run % must be a whole number from 0 to 100"},
        {"txt_R", "abc", "Plim R must be a number"},
        {"txtName", longText, "Name: The name is too long"},
        {"txtPTeam", "a/b", "Newly Created Team: The name cannot contain"},
        {"txtPTeam", "..", "Newly Created Team: The name cannot be"},
        {"cmbPlkick", "77", "", "Long Kick"},
        {"cmbPlkick", "100", "", "Long Kick"},
        {"cmbPlkick", "", "", ""},
        {"txt_R", "12.5", "", "r"},
        {"txtName", "Sam \"Sledge\" O'Brien", "", "Name"},
        {"txtTown", longText, "", "Town"},
        {"txtTown", "\"../\"", "", "Town"},
        {"txtPTeam", "Cats \"B\"", "", "team"},
    };
    // Numbers the names of saved players. A refused case writes nothing and leaves the count
    // alone, so the thirteen refusals and the first accepted save all use "Case 0", and the next
    // one is "Case 1".
    int saved = 0;
    for (const Case& c : cases) {
        // The typed text is cut to 20 characters in the trace, since two of the values are 300
        // characters long.
        SCOPED_TRACE(std::string(c.box) + " '" + c.typed.left(20).toStdString() + "'");
        // A new form per case keeps refused text from one case out of the next one's save.
        auto form = factoryForm();
        const bool refused = *c.refusal != '\0';
        const QString name = QStringLiteral("Case %1").arg(saved);
        // Cases that should be refused aim at a new list, so a list made too early would show up.
        // Accepted ones go into alpha, where the row can be looked up.
        modelOnTemplate(form.get(), name, refused ? "NEW" : "alpha");
        child<QLineEdit>(form.get(), "txtSaveSlot")->setText("testlist");
        // A town is drawn afresh with its state unless the state is chosen.
        auto* state = child<QComboBox>(form.get(), "cmbState");
        state->setCurrentIndex(state->findText("VIC"));
        // The boxes are found as line edits even where the name begins with cmb, so any text can
        // be typed into them. This comes after modelOnTemplate so that it replaces the template's
        // value or the name given there.
        child<QLineEdit>(form.get(), c.box)->setText(c.typed);
        // Taken after the form is built and filled, just before the click, so a difference can
        // come only from the save.
        const auto before = files();
        answers.said.clear();
        child<QPushButton>(form.get(), "cmdSave")->click();
        ASSERT_FALSE(answers.said.empty());
        if (refused) {
            EXPECT_NE(lastSaid().indexOf(c.refusal), -1) << lastSaid().toStdString();
            EXPECT_TRUE(files() == before) << "a refused save changed a file";
            EXPECT_FALSE(fs::exists(root() / "lists" / "testlist"));
            EXPECT_EQ(items(child<QComboBox>(form.get(), "cmbTeamlist")), (QStringList{"alpha", "beta"}));
            EXPECT_EQ(items(child<QComboBox>(form.get(), "cmbSaveSlot")), (QStringList{"NEW", "alpha", "beta"}));
            EXPECT_EQ(child<QLineEdit>(form.get(), c.box)->text(), c.typed) << "the refused text stays to be seen";
            continue;
        }
        ASSERT_TRUE(lastSaid().startsWith("Save Complete")) << lastSaid().toStdString();
        // When the name box is the one under test, the typed text has replaced "Case n", and the
        // row has to be looked up by that text.
        const std::string stored = c.box == std::string("txtName") ? c.typed.toStdString() : name.toStdString();
        Database db(root() / "lists" / "alpha" / "seasonStats.mdb", OpenMode::ReadOnly);
        // The name is passed as a parameter because one case holds both kinds of quote. The count
        // must be exactly one, or the value read below could come from another row.
        ASSERT_EQ(db.scalar("SELECT COUNT(*) FROM Ratings WHERE Name = ?", {stored}).toInt(), 1);
        if (*c.column == '\0') {
            // An empty box leaves the rating to the factory, and the draw is not fixed in advance,
            // so the test accepts the whole range from 1 to 100.
            const int drawn = db.scalar("SELECT \"Long Kick\" FROM Ratings WHERE Name = ?", {stored}).toInt();
            EXPECT_TRUE(drawn >= 1 && drawn <= 100) << drawn;
        } else {
            // A player is stored as a row in each of two tables with the same Name, and of the
            // values tried here only the one from txt_R is kept in Plim.
            const std::string table = c.box == std::string("txt_R") ? "Plim" : "Ratings";
            // Column names such as Long Kick contain a space and need quoting. They cannot be
            // passed as parameters, so they are put into the statement text.
            EXPECT_EQ(db.scalar("SELECT " + quoteIdentifier(c.column) + " FROM " + table + " WHERE Name = ?", {stored})
                          .toText(),
                      c.box == std::string("txt_R") ? "12.5" : c.typed.toStdString());
        }
        ++saved;
    }
}

// Shares that break the list's rule, typed for a new list: refused, and the
// new list is neither made nor offered anywhere.
TEST_F(FactoryFormsTest, ARefusedSaveLeavesNoNewListBehind) {
    auto form = factoryForm();
    modelOnTemplate(form.get(), "Zed Two", "NEW");
    child<QLineEdit>(form.get(), "txtSaveSlot")->setText("testlist");
    // A share of 50 is accepted in each box taken singly, so it is the check on their total that
    // has to stop this save.
    for (const char* box : {"cmbPshortper", "cmbPlongper", "cmbPhballper", "cmbPrunper"}) {
        child<QLineEdit>(form.get(), box)->setText("50");
    }
    const auto before = files();
    child<QPushButton>(form.get(), "cmdSave")->click();
    ASSERT_FALSE(answers.said.empty());
    EXPECT_NE(lastSaid().indexOf("add up to 100"), -1) << lastSaid().toStdString();
    EXPECT_TRUE(files() == before);
    EXPECT_FALSE(fs::exists(root() / "lists" / "testlist"));
    EXPECT_EQ(items(child<QComboBox>(form.get(), "cmbTeamlist")), (QStringList{"alpha", "beta"}));
    // NEW stays chosen and the typed list name stays in its box, so the corrected save below needs
    // neither again.
    EXPECT_EQ(child<QComboBox>(form.get(), "cmbSaveSlot")->currentText(), "NEW");

    // Put right, the same save makes the list and chooses it.
    child<QLineEdit>(form.get(), "cmbPrunper")->setText("-1");
    child<QPushButton>(form.get(), "cmdSave")->click();
    EXPECT_TRUE(lastSaid().startsWith("Save Complete")) << lastSaid().toStdString();
    EXPECT_EQ(players("testlist"), 1);
    // Once made, the list becomes the save choice in place of NEW. A further save would go into it
    // instead of trying to make a list whose name is taken.
    EXPECT_EQ(child<QComboBox>(form.get(), "cmbSaveSlot")->currentText(), "testlist");
}

// A script run into a new list makes the list only once there is a script
// to run: cancelled or unreadable, nothing is made or offered.
TEST_F(FactoryFormsTest, ARunThatCannotStartMakesNoNewList) {
    Script rows = wingForTheCats();
    const fs::path damaged = root() / "lists" / "templates" / "cut.qzs";
    // The script is written whole and then cut short, so the file exists and begins correctly but
    // reading it fails partway.
    writeScript(damaged, rows);
    fs::resize_file(damaged, 11);  // inside the row's first number
    auto form = factoryForm();
    auto* save = child<QComboBox>(form.get(), "cmbSaveSlot");
    save->setCurrentIndex(save->findText("NEW"));
    child<QLineEdit>(form.get(), "txtSaveSlot")->setText("runlist");
    const auto before = files();
    // An empty path stands for a file box that was cancelled. Cancelling is the user's own choice
    // and brings no message, while the damaged script brings exactly one.
    for (const QString& chosen : {QString(), QString::fromStdString(damaged.string())}) {
        SCOPED_TRACE(chosen.toStdString());
        answers.said.clear();
        answers.prompts.paths = {chosen};
        child<QPushButton>(form.get(), "cmdOpenFile")->click();
        EXPECT_EQ(answers.said.size(), chosen.isEmpty() ? 0u : 1u);
        // The comparison covers the whole folder, so it would show a new runlist folder as well as
        // a change to an existing list or to the script.
        EXPECT_TRUE(files() == before);
        EXPECT_EQ(items(save), (QStringList{"NEW", "alpha", "beta"}));
    }
}

// A player whose club is left to the factory goes where the factory draws
// him, and the save says so; the target year stays as chosen.
TEST_F(FactoryFormsTest, ASaveSaysWhichClubTheFactoryDrew) {
    {
        // Gives beta two clubs to draw from by saving a player into each. Alpha is left without
        // players and so without clubs, which the third case below relies on.
        PlayerFactory factory(root() / "lists", {}, random);
        for (const char* club : {"Blues", "Giants"}) {
            FactoryInputs f;
            factory.applyTemplate(f, "Wing", TemplateParts{});
            f.name = std::string("Al ") + club;
            f.newClub = club;
            f.state = "VIC";
            f.town = "Geelong";
            factory.savePlayer(f, "beta", true);
        }
    }
    auto form = factoryForm();
    choose(child<QComboBox>(form.get(), "cmbTeamlist"), "beta");
    // Choosing a list fills the club box with that list's clubs and selects the first of them,
    // which is Blues here.
    EXPECT_EQ(child<QComboBox>(form.get(), "cmbTeam")->currentText(), "Blues");
    auto* year = child<QComboBox>(form.get(), "cmbPTargetYear");
    // Set once before the loop and checked after each save, because a form that resets itself
    // after saving could return it to the current year.
    year->setCurrentIndex(year->findText("2015"));
    struct Case {
        const char* list;
        QString club;  // chosen in the details panel; empty: left to the factory
        const char* says;
    };
    int n = 0;
    // Text that ends in "the " is unfinished on purpose, because the club is drawn at random. The
    // check below adds the stored club and a full stop, so the first case expects "the factory
    // drew the Blues." or the same with Giants.
    for (const Case& c : {Case{"beta", "", "Save Complete\n\nNo club was chosen for Zed %1: the factory drew the "},
                          Case{"beta", "Giants", "Save Complete"},
                          Case{"alpha", "",
                               "Save Complete\n\nNo club was chosen for Zed %1 and the list has none "
                               "to draw from: he is saved without a club."}}) {
        const QString name = QStringLiteral("Zed %1").arg(++n);
        modelOnTemplate(form.get(), name, c.list);
        auto* club = child<QComboBox>(form.get(), "cmbPTeam");
        // The last entry of this box is the one that leaves the club to the factory, so it is
        // found by position and not by its text.
        club->setCurrentIndex(c.club.isEmpty() ? club->count() - 1 : club->findText(c.club));
        child<QPushButton>(form.get(), "cmdSave")->click();
        Database db(root() / "lists" / c.list / "seasonStats.mdb", OpenMode::ReadOnly);
        // The message is compared with the club read back from the database, so it has to name the
        // club really saved and not merely some club of the list.
        const QString stored =
            QString::fromStdString(db.scalar("SELECT team FROM Ratings WHERE Name = ?", {name.toStdString()}).toText());
        // Qt warns when arg() finds no place marker, so the number is filled in only where the
        // text has one.
        const QString said = QString(c.says).contains("%1") ? QString(c.says).arg(n) : QString(c.says);
        EXPECT_EQ(lastSaid(), said.endsWith("the ") ? said + stored + "." : said);
        if (!c.club.isEmpty()) EXPECT_EQ(stored, c.club);
        EXPECT_EQ(year->currentText(), "2015");
    }
    // Saved from a list that lacks the club drawn, the form keeps showing
    // what was saved: nothing is left to ask about on closing.
    choose(child<QComboBox>(form.get(), "cmbTeamlist"), "alpha");
    modelOnTemplate(form.get(), "Zed 4", "beta");
    auto* club = child<QComboBox>(form.get(), "cmbPTeam");
    // The form shows alpha's clubs while the save goes to beta, so the club drawn is not among the
    // choices offered. The box has to show it all the same.
    club->setCurrentIndex(club->count() - 1);
    child<QPushButton>(form.get(), "cmdSave")->click();
    Database db(root() / "lists" / "beta" / "seasonStats.mdb", OpenMode::ReadOnly);
    EXPECT_EQ(club->currentText().toStdString(), db.scalar("SELECT team FROM Ratings WHERE Name = 'Zed 4'").toText());
    form->show();
    form->close();
    EXPECT_FALSE(form->isVisible());
    // The question record covers the whole test, so being empty shows that neither the saves nor
    // this closing asked anything.
    EXPECT_TRUE(questions().empty());
}

// Typed or chosen values a save would write are never dropped unasked:
// each way of closing asks, Cancel keeps the form, No drops them and Yes
// saves them. Loading a model, or a form left wholly to the factory, is no
// change.
TEST_F(FactoryFormsTest, ClosingTheFactoryAsksBeforeChangesAreDropped) {
    int way = 0;
    for (CloseBy by : kCloseWays) {
        SCOPED_TRACE(closeName(by));
        auto form = factoryForm();
        showActive(form.get());
        // Questions from earlier rounds stay in the record, so each round notes where it starts
        // and checks how many it added.
        const std::size_t asked = questions().size();
        // The empty name keeps the template's own, so nothing is typed. Moving the variation
        // slider to 0 and picking the save list must not count as changes either.
        modelOnTemplate(form.get(), "", "alpha");
        closeBy(form.get(), by);
        EXPECT_FALSE(form->isVisible()) << "a model loaded is no change";
        showActive(form.get());
        child<QPushButton>(form.get(), "cmdClear")->click();
        closeBy(form.get(), by);
        EXPECT_FALSE(form->isVisible()) << "a cleared form holds nothing to save";
        EXPECT_EQ(questions().size(), asked);

        showActive(form.get());
        const QString name = QStringLiteral("Way %1").arg(++way);
        modelOnTemplate(form.get(), name, "alpha");
        child<QLineEdit>(form.get(), "cmbPlkick")->setText("77");
        // Cancel has to leave both the window and its changes in place: the next close asks again
        // without anything being typed in between.
        answers.yesNoCancel = {Prompts::Answer::Cancel};
        closeBy(form.get(), by);
        EXPECT_TRUE(form->isVisible());
        ASSERT_EQ(questions().size(), asked + 1);
        EXPECT_EQ(questions().back(), "Do you wish to save the changes to " + name.toStdString() + "?");
        answers.yesNoCancel = {Prompts::Answer::No};
        closeBy(form.get(), by);
        EXPECT_FALSE(form->isVisible());
        // Each finished round has saved one player through its Yes step, so in the second round
        // alpha holds 1 at this point. One more would mean that No had saved.
        EXPECT_EQ(players("alpha"), way - 1) << "No drops the changes";

        showActive(form.get());
        // The window is shown again after No with its name still in place, so only this box is
        // retyped. The value differs from the 77 that was turned down, which shows which of the
        // two was saved.
        child<QLineEdit>(form.get(), "cmbPlkick")->setText("78");
        answers.yesNoCancel = {Prompts::Answer::Yes};
        closeBy(form.get(), by);
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(lastSaid().startsWith("Save Complete"));
        Database db(root() / "lists" / "alpha" / "seasonStats.mdb", OpenMode::ReadOnly);
        EXPECT_EQ(db.scalar("SELECT \"Long Kick\" FROM Ratings WHERE Name = ?", {name.toStdString()}).toInt(), 78);
        // Three closings in the round asked, for Cancel, No and Yes, and the two without changes
        // did not.
        EXPECT_EQ(questions().size(), asked + 3);
    }
}

// A save Yes cannot make keeps the form open with its changes.
TEST_F(FactoryFormsTest, ARefusedSaveOnClosingKeepsTheFormOpen) {
    auto form = factoryForm();
    showActive(form.get());
    modelOnTemplate(form.get(), "Zed Two", "alpha");
    child<QLineEdit>(form.get(), "cmbPlkick")->setText("5000");
    // The save started from the closing question goes through the same checks as the Save button,
    // and when it is refused the closing has to be given up too.
    answers.yesNoCancel = {Prompts::Answer::Yes};
    closeBy(form.get(), CloseBy::Button);
    EXPECT_TRUE(form->isVisible());
    EXPECT_NE(lastSaid().indexOf("Long Kick must be"), -1);
    EXPECT_EQ(players("alpha"), 0);
    // The rejected value is still in its box, so the second close asks again, and No must be able
    // to leave without correcting it.
    answers.yesNoCancel = {Prompts::Answer::No};
    closeBy(form.get(), CloseBy::Button);
    EXPECT_FALSE(form->isVisible());
}

// The script creator asks the same way; showing a loaded script's pages
// is no change.
TEST_F(FactoryFormsTest, ClosingTheScriptCreatorAsksBeforeRowsAreDropped) {
    Script rows = wingForTheCats("Al One");
    const fs::path file = root() / "lists" / "templates" / "loaded.qzs";
    // Written once before the loop. No round may change this file, because the next one loads it
    // again as an untouched script.
    writeScript(file, rows);
    int way = 0;
    for (CloseBy by : kCloseWays) {
        SCOPED_TRACE(closeName(by));
        ScriptCreatorForm creator(root(), random, nullptr, answers.prompts);
        showActive(&creator);
        const std::size_t asked = questions().size();
        closeBy(&creator, by);
        EXPECT_FALSE(creator.isVisible()) << "a new script untouched";
        showActive(&creator);
        // This path answers a file box when no list of paths is queued, so Load gets the same
        // script in each round.
        answers.prompts.dryPath = QString::fromStdString(file.string());
        child<QPushButton>(&creator, "cmdLoad")->click();
        // A page shows 25 rows and there are two pages, so two clicks come back to the first.
        // Turning a page stores the rows on show, and storing them unchanged must not mark the
        // script as changed.
        child<QPushButton>(&creator, "cmdNextPage")->click();
        child<QPushButton>(&creator, "cmdNextPage")->click();
        closeBy(&creator, by);
        EXPECT_FALSE(creator.isVisible()) << "a loaded script paged through";
        EXPECT_EQ(questions().size(), asked);

        showActive(&creator);
        // The first page is on show, so this is row 0 of the script. The page turn that follows
        // stores it, and the question must still come when the changed row can no longer be seen.
        child<QLineEdit>(&creator, "txtTeam_0")->setText("Swans");
        child<QPushButton>(&creator, "cmdNextPage")->click();  // stored, no longer on show
        answers.yesNoCancel = {Prompts::Answer::Cancel};
        closeBy(&creator, by);
        EXPECT_TRUE(creator.isVisible());
        ASSERT_EQ(questions().size(), asked + 1);
        EXPECT_EQ(questions().back(), "Do you wish to save the changes to this script?");
        answers.yesNoCancel = {Prompts::Answer::No};
        closeBy(&creator, by);
        EXPECT_FALSE(creator.isVisible());
        // The file still has the first team, so No wrote nothing. The change itself stays in the
        // window and appears in the script saved below.
        EXPECT_EQ(readScript(file)[0].newTeam, "Cats");

        showActive(&creator);
        // The second page is still on show, so field 1 belongs to script row 25 + 1 = 26, which is
        // where the variation is looked for after saving.
        child<QLineEdit>(&creator, "txtVar_1")->setText("7");
        answers.yesNoCancel = {Prompts::Answer::Yes};
        const std::string saveAs = "closed" + std::to_string(++way);
        // Choosing Yes for a script leads to a second box that asks for its name. The text must be
        // queued before closing, and the counter gives each round its own file.
        answers.prompts.texts = {QString::fromStdString(saveAs)};
        closeBy(&creator, by);
        EXPECT_FALSE(creator.isVisible());
        EXPECT_EQ(lastSaid(), "Script saved successfully");
        const Script saved = readScript(root() / "lists" / "templates" / (saveAs + ".qzs"));
        EXPECT_EQ(saved[0].newTeam, "Swans");
        EXPECT_EQ(saved[26].variation, 7);
        EXPECT_EQ(questions().size(), asked + 3);
    }
}

// What stops a save is said before its name is asked, naming the row and
// what the column takes; nothing is written.
TEST_F(FactoryFormsTest, AScriptThatCannotBeSavedIsRefusedBeforeItsNameIsAsked) {
    ScriptCreatorForm creator(root(), random, nullptr, answers.prompts);
    // Two complete rows leave a single thing wrong in each case below. Messages count rows from 1,
    // so the fields ending in _1 are reported as row 2.
    for (int i = 0; i < 2; ++i) {
        choose(child<QComboBox>(&creator, QStringLiteral("cmbTeamlist_%1").arg(i)), "TEMPLATE");
        choose(child<QComboBox>(&creator, QStringLiteral("cmbTeam_%1").arg(i)), "Wing");
    }
    child<QLineEdit>(&creator, "txtTeam_0")->setText("Cats");
    struct Case {
        const char* cell;
        const char* typed;
        const char* says;
    };
    const Case cases[] = {
        {"txtTeam_1", "", "Cannot save a script with players not assigned a team: row 2 has no team."},
        {"txtVar_1", "-50", "Row 2, column \"Var\": -50 is not a variation from 0 to 99 (-1 gives 50)."},
        {"txtWgt_1", "99999",
         "Row 2, column \"Wgt\": 99999 is not a weight from 50 to 200 (0 or -1 leaves it to the "
         "model)."},
        {"txtTeam_1", "..", "Row 2, column \"Team\": The name cannot be \".\" or \"..\"."},
    };
    const auto before = files();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // Two of the cases type over the team, so it is put right before each case. Otherwise the
        // missing team would be reported in place of the column under test.
        child<QLineEdit>(&creator, "txtTeam_1")->setText("Cats");
        child<QLineEdit>(&creator, c.cell)->setText(c.typed);
        answers.said.clear();
        // The prompt record is not cleared, so the scan below starts at the boxes this click adds.
        const std::size_t boxes = answers.prompts.shown.size();
        child<QPushButton>(&creator, "cmdSave")->click();
        ASSERT_FALSE(answers.said.empty());
        EXPECT_EQ(answers.said.front().toStdString(), c.says);
        for (std::size_t k = boxes; k < answers.prompts.shown.size(); ++k) {
            EXPECT_NE(answers.prompts.shown[k].kind, test::ScriptedPrompts::Kind::Text) << "the name was asked";
        }
        EXPECT_TRUE(files() == before);
        // Puts back a value the column accepts: 5 for the variation and -1 for the weight. When
        // the cell is the team, the -1 is replaced by the Cats set at the top of the next round or
        // after the loop.
        child<QLineEdit>(&creator, c.cell)->setText(c.cell == std::string("txtVar_1") ? "5" : "-1");
    }
    child<QLineEdit>(&creator, "txtTeam_1")->setText("Cats");
    answers.prompts.texts = {QString("two")};
    child<QPushButton>(&creator, "cmdSave")->click();
    EXPECT_EQ(lastSaid(), "Script saved successfully");
    // The -1 is written as it stands and not turned into a weight, so the choice is left to the
    // model when the script is run.
    EXPECT_EQ(readScript(root() / "lists" / "templates" / "two.qzs")[1].weight, -1);
}

TEST_F(FactoryFormsTest, ATemplateWithoutPlimRowLoadsNothing) {
    {
        Database db(root() / "lists" / "templates" / "templates.mdb");
        // Adds a template with a Ratings row and no row of the same name in Plim. It still appears
        // in the template box, so the gap comes to light only when Apply reads both.
        db.exec("INSERT INTO Ratings (Name, crumbs) VALUES ('Lonely', 99)");
    }
    auto form = factoryForm();
    child<QLineEdit>(form.get(), "txtName")->setText("Kept");
    choose(child<QComboBox>(form.get(), "cmbTemplates"), "Lonely");
    child<QPushButton>(form.get(), "cmdApply")->click();
    ASSERT_EQ(answers.said.size(), 1u);
    EXPECT_TRUE(answers.said[0].contains("Lonely"));
    // The typed name survives, so the template is checked as a whole before a box is filled.
    // Loading the half that exists would leave a mix of two players in the form.
    EXPECT_EQ(child<QLineEdit>(form.get(), "txtName")->text(), "Kept");
    EXPECT_EQ(child<QLineEdit>(form.get(), "cmbPcrumbs")->text(), "");  // unset, never "-1"
}

// A template database that cannot be read is named in a warning when the
// form fills its list, not shown as a list with no templates.
TEST_F(FactoryFormsTest, ADamagedTemplateDatabaseIsNamedWhenTheListIsFilled) {
    const fs::path file = root() / "lists" / "templates" / "templates.mdb";
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before the form opens the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
    auto form = factoryForm();
    ASSERT_EQ(answers.said.size(), 1u);
    EXPECT_TRUE(answers.said[0].contains(QString::fromStdString(file.string()))) << answers.said[0].toStdString();
    EXPECT_TRUE(answers.said[0].contains("not a database")) << answers.said[0].toStdString();
    // The form still opens, with an empty template box, so a damaged template file does not keep
    // the rest of the window from being used.
    EXPECT_EQ(child<QComboBox>(form.get(), "cmbTemplates")->count(), 0);
}

// A name list that cannot be read is not hidden: Auto Fill, which needs it
// to name the player, says which list and why.
TEST_F(FactoryFormsTest, AnUnreadableNameListIsNamedWhenAutoFillNeedsIt) {
    const fs::path surnames = root() / "data" / std::string(kSurnamesFile);
    // The file is present and can be opened, but its one line has nothing between the commas, so
    // reading it yields no name.
    std::ofstream(surnames, std::ios::binary | std::ios::trunc) << ",,\r\n";
    auto form = factoryForm();
    // Opening the form brings no warning, although the list is already bad. The complaint is kept
    // for the action that needs the names.
    EXPECT_TRUE(answers.said.empty()) << "not needed yet: " << answers.said.front().toStdString();
    child<QPushButton>(form.get(), "cmdAutoFill")->click();
    ASSERT_EQ(answers.said.size(), 1u);
    EXPECT_TRUE(answers.said[0].contains("No name lists are loaded")) << answers.said[0].toStdString();
    EXPECT_TRUE(answers.said[0].contains(QString::fromStdString(surnames.string()) + " holds no name"))
        << answers.said[0].toStdString();
}

// A development slider that is not set shows no value beside it, never "-1".
TEST_F(FactoryFormsTest, AnUnsetDevelopmentSliderShowsNoValue) {
    auto form = factoryForm();
    // Qt matches object names by exact case, so the last pair is spelled as the form has it, with
    // NK in the slider and nk in the label.
    const std::pair<const char*, const char*> shown[] = {{"scPotential", "lblPotential"},
                                                         {"scGames", "lblGames"},
                                                         {"scImpr_r", "lblImpr_r"},
                                                         {"scImpr_NK", "lblImpr_nk"}};
    for (const auto& [sliderName, labelName] : shown) {
        SCOPED_TRACE(sliderName);
        auto* slider = child<QSlider>(form.get(), sliderName);
        auto* value = child<QLabel>(form.get(), labelName);
        ASSERT_TRUE(slider && value);
        EXPECT_EQ(slider->value(), -1);
        EXPECT_EQ(value->text(), "");
        slider->setValue(7);
        EXPECT_EQ(value->text(), "7");
        // Going back to -1 has to clear the label again. Checking just the starting state would
        // miss a label that is empty merely because nothing has been written to it yet.
        slider->setValue(-1);
        EXPECT_EQ(value->text(), "");
    }
}

// A template row takes its model's positions, with no complaint about the
// details a template leaves to the factory.
TEST_F(FactoryFormsTest, ATemplateRowFillsFromItsModelWithoutComplaint) {
    ScriptCreatorForm creator(root(), random, nullptr, answers.prompts);
    const std::pair<const char*, const char*> models[] = {{"Midfielder", "C"}, {"Ruck", "R"}, {"Key Forward", "FF"}};
    int row = 0;
    for (const auto& [model, position] : models) {
        answers.said.clear();
        choose(child<QComboBox>(&creator, QStringLiteral("cmbTeamlist_%1").arg(row)), "TEMPLATE");
        // Choosing the model is what fills the row, so the position is checked straight after it
        // without a further click.
        choose(child<QComboBox>(&creator, QStringLiteral("cmbTeam_%1").arg(row)), model);
        EXPECT_TRUE(answers.said.empty()) << model << ": " << answers.said.front().toStdString();
        EXPECT_EQ(child<QComboBox>(&creator, QStringLiteral("txt1Pos_%1").arg(row))->currentText().toStdString(),
                  position)
            << model;
        ++row;
    }
    // "Leave on change": a second model keeps what the row holds.
    choose(child<QComboBox>(&creator, "cmbTeam_0"), "Ruck");
    // Row 0 was filled from Midfielder and still shows C. If the second choice had filled it
    // again, Ruck would have put R here.
    EXPECT_EQ(child<QComboBox>(&creator, "txt1Pos_0")->currentText(), "C");
}

TEST_F(FactoryFormsTest, FiveTemplateRowsBecomeFivePlayersOfTheList) {
    ScriptCreatorForm creator(root(), random, nullptr, answers.prompts);
    const char* models[] = {"Ruck", "Wing", "C-F-B", "Midfielder", "Draftee"};
    for (int i = 0; i < 5; ++i) {
        choose(child<QComboBox>(&creator, QStringLiteral("cmbTeamlist_%1").arg(i)), "TEMPLATE");
        // Choosing the source before the model matters, because the model box is filled from the
        // source that was chosen.
        choose(child<QComboBox>(&creator, QStringLiteral("cmbTeam_%1").arg(i)), models[i]);
        child<QLineEdit>(&creator, QStringLiteral("txtTeam_%1").arg(i))->setText("Cats");
    }
    // The variation was not typed, so 5 is what a template row is given when it is filled.
    EXPECT_EQ(child<QLineEdit>(&creator, "txtVar_0")->text(), "5");
    // Row Fill from row 3 by two copies it into rows 4 and 5; Row Delete of 2 from row 4 empties 4 and 5.
    answers.yesNoCancel = {Prompts::Answer::Yes};
    answers.prompts.texts = {QString("2")};
    child<QPushButton>(&creator, "lblID_3")->click();
    // Row 3 holds Midfielder, and two copies reach rows 4 and 5. The Draftee chosen for row 4 is
    // replaced along the way.
    EXPECT_EQ(child<QComboBox>(&creator, "cmbTeam_5")->currentText(), "Midfielder");
    // The first answer turns down the fill and the second accepts the delete, so the order in the
    // queue decides which of the two is done.
    answers.yesNoCancel = {Prompts::Answer::No, Prompts::Answer::Yes};
    answers.prompts.texts = {QString("2")};
    child<QPushButton>(&creator, "lblID_4")->click();
    EXPECT_EQ(child<QComboBox>(&creator, "cmbTeamlist_4")->currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>(&creator, "cmbTeamlist_5")->currentIndex(), -1);
    // Row 4 was emptied by the delete and is filled again, while row 5 stays empty. The script
    // therefore has five players again, in rows 0 to 4.
    choose(child<QComboBox>(&creator, "cmbTeamlist_4"), "TEMPLATE");
    choose(child<QComboBox>(&creator, "cmbTeam_4"), "Draftee");
    child<QLineEdit>(&creator, "txtTeam_4")->setText("Cats");

    // A number column holding text is refused, naming row and column.
    child<QLineEdit>(&creator, "txtHgt_2")->setText("tall");
    // A name is queued although the save should stop before needing it. If the check failed to
    // stop it, the script would be written and the test for the file below would show it.
    answers.prompts.texts = {QString("five")};
    answers.said.clear();
    child<QPushButton>(&creator, "cmdSave")->click();
    ASSERT_FALSE(answers.said.empty());
    EXPECT_TRUE(answers.said[0].contains("Row 3")) << answers.said[0].toStdString();
    EXPECT_TRUE(answers.said[0].contains("Hgt"));
    EXPECT_FALSE(fs::exists(root() / "lists" / "templates" / "five.qzs"));
    // A number the factory's lists do not hold is refused, never left for
    // the run to replace unsaid.
    const std::pair<const char*, const char*> outOfList[] = {
        {"txtHgt_2", "Row 3, column \"Hgt\": 999 is not a height from 130 to 230 (0 or -1 leaves it to the model)."},
        {"txtWgt_2", "Row 3, column \"Wgt\": 20 is not a weight from 50 to 200 (0 or -1 leaves it to the model)."},
        {"txtDeb_2", "Row 3, column \"Deb\": 1850 is not a debut year from 1900 on (0 or -1 leaves it to the model)."}};
    // One value lies above its range and two lie below: 999 against a height limit of 230, 20
    // against a lowest weight of 50, and 1850 against a first year of 1900.
    const char* const typed[] = {"999", "20", "1850"};
    for (std::size_t i = 0; i < std::size(outOfList); ++i) {
        const QString was = child<QLineEdit>(&creator, outOfList[i].first)->text();
        child<QLineEdit>(&creator, outOfList[i].first)->setText(typed[i]);
        answers.prompts.texts = {QString("five")};
        answers.said.clear();
        child<QPushButton>(&creator, "cmdSave")->click();
        ASSERT_FALSE(answers.said.empty()) << outOfList[i].first;
        EXPECT_EQ(answers.said[0].toStdString(), outOfList[i].second);
        EXPECT_FALSE(fs::exists(root() / "lists" / "templates" / "five.qzs"));
        // The height box still held "tall" when its old value was read, so it gets -1 instead. The
        // other two are given back what the model put there, and each case then has one wrong
        // cell.
        child<QLineEdit>(&creator, outOfList[i].first)->setText(i == 0 ? QString("-1") : was);
    }
    child<QLineEdit>(&creator, "txtHgt_2")->setText("-1");

    answers.prompts.texts = {QString("five")};
    child<QPushButton>(&creator, "cmdSave")->click();
    EXPECT_EQ(answers.said.back(), "Script saved successfully");
    const fs::path script = root() / "lists" / "templates" / "five.qzs";
    ASSERT_TRUE(fs::exists(script));

    // Opened after the script is saved, since the second half of the test hands that file from the
    // creator window to the factory window.
    auto form = factoryForm();
    auto* save = child<QComboBox>(form.get(), "cmbSaveSlot");
    save->setCurrentIndex(save->findText("NEW"));
    child<QLineEdit>(form.get(), "txtSaveSlot")->setText("made");
    answers.prompts.dryPath = QString::fromStdString(script.string());
    answers.said.clear();
    child<QPushButton>(form.get(), "cmdOpenFile")->click();
    ASSERT_FALSE(answers.said.empty());
    EXPECT_EQ(answers.said.back(), "Auto fill Complete") << answers.said.front().toStdString();
    EXPECT_EQ(players("made"), 5);
    Database db(root() / "lists" / "made" / "seasonStats.mdb");
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Plim").toInt(), 5);
    // The positive crumbs and the team show that the rows were really modelled on their templates
    // and given to the script's club, which a bare count would not.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Ratings WHERE crumbs > 0 AND team = 'Cats'").toInt(), 5);
    EXPECT_EQ(save->currentText(), "made");

    // Ready for Import Rosters.
    NullWait wait;
    RosterJobObserver observer;
    // The new list is handed to the roster import, so it has to satisfy the next step that reads
    // it and not just look right to the queries above.
    const RosterImportResult imported = importRosterSlot(root() / "lists", "made", wait, observer);
    EXPECT_EQ(imported.players, 5);
    EXPECT_EQ(imported.clubs, std::vector<std::string>{"Cats"});
}

TEST_F(FactoryFormsTest, ALoadedScriptKeepsItsHiddenLastRowAndIsCheckedWhole) {
    Script rows = wingForTheCats("Al One");
    rows[0].dob = oleFromYmd(2001, 5, 4);
    // The last row starts as a full copy of the first, so the missing team set below is the one
    // thing wrong with it.
    rows[50] = rows[0];
    rows[50].newName = "Last Row";
    rows[50].newTeam = "";
    const fs::path file = root() / "lists" / "templates" / "loaded.qzs";
    writeScript(file, rows);

    ScriptCreatorForm creator(root(), random, nullptr, answers.prompts);
    answers.prompts.dryPath = QString::fromStdString(file.string());
    child<QPushButton>(&creator, "cmdLoad")->click();
    EXPECT_EQ(child<QComboBox>(&creator, "cmbTeam_0")->currentText(), "Wing");
    EXPECT_EQ(child<QLineEdit>(&creator, "txtName_0")->text(), "Al One");
    // The date is shown day first, so 4 May 2001 reads 04/05/2001. The day and month are both
    // small and different, which brings out a swap.
    EXPECT_EQ(child<QLineEdit>(&creator, "txtDOB_0")->text(), "04/05/2001");

    answers.prompts.texts = {QString("again")};
    child<QPushButton>(&creator, "cmdSave")->click();
    // The two pages show the rows at index 0 to 49, so the faulty row at index 50 is on neither.
    // Saving must check the whole script and not just what is on show.
    EXPECT_EQ(answers.said.back(), "Errors Saving File") << "row 50 has no team";
    EXPECT_FALSE(fs::exists(root() / "lists" / "templates" / "again.qzs"));

    rows[50].newTeam = "Swans";
    // The hidden row cannot be mended in the window, so the file is written again and loaded once
    // more from the same path.
    writeScript(file, rows);
    child<QPushButton>(&creator, "cmdLoad")->click();
    child<QPushButton>(&creator, "cmdNextPage")->click();
    // The fields keep their numbers while the page changes, so the label of field 0 shows the
    // script row, counted from 1.
    EXPECT_EQ(child<QPushButton>(&creator, "lblID_0")->text(), "26");
    answers.prompts.texts = {QString("again")};
    child<QPushButton>(&creator, "cmdSave")->click();
    EXPECT_EQ(answers.said.back(), "Script saved successfully");
    const Script again = readScript(root() / "lists" / "templates" / "again.qzs");
    // Compares the whole row, so a field lost on the way through loading, paging and saving is
    // found even though the window had no place to show it.
    EXPECT_EQ(again[50], rows[50]);
    EXPECT_EQ(again[0].newName, "Al One");
    EXPECT_EQ(again[0].dob, rows[0].dob);
}

TEST_F(FactoryFormsTest, PlayerFillGivesEachRowTheNextPlayerOfTheFirstList) {
    {
        PlayerFactory factory(root() / "lists", {}, random);
        // Three players go into one club of alpha, so the fill below has a known end. Town and
        // state are given instead of being left to the factory.
        for (const char* name : {"Al One", "Bo Two", "Cy Three"}) {
            FactoryInputs f;
            factory.applyTemplate(f, "Wing", TemplateParts{});
            f.name = name;
            f.newClub = "Cats";
            f.state = "VIC";
            f.town = "Geelong";
            factory.savePlayer(f, "alpha", true);
        }
    }
    ScriptCreatorForm creator(root(), random, nullptr, answers.prompts);
    choose(child<QComboBox>(&creator, "cmbTeamlist_0"), "alpha");
    choose(child<QComboBox>(&creator, "cmbTeam_0"), "Cats");
    // Only the first row was given a list and a club, and the fill takes both from it for the rows
    // that follow.
    child<QPushButton>(&creator, "cmdPlayerAll")->click();
    EXPECT_EQ(child<QComboBox>(&creator, "cmbPlayer_0")->currentText(), "Al One");
    EXPECT_EQ(child<QComboBox>(&creator, "cmbPlayer_2")->currentText(), "Cy Three");
    // Three players fill rows 0 to 2, and the fill stops there instead of starting over, so the
    // next row has no list chosen.
    EXPECT_EQ(child<QComboBox>(&creator, "cmbTeamlist_3")->currentIndex(), -1);
}

TEST_F(FactoryFormsTest, TheGeneratorWritesTheScriptsOfTheChosenList) {
    {
        Database db(root() / "lists" / "beta" / "seasonStats.mdb");
        // The row is inserted straight into the table, so its club and position are known exactly
        // and no factory draw is involved.
        db.exec("INSERT INTO Ratings (Name, team, crumbs, \"preferred pos\") VALUES ('Amy Shaw', 'Cats', 0, 'Back')");
    }
    ScriptGeneratorForm form(root(), nullptr, answers.prompts);
    // The form opens with beta already chosen, so Generate can be clicked without picking a list
    // first.
    EXPECT_EQ(child<QComboBox>(&form, "cmbTeamlist")->currentText(), "beta");
    child<QPushButton>(&form, "cmdGenerate")->click();
    ASSERT_EQ(answers.said.size(), 1u);
    EXPECT_TRUE(answers.said[0].startsWith("Done"));
    // The script is named after the list and the club, joined by an underscore, and goes into the
    // templates folder where the creator's own scripts are kept.
    EXPECT_TRUE(fs::exists(root() / "lists" / "templates" / "beta_Cats.qzs"));
    child<QPushButton>(&form, "cmdCalcDebut")->click();
    EXPECT_EQ(answers.said.back(), "Phew.. done!");
}

// The developer's two jobs on older scripts, behind the switch: each asks
// for the folder of the scripts, changes the rows of the players it finds,
// and names the scripts it cannot find without making them.
TEST_F(FactoryFormsTest, TheTempButtonsUpdateOlderScriptsAndNameTheMissingOnes) {
    {
        ScriptGeneratorForm plain(root(), nullptr, answers.prompts);
        // Uses findChild directly because the buttons are meant to be absent, and the child()
        // helper would report that as a failure.
        EXPECT_EQ(plain.findChild<QPushButton*>("Command1"), nullptr);
        EXPECT_EQ(plain.findChild<QPushButton*>("Command2"), nullptr);
    }
    const fs::path scripts = root() / "older";
    fs::create_directories(scripts);
    auto row = [](const std::string& name, std::int16_t variation) {
        // Fields not named here keep their defaults, so comparing a whole row later also shows
        // that nothing else in it was changed.
        ScriptRow r;
        r.sourceSlot = "TEMPLATE";
        r.sourceTeam = "C-F-B";
        r.newName = name;
        r.newTeam = "Cats";
        r.variation = variation;
        return r;
    };
    // Variation 1 marks rows of this script and 9 marks those of the other. The value found after
    // the copy therefore tells which script a row came from.
    writeScript(scripts / "default2007_Cats.qzs", std::vector<ScriptRow>{row("Amy Shaw", 1), row("Bo Lee", 1), {}});
    writeScript(scripts / "06_Cats.qzs", std::vector<ScriptRow>{row("Bo Lee", 9), row("Cy Dunn", 9), {}});
    {
        Database db(root() / "lists" / "beta" / "seasonStats.mdb");
        // Amy has a script row to be updated, while Di Ray's club has no script in the folder, so
        // one run shows both an update and a missing script.
        db.exec(
            "INSERT INTO Ratings (Name, team, Debut, height, weight, Town, State, lineupType) VALUES "
            "('Amy Shaw', 'Cats', 2005, 190, 88, 'Colac', 'VIC', 'v'), "
            "('Di Ray', 'Swans', 2009, 180, 80, 'Bega', 'NSW', 'n')");
    }
    ::setenv("QUENDARA_DEVELOPER", "1", 1);
    // The switch is read while the form is being built: it is taken away straight afterwards and
    // the buttons are still there. This also keeps it from reaching later tests.
    ScriptGeneratorForm form(root(), nullptr, answers.prompts);
    ::unsetenv("QUENDARA_DEVELOPER");
    EXPECT_EQ(child<QPushButton>(&form, "Command1")->text(), "Temp Copy to 2007");
    EXPECT_EQ(child<QPushButton>(&form, "Command2")->text(), "Temp Update Games/Debut");

    answers.prompts.paths = {QString()};
    child<QPushButton>(&form, "Command1")->click();  // no folder chosen: nothing runs
    EXPECT_TRUE(answers.said.empty());
    answers.prompts.dryPath = QString::fromStdString(scripts.string());
    child<QPushButton>(&form, "Command1")->click();
    ASSERT_EQ(answers.said.size(), 1u);
    // Bo Lee is the one player found in both scripts, so a single row is changed. Amy has no row
    // to copy from, and Cy Dunn is not added.
    EXPECT_TRUE(answers.said[0].startsWith("Done: 1 row(s) changed in 1 script(s):\n  default2007_Cats.qzs"))
        << answers.said[0].toStdString();
    EXPECT_NE(answers.said[0].indexOf("06_Blues.qzs"), -1);
    EXPECT_NE(answers.said[0].indexOf("default2007_Tigers.qzs"), -1);
    Script copied = readScript(scripts / "default2007_Cats.qzs");
    EXPECT_EQ(copied[0], row("Amy Shaw", 1));
    // The 9 shows that the whole row came over from the 06 script.
    EXPECT_EQ(copied[1], row("Bo Lee", 9));
    EXPECT_FALSE(fs::exists(scripts / "06_Blues.qzs"));
    EXPECT_FALSE(fs::exists(scripts / "default2007_Blues.qzs"));

    // The second job takes its values from a list's database, so beta has to be chosen. The folder
    // box is answered by the same path as before.
    choose(child<QComboBox>(&form, "cmbTeamlist"), "beta");
    child<QPushButton>(&form, "Command2")->click();
    ASSERT_EQ(answers.said.size(), 2u);
    // Amy is the one player found in both the list and the script. Bo Lee is in the script but not
    // in the list, so his row does not count as changed.
    EXPECT_TRUE(answers.said[1].startsWith("Done: 1 row(s) changed in 1 script(s):\n  default2007_Cats.qzs"))
        << answers.said[1].toStdString();
    EXPECT_NE(answers.said[1].indexOf("default2007_Swans.qzs"), -1);
    const ScriptRow amy = readScript(scripts / "default2007_Cats.qzs")[0];
    EXPECT_EQ(amy.debutYear, 2005);
    EXPECT_EQ(amy.games, -1) << "a list keeps no games: the factory draws them";
    EXPECT_EQ(amy.height, 190);
    EXPECT_EQ(amy.weight, 88);
    EXPECT_EQ(amy.town, "Colac");
    EXPECT_EQ(amy.state, "VIC");
    EXPECT_EQ(amy.lineupType, "v");
    // This is the row as the first job left it, so the second job wrote the script back without
    // disturbing players it did not find.
    EXPECT_EQ(readScript(scripts / "default2007_Cats.qzs")[1], row("Bo Lee", 9));
    EXPECT_FALSE(fs::exists(scripts / "default2007_Swans.qzs"));

    // A list without its database is refused and changes nothing.
    fs::remove(root() / "lists" / "alpha" / "seasonStats.mdb");
    // Read again at this point because both jobs have changed the script since it was written.
    const auto before = readScript(scripts / "default2007_Cats.qzs");
    choose(child<QComboBox>(&form, "cmbTeamlist"), "alpha");
    child<QPushButton>(&form, "Command2")->click();
    // The messages were not cleared after the first two jobs, so the third entry belongs to this
    // click.
    ASSERT_EQ(answers.said.size(), 3u);
    EXPECT_NE(answers.said[2].indexOf("not found"), -1) << answers.said[2].toStdString();
    EXPECT_NE(answers.said[2].indexOf("No script was changed"), -1);
    EXPECT_EQ(readScript(scripts / "default2007_Cats.qzs"), before);
}

}  // namespace
}  // namespace quendara

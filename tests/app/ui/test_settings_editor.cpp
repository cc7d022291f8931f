#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTextEdit>

#include <fstream>
#include <iterator>

#include "UiTestSupport.h"
#include "app/ManualInstall.h"
#include "app/ui/SettingsEditorForm.h"
#include "data/files/RecordIO.h"
#include "data/records/SettingsRecord.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using quendara::SettingsEditorForm;
using quendara::test::ScriptedPrompts;

namespace {

// Test locals are destroyed before fixture members, so a form opened in a test goes before the
// prompts and the folder it works on. Keep forms local to the test, or declare them after these
// members.
class SettingsEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = tmp.path();
        fs::create_directories(root / "data");
        // Save refuses a default list that is not a roster list, so this folder has to exist for
        // saving to succeed. It is also what DEFAULT2020 resolves to in the range test.
        fs::create_directories(root / "lists" / "default2020");
        // Leaves "original" as the one settings name in the root, which the tests on refused names
        // rely on when they compare the whole list.
        quendara::installFactorySettings(root);
    }

    // Answers queued after this call still reach the form, so a test may script its prompts step
    // by step. Messages raised while the form is being built are already recorded when it returns.
    std::unique_ptr<SettingsEditorForm> open() { return std::make_unique<SettingsEditorForm>(root, dialogs); }

    // Searches the whole widget tree below w, so nested pages need no path. ASSERT cannot be used
    // in a function that returns a value; the EXPECT records the missing name and the null pointer
    // still goes back to the caller.
    template <class T>
    static T* child(QWidget* w, const QString& name) {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // Keeps the order of the box, so comparing the result checks the sorting as well as the names.
    static QStringList names(QComboBox* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) {
            out << list->itemText(i);
        }
        return out;
    }

    quendara::test::TempDir tmp;
    fs::path root;
    ScriptedPrompts dialogs;
};

TEST_F(SettingsEditorTest, LoadsOriginalIntoTheFields) {
    auto form = open();
    EXPECT_EQ(form->objectName(), "frmStyle");
    EXPECT_EQ(form->windowTitle(), "Quendy Settings");
    const quendara::SettingsRecord f = quendara::factorySettings();
    EXPECT_EQ(child<QComboBox>(form.get(), "cmbSettings")->currentText(), "original");
    EXPECT_EQ(child<QLineEdit>(form.get(), "txtDefaultList")->text().toStdString(), f.defaultList);
    EXPECT_EQ(child<QLineEdit>(form.get(), "txtStartYear")->text(), QString::number(f.startYear));
    EXPECT_EQ(child<QLineEdit>(form.get(), "txtMarkLongKick")->text(), QString::number(f.markLongKick));
    EXPECT_EQ(child<QTextEdit>(form.get(), "txtHelp")->toPlainText(), "Click ? to get help for setting");
    // isHidden is asked because the form is never shown here: isVisible would be false for every
    // child, whatever the editor decided about the button.
    EXPECT_FALSE(child<QPushButton>(form.get(), "cmdRestore")->isHidden());
    EXPECT_TRUE(child<QPushButton>(form.get(), "cmdDelete")->isHidden());
    EXPECT_EQ(child<QComboBox>(form.get(), "cmbAreaPresets")->currentText(), "Goal Attacking");
    // The table is indexed zone, group, preset, counting from 1, while the widgets count from 0.
    // Box FF_0 under the first preset is therefore [1][1][1].
    EXPECT_EQ(child<QComboBox>(form.get(), "cmbAreaFF_0")->currentText(), QString::number(f.areaTable[1][1][1]));
    EXPECT_EQ(child<QComboBox>(form.get(), "cmbAreaBF_3")->count(), 101);
}

TEST_F(SettingsEditorTest, SaveAsProposesACopyAndSelectsIt) {
    auto form = open();
    // The scripted answer equals the expected proposal, so the name alone proves nothing; the
    // check on proposed() shows that the editor offered it itself.
    dialogs.texts = {QString("original_1")};
    child<QLineEdit>(form.get(), "txtStartYear")->setText("2025");
    child<QPushButton>(form.get(), "cmdSaveAs")->click();
    ASSERT_EQ(dialogs.proposed(), std::vector<std::string>{"original_1"});
    EXPECT_EQ(dialogs.shown[0].title, "Settings file");
    EXPECT_EQ(dialogs.shown[0].text, "Enter name of new settings file");
    auto* list = child<QComboBox>(form.get(), "cmbSettings");
    EXPECT_EQ(names(list), (QStringList{"original", "original_1"}));
    EXPECT_EQ(list->currentText(), "original_1");
    // The edit made before Save As goes into the new file, with no separate save needed.
    EXPECT_EQ(quendara::readSettings(root, "original_1").startYear, 2025);
    // The buttons are now the reverse of what they are for "original": a copy can be deleted but
    // has no Restore.
    EXPECT_FALSE(child<QPushButton>(form.get(), "cmdDelete")->isHidden());
    EXPECT_TRUE(child<QPushButton>(form.get(), "cmdRestore")->isHidden());

    child<QPushButton>(form.get(), "cmdDelete")->click();
    EXPECT_FALSE(fs::exists(root / "data" / "original_1.qzx"));
    // Deleting removes both the file and its entry, and the selection falls back to the remaining
    // settings.
    EXPECT_EQ(names(list), (QStringList{"original"}));
    EXPECT_EQ(list->currentText(), "original");
}

// Changes are never dropped without a word: choosing another file or
// closing asks; Cancel keeps them on show, No drops them, Yes saves them.
TEST_F(SettingsEditorTest, UnsavedChangesAskBeforeAnotherFileOrClosing) {
    auto form = open();
    dialogs.texts = {QString("mine")};
    child<QPushButton>(form.get(), "cmdSaveAs")->click();
    auto* list = child<QComboBox>(form.get(), "cmbSettings");
    auto* year = child<QLineEdit>(form.get(), "txtStartYear");
    // Counts questions only, so name prompts and plain messages do not disturb the totals. It is
    // evaluated afresh at each call.
    const auto questions = [&] { return dialogs.said(ScriptedPrompts::Kind::Question); };
    ASSERT_TRUE(questions().empty());
    year->setText("2031");

    dialogs.answers = {ScriptedPrompts::Answer::Cancel};
    list->setCurrentIndex(list->findText("original"));
    EXPECT_EQ(questions(), std::vector<std::string>{"Do you wish to save the changes to the settings \"mine\"?"});
    // The index had already changed when the question came up, so Cancel has to put the selection
    // back on "mine" as well as keep the typed year.
    EXPECT_EQ(list->currentText(), "mine");
    EXPECT_EQ(year->text(), "2031");

    // The form must be on show first, or the visibility checks after closing would prove nothing.
    form->show();
    dialogs.answers = {ScriptedPrompts::Answer::Cancel};
    form->close();
    EXPECT_TRUE(form->isVisible());
    dialogs.answers = {ScriptedPrompts::Answer::Yes};
    child<QPushButton>(form.get(), "cmdClose")->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(quendara::readSettings(root, "mine").startYear, 2031);

    // Closing only hid the form. The same object is shown again, still on "mine", whose saved year
    // is now 2031.
    form->show();
    year->setText("2040");
    dialogs.answers = {ScriptedPrompts::Answer::No};
    list->setCurrentIndex(list->findText("original"));
    EXPECT_EQ(list->currentText(), "original");
    EXPECT_EQ(year->text(), QString::number(quendara::readSettings(root, "original").startYear));
    // The 2040 typed above was dropped: the file still has the 2031 saved by the earlier Yes.
    EXPECT_EQ(quendara::readSettings(root, "mine").startYear, 2031);

    // Nothing changed: no question.
    const std::size_t asked = questions().size();
    // Two Cancels, one Yes and one No make four. Loading a file into the fields must not count as
    // a change, or the next switch would raise a fifth.
    EXPECT_EQ(asked, 4u);
    list->setCurrentIndex(list->findText("mine"));
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(questions().size(), asked);
}

TEST_F(SettingsEditorTest, SaveAsRefusesNamesThatAreNotOneFileName) {
    auto form = open();
    for (const char* bad : {"../escape", "a/b", ".."}) {
        dialogs.shown.clear();
        dialogs.texts = {QString(bad)};
        child<QPushButton>(form.get(), "cmdSaveAs")->click();
        // Entry 0 is the name prompt and entry 1 the refusal. The ASSERT also guards the index on
        // the next line.
        ASSERT_EQ(dialogs.shown.size(), 2u) << bad;
        EXPECT_EQ(dialogs.shown[1].title, "Settings file");
    }
    // No value stands for a dismissed prompt and an empty string for an empty name, used up by the
    // two clicks in that order. Neither may create a file.
    dialogs.texts = {std::nullopt, QString()};
    child<QPushButton>(form.get(), "cmdSaveAs")->click();
    child<QPushButton>(form.get(), "cmdSaveAs")->click();
    EXPECT_EQ(quendara::listSettingsNames(root), std::vector<std::string>{"original"});
    // Joined to the data folder, "../escape" would land here, one level up, where the list of
    // names would not reveal it.
    EXPECT_FALSE(fs::exists(root / "escape.qzx"));
}

TEST_F(SettingsEditorTest, SaveAsOntoAnExistingNameAsksFirst) {
    auto form = open();
    dialogs.texts = {QString("mine")};
    child<QPushButton>(form.get(), "cmdSaveAs")->click();
    // Both years start out equal, so a later 2031 in "mine" can come only from the replacement.
    ASSERT_EQ(quendara::readSettings(root, "mine").startYear, quendara::readSettings(root, "original").startYear);

    child<QLineEdit>(form.get(), "txtStartYear")->setText("2031");
    // No has to be tried before Yes: once the file holds 2031, a refusal could no longer be seen.
    // The typed year stays in the box between the two passes.
    for (const bool replace : {false, true}) {
        dialogs.shown.clear();
        // Names are matched without regard to case, so "MINE" counts as the existing "mine". The
        // list at the end shows one entry, still in lower case.
        dialogs.texts = {QString("MINE")};
        dialogs.answers = {replace ? ScriptedPrompts::Answer::Yes : ScriptedPrompts::Answer::No};
        child<QPushButton>(form.get(), "cmdSaveAs")->click();
        ASSERT_EQ(dialogs.shown.size(), 2u) << replace;
        EXPECT_NE(dialogs.shown[1].text.find("already exists"), std::string::npos);
        EXPECT_EQ(quendara::readSettings(root, "mine").startYear == 2031, replace);
    }
    EXPECT_EQ(quendara::listSettingsNames(root), (std::vector<std::string>{"mine", "original"}));
}

TEST_F(SettingsEditorTest, SaveAsRefusesNamesTheFilesCannotKeep) {
    auto form = open();
    // Japanese would become "??" and collide with any other such name.
    for (const QString& bad :
         {QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC"), QString("two\nlines"), QString(65, QChar('a'))}) {
        dialogs.shown.clear();
        dialogs.texts = {bad};
        child<QPushButton>(form.get(), "cmdSaveAs")->click();
        // Two entries again, the prompt and the refusal. The last name has 65 characters, so the
        // longest one allowed is no more than 64.
        ASSERT_EQ(dialogs.shown.size(), 2u) << bad.toStdString();
    }
    EXPECT_EQ(quendara::listSettingsNames(root), std::vector<std::string>{"original"});
}

TEST_F(SettingsEditorTest, BadNumberFailsBeforeWriting) {
    auto form = open();
    const auto before = quendara::readFileBytes(root / "data" / "original.qzx");
    child<QLineEdit>(form.get(), "txtMarkShortKick")->setText("lots");
    child<QPushButton>(form.get(), "cmdSave")->click();
    // Exactly one message, so no "saved" follows the refusal. It names the field by its label on
    // the form, not by the widget's name.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.shown[0].text.find("Mark - short kick"), std::string::npos);
    EXPECT_EQ(quendara::readFileBytes(root / "data" / "original.qzx"), before);
}

// A value is kept or refused: the refusal names the field, what it reads
// and the one range the game keeps for it, once, and writes nothing.
TEST_F(SettingsEditorTest, AValueOutsideItsRangeIsRefusedNamingFieldValueAndRangeOnce) {
    // One bad entry and the refusal it must raise. The text in said may be just the start of the
    // message, as it is looked for anywhere within it.
    struct Case {
        const char* box;
        const char* text;
        const char* said;
        const char* once;  // the range, said once
    };
    const Case cases[] = {
        {"txtStartYear", "40000",
         "\"Start career year\" must be a whole number from 1800 to 2999 (it reads \"40000\").", "1800 to 2999"},
        {"txtStartYear", "1700", "\"Start career year\" must be a whole number from 1800 to 2999 (it reads \"1700\").",
         "1800 to 2999"},
        {"txtBrowserLastYear", "1990",
         "\"Stat Gorlick first year\" (1994) must not be after \"Stat Gorlick last year\" (1990).", "1990"},
        {"txtReportTendency", "0", "\"Report tendency\" must be a whole number from 1 to 32767 (it reads \"0\").",
         "1 to 32767"},
        {"txtMarkLongKick", "-5", "\"Mark - long kick\" must be a whole number from 0 to 32767 (it reads \"-5\").",
         "0 to 32767"},
        {"txtGoalAccSetShot", "2", "\"Goal acc set shot\" must be a number from -1 to 1 (it reads \"2\").", "-1 to 1"},
        {"txtDefaultList", "nowhere", "\"Default list folder\" must name a roster list", "nowhere"},
        {"txtDefaultList", "templates", "\"Default list folder\" must name a roster list", "templates"},
    };
    auto form = open();
    const auto before = quendara::readFileBytes(root / "data" / "original.qzx");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box + std::string(" ") + c.text);
        auto* box = child<QLineEdit>(form.get(), c.box);
        // Kept so that each case starts from valid fields; a leftover bad value would raise its
        // own refusal in place of the one under test.
        const QString was = box->text();
        box->setText(c.text);
        dialogs.shown.clear();
        child<QPushButton>(form.get(), "cmdSave")->click();
        ASSERT_EQ(dialogs.shown.size(), 1u);
        const std::string& said = dialogs.shown[0].text;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        // Equal first and last positions mean the text does not occur a second time. For a start
        // year of 40000, "1800 to 2999" is found at one place from both ends.
        EXPECT_EQ(said.find(c.once), said.rfind(c.once)) << said;
        // -32768 is the low end of a signed 16-bit number. The player should be told the range of
        // the field, not the limit of its storage.
        EXPECT_EQ(said.find("-32768"), std::string::npos) << "a range the field does not keep: " << said;
        EXPECT_EQ(quendara::readFileBytes(root / "data" / "original.qzx"), before);
        box->setText(was);
    }
    // The list named in another case is the list.
    child<QLineEdit>(form.get(), "txtDefaultList")->setText("DEFAULT2020");
    child<QPushButton>(form.get(), "cmdSave")->click();
    EXPECT_EQ(dialogs.shown.back().text, "Settings \"original\" saved.");
}

// The manual's table of settings names each field as the editor shows it.
TEST_F(SettingsEditorTest, TheManualNamesEveryFieldAsTheEditorShowsIt) {
    std::ifstream in(quendara::shippedManualFolder() / "index.htm");
    const std::string manual((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Stops here if the manual could not be read, as otherwise every label would be reported
    // missing.
    ASSERT_FALSE(manual.empty());
    auto form = open();
    int fields = 0;
    for (const char* page : {"fraGeneral", "fraInGame"}) {
        for (const QLabel* label : child<QFrame>(form.get(), page)->findChildren<QLabel*>()) {
            const QString text = label->text();
            bool number = false;
            text.toDouble(&number);
            // Skips labels that are not field names: blank ones, the figures beside the sliders,
            // and texts starting with an angle bracket.
            if (text.isEmpty() || number || text.startsWith('<')) continue;
            ++fields;
            EXPECT_NE(manual.find(text.toStdString()), std::string::npos)
                << text.toStdString() << " is not in the manual's table";
        }
    }
    // Guards the filter above: if it skipped too much, or a page lost its labels, the loop would
    // pass without checking anything. Adding or removing a field on these two pages changes this
    // number.
    EXPECT_EQ(fields, 9);
}

// A slider and its box move together, and the figure beside the slider
// reads as its box does, whichever of them the player moved.
TEST_F(SettingsEditorTest, SlidersFollowTheirBoxes) {
    auto form = open();
    auto* report = child<QLineEdit>(form.get(), "txtReportTendency");
    auto* reportSlider = child<QSlider>(form.get(), "sRepTend");
    auto* goal = child<QLineEdit>(form.get(), "txtGoalAccGround");
    auto* goalSlider = child<QSlider>(form.get(), "sgoalAccuracy");
    auto* reportShown = child<QLabel>(form.get(), "lblRepTend");
    auto* goalShown = child<QLabel>(form.get(), "lblGoalAccuracy");
    EXPECT_EQ(reportShown->text(), report->text()) << "as opened";
    EXPECT_EQ(goalShown->text(), goal->text()) << "as opened";
    report->setText("330");
    // One slider step is worth 6 here, so 330 / 6 = 55.
    EXPECT_EQ(reportSlider->value(), 55);
    EXPECT_EQ(reportShown->text(), "330");
    // Moves the slider off 55 first. Qt signals a value change only when the value differs, so
    // setting 55 again would not have tested the way back to the box.
    report->setText("300");
    EXPECT_EQ(reportShown->text(), "300");
    reportSlider->setValue(55);
    EXPECT_EQ(report->text(), "330");
    EXPECT_EQ(reportShown->text(), "330");
    goal->setText("0.1");
    // One step is 0.01 with zero at 50: 50 + 0.1 * 100 = 60, and the 62 set below reads back as
    // (62 - 50) / 100 = 0.12.
    EXPECT_EQ(goalSlider->value(), 60);
    EXPECT_EQ(goalShown->text(), "0.1");
    goalSlider->setValue(62);
    EXPECT_EQ(goal->text(), "0.12");
    EXPECT_EQ(goalShown->text(), "0.12");
}

TEST_F(SettingsEditorTest, GridChangesLiveInTheWorkingTableUntilSaved) {
    auto form = open();
    auto* presets = child<QComboBox>(form.get(), "cmbAreaPresets");
    auto* cell = child<QComboBox>(form.get(), "cmbAreaC_2");  // Centre zone, Centre group
    presets->setCurrentIndex(6);                              // Rest
    cell->setCurrentIndex(cell->findText("33"));
    // Leaves the preset and comes back, so the cell is filled again from the working table. The
    // check in between shows that the 33 went to one preset and not to all of them.
    presets->setCurrentIndex(0);
    EXPECT_NE(cell->currentText(), "33");
    presets->setCurrentIndex(6);
    EXPECT_EQ(cell->currentText(), "33");
    // List index 6 is preset 7, and box C_2 is zone 3, group 3, hence [3][3][7]. The file must not
    // change before Save.
    EXPECT_NE(quendara::readSettings(root, "original").areaTable[3][3][7], 33) << "not saved yet";
    child<QPushButton>(form.get(), "cmdSave")->click();
    EXPECT_EQ(quendara::readSettings(root, "original").areaTable[3][3][7], 33);
    // Calling back() on an empty list is undefined, so the test stops here if nothing was shown.
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().text, "Settings \"original\" saved.") << "Save says that it saved";
}

TEST_F(SettingsEditorTest, RestoreAndHelp) {
    auto form = open();
    child<QPushButton>(form.get(), "cmdHelp_0")->click();
    EXPECT_EQ(child<QTextEdit>(form.get(), "txtHelp")->toPlainText(), "higher number, less reports");
    child<QLineEdit>(form.get(), "txtStartYear")->setText("1990");
    child<QPushButton>(form.get(), "cmdSave")->click();
    // Taken after the save of 1990, so the comparison after No is with the player's own file, not
    // with the factory's.
    const auto saved = quendara::readFileBytes(root / "data" / "original.qzx");
    // Restoring replaces every value: it asks first, and No keeps them.
    dialogs.answers = {ScriptedPrompts::Answer::No, ScriptedPrompts::Answer::Yes};
    child<QPushButton>(form.get(), "cmdRestore")->click();
    ASSERT_EQ(dialogs.shown.back().kind, ScriptedPrompts::Kind::Question);
    // No is the default button, so pressing Enter without reading does not replace the player's
    // values.
    EXPECT_EQ(dialogs.shown.back().byDefault, ScriptedPrompts::Answer::No);
    EXPECT_NE(dialogs.shown.back().text.find("original.bak"), std::string::npos) << dialogs.shown.back().text;
    EXPECT_EQ(quendara::readFileBytes(root / "data" / "original.qzx"), saved);
    EXPECT_EQ(child<QLineEdit>(form.get(), "txtStartYear")->text(), "1990");
    child<QPushButton>(form.get(), "cmdRestore")->click();
    EXPECT_EQ(child<QLineEdit>(form.get(), "txtStartYear")->text(),
              QString::number(quendara::factorySettings().startYear));
    fs::remove(root / "data" / "original.bak");
    const std::size_t asked = dialogs.shown.size();
    child<QPushButton>(form.get(), "cmdRestore")->click();
    // One new entry, the error itself. The check for the backup comes before the question, so the
    // player is not asked to confirm something that cannot be done.
    ASSERT_EQ(dialogs.shown.size(), asked + 1) << "nothing to restore: nothing asked";
    EXPECT_EQ(dialogs.shown.back().title, "Restore Error");
    EXPECT_EQ(dialogs.shown.back().text, "No restore file found");
}

// A damaged settings file opens as it stands: what is wrong is shown, and
// the player mends it and saves it whole again.
TEST_F(SettingsEditorTest, ADamagedFileOpensShowsWhatIsWrongAndIsMended) {
    quendara::SettingsRecord bad = quendara::factorySettings();
    bad.startYear = 1700;
    bad.areaTable[2][1][5] = 250;  // forward zone, forward fifty group, "Normal"
    // Encoding takes values outside their ranges without complaint, which is what lets the test
    // build a damaged file. Ranges are checked when settings are loaded and when the editor saves.
    quendara::writeFileAtomic(root / "data" / "original.qzx", quendara::encodeSettings(bad));
    auto form = open();
    ASSERT_EQ(dialogs.shown.size(), 1u) << "the damage is shown once, as the file opens";
    const std::string& said = dialogs.shown[0].text;
    for (const char* part : {"original.qzx", "start year (1700)", "zone 2, group 1, preset 5 (250)"}) {
        EXPECT_NE(said.find(part), std::string::npos) << part << " in: " << said;
    }
    // The bad value is shown as it is, not clamped or replaced, so the player sees what has to be
    // mended.
    EXPECT_EQ(child<QLineEdit>(form.get(), "txtStartYear")->text(), "1700");
    auto* presets = child<QComboBox>(form.get(), "cmbAreaPresets");
    auto* cell = child<QComboBox>(form.get(), "cmbAreaF_0");
    // Index 4 is preset 5, the one damaged above. The cell has to show 250 although that is no
    // valid choice.
    presets->setCurrentIndex(4);
    EXPECT_EQ(cell->currentText(), "250");

    // Saved as it stands, it is refused and the file stays as it was.
    const auto before = quendara::readFileBytes(root / "data" / "original.qzx");
    child<QPushButton>(form.get(), "cmdSave")->click();
    EXPECT_EQ(quendara::readFileBytes(root / "data" / "original.qzx"), before);
    // Mended, it is saved and read again as sound settings.
    child<QLineEdit>(form.get(), "txtStartYear")->setText("2021");
    // Both faults have to be mended before saving, since either one alone would be refused.
    cell->setCurrentIndex(cell->findText("60"));
    child<QPushButton>(form.get(), "cmdSave")->click();
    EXPECT_EQ(dialogs.shown.back().text, "Settings \"original\" saved.");
    quendara::Settings read;
    ASSERT_EQ(quendara::loadSettings(root, "original", read).status, quendara::SettingsLoad::Loaded);
    EXPECT_EQ(read.startYear, 2021);
    EXPECT_EQ(read.areaTable[2][1][5], 60);
    // A cell nobody touched keeps its value, so mending does not reset the rest of the table.
    EXPECT_EQ(read.areaTable[3][3][7], quendara::factorySettings().areaTable[3][3][7]) << "the rest is kept";

    // A file cut short opens with what it holds, the rest the factory's.
    const auto whole = quendara::encodeSettings(quendara::factorySettings());
    quendara::SettingsRecord cutFrom = quendara::factorySettings();
    // Marks the record so that the value read later can be traced to the file.
    cutFrom.reportTendency = 450;
    auto cut = quendara::encodeSettings(cutFrom);
    // The first 40 bytes still hold the report tendency, as the 450 read back below shows. Moving
    // that field further along in the format would break this test.
    cut.resize(40);
    quendara::writeFileAtomic(root / "data" / "cut.qzx", std::string(cut.begin(), cut.end()));
    dialogs.shown.clear();
    // The new form is built before the old one is destroyed, so both exist for a moment. After
    // this line the presets and cell pointers from the old form must not be used.
    form = open();
    auto* files = child<QComboBox>(form.get(), "cmbSettings");
    // Drops anything shown while opening, so the single message counted below comes from choosing
    // the cut file.
    dialogs.shown.clear();
    files->setCurrentIndex(files->findText("cut"));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.shown[0].text.find("cut.qzx"), std::string::npos) << dialogs.shown[0].text;
    EXPECT_NE(dialogs.shown[0].text.find("factory"), std::string::npos) << dialogs.shown[0].text;
    EXPECT_EQ(child<QLineEdit>(form.get(), "txtReportTendency")->text(), "450");
    child<QPushButton>(form.get(), "cmdSave")->click();
    EXPECT_EQ(quendara::readSettings(root, "cut").reportTendency, 450);
    // Saving writes a full record again: the 40 bytes grow back to the size of a complete file,
    // with the 450 kept.
    EXPECT_EQ(quendara::readFileBytes(root / "data" / "cut.qzx").size(), whole.size());
}

TEST_F(SettingsEditorTest, EmptyDataFolderLoadsNothing) {
    // Undoes what the fixture installed. With no settings to list, the form must still open, with
    // an empty box and without a message.
    fs::remove_all(root / "data");
    auto form = open();
    EXPECT_EQ(child<QComboBox>(form.get(), "cmbSettings")->count(), 0);
    EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace

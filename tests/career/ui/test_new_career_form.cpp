/*
 * Drives the new career form in a temporary folder, from its defaults through a built career to
 * refusals, a failed build and the developer's schedule rewrite. The fixture lays out settings and
 * a team list, then makes the form with stub season makers, a fixed random seed and callbacks that
 * collect built careers and messages. Tests set the widgets, press a button and compare those
 * collections with the files under the season folder. The schedule test makes its own forms
 * without the stubs, because the career's load checks must pass on the result. The last two tests
 * send real key presses and so need an active window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "../CareerFixtures.h"
#include "career/records/SeasonRecord.h"
#include "career/start/ui/NewCareerForm.h"
#include "career/week/CareerFilesCheck.h"
#include "data/Random.h"
#include "data/Wait.h"
#include "data/files/RecordIO.h"
#include "data/records/SettingsRecord.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

using Shown = test::ScriptedPrompts::Shown;

class NewCareerFormTest : public ::testing::Test {
protected:
    // The folders, settings and list are written before the form is made, so that it finds them as
    // it opens. The templates folder and the one with the leading dot are there to be passed over:
    // the form may offer only "league".
    NewCareerFormTest() {
        fs::create_directories(tmp.path() / "data");
        installFactorySettings(tmp.path());
        test::writeFixtureList(tmp.path(), "league");
        fs::create_directories(tmp.path() / "lists" / "templates");
        fs::create_directories(tmp.path() / "lists" / ".half.building");
        // The messages; a test that meets a question scripts its answer.
        prompts.onShow = [this](QWidget*, const Shown& box) {
            // Questions are left out of shown, so a test can count messages without counting what
            // it was asked.
            if (box.kind == test::ScriptedPrompts::Kind::Message) shown.push_back(box);
        };
        form = std::make_unique<NewCareerForm>(
            tmp.path(), settings, random, wait, [this](const BuiltCareer& b) { built.push_back(b); }, prompts,
            test::stubSeasonMakers(calls));
    }
    template <class T>
    T* child(const char* name) {
        // A missing widget is only recorded as a failure and null is returned, so a caller that
        // uses the result at once will crash after the message.
        T* w = form->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    fs::path season() const { return tmp.path() / "season"; }

    // Members are destroyed in reverse order. The form is declared last and so goes first, while
    // the settings, random source, prompts and folder it was given still exist; keep it last when
    // adding members.
    test::TempDir tmp;
    Settings settings;
    Random random{3};
    NullWait wait;
    test::FixtureCalls calls;
    std::vector<BuiltCareer> built;
    test::ScriptedPrompts prompts;
    std::vector<Shown> shown;
    std::unique_ptr<NewCareerForm> form;
};

TEST_F(NewCareerFormTest, OffersTheChoicesWithTheirDefaults) {
    EXPECT_EQ(form->objectName(), "Form60");
    EXPECT_EQ(form->windowTitle(), "Quendara - New Career");
    EXPECT_EQ(child<QLineEdit>("txtSeasonName")->text(), "Career01");
    EXPECT_EQ(child<QLineEdit>("txtUserName")->text(), "Player1");
    auto* clubs = child<QComboBox>("cmbSeasonControl");
    EXPECT_EQ(clubs->count(), 18);
    EXPECT_EQ(clubs->currentText(), "Blues");
    auto* lists = child<QComboBox>("cmbTeamlist");
    ASSERT_EQ(lists->count(), 1);  // neither the templates nor a list being made
    EXPECT_EQ(lists->currentText(), "league");
    EXPECT_EQ(child<QComboBox>("cmbSettings")->currentText(), "original");
    auto* length = child<QComboBox>("cSeasonLength");
    EXPECT_EQ(length->count(), 1);
    EXPECT_EQ(length->currentText(), "23");
    EXPECT_FALSE(length->isEditable());
    auto* quarter = child<QComboBox>("cSeasonQuarterLength");
    EXPECT_EQ(quarter->count(), 4);
    EXPECT_EQ(quarter->currentText(), "20");
    EXPECT_FALSE(quarter->isEditable());
    // These must not exist, so findChild is used directly: the fixture's child would report the
    // null as a failure. Command1 is made when QUENDARA_DEVELOPER is set, so this test needs that
    // variable unset.
    for (const char* name : {"Command1", "chkPreSeason", "chkTipComp", "cmbSeasonSlot"}) {
        EXPECT_EQ(form->findChild<QWidget*>(name), nullptr) << name;
    }
    EXPECT_TRUE(child<QGroupBox>("frmprogress")->isHidden());
}

TEST_F(NewCareerFormTest, BeginBuildsTheCareerAndSaysSo) {
    // The apostrophe must survive both as the folder's name and in the career handed to the
    // callback.
    child<QLineEdit>("txtSeasonName")->setText("Sam's Career");
    child<QComboBox>("cmbSeasonControl")->setCurrentText("Swans");
    child<QRadioButton>("optRandomSchedule")->setChecked(true);
    child<QCheckBox>("chkPressConf")->setChecked(true);
    form->show();
    child<QPushButton>("cmdBegin")->click();

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Quendara Plim Career Mode");
    EXPECT_EQ(shown[0].text, "Career is now Constructed, click OK to start your reign as coach!");
    EXPECT_EQ(shown[0].icon, Prompts::Icon::Information);
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].careerName, "Sam's Career");
    EXPECT_EQ(child<QProgressBar>("ProgressBar1")->value(), 100);
    EXPECT_EQ(child<QLabel>("lblstatus")->text(), "Adding coach score tracking");
    EXPECT_FALSE(form->isVisible());

    // Read back from the disk, to prove that the choices reached the file. The record keeps a
    // ticked box as -1 and an unticked one as 0, and the random schedule turns the blockbuster one
    // off, giving 0.
    const SeasonRecord s = readSeasonRecord(season() / "Sam's Career" / "SeasonData.dat");
    EXPECT_EQ(s.controlledTeam, "Swans");
    EXPECT_EQ(s.blockbusterSchedule, 0);
    EXPECT_EQ(s.pressConferences, -1);
    EXPECT_EQ(s.redraftOption, 0);
    EXPECT_EQ(s.settingsName, "original");
    EXPECT_EQ(s.year, 2020);
}

TEST_F(NewCareerFormTest, RefusalsAreShownAndNothingIsBuilt) {
    // Takes the form's default career name before Begin is pressed, so the first refusal needs no
    // typing.
    fs::create_directories(season() / "Career01");
    child<QPushButton>("cmdBegin")->click();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Career Slot Exists");
    EXPECT_EQ(shown[0].icon, Prompts::Icon::Warning);

    shown.clear();
    child<QLineEdit>("txtSeasonName")->setText("New");
    child<QLineEdit>("txtUserName")->setText("");
    child<QPushButton>("cmdBegin")->click();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].text.find("Your name"), std::string::npos);

    // An unusable list: both messages, the empty one first.
    shown.clear();
    child<QLineEdit>("txtUserName")->setText("Player1");
    // A folder with nothing in it is offered as a list but cannot be used. The form filled its box
    // earlier, so getTeamLists has to read the folders again before "empty" can be chosen.
    fs::create_directories(tmp.path() / "lists" / "empty");
    form->getTeamLists();
    child<QComboBox>("cmbTeamlist")->setCurrentText("empty");
    child<QPushButton>("cmdBegin")->click();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "Error");
    EXPECT_EQ(shown[1].title, "Invalid Roster");

    // Names the game's files cannot keep, or that look like another: refused
    // with a message, never changed.
    form->getTeamLists();
    child<QComboBox>("cmbTeamlist")->setCurrentText("league");
    // Each row is a career name, a coach name and a piece of the message expected. One of the two
    // names is acceptable, so the refusal can only come from the other. The device names are
    // refused in small letters and, as "nul.txt" shows, with an extension too.
    const struct {
        const char* career;
        const char* coach;
        const char* said;
    } names[] = {
        {"\xD0\x9A\xD0\xB0\xD1\x80\xD1\x8C\xD0\xB5\xD1\x80\xD0\xB0", "Player1", "Western European"},
        {"Mine", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "Western European"},
        // "\xC3\xAB" is Windows-1252's; the letter it lacks is named, shown as typed.
        {"Mine", "Zo\xC3\xAB O'Brien-\xC5\x81ukasz", "Your name: The name holds \"\xC5\x81\", which"},
        {"Grand Final.tmp2024", "Player1", ".tmp"},
        {"Trailing ", "Player1", "space"},
        {"con", "Player1", "device"},
        {"Mine", "nul.txt", "device"},
    };
    for (const auto& n : names) {
        shown.clear();
        // The escapes in the table are UTF-8 bytes, so they are turned into text with fromUtf8.
        child<QLineEdit>("txtSeasonName")->setText(QString::fromUtf8(n.career));
        child<QLineEdit>("txtUserName")->setText(QString::fromUtf8(n.coach));
        child<QPushButton>("cmdBegin")->click();
        ASSERT_EQ(shown.size(), 1u) << n.career;
        EXPECT_NE(shown[0].text.find(n.said), std::string::npos) << n.career << ": " << shown[0].text;
    }

    EXPECT_TRUE(built.empty());
    // The one entry is the Career01 folder made at the start of this test; no refusal may leave a
    // folder behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(season()), fs::directory_iterator()), 1);
}

TEST_F(NewCareerFormTest, AFailedBuildSaysWhatFailedAndLeavesNoCareer) {
    // Only the fixture maker is replaced by one that throws; the other makers stay the working
    // stubs, so the build fails partway.
    auto failing = test::stubSeasonMakers(calls);
    failing.fixture = [](const FixtureRequest&, Random&) { throw std::runtime_error("no room on the disk"); };
    form = std::make_unique<NewCareerForm>(
        tmp.path(), settings, random, wait, [this](const BuiltCareer& b) { built.push_back(b); }, prompts, failing);
    child<QPushButton>("cmdBegin")->click();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].text.find("no room on the disk"), std::string::npos);
    EXPECT_EQ(shown[0].icon, Prompts::Icon::Critical);
    EXPECT_TRUE(built.empty());
    // is_empty throws if the folder is missing, so the season folder must exist and hold nothing:
    // what the build had begun is gone again.
    EXPECT_TRUE(fs::is_empty(season()));
    // The form is ready for another try, with Begin enabled and the progress box hidden.
    EXPECT_TRUE(child<QPushButton>("cmdBegin")->isEnabled());
    EXPECT_TRUE(child<QGroupBox>("frmprogress")->isHidden());
}

// "Test Schedule", behind the developer switch: only for an existing career
// still at its start, named on the form, after saying what it rewrites; the
// career stays one its load checks pass.
TEST_F(NewCareerFormTest, TestScheduleRewritesTheNamedCareersSeasonAfterAsking) {
    // The game's own calendar and fixture, as the load checks expect them.
    auto makeForm = [&] {
        // No season makers are passed here, unlike in the fixture, so the form uses its own.
        return std::make_unique<NewCareerForm>(
            tmp.path(), settings, random, wait, [this](const BuiltCareer& b) { built.push_back(b); }, prompts);
    };
    form = makeForm();
    child<QPushButton>("cmdBegin")->click();
    ASSERT_EQ(built.size(), 1u);
    const fs::path root = season() / "Career01";
    const fs::path recordFile = root / "SeasonData.dat";
    // Reads the career from the disk on every call and runs four checks, each of which gives a
    // message or nothing. An empty result means that all four passed.
    auto problems = [&] {
        std::vector<std::string> out;
        const SeasonRecord r = readSeasonRecord(recordFile);
        for (const auto& p : {checkSeasonRecordFields(r, recordFile), checkCareerDatabases(root),
                              checkCareerRecordFiles(root, r), checkCareerRosters(root, r)}) {
            if (p) out.push_back(*p);
        }
        return out;
    };
    // The new career must pass before anything is rewritten, or a later failure could not be put
    // down to the rewrite.
    ASSERT_EQ(problems(), std::vector<std::string>{});

    const fs::path fixtureFile = root / "current" / "schedule" / "scheduleData.dat";
    auto fixture = [&] { return readFileBytes(fixtureFile); };
    const auto firstFixture = fixture();
    ::setenv("QUENDARA_DEVELOPER", "1", 1);
    // The variable is set only while this form is being made and removed straight after, so the
    // button depends on its value at that moment and no later form or test is affected.
    form = makeForm();
    ::unsetenv("QUENDARA_DEVELOPER");
    std::vector<std::string> asked;
    bool answer = false;
    // Answers the question from the variable answer, taken by reference, so the test can go from
    // No to Yes by changing one value. The texts are kept to count the questions and to see what
    // they name.
    prompts.decide = [&](const Shown& box) {
        EXPECT_EQ(box.title, "Test Schedule");
        EXPECT_EQ(box.icon, Prompts::Icon::Question);
        EXPECT_EQ(box.buttons, Prompts::Buttons::YesNo);
        EXPECT_EQ(box.byDefault, Prompts::Answer::No) << "Enter keeps the career as it is";
        asked.push_back(box.text);
        return answer ? Prompts::Answer::Yes : Prompts::Answer::No;
    };
    auto* command1 = child<QPushButton>("Command1");
    // The fixture's child only records a missing widget; this stops the test before the pointer is
    // used.
    ASSERT_NE(command1, nullptr);
    EXPECT_EQ(command1->text(), "Test Schedule");

    // No such career: named, nothing asked or made.
    shown.clear();
    child<QLineEdit>("txtSeasonName")->setText("Nobody");
    command1->click();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].text.find("\"Nobody\""), std::string::npos) << shown[0].text;
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(fs::exists(season() / "Nobody"));

    // The named career: asked first; No changes nothing.
    child<QLineEdit>("txtSeasonName")->setText("Career01");
    // Three choices on the form now differ from the career's. After a Yes the quarter length and
    // the schedule must change, but the coach's name must not, as the checks on the new record
    // show.
    child<QLineEdit>("txtUserName")->setText("Someone Else");
    child<QComboBox>("cSeasonQuarterLength")->setCurrentText("5");
    child<QRadioButton>("optRandomSchedule")->setChecked(true);
    command1->click();
    ASSERT_EQ(asked.size(), 1u);
    for (const char* named : {"\"Career01\"", "SeasonData.dat", "teamdata.dat", "scheduleData.dat"}) {
        EXPECT_NE(asked[0].find(named), std::string::npos) << named << " in " << asked[0];
    }
    // Still the form's default of 20 from when the career was built, not the 5 now chosen, and the
    // fixture file is the same byte for byte.
    EXPECT_EQ(readSeasonRecord(recordFile).quarterLength, 20);
    EXPECT_EQ(fixture(), firstFixture);

    answer = true;
    shown.clear();
    command1->click();
    const SeasonRecord after = readSeasonRecord(recordFile);
    EXPECT_EQ(after.quarterLength, 5);
    EXPECT_EQ(after.blockbusterSchedule, 0);
    EXPECT_EQ(after.userName, "Player1") << "the coach whose record the career holds";
    const auto secondFixture = fixture();
    EXPECT_NE(secondFixture, firstFixture) << "a random fixture in place of the blockbusters'";
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].text.find("written again"), std::string::npos) << shown[0].text;
    EXPECT_EQ(shown[0].title, "Test Schedule");
    EXPECT_EQ(shown[0].icon, Prompts::Icon::Information);
    // The rewritten career passes the same four checks as the new one did.
    EXPECT_EQ(problems(), std::vector<std::string>{});

    // A career played past its first week is left as it is.
    SeasonRecord played = after;
    // Only the task step is changed, which is enough for the career to count as played.
    played.taskStep = 2;
    writeSeasonRecord(recordFile, played);
    shown.clear();
    command1->click();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].text.find("played past its first week"), std::string::npos) << shown[0].text;
    // One question was answered No and one Yes, so a count still at two means the refusal came
    // before any question.
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(readSeasonRecord(recordFile).taskStep, 2);
    EXPECT_EQ(fixture(), secondFixture);
}

TEST_F(NewCareerFormTest, FitsTheWorkArea) {
    form->show();
    // Takes the larger of the two hints in each direction, so the smallest size the form allows is
    // also held to the limit.
    const QSize size = form->sizeHint().expandedTo(form->minimumSizeHint());
    EXPECT_LE(size.width(), 1280);
    EXPECT_LE(size.height(), 760);
    // Saves a picture only when the variable names a folder. The progress box, hidden until a
    // build, is shown first so that the picture includes it.
    if (const char* dir = std::getenv("QUENDARA_GRAB_DIR")) {
        form->resize(size);
        child<QGroupBox>("frmprogress")->show();
        form->grab().save(QString::fromLocal8Bit(dir) + "/Form60.png");
    }
}

// Enter from a box presses "Begin", drawn as the default; on another
// button it presses that one.
TEST_F(NewCareerFormTest, EnterPressesBeginOrTheButtonInHand) {
    // Keys sent to a null widget go to whatever has the focus in the active window, so the form
    // must be active before any are sent.
    auto showActive = [this] {
        form->show();
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    };
    ASSERT_TRUE(showActive());
    child<QPushButton>("cmdMain")->setFocus();
    // The cast picks the QWidget version of keyClick, since a bare nullptr would fit the QWindow
    // one as well. With no target named, the key takes the path a user's key takes, through the
    // focused button.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    EXPECT_FALSE(form->isVisible()) << "Enter on Close closes";
    EXPECT_TRUE(built.empty()) << "Enter on Close began a career";

    ASSERT_TRUE(showActive());
    auto* name = child<QLineEdit>("txtSeasonName");
    name->setFocus();
    // Selects the default name so that the typed text replaces it and is not added to it.
    name->selectAll();
    QTest::keyClicks(static_cast<QWidget*>(nullptr), "Typed Career");
    // This is the number pad's Enter, a different key code from the Key_Return used above, so both
    // keys are covered between the two halves.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(built.size(), 1u) << "Enter in the name box did not begin";
    EXPECT_EQ(built[0].careerName, "Typed Career");
    EXPECT_TRUE(fs::exists(season() / "Typed Career"));
}

// Esc in the team list's open drop-down, or in a name being typed, closes
// that first: the form and the typed name stay until Esc with nothing open.
TEST_F(NewCareerFormTest, EscClosesAnOpenListOrATypedNameBeforeTheForm) {
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* name = child<QLineEdit>("txtSeasonName");
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, "Grand Plans");
    auto* team = child<QComboBox>("cmbSeasonControl");
    team->setFocus();
    team->showPopup();
    // Without an open popup the Esc below would go to the form and test something else, so the
    // test stops here if the list did not open.
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_TRUE(form->isVisible()) << "Esc in the open list closed the form";

    // The keys come back to the form as a window manager gives them back.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    name->setFocus();
    // Typing one more character puts the name back into the state of being typed. Setting the
    // focus from code does not select the text, so the mark is added at the end and gives "Grand
    // Plans!".
    QTest::keyClicks(name, "!");
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
    ASSERT_TRUE(form->isVisible()) << "Esc in the typed name closed the form";
    EXPECT_EQ(name->text(), "Grand Plans!");
    // The first Esc ended the typing and kept the text; with nothing left open, this second one
    // closes the form, and no career is built.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(built.empty());
}

}  // namespace

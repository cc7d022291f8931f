/*
 * Works the season schedule editor on a temporary folder tree and compares its boxes with the
 * schedule file it writes. The fixture lays out the club folders first, because the form takes its
 * clubs and roster lists from them, and collects the text of each message box. Tests then press
 * the buttons that create, edit, generate or import a schedule and read the file back. Box rows
 * count from 0, while rounds and matches in the file count from 1, so row 0 of round 2 is stored
 * at [2] and [1]. Refused input is checked by its message and by the file staying untouched.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <filesystem>

#include "career/fixture/FixtureFile.h"
#include "career/fixture/SeasonCalendar.h"
#include "career/fixture/ui/ScheduleForm.h"
#include "data/OleDate.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/schema/CareerSchemas.h"
#include "match/engine/EngineTables.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

// Eighteen folders make eighteen clubs and so nine matches a round. Blues comes first, and that is
// the name an empty team box shows.
const char* const kClubFolders[] = {"Blues",   "Bombers", "Bulldogs", "Cats",  "Crows",     "Demons",
                                    "Dockers", "Eagles",  "Giants",   "Hawks", "Kangaroos", "Lions",
                                    "Magpies", "Power",   "Saints",   "Suns",  "Swans",     "Tigers"};

class ScheduleFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* club : kClubFolders) fs::create_directories(dir.path() / "lists" / "default2020" / club);
        // Extras and Coach sit beside the clubs but are not clubs: the list holds twenty folders
        // and the form must still count eighteen.
        fs::create_directories(dir.path() / "lists" / "default2020" / "Extras");
        fs::create_directories(dir.path() / "lists" / "default2020" / "Coach");
        fs::create_directories(dir.path() / "lists" / "templates");
        // The recorder is hooked up before the form is built, so a message raised during
        // construction would be kept as well. Tests clear the list between steps to count the
        // messages of one action.
        prompts.onShow = [this](QWidget*, const test::ScriptedPrompts::Shown& box) {
            messages.push_back(QString::fromStdString(box.text));
        };
        form = std::make_unique<ScheduleForm>(dir.path(), 2020, rng, nullptr, prompts);
    }

    template <class T>
    T* child(const QString& name) {
        // ASSERT_NE cannot be used in a function that returns a value, so a wrong name is reported
        // here and the null pointer is still returned to the caller.
        auto* w = form->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    fs::path file(const char* name = "schedule2020") const {
        return dir.path() / "data" / "schedules" / (std::string(name) + ".dat");
    }

    // The folder, the random source and the prompts are declared before the form that was given
    // them, so the form is destroyed first.
    test::TempDir dir;
    Random rng{9};
    test::ScriptedPrompts prompts;
    std::unique_ptr<ScheduleForm> form;
    std::vector<QString> messages;
};

TEST_F(ScheduleFormTest, OpensOnSeasonRoundsWithOneRowPerMatch) {
    EXPECT_EQ(form->objectName(), "frmSchedule");
    EXPECT_EQ(form->clubCount(), 18);
    EXPECT_EQ(form->matchesPerRound(), 9);
    EXPECT_EQ(child<QComboBox>("cmbTeamList")->currentText(), "default2020") << "templates is no roster list";
    EXPECT_TRUE(child<QRadioButton>("optSeason")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("optNoBlock")->isChecked());
    EXPECT_EQ(child<QLineEdit>("txtsaveName")->text(), "schedule2020");
    auto* rounds = child<QComboBox>("cmbRnd");
    EXPECT_EQ(rounds->count(), 23);
    EXPECT_EQ(rounds->currentText(), "1");
    // Rows run from 0 to 8 for nine matches, so row 8 must exist and row 9 must not.
    EXPECT_NE(form->findChild<QComboBox*>("cmbHomeTeam_8"), nullptr);
    EXPECT_EQ(form->findChild<QComboBox*>("cmbHomeTeam_9"), nullptr);
    EXPECT_EQ(child<QComboBox>("cmbHomeTeam_8")->count(), 18);
    EXPECT_EQ(child<QComboBox>("cmbVenue_3")->itemText(0), "Adelaide Oval");
    // A venue the ground tables do not know would play on a default ground.
    for (int i = 0; i < child<QComboBox>("cmbVenue_3")->count(); ++i) {
        EXPECT_TRUE(isKnownGround(child<QComboBox>("cmbVenue_3")->itemText(i).toStdString()))
            << child<QComboBox>("cmbVenue_3")->itemText(i).toStdString();
    }
    EXPECT_TRUE(child<QComboBox>("cmbGroup_0")->isHidden());

    child<QRadioButton>("optPre")->click();
    EXPECT_EQ(rounds->count(), 1) << "pre-season offers round 1 only";
    EXPECT_FALSE(child<QComboBox>("cmbGroup_0")->isHidden());
}

TEST_F(ScheduleFormTest, CreateShowEditAndAutoFill) {
    child<QLineEdit>("txtRounds")->setText("5");
    child<QPushButton>("cmdCreate")->click();
    ASSERT_TRUE(messages.empty()) << messages.front().toStdString();
    // Slot 0 of the round list is unused: five rounds take six entries.
    EXPECT_EQ(readFixtureFile(file()).seasonRounds->size(), 6u) << "exactly five rounds";

    // The round list is refreshed and the round loaded by direct calls, so the rows show round 2
    // of the file just created.
    form->fillRounds();
    child<QComboBox>("cmbRnd")->setCurrentText("2");
    form->loadRound();
    EXPECT_EQ(child<QGroupBox>("frmRndAdd")->title(), "Rnd 2");
    EXPECT_EQ(child<QComboBox>("cmbHomeTeam_0")->currentText(), "Blues") << "empty names show the first club";

    child<QComboBox>("cmbHomeTeam_0")->setCurrentText("Swans");
    child<QComboBox>("cmbAwayTeam_0")->setCurrentText("Giants");
    child<QLineEdit>("txtDate_0")->setText("20/03/2020");
    // Only the first date is typed. 20 March 2020 is a Friday, and the fill spreads the nine
    // matches over the weekend: row 4 falls on Saturday the 21st and row 8 on Sunday the 22nd.
    child<QPushButton>("cmdAutoDates")->click();
    EXPECT_EQ(child<QLineEdit>("txtDate_4")->text(), "21/03/2020");
    EXPECT_EQ(child<QLineEdit>("txtDate_8")->text(), "22/03/2020");
    // The venue follows the home team, so Swans in row 0 must give the SCG. The teams therefore
    // have to be chosen before this button is pressed.
    child<QPushButton>("cmdAutoGrnds")->click();
    EXPECT_EQ(child<QComboBox>("cmbVenue_0")->currentText(), "SCG");
    child<QPushButton>("cmdAdd")->click();
    ASSERT_TRUE(messages.empty()) << messages.front().toStdString();
    const FixtureFile stored = readFixtureFile(file());
    const FixtureRound& r2 = (*stored.seasonRounds)[2];
    EXPECT_EQ((*r2.homeTeams)[1], "Swans");
    EXPECT_EQ((*r2.venues)[1], "SCG");
    // The last row, 8, is stored at index 9, with its date as an OLE day number.
    EXPECT_EQ((*r2.matchDates)[9], oleFromYmd(2020, 3, 22));

    // The bytes are taken after the good save. One bad date in row 3 must refuse the whole round,
    // including the eight rows that are still valid.
    const auto before = readFileBytes(file());
    child<QLineEdit>("txtDate_3")->setText("someday");
    child<QPushButton>("cmdAdd")->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("someday"));
    EXPECT_EQ(readFileBytes(file()), before) << "nothing written";
}

TEST_F(ScheduleFormTest, AutoGenerateDatesFromTheStartYear) {
    child<QPushButton>("cmdAuto")->click();
    ASSERT_EQ(messages.size(), 1u) << "what was made and where";
    messages.clear();
    const FixtureFile f = readFixtureFile(file());
    // Generating adds one round to the number in the box, and the unused slot 0 adds one more
    // entry: 23 + 1 + 1 = 25.
    EXPECT_EQ(f.seasonRounds->size(), 25u) << "23 rounds give 24";
    // Dates are whole day numbers, so the first match lies four days after the season start of the
    // calendar.
    EXPECT_EQ((*(*f.seasonRounds)[1].matchDates)[1], seasonStartDate(buildCalendar(2020)) + 4);
    EXPECT_FALSE(fs::exists(dir.path() / "season")) << "no season record made";

    // Joined to the schedules folder, this name would lead one level up to data/outside.dat, the
    // very path checked below.
    child<QLineEdit>("txtsaveName")->setText("../outside");
    child<QPushButton>("cmdAuto")->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_FALSE(fs::exists(dir.path() / "data" / "outside.dat"));
}

// "Auto Generate" shows the round chosen of what it made, not the rows as
// they stood, and says what it made and where the file is.
TEST_F(ScheduleFormTest, AutoGenerateShowsWhatItMadeAndWhereItIs) {
    // Both passes use the same form and file. Only the chosen phase differs, and with it the list
    // the rows must be compared with.
    for (const bool preseason : {false, true}) {
        SCOPED_TRACE(preseason ? "pre-season" : "season");
        messages.clear();
        child<QRadioButton>(preseason ? "optPre" : "optSeason")->click();
        child<QPushButton>("cmdAuto")->click();
        const FixtureFile f = readFixtureFile(file());
        const FixtureRound& first = (*(preseason ? f.preseasonRounds : f.seasonRounds))[1];
        for (int i = 0; i < 9; ++i) {
            const auto slot = static_cast<std::size_t>(i + 1);
            EXPECT_EQ(child<QComboBox>(QString("cmbHomeTeam_%1").arg(i))->currentText().toStdString(),
                      (*first.homeTeams)[slot]);
            EXPECT_EQ(child<QComboBox>(QString("cmbAwayTeam_%1").arg(i))->currentText().toStdString(),
                      (*first.awayTeams)[slot]);
            EXPECT_EQ(child<QComboBox>(QString("cmbVenue_%1").arg(i))->currentText().toStdString(),
                      (*first.venues)[slot]);
        }
        // Unfilled rows show the first club in both boxes. Two different names therefore prove
        // that the row was really loaded.
        EXPECT_NE(child<QComboBox>("cmbHomeTeam_0")->currentText(), child<QComboBox>("cmbAwayTeam_0")->currentText());
        EXPECT_EQ(child<QGroupBox>("frmRndAdd")->title(), "Rnd 1");
        ASSERT_EQ(messages.size(), 1u);
        const std::string said = messages[0].toStdString();
        // The match total is not simply rounds times nine: 23 full rounds would give 207, and the
        // message must say 198.
        for (const std::string& part :
             {std::string("18 clubs of \"default2020\""), std::string("season rounds 1 to 23 (198 matches)"),
              std::string("calendar of 2020"), "Saved as " + file().string()}) {
            EXPECT_NE(said.find(part), std::string::npos) << part << " in: " << said;
        }
    }
}

// What "Schedule Name:" and "Rounds:" hold when "Auto Generate" is pressed:
// kept exactly, or refused naming the box, with nothing written.
TEST_F(ScheduleFormTest, AutoGenerateKeepsTheBoxesExactlyOrRefusesThemByName) {
    // One box, the text typed into it, and whether that text must be accepted. The other box keeps
    // a valid value, so a refusal can only come from the one named.
    struct Case {
        const char* box;
        QString typed;
        bool kept;
    };
    // The same 300 digits serve both boxes: too long for a file name and far too large for a
    // number of rounds.
    const QString longText(300, '9');
    // The same text can be right in one box and wrong in the other: "-5" and "abc" are good names
    // but no round counts. For rounds, 21 is refused and 22 accepted, which fixes the lower limit;
    // 30 passes despite its spaces, and 1001 is too many.
    const Case cases[] = {
        {"txtsaveName", "-", true},
        {"txtsaveName", "abc", true},
        {"txtsaveName", "-5", true},
        {"txtsaveName", "Sam's fixture", true},
        {"txtsaveName", "", false},
        {"txtsaveName", longText, false},
        {"txtsaveName", "my \"best\"", false},
        {"txtsaveName", "a/b", false},
        {"txtsaveName", "..", false},
        {"txtRounds", "22", true},
        {"txtRounds", " 30 ", true},
        {"txtRounds", "", false},
        {"txtRounds", "-", false},
        {"txtRounds", "abc", false},
        {"txtRounds", "-5", false},
        {"txtRounds", "21", false},
        {"txtRounds", "1001", false},
        {"txtRounds", longText, false},
        {"txtRounds", "\"23\"", false},
        {"txtRounds", "2/3", false},
        {"txtRounds", "..", false},
    };
    const fs::path schedules = dir.path() / "data" / "schedules";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " '" + c.typed.toStdString() + "'");
        // Removing the whole data folder makes the file checks speak for this case alone, and lets
        // a refusal be tested by the folder not coming back.
        fs::remove_all(dir.path() / "data");
        messages.clear();
        child<QLineEdit>("txtsaveName")->setText("schedule2020");
        child<QLineEdit>("txtRounds")->setText("23");
        child<QLineEdit>(c.box)->setText(c.typed);
        child<QPushButton>("cmdAuto")->click();
        ASSERT_EQ(messages.size(), 1u);
        const bool name = std::string(c.box) == "txtsaveName";
        if (c.kept) {
            const fs::path made = schedules / ((name ? c.typed.toStdString() : "schedule2020") + ".dat");
            EXPECT_TRUE(fs::exists(made)) << messages[0].toStdString();
            // Exactly one file may exist. A second one would mean that the name had also been
            // saved in some altered form.
            EXPECT_EQ(std::distance(fs::directory_iterator(schedules), fs::directory_iterator()), 1);
            // The text " 30 " is trimmed to 30 and gives 32 entries: slot 0, the 30 rounds asked
            // for and the one added by generating.
            if (!name) EXPECT_EQ(readFixtureFile(made).seasonRounds->size(), c.typed.trimmed().toULong() + 2);
        } else {
            EXPECT_TRUE(messages[0].startsWith(name ? "\"Schedule Name:\"" : "\"Rounds:\""))
                << messages[0].toStdString();
            EXPECT_TRUE(messages[0].contains(c.typed)) << messages[0].toStdString();
            EXPECT_FALSE(fs::exists(dir.path() / "data")) << "nothing written";
        }
    }
}

TEST_F(ScheduleFormTest, ImportWritesOnceAndSaysDone) {
    child<QPushButton>("cmdImport")->click();
    // Import needs two things, checked in turn: first a schedule file to write into, then the
    // s2020.mdb database to read from. Each missing one gives a single message.
    ASSERT_EQ(messages.size(), 1u) << "no fixture to import into";
    messages.clear();
    child<QPushButton>("cmdCreate")->click();
    child<QPushButton>("cmdImport")->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("s2020.mdb")) << messages[0].toStdString();
    messages.clear();
    {
        // The inner block closes the database before the import opens the same file.
        Database db(dir.path() / "data" / "schedules" / "s2020.mdb", OpenMode::Create);
        schema::createScheduleImportDb(db);
        db.exec("INSERT INTO s2020 (Rnd, teams, venue, sdate) VALUES (3, 'Richmond v Carlton', 'MCG', 'Thu 2 4')");
    }
    child<QPushButton>("cmdImport")->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Done");
    // The import turns the club name into the game's own team name: "Richmond v Carlton" in round
    // 3 makes Tigers the home team of that round's first match.
    EXPECT_EQ((*(*readFixtureFile(file()).seasonRounds)[3].homeTeams)[1], "Tigers");
}

TEST_F(ScheduleFormTest, FitsTheWorkAreaAsAPicture) {
    form->adjustSize();
    const QSize size = form->sizeHint();
    EXPECT_LE(size.width(), 1280);
    EXPECT_LE(size.height(), 760);
    // The picture is written only when this variable names a folder; an ordinary run leaves no
    // file behind.
    if (const char* out = std::getenv("QUENDARA_FORM_PICTURES")) {
        form->resize(size);
        form->grab().save(QString::fromLocal8Bit(out) + "/frmSchedule.png");
    }
}

}  // namespace

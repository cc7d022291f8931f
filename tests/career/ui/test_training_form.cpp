// The Training screen on a built career: choices by player and group, the
// category limit, the injured kept at Low, the groups, the session and its
// results, and the screen that cannot close before it.
#include <gtest/gtest.h>

#include "data/ui/GameLook.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "career/PortalFixtures.h"
#include "data/FileNames.h"
#include "data/OleDate.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "development/ui/TrainingForm.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "tables/GameTableAssets.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

// The apostrophe is deliberate test data: the name has to survive the group queries, the database
// lookups and the lists unchanged.
constexpr const char* kSam = "Sam O'Brien";
constexpr const char* kSecond = "CatsFirst Player2";
constexpr const char* kThird = "CatsFirst Player3";

// The constructor builds a career on disk, and each test calls open() itself. That gap lets a test
// change the database or the path to it before the form reads anything.
class TrainingFormTest : public ::testing::Test {
protected:
    TrainingFormTest() {
        built = test::copyPortalCareer(tmp.path());
        installGameTableFiles(tmp.path() / kDataFolder);
        // Names and queries are parallel lists, so entry 0 of both belongs to "ALL" and entry 1 to
        // the group holding only Sam.
        groups.names = {"ALL", "Sam alone"};
        groups.queries = {"", groupQuery("Cats", {kSam})};
        // Sam carries a long injury: still above 30 after any week's healing.
        TeamListFile cats = readTeamList(nullptr, built.rosterPath, "Cats");
        InjuryEntry knee;
        knee.injuryType = "Knee";
        // This is 100 days before the week date of 44000 that open() sets.
        knee.injuryDate = 43900;
        knee.injuryLength = 100;
        knee.injuryLengthStart = 100;
        knee.injuryEffect = 100;
        knee.injuryIndex = 1;
        // Entry 0 is an empty placeholder, so the real injury sits at index 1, the same number as
        // its injuryIndex.
        cats.players[1].injuries = {InjuryEntry{}, knee};
        cats.players[1].injured = -1;
        // The form is given only the roster folder, so the injury has to be on disk before open()
        // to have an effect.
        writeTeamList(nullptr, built.rosterPath, "Cats", cats);
    }
    void open() {
        TrainingFormContext c;
        c.week.rosterFolder = built.rosterPath;
        c.week.seasonDataDb = built.careerFolder / kDataFolder / kSeasonDataDb;
        // An empty statsDb means the database of the built career. A test sets the path beforehand
        // to make the opening fail.
        c.week.seasonStatsDb = statsDb.empty() ? built.careerFolder / kDataFolder / kSeasonStatsDb : statsDb;
        c.week.dataFolder = tmp.path() / kDataFolder;
        c.week.teamNames = {"", "Cats", ""};
        c.week.controlledTeam = "Cats";
        c.week.phase = SeasonPhase::Season;
        c.week.weekDate = 44000;
        c.week.year = 2020;
        c.week.weekIndex = 30;
        c.club = "Cats";
        c.random = &random;
        // Loading and saving share the fixture's groups, so a test sees at once what the form
        // stored. The counter shows whether a refused action saved anything.
        c.loadGroups = [this] { return groups; };
        c.saveGroups = [this](const TrainingGroupList& g) {
            groups = g;
            ++saves;
        };
        // This is set before the form is built, because a screen that cannot open reports it
        // straight away. Messages are kept as "title: text", and saw() compares that whole string.
        prompts.onShow = [this](QWidget*, const test::ScriptedPrompts::Shown& box) {
            messages.push_back(box.title + ": " + box.text);
        };
        c.prompts = &prompts;
        form = std::make_unique<TrainingForm>(std::move(c));
        form->show();
    }
    template <class T>
    T* child(const char* name) {
        T* w = form->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The name must be among the choices: the result of find() is dereferenced without a check.
    std::size_t at(const std::string& name) const { return *form->choices().find(name); }
    bool saw(const std::string& m) const { return std::find(messages.begin(), messages.end(), m) != messages.end(); }

    test::TempDir tmp;
    BuiltCareer built;
    fs::path statsDb;
    Random random{4};
    TrainingGroupList groups;
    int saves = 0;
    test::ScriptedPrompts prompts;
    std::vector<std::string> messages;
    // Declared last, so the form is destroyed before the random source, prompts and groups it was
    // given access to.
    std::unique_ptr<TrainingForm> form;
};

TEST_F(TrainingFormTest, OpensOnEveryPlayerWithTheDefaultsAndTheInjuredAtLow) {
    open();
    EXPECT_EQ(form->objectName(), "frmTraining");
    EXPECT_EQ(form->windowTitle(), "Training");
    EXPECT_EQ(child<QComboBox>("cmbGroup")->count(), 2);
    EXPECT_EQ(child<QComboBox>("cmbGroup")->currentText(), "ALL");
    EXPECT_EQ(child<QTableWidget>("flexGroup")->rowCount(), 3);
    // The date shown is two days after the week date: 44000 + 2 = 44002.
    EXPECT_EQ(child<QLabel>("lbldate")->text().toStdString(), shortDateText(44002));
    EXPECT_EQ(form->choices().injured[at(kSam)], -1);
    // A new player starts with two categories, 0 and 1. They belong to the boxes chkBf and chkB,
    // which the next test finds ticked.
    EXPECT_EQ(form->choices().category1[at(kSecond)], 0);
    EXPECT_EQ(form->choices().category2[at(kSecond)], 1);
    EXPECT_TRUE(messages.empty());

    // Sam's panel: his injury shows, Med and High are closed to him, and
    // "Set" keeps him at Low whatever is picked.
    form->showDetails(kSam);
    EXPECT_EQ(child<QGroupBox>("framDetails")->title().toStdString(), std::string("Details: ") + kSam);
    EXPECT_FALSE(child<QLabel>("lblinjicon")->isHidden());
    EXPECT_FALSE(child<QRadioButton>("optMed")->isEnabled());
    EXPECT_FALSE(child<QRadioButton>("optHigh")->isEnabled());
    // setChecked() works on a disabled button too, so this gets past the closed choice on purpose.
    // The rule that keeps him at Low then has to hold in "Set" itself.
    child<QRadioButton>("optHigh")->setChecked(true);
    child<QPushButton>("cmdSet")->click();
    EXPECT_EQ(form->choices().intensity[at(kSam)], kLowIntensity);
}

TEST_F(TrainingFormTest, AThirdCategoryIsRefusedAndSetStoresTheTickedBoxes) {
    open();
    form->showDetails(kThird);
    EXPECT_TRUE(child<QCheckBox>("chkBf")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("chkB")->isChecked());
    // Two boxes are already ticked, so this click must be undone as well as refused; otherwise
    // "Set" would find three.
    child<QCheckBox>("chkRK")->click();
    EXPECT_TRUE(saw("Training: Already 2 categories chosen"));
    EXPECT_FALSE(child<QCheckBox>("chkRK")->isChecked());
    // Freeing one box makes room for the other. Bf (0) goes and RK (9) comes in beside B (1), so
    // the stored pair is 1 and 9.
    child<QCheckBox>("chkBf")->click();
    child<QCheckBox>("chkRK")->click();
    child<QRadioButton>("optHigh")->setChecked(true);
    child<QPushButton>("cmdSet")->click();
    EXPECT_EQ(form->choices().intensity[at(kThird)], kHighIntensity);
    EXPECT_EQ(form->choices().category1[at(kThird)], 1);
    EXPECT_EQ(form->choices().category2[at(kThird)], 9);

    // No box ticked: no category at all.
    form->showDetails(kSecond);
    child<QCheckBox>("chkBf")->click();
    child<QCheckBox>("chkB")->click();
    child<QPushButton>("cmdSet")->click();
    // Zero cannot stand for "none" here, because it is the category of chkBf; an empty choice
    // needs its own value.
    EXPECT_EQ(form->choices().category1[at(kSecond)], kNoCategory);
    EXPECT_EQ(form->choices().category2[at(kSecond)], kNoCategory);
}

TEST_F(TrainingFormTest, GroupsAreKeptByNameAndAllCannotBeRemoved) {
    open();
    child<QComboBox>("cmbGroup")->setCurrentIndex(1);
    child<QPushButton>("cmdGo")->click();
    EXPECT_EQ(form->groupPlayers(), std::vector<std::string>{kSam});

    child<QComboBox>("cmbGroup")->setCurrentIndex(0);
    child<QPushButton>("cmdRemoveGroup")->click();
    EXPECT_TRUE(saw("Training: Cannot delete this group"));
    // The refused removal must not reach the save callback either.
    EXPECT_EQ(saves, 0);

    // A new group of two, one of them an O'Brien: it is kept last and
    // shows only its players.
    child<QPushButton>("cmdCreateGroup")->click();
    // Saving an empty group is refused, but the editor stays usable: the players are added below
    // without pressing "Create" again.
    child<QPushButton>("cmdSaveGroup")->click();
    EXPECT_TRUE(saw("Training: Group must contain at least one player"));
    auto* pool = child<QListWidget>("lstGroupAdd");
    ASSERT_EQ(pool->count(), 3);
    for (const char* name : {kSam, kThird}) {
        // Each player is made the current item before the button is pressed, because adding works
        // on the current item. front() relies on the name being in the pool, which holds all three
        // players at the start.
        pool->setCurrentItem(pool->findItems(name, Qt::MatchExactly).front());
        child<QPushButton>("cmdAddPlayer")->click();
    }
    child<QLineEdit>("txtGroupName")->setText("Pair");
    child<QPushButton>("cmdSaveGroup")->click();
    // Exactly one save: neither the refused removal nor the refused empty group counted.
    ASSERT_EQ(saves, 1);
    ASSERT_EQ(groups.names.size(), 3u);
    EXPECT_EQ(groups.names[2], "Pair");
    // The group is stored as query text. Reading the names back must give both players in the
    // order they were added, with the apostrophe intact.
    EXPECT_EQ(groupPlayerNames(groups.queries[2]), (std::vector<std::string>{kSam, kThird}));
    child<QComboBox>("cmbGroup")->setCurrentIndex(2);
    child<QPushButton>("cmdGo")->click();
    // The players come out in name order and not in the order added, so CatsFirst Player3 stands
    // before Sam.
    EXPECT_EQ(form->groupPlayers(), (std::vector<std::string>{kThird, kSam}));

    // Setting the group's intensity reaches only its players.
    child<QRadioButton>("optMed")->setEnabled(true);
    child<QRadioButton>("optMed")->setChecked(true);
    // The intensity goes to the group, yet the injury rule is still applied player by player. Of
    // the two members only the fit one changes, and the player outside the group keeps Low.
    child<QPushButton>("cmdSetGroupIntense")->click();
    EXPECT_EQ(form->choices().intensity[at(kThird)], kMedIntensity);
    EXPECT_EQ(form->choices().intensity[at(kSam)], kLowIntensity);  // injured
    EXPECT_EQ(form->choices().intensity[at(kSecond)], kLowIntensity);

    // Removing the middle group moves the later one up.
    child<QComboBox>("cmbGroup")->setCurrentIndex(1);
    child<QPushButton>("cmdRemoveGroup")->click();
    EXPECT_EQ(groups.names, (std::vector<std::string>{"ALL", "Pair"}));
}

TEST_F(TrainingFormTest, TheSessionRunsOnceShowsItsResultsAndOnlyThenMayTheScreenClose) {
    open();
    // Closing is refused until the session has run, so the window must still be visible after the
    // message.
    form->close();
    EXPECT_TRUE(saw("Training: You have yet to complete the Training Session!"));
    EXPECT_TRUE(form->isVisible());

    form->showDetails(kThird);
    // One player at High, one at the default and one injured give three different row colours in
    // the result grid.
    child<QRadioButton>("optHigh")->setChecked(true);
    child<QPushButton>("cmdSet")->click();
    child<QPushButton>("cmdStartTraining")->click();
    EXPECT_TRUE(saw("Training: Training Session Complete"));
    EXPECT_TRUE(form->trainingDone());
    EXPECT_FALSE(child<QPushButton>("cmdStartTraining")->isEnabled());
    EXPECT_FALSE(child<QLabel>("lblhint_0")->isHidden());

    auto* grid = child<QTableWidget>("flexTrainingResult");
    EXPECT_FALSE(grid->isHidden());
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->columnCount(), 17);
    EXPECT_EQ(grid->horizontalHeaderItem(16)->text(), "T_NK");
    // By name, in the choices' colours; the earned columns yellow.
    EXPECT_EQ(grid->item(0, 0)->text(), kSecond);
    EXPECT_EQ(grid->item(1, 0)->text(), kThird);
    EXPECT_EQ(grid->item(2, 0)->text(), kSam);
    EXPECT_EQ(grid->item(0, 0)->background().color(), QColor(255, 255, 255));
    EXPECT_EQ(grid->item(1, 0)->background().color(), bestCell());
    EXPECT_EQ(grid->item(2, 0)->background().color(), worstCell());
    EXPECT_EQ(grid->item(1, 1)->background().color(), cautionCell());
    EXPECT_EQ(grid->item(1, 1)->text(), "20");  // High on Back Fifty and Back: 20 each

    // The choices are kept for next week.
    const TrainingFile saved = decodeTrainingFile(readFileBytes(trainingFilePath(built.rosterPath, "Cats")), "t");
    EXPECT_EQ(saved.intensity[*saved.find(kThird)], kHighIntensity);

    form->close();
    EXPECT_FALSE(form->isVisible());
}

// After the contract roll-over the list still holds a senior gone to the
// free agents and a rookie out of contract: the screen neither lists nor
// trains them.
TEST_F(TrainingFormTest, PlayersWhoseContractsEndedAreNeitherListedNorTrained) {
    {
        // The inner block closes the database before the form opens it. Each player is dropped in
        // a different way, one by his team and the other by his lineup type, and both have a
        // contract of 0.
        Database db(built.careerFolder / kDataFolder / kSeasonStatsDb);
        db.exec("UPDATE Ratings SET team = 'Extras', contract = 0 WHERE Name = ?", {std::string(kSecond)});
        db.exec("UPDATE Ratings SET lineupType = 'cr', contract = 0 WHERE Name = ?", {std::string(kThird)});
    }
    // Only the ratings database was changed, so the roster file still holds both players, and
    // their records can be compared before and after the session.
    const TeamListFile before = readTeamList(nullptr, built.rosterPath, "Cats");
    open();
    EXPECT_EQ(child<QTableWidget>("flexGroup")->rowCount(), 1);
    EXPECT_EQ(form->groupPlayers(), std::vector<std::string>{kSam});
    child<QPushButton>("cmdStartTraining")->click();
    auto* grid = child<QTableWidget>("flexTrainingResult");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 0)->text(), kSam);
    const TeamListFile after = readTeamList(nullptr, built.rosterPath, "Cats");
    for (const char* gone : {kSecond, kThird}) {
        // Each list is searched separately, so the comparison does not depend on a player keeping
        // the same index after the roster is rewritten.
        const PlayerRecord& was = before.players[static_cast<std::size_t>(findPlayerIndex(before, gone))];
        const PlayerRecord& is = after.players[static_cast<std::size_t>(findPlayerIndex(after, gone))];
        EXPECT_EQ(is.plimB, was.plimB) << gone;
        EXPECT_EQ(is.plimNK, was.plimNK) << gone;
        EXPECT_EQ(is.injuries.size(), was.injuries.size()) << gone;
    }
    form->close();
}

TEST_F(TrainingFormTest, AScreenThatCannotOpenSaysWhyAndLeavesTheTaskUndone) {
    // Nothing creates this file, and its name is distinct enough to be looked for in the message.
    statsDb = tmp.path() / "missing.mdb";
    open();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Training: ", 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find("missing.mdb"), std::string::npos);
    EXPECT_EQ(prompts.shown[0].icon, Prompts::Icon::Information);
    EXPECT_FALSE(child<QPushButton>("cmdStartTraining")->isEnabled());
    // Here closing is allowed although no session has run. With the start button disabled, the
    // usual refusal would leave the user no way out, while trainingDone() stays false so the task
    // remains to be done.
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->trainingDone());
}

}  // namespace

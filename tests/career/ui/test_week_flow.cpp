// A week as the player meets it on the portal: what stops a simulation and
// what goes by without a click.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>
#include <functional>
#include <memory>

#include "../PortalFixtures.h"
#include "career/lists/Leadership.h"
#include "career/portal/ui/PortalForm.h"
#include "career/tasks/HonourTasks.h"
#include "data/FileNames.h"
#include "data/db/Database.h"
#include "data/records/TeamList.h"
#include "market/ContractRollOver.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/WaitUntil.h"
#include "tables/ReportTable.h"

using namespace quendara;
using quendara::test::waitUntil;
namespace fs = std::filesystem;

namespace {

// Drives the portal form with real button clicks over a copy of a career in a temporary folder,
// then checks labels, counters and what reached the career's files. The fixture's task table
// replaces the matches and several of the week's tasks, and its scripted prompts answer questions
// and keep their texts. A test stores the starting week and step first, then opens the form, then
// clicks, because the form works from what is stored when it opens. A simulation goes on after the
// click has returned, so those tests wait for week().running() to be false before they look.
int weekOf(const SeasonCalendar& calendar, SeasonPhase phase, int round) {
    for (int w = 1; w <= kCalendarWeeks; ++w) {
        const auto i = static_cast<std::size_t>(w);
        if (calendar.weekPhases[i] == phase && calendar.weekRounds[i] == round) return w;
    }
    // Weeks are searched from 1, so 0 is free to mean that no week has this phase and round.
    return 0;
}

class WeekFlow : public ::testing::Test {
protected:
    WeekFlow() {
        built = test::copyPortalCareer(tmp.path());
        fs::create_directories(tmp.path() / "data");
        installFactorySettings(tmp.path());
        ReportTable table;
        // The single kind is the one charge() names in its rows, so the two spellings have to stay
        // alike.
        table.kinds = {{5, "striking", 2.5f, 1}};
        writeReportFile(tmp.path() / "data" / "reports.dat", table);
        state.careerName = built.careerName;
    }
    // The core week with the user's tasks and the round's matches as
    // no-ops, and the tribunal screen counted.
    WeekTaskTable taskTable() {
        WeekTaskTable p = coreTasks();
        // Both sides of each task are replaced, since a simulated week can run a task's user side
        // too, as it does for the week's games.
        for (Task t : {Task::Training, Task::SelectLineup, Task::PlayWeeksGames, Task::Reserves, Task::PlayerContracts,
                       Task::ScoutPlayers}) {
            p.tasks[t].computer = [](WeekContext&) {};
            p.tasks[t].user = [](WeekContext&) { return true; };
        }
        HonourScreens screens;
        screens.tribunal = [this](WeekContext&, TribunalHearing& hearing) {
            ++tribunalShown;
            // The hook runs before hear(), so a test can look at the portal while the charges are
            // still unheard. It is empty in tests that set none, and calling an empty
            // std::function would throw.
            if (onTribunal) onTribunal();
            hearing.hear();
        };
        addHonourTasks(p, screens);
        return p;
    }
    PortalForm* open(WeekTaskTable p) {
        using Box = test::ScriptedPrompts::Shown;
        prompts.onShow = [this](QWidget*, const Box& box) {
            // Questions and plain messages are kept apart, each as "title: text", so a test can
            // demand that no message came up even when questions did.
            auto& said = box.kind == test::ScriptedPrompts::Kind::Question ? asked : messages;
            said.push_back(box.title + ": " + box.text);
        };
        prompts.decide = [this](const Box& box) {
            // The conditional applies to the whole || expression: a question gets Yes, except the
            // contracts review while reviewContracts is false, which gets No.
            return box.title != "Players Coming Out of Contract" || reviewContracts ? Prompts::Answer::Yes
                                                                                    : Prompts::Answer::No;
        };
        // The new form is built before reset() destroys the old one. Tests that open more than
        // once therefore reset form themselves first, so that two portals do not work on the same
        // state and files.
        form.reset(PortalForm::open(state, tmp.path(), settings, random, std::move(p), {}, prompts));
        return form.get();
    }
    // Writes a charge for the given round against players[1] of the Cats. The tribunal tests look
    // up the same index for the name they expect, so both must change together.
    void charge(int round) {
        const std::string cat = readTeamList(nullptr, built.rosterPath, "Cats").players[1].name;
        Database data(pathNoCase(built.careerFolder / kDataFolder, kSeasonDataDb));
        data.exec(
            "INSERT INTO Report (Type, Rnd, PlayerName, TeamName, ReportType, reportIndex, ReportResult) "
            "VALUES ('Season', ?, ?, 'Cats', 'striking', 1, 'NA')",
            {round, cat});
    }
    SeasonRecord record() const { return readSeasonRecord(seasonRecordPath(built.careerRoot)); }

    // Members are destroyed in reverse order: the folder goes last, after the form that works on
    // the career inside it.
    test::TempDir tmp;
    Random random{5};
    Settings settings;
    CareerState state;
    BuiltCareer built;
    std::vector<std::string> messages;
    std::vector<std::string> asked;
    bool reviewContracts = true;
    int tribunalShown = 0;
    std::function<void()> onTribunal;
    test::ScriptedPrompts prompts;
    std::unique_ptr<PortalForm> form;
};

// The cases use rounds 1, 2 and 3. A simulated week shows the screen once if there is a charge and
// not at all without one, while a week advanced by hand shows it even with nothing to hear.
TEST_F(WeekFlow, ATribunalWithNothingToHearDoesNotStopASimulatedWeek) {
    struct Case {
        const char* name;
        bool simulated;
        bool charged;
        int shown;
    };
    const Case cases[] = {
        {"simulated, no charges", true, false, 0},
        {"simulated, a charge", true, true, 1},
        {"by hand, no charges", false, false, 1},
    };
    // Each case a week of its own: a round is heard once.
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++round;
        tribunalShown = 0;
        messages.clear();
        // Step 6 lies past the six tasks of a Season week, so Advance is next and both buttons go
        // straight to the new week's jobs.
        test::setStoredWeek(built.careerRoot, weekOf(record().calendar, SeasonPhase::Season, round), 6);
        if (c.charged) charge(round);
        ASSERT_NE(open(taskTable()), nullptr);
        form->show();
        if (c.simulated) {
            form->findChild<QPushButton*>("cmdSeason_Sim")->click();
            ASSERT_TRUE(waitUntil([&] { return !form->week().running(); }));
        } else {
            form->findChild<QPushButton*>("cmdSeason_advance")->click();
        }
        EXPECT_EQ(state.currentRound, round + 1);
        EXPECT_EQ(record().reservedInteger, 0) << "the new week's jobs all ran";
        EXPECT_EQ(tribunalShown, c.shown);
        // front() is evaluated only when the check fails, and then messages has at least one
        // entry.
        EXPECT_TRUE(messages.empty()) << messages.front();
        EXPECT_FALSE(state.simAdvanced);
        form.reset();
    }
}

// The hearing opens over a portal that already shows the week it is heard
// in, with the charges it hears in the reports panel.
TEST_F(WeekFlow, TheTribunalOpensOverThePortalOfItsOwnWeek) {
    const int round = 3;
    const int week = weekOf(record().calendar, SeasonPhase::Season, round);
    test::setStoredWeek(built.careerRoot, week, 6);
    charge(round);
    const std::string charged = readTeamList(nullptr, built.rosterPath, "Cats").players[1].name;
    std::string heading;
    std::string reported;
    // Runs inside the click below, when open() has already filled form; a hearing during open()
    // itself would find it null. The texts are copied out because the widgets can change after the
    // hearing.
    onTribunal = [&] {
        heading = form->findChild<QLabel*>("lblWeek")->text().toStdString();
        const QTableWidget* reports = form->findChild<QTableWidget*>("flexReportPanel");
        // An empty panel gives an empty string, so the test fails on the comparison instead of
        // dereferencing null.
        reported = reports->item(0, 0) != nullptr ? reports->item(0, 0)->text().toStdString() : "";
    };
    ASSERT_NE(open(taskTable()), nullptr);
    form->show();
    form->findChild<QPushButton*>("cmdSeason_advance")->click();
    ASSERT_EQ(tribunalShown, 1);
    // rfind with position 0 tests for a prefix, and the " of" closes the number: a heading for
    // week 40 would not pass for week 4.
    EXPECT_EQ(heading.rfind("Week " + std::to_string(week + 1) + " of", 0), 0u) << heading;
    EXPECT_EQ(reported, charged) << "the panel lists the charge being heard";
    // Once the hearing is over the panel still lists the round it heard.
    const QTableWidget* reports = form->findChild<QTableWidget*>("flexReportPanel");
    ASSERT_NE(reports->item(0, 0), nullptr);
    EXPECT_EQ(reports->item(0, 0)->text().toStdString(), charged);
    EXPECT_EQ(reports->horizontalHeaderItem(0)->text(), "Player");
}

// A simulated week that ends in a hearing: while the tribunal sits, the
// simulation's line names the week the heading names, not the week before.
TEST_F(WeekFlow, TheSimulationLineIsAtTheTribunalsWeekWhileItSits) {
    const int round = 3;
    const int week = weekOf(record().calendar, SeasonPhase::Season, round);
    test::setStoredWeek(built.careerRoot, week, 6);
    charge(round);
    std::string heading;
    std::string progress;
    bool progressShown = false;
    onTribunal = [&] {
        heading = form->findChild<QLabel*>("lblWeek")->text().toStdString();
        const QLabel* line = form->findChild<QLabel*>("lblSimProgress");
        progress = line->text().toStdString();
        progressShown = !line->isHidden();
    };
    ASSERT_NE(open(taskTable()), nullptr);
    form->show();
    form->findChild<QPushButton*>("cmdSeason_Sim")->click();
    ASSERT_TRUE(waitUntil([&] { return !form->week().running() && tribunalShown > 0; }));
    ASSERT_EQ(tribunalShown, 1);
    const std::string next = std::to_string(week + 1);
    EXPECT_EQ(heading.rfind("Week " + next + " of", 0), 0u) << heading;
    ASSERT_TRUE(progressShown) << "the run's line is on show over the hearing";
    EXPECT_EQ(progress.rfind("Simulating " + std::to_string(state.seasonYear) + ": week " + next + ",", 0), 0u)
        << progress;
}

// Every Break week offers the leadership group, chosen or not: the
// computer's review runs in the first week only, the user's form in each.
TEST_F(WeekFlow, EveryBreakWeekOpensTheLeadershipForm) {
    const SeasonRecord r = record();
    int later = 0;
    for (int w = 1; w <= kCalendarWeeks && later == 0; ++w) {
        const auto i = static_cast<std::size_t>(w);
        if (r.calendar.weekPhases[i] == SeasonPhase::Break && r.calendar.weekEvents[i] != kStartOfBreak) later = w;
    }
    ASSERT_GT(later, 0);
    test::setStoredWeek(built.careerRoot, later, 1);
    // This first opening fills state before saveLeaders() and leadersChosenThisSeason() work from
    // it.
    ASSERT_NE(open(taskTable()), nullptr);
    const TeamListFile cats = readTeamList(nullptr, built.rosterPath, "Cats");
    LeadershipGroup group;
    group.captain = cats.players[1].name;
    group.vice = {cats.players[2].name, "N/A", "N/A"};
    saveLeaders(state, "Cats", group);
    // Without a group already chosen, the form being offered would show nothing about a repeat.
    ASSERT_TRUE(leadersChosenThisSeason(state, "Cats"));
    form.reset();

    WeekTaskTable p = taskTable();
    int formShown = 0;
    int computerRan = 0;
    p.tasks[Task::SelectLeadership].computer = [&](WeekContext&) { ++computerRan; };
    p.tasks[Task::SelectLeadership].user = [&](WeekContext&) {
        ++formShown;
        return true;
    };
    ASSERT_NE(open(std::move(p)), nullptr);
    form->show();
    auto* leadership = form->findChild<QPushButton*>("cmdBreak_leadership");
    ASSERT_TRUE(leadership->isEnabled()) << "offered again in a later Break week";
    leadership->click();
    EXPECT_EQ(formShown, 1);
    EXPECT_EQ(computerRan, 0) << "the computer's review is the first week's";
    EXPECT_EQ(record().taskStep, 2);
}

TEST_F(WeekFlow, TheHeadingFollowsTheWeeksOfASimulation) {
    const int first = weekOf(record().calendar, SeasonPhase::Season, 1);
    test::setStoredWeek(built.careerRoot, first, 0);
    WeekTaskTable p = taskTable();
    // What the heading says when each week's first task runs.
    std::vector<std::pair<int, std::string>> headings;
    // Training is the first task of a Season week, so its computer side works as a probe once per
    // week. The run is stopped from inside it at round 4, which gives headings for rounds 1, 2, 3
    // and 4, hence the minimum of four.
    p.tasks[Task::Training].computer = [&](WeekContext& ctx) {
        headings.emplace_back(ctx.state.weekIndex, form->findChild<QLabel*>("lblWeek")->text().toStdString());
        if (ctx.state.currentRound == 4) form->week().stop();
    };
    ASSERT_NE(open(std::move(p)), nullptr);
    form->show();
    form->findChild<QPushButton*>("cmdSeason_SimEntire")->click();
    ASSERT_TRUE(waitUntil([&] { return !form->week().running(); }));
    ASSERT_GE(headings.size(), 4u);
    for (const auto& [week, heading] : headings) {
        EXPECT_EQ(heading.rfind("Week " + std::to_string(week) + " of", 0), 0u) << heading;
    }
    EXPECT_EQ(tribunalShown, 0) << "no charges, and a whole phase simulated";
}

TEST_F(WeekFlow, BeforeTheLastSigningWeekIsSimulatedThePlayerSeesWhoLeaves) {
    const std::string leaving = readTeamList(nullptr, built.rosterPath, "Cats").players[2].name;
    {
        Database stats(pathNoCase(built.careerFolder / kDataFolder, kSeasonStatsDb));
        // The blanket update has to come first, or it would overwrite the one contract that is
        // about to lapse.
        stats.exec("UPDATE Ratings SET Contract = 3, PendingContract = 0 WHERE Team = 'Cats'");
        stats.exec("UPDATE Ratings SET Contract = 1 WHERE Name = ?", {leaving});
    }
    for (const bool review : {true, false}) {
        SCOPED_TRACE(review ? "reviewed" : "simulated on");
        asked.clear();
        reviewContracts = review;
        const int week = findEventWeek(record().calendar, kLastSigningWeek);
        test::setStoredWeek(built.careerRoot, week, 0);
        WeekTaskTable p = taskTable();
        int formShown = 0;
        p.tasks[Task::PlayerContracts].user = [&](WeekContext&) {
            ++formShown;
            return true;
        };
        p.contractRollOver = [](WeekContext& ctx) {
            advanceContracts(ctx.state.careerFolder, ctx.state.rosterPath, ctx.state.seasonYear);
        };
        ASSERT_NE(open(std::move(p)), nullptr);
        form->show();
        EXPECT_EQ(lapsingContracts(state.careerFolder, "Cats", state.seasonYear), std::vector<std::string>{leaving});
        form->findChild<QPushButton*>("cmdOff_Sim")->click();
        ASSERT_TRUE(waitUntil([&] { return !form->week().running(); }));
        ASSERT_EQ(asked.size(), 2u);
        EXPECT_EQ(asked[1].rfind("Players Coming Out of Contract: ", 0), 0u);
        EXPECT_NE(asked[1].find(leaving), std::string::npos) << asked[1];
        if (review) {
            // The form is the week's own task: counted, the roll-over after it.
            EXPECT_EQ(formShown, 1);
            EXPECT_EQ(state.weekIndex, week);
            EXPECT_EQ(record().taskStep, 2);
            EXPECT_TRUE(form->findChild<QPushButton*>("cmdOff_advance")->isEnabled());
        } else {
            // Answered No, the run carries on: no form opens and the week moves on by one, yet the
            // roll-over has still run.
            EXPECT_EQ(formShown, 0);
            EXPECT_EQ(state.weekIndex, week + 1);
        }
        EXPECT_TRUE(lapsingContracts(state.careerFolder, "Cats", state.seasonYear).empty()) << "rolled over";
        form.reset();
        // The next pass starts before the roll-over again.
        Database stats(pathNoCase(built.careerFolder / kDataFolder, kSeasonStatsDb));
        // A row here marks a year's roll-over as done, so it is removed before the second pass.
        stats.exec("DELETE FROM ContractRollOver");
        // Only this player needs putting back: the others began at 3, so one roll-over does not
        // bring them to lapsing.
        stats.exec("UPDATE Ratings SET Contract = 1, Team = 'Cats', LineupType = 'n' WHERE Name = ?", {leaving});
    }
}

}  // namespace

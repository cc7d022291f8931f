/*
 * Follows the round screen from opening a week, through simulated matches and the user's own, to
 * closing, where the result decides whether the week's step counts. Screen owns the career state,
 * the random source and the recorders, and its open() wires them into the form through the seams
 * before loading the matches. Matches advance on the Qt event loop, so tests start them with a
 * click or with the simulation flags in the career state and then wait for the form to settle. The
 * last test runs the same screen as a week task instead of building the form itself.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "career/RoundFixtures.h"
#include "career/round/MatchRound.h"
#include "career/round/RoundTasks.h"
#include "career/round/ui/RoundScreenForm.h"
#include "career/tasks/CareerWeek.h"
#include "data/files/CareerPaths.h"
#include "support/ScriptedPrompts.h"
#include "support/WaitUntil.h"

using namespace quendara;
using quendara::test::waitUntil;

namespace {

// The form works on this object's career state and random source, and the seams capture its
// address. It must therefore stay in place and outlive the form, which declaring it first in each
// test ensures.
struct Screen {
    explicit Screen(const std::string& phase = "Season", int round = 3) : career(phase, round) {}

    test::RoundCareer career;
    Random random{21};
    test::ScriptedPrompts prompts;
    // Rows for which the screen asked for the user's match, in the order asked.
    std::vector<int> userMatches;
    // The game's own team selection instead of the recorded one.
    bool realSelection = false;
    // The widget passed as owner at each request for the statistics, so a test can tell which
    // window asked.
    std::vector<QWidget*> statsOver;

    std::unique_ptr<RoundScreenForm> open() {
        RoundScreenSeams seams;
        seams.prompts = &prompts;
        // The user leaves the team selection without a match.
        if (!realSelection) {
            // Calling done() at once hands control back to the screen with no match played.
            // Without that call the screen would not learn that the user had left the selection.
            seams.userMatch = [this](RoundScreenForm&, int row, std::function<void()> done) {
                userMatches.push_back(row);
                done();
            };
        }
        seams.openStats = [this](QWidget* owner) { statsOver.push_back(owner); };
        seams.outline = career.outline;
        auto f = std::make_unique<RoundScreenForm>(career.state, career.gameRoot, career.settings, random, seams);
        f->initMatches();
        return f;
    }
    template <class T>
    static T* child(QWidget* f, const QString& name) {
        return f->findChild<T*>(name);
    }
};

QString label(QWidget* f, const QString& name) {
    auto* l = f->findChild<QLabel*>(name);
    return l ? l->text() : QString("<none>");
}

// A button that does not exist and one that is hidden both count as not offered. isHidden() reads
// the widget's own flag, so the answer does not depend on the window being on screen.
bool playShown(QWidget* f, int row) {
    auto* b = f->findChild<QPushButton*>(QString("imgPlayNormal_%1").arg(row));
    return b != nullptr && !b->isHidden();
}

TEST(RoundScreenForm, PreseasonBreakWeekHasNoRowsAndCloses) {
    Screen s("Pre", 5);
    auto f = s.open();
    EXPECT_EQ(f->objectName(), "Form61");
    // Without matches the row widgets are not created at all, so even row 0 has no label to find.
    EXPECT_EQ(f->findChild<QLabel*>("lblHomeTeam_0"), nullptr);
    EXPECT_EQ(label(f.get(), "lblrndInfo"), "Weeks break before season starts");
    // A week with nothing to play counts as complete, which is why closing it below is accepted.
    // The unreadable week in the next test also offers no match but must not count as complete.
    EXPECT_TRUE(f->roundComplete());
    // The pre-season shows no votes or crowds.
    EXPECT_TRUE(f->findChild<QWidget*>("panelVotes")->isHidden());
    f->closeClick();
    EXPECT_EQ(f->result(), QDialog::Accepted);
}

TEST(RoundScreenForm, AWeekThatCannotBeReadIsSaidAndOffersNoMatch) {
    Screen s;
    const std::filesystem::path fixture = CareerPaths(s.career.state.careerRoot).fixtureFile();
    std::filesystem::resize_file(fixture, 3);
    auto f = s.open();
    ASSERT_EQ(s.prompts.shown.size(), 1u);
    const auto& box = s.prompts.shown[0];
    EXPECT_EQ(box.title, "Match Screen");
    EXPECT_EQ(box.icon, Prompts::Icon::Information);
    // rfind with position 0 can match only at the start, so this checks the opening words while
    // leaving the rest of the text free.
    EXPECT_EQ(box.text.rfind("The week's matches could not be read:\n\n", 0), 0u) << box.text;
    EXPECT_NE(box.text.find(fixture.filename().string()), std::string::npos) << box.text;
    EXPECT_FALSE(playShown(f.get(), 0));
    EXPECT_FALSE(f->roundComplete());
}

TEST(RoundScreenForm, ReopenedAfterThreeMatchesShowsThemAndOffersTheFourth) {
    Screen s;
    {
        // Three matches played by an earlier opening.
        s.career.state.simRestOfWeek = true;
        MatchRound round(s.career.state, s.career.gameRoot, s.career.settings, s.random, s.career.outline);
        round.load();
        for (int k = 0; k < 3; ++k) {
            round.startHidden(k);
            while (round.hiddenRunning()) round.playHiddenQuarter();
        }
        // The screen builds its own view of the round, so it can show these three matches only if
        // they are committed to the career first.
        round.commitPlayed();
        s.career.state.simRestOfWeek = false;
    }
    auto f = s.open();
    const RowScore& first = f->round().scores()[0];
    ASSERT_TRUE(first.played());
    // Scores are held per quarter from index 0: index 3 feeds the Final labels and index 1 the
    // Second ones.
    EXPECT_EQ(label(f.get(), "lblHomeGoalsFinal_0"), QString::number(first.home[3].goals));
    EXPECT_EQ(label(f.get(), "lblAwayTotal_0"), QString::number(first.away[3].total()));
    EXPECT_EQ(label(f.get(), "lblHomeGoalsSecond_0"), QString::number(first.home[1].goals));
    EXPECT_EQ(label(f.get(), "lblHomeGoalsFinal_3"), "0");
    // Matches are offered in order, one at a time. With rows 0 to 2 played, only row 3 may show
    // its play button.
    for (int k = 0; k < 9; ++k) EXPECT_EQ(playShown(f.get(), k), k == 3) << k;
    // The played matches are in the grids.
    EXPECT_EQ(f->findChild<QTableWidget*>("flexCrowdsPanel")->rowCount(), 3);
    EXPECT_EQ(f->findChild<QTableWidget*>("flexVotesPanel")->rowCount(), 3);
    // The odds list the whole round of nine, while crowds and votes grow only with the matches
    // played.
    EXPECT_EQ(f->findChild<QTableWidget*>("flexOddsPanel")->rowCount(), 9);
    // Closing before the last match: the week's step does not count.
    f->closeClick();
    EXPECT_EQ(f->result(), QDialog::Rejected);
}

TEST(RoundScreenForm, SimPlaysTheComputerMatchesAndStopsAtTheUsersMatch) {
    Screen s;
    auto f = s.open();
    EXPECT_EQ(f->findChild<QTableWidget*>("flexVotesPanel")->item(0, 0)->text(), "No data for this round");
    // The user's own match stands out.
    EXPECT_EQ(f->findChild<QWidget*>("highLightBox_1")->toolTip(), "Your match");
    EXPECT_TRUE(f->findChild<QWidget*>("highLightBox_0")->toolTip().isEmpty());
    f->simClick();
    // Both conditions are needed: the simulation must have stopped and its last match must have
    // ended before the counts below are stable.
    ASSERT_TRUE(waitUntil([&] { return !f->autoPlaying() && !f->matchRunning(); }));
    // Blues v Bombers played hidden; Bulldogs v Cats is the user's.
    EXPECT_EQ(f->round().matchesPlayed(), 1);
    EXPECT_TRUE(s.userMatches.empty());
    EXPECT_TRUE(playShown(f.get(), 1));
    EXPECT_NE(label(f.get(), "lblHomeTotal_0"), "0");
    EXPECT_EQ(f->findChild<QTableWidget*>("flexCrowdsPanel")->rowCount(), 1);
    f->findChild<QPushButton*>("imgPlayNormal_1")->click();
    EXPECT_EQ(s.userMatches, std::vector<int>{1});
    EXPECT_FALSE(f->matchRunning());
    EXPECT_TRUE(s.prompts.shown.empty());
}

// The pre-match team selection shows the statistics picture beside the
// picked player, as the week's Select Lineup does.
TEST(RoundScreenForm, ThePreMatchSelectionOpensTheStatisticsOverItself) {
    Screen s;
    s.realSelection = true;
    auto f = s.open();
    f->simClick();
    ASSERT_TRUE(waitUntil([&] { return !f->autoPlaying() && !f->matchRunning(); }));
    ASSERT_TRUE(playShown(f.get(), 1));
    f->findChild<QPushButton*>("imgPlayNormal_1")->click();
    QWidget* lineup = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // The selection is a top-level window of its own, so it is looked up by object name among
        // the application's windows and not as a child of the round screen.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmLineup" && w->isVisible()) lineup = w;
        return lineup != nullptr;
    }));
    auto* stats = lineup->findChild<QPushButton*>("imgStats");
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(stats->isVisibleTo(lineup));
    stats->click();
    // The owner must be the selection window. With the round screen as owner, the picture would
    // belong to the window behind.
    EXPECT_EQ(s.statsOver, std::vector<QWidget*>{lineup});
    lineup->close();
    // topLevelWidgets() also lists hidden windows, so this waits until the selection is destroyed
    // and not merely closed. A leftover window could be found by a later search for the same name.
    EXPECT_TRUE(waitUntil([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmLineup") return false;
        return true;
    }));
}

TEST(RoundScreenForm, EscLetsTheRunningMatchFinishAndStartsNoOther) {
    Screen s;
    // With both flags set before opening, the screen starts its first match without a click.
    s.career.state.simRestOfWeek = true;
    s.career.state.simEntirePhase = true;
    auto f = s.open();
    ASSERT_TRUE(waitUntil([&] { return f->matchRunning(); }));
    // Close stays where it is, greyed while a match runs.
    auto* close = f->findChild<QPushButton*>("imgCloseNormal");
    EXPECT_FALSE(close->isHidden());
    EXPECT_FALSE(close->isEnabled());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(f.get(), &esc);
    EXPECT_FALSE(s.career.state.simRestOfWeek);
    EXPECT_FALSE(s.career.state.simEntirePhase);
    // Esc clears the flags at once but leaves the match in progress alone, so it still runs here
    // and ends in the wait below.
    EXPECT_TRUE(f->matchRunning());
    ASSERT_TRUE(waitUntil([&] { return !f->matchRunning(); }));
    // A next match would be started from the event loop. These extra turns give it the chance to
    // appear, so that a count of 1 means something.
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    EXPECT_EQ(f->round().matchesPlayed(), 1);
    EXPECT_FALSE(f->autoPlaying());
    EXPECT_TRUE(close->isEnabled());
}

// The task as the portal runs it: under a simulation the screen plays the
// whole round, the user's match hidden too, closes itself and the step
// counts; closed early, the step stays and the next opening resumes.
TEST(RoundScreenForm, TheWeeksStepCountsOnlyWhenEveryMatchIsPlayed) {
    Screen s;
    RoundScreenSeams seams;
    seams.outline = s.career.outline;
    seams.prompts = &s.prompts;
    UserForm task = roundScreenTask(seams);
    WeekObserver silent;
    WeekContext ctx{s.career.state, s.career.gameRoot, s.career.settings, s.random, silent};

    // The task does not return until its screen closes, so the closing click has to be queued
    // before the call. It fires once the screen's events are being handled.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* screen = qobject_cast<RoundScreenForm*>(w); screen && screen->isVisible()) screen->closeClick();
        }
    });
    EXPECT_FALSE(task(ctx));
    EXPECT_EQ(s.career.season().matchesPlayed, 0);

    s.career.state.simRestOfWeek = true;
    EXPECT_TRUE(task(ctx));
    // Nine is the full round, so the user's match was played too although no selection was
    // supplied for it.
    EXPECT_EQ(s.career.season().matchesPlayed, 9);
    EXPECT_TRUE(s.prompts.shown.empty());
}

}  // namespace

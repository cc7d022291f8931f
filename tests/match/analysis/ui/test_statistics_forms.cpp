// The player and team statistics forms and the game analysis screen on a
// played fixture match: what they show is the logic's figures, their
// switches, and the game form's menu that opens them.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <memory>

#include "match/analysis/AnalysisCharts.h"
#include "match/analysis/GameAnalysis.h"
#include "match/analysis/ui/AnalysisCanvas.h"
#include "match/analysis/ui/GameAnalysisForm.h"
#include "match/screen/MatchStatsTables.h"
#include "match/screen/ui/GameForm.h"
#include "match/screen/ui/PlayerStatsForm.h"
#include "match/screen/ui/StatisticsMenu.h"
#include "match/screen/ui/TeamStatsForm.h"
#include "support/AnalysedMatch.h"

namespace quendara {
namespace {

// Pictures for a look: QUENDARA_FORM_SHOTS=<folder>.
void shot(QWidget* w, const QString& name) {
    // An unset or empty variable ends the helper here, so ordinary runs write no pictures.
    const QByteArray folder = qgetenv("QUENDARA_FORM_SHOTS");
    if (folder.isEmpty()) return;
    // Pending layout and paint events run first, so the picture shows the state the test has just
    // set up.
    QCoreApplication::processEvents();
    QDir().mkpath(QString::fromUtf8(folder));
    w->grab().save(QDir(QString::fromUtf8(folder)).filePath(name + ".png"));
}

// Sends a left press and release to the middle of the widget. Labels have no click() of their own
// as buttons do, so the tests use this for them. sendEvent delivers at once, so the handlers have
// run by the time this returns, without an event loop.
void click(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The release names the left button as its cause but NoButton as still held down, which is how
    // Qt reports a real release.
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
}

// A QTableWidget returns null for a cell that was never given an item. Such a cell reads as empty
// text here, so it matches an empty string in the logic's grid.
QString cellText(QTableWidget* g, int row, int col) {
    const QTableWidgetItem* item = g->item(row, col);
    return item != nullptr ? item->text() : QString();
}

// Compares a table widget with a grid from the logic: size first, then the headings, then each
// cell as text. A failed ASSERT leaves only this helper, so the calling test reports it and goes
// on with its next step.
void expectGridShows(QTableWidget* g, const Grid& t) {
    ASSERT_NE(g, nullptr);
    // The sizes must agree before the loops start, because the headings and cells of the grid are
    // indexed by the widget's own counts.
    ASSERT_EQ(g->rowCount(), static_cast<int>(t.rows.size())) << g->objectName().toStdString();
    ASSERT_EQ(g->columnCount(), static_cast<int>(t.headings.size()));
    for (int c = 0; c < g->columnCount(); ++c) {
        EXPECT_EQ(g->horizontalHeaderItem(c)->text().toStdString(), t.headings[static_cast<std::size_t>(c)]);
    }
    for (int r = 0; r < g->rowCount(); ++r) {
        for (int c = 0; c < g->columnCount(); ++c) {
            EXPECT_EQ(cellText(g, r, c).toStdString(), t.cell(static_cast<std::size_t>(r), static_cast<std::size_t>(c)))
                << g->objectName().toStdString() << " " << r << "," << c;
        }
    }
}

// One match is played for the whole suite and shared. The tests reach it through const references,
// so none of them changes what the next one sees; a test that has to alter a match builds its own.
// The owner widget is new for each test and is what the forms are opened under.
class StatisticsForms : public ::testing::Test {
protected:
    static void SetUpTestSuite() { match_ = new test::AnalysedMatch(7); }
    static void TearDownTestSuite() {
        delete match_;
        match_ = nullptr;
    }
    static test::AnalysedMatch* match_;
    const MatchState& s() const { return match_->s; }
    const MatchEventLog& log() const { return match_->log; }
    std::unique_ptr<QWidget> owner = std::make_unique<QWidget>();
};
test::AnalysedMatch* StatisticsForms::match_ = nullptr;

// Follows one form through a change of club, the Plim view, a sort and its closing. The order
// matters: each part starts from the club, view and row order that the part before left behind.
TEST_F(StatisticsForms, PlayerStatsShowsEachClubsFiguresAndItsViews) {
    PlayerStatsForm* form = PlayerStatsForm::openPlayerStats(owner.get(), s(), log(), Side::Team1);
    auto* stats = form->findChild<QTableWidget*>("flexStats");
    auto* plim = form->findChild<QTableWidget*>("flexMyData");
    // The expected grids are worked out anew from the same match, so this checks what the form
    // displays, not whether the figures themselves are right.
    expectGridShows(stats, playerStatsTables(s(), log(), Side::Team1).stats);
    expectGridShows(plim, playerStatsTables(s(), log(), Side::Team1).plim);
    EXPECT_EQ(form->findChild<QLabel*>("lblteam")->text(), "Blues");
    auto* ratings = form->findChild<QTableWidget*>("Rating");
    // The ratings stand in a table of their own, so its row 0 has to belong to the same player as
    // row 0 of the statistics.
    EXPECT_EQ(cellText(ratings, 0, 0).toStdString(),
              playerStatsTables(s(), log(), Side::Team1).stats.rows[0][kColQuickRating]);
    // Practice match: no club votes.
    EXPECT_TRUE(form->findChild<QLabel*>("Label1")->isHidden());
    shot(form, "Form5_stats");

    // The label switches the open form to the other club in place: the table pointer fetched
    // before the click is the one compared with Team2's grid.
    click(form->findChild<QLabel*>("Label3"));
    const PlayerStatsTables cats = playerStatsTables(s(), log(), Side::Team2);
    expectGridShows(stats, cats.stats);
    EXPECT_EQ(form->findChild<QLabel*>("lblteam")->text(), "Cats");
    EXPECT_EQ(form->findChild<QLabel*>("PlayerPoints_22")->text(), QString::number(cats.rushedBehinds));

    // The Plim view: Refresh fills the statistics but keeps them hidden.
    form->findChild<QRadioButton*>("optPlim")->click();
    // isVisibleTo asks whether the table would show if the form were shown. It therefore counts a
    // hidden container as well as the table's own flag, and doesn't depend on the form being on
    // screen.
    EXPECT_TRUE(stats->isHidden() || !stats->isVisibleTo(form));
    EXPECT_FALSE(plim->isHidden());
    form->findChild<QPushButton*>("Command1")->click();
    EXPECT_FALSE(stats->isVisibleTo(form));
    EXPECT_TRUE(plim->isVisibleTo(form));
    EXPECT_FALSE(form->findChild<QLabel*>("PlayerPoints_22")->isVisibleTo(form));
    shot(form, "Form5_plim");
    form->findChild<QRadioButton*>("optStats")->click();
    EXPECT_TRUE(stats->isVisibleTo(form));

    // A heading click sorts the rows, highest first; ratings go with them.
    stats->horizontalHeader()->sectionClicked(kColDisposals);
    // Neighbours are compared with >=, so players with equal disposals may stand in either order.
    // The text is turned into numbers first, because as text 9 would come after 10.
    for (int r = 1; r < stats->rowCount(); ++r) {
        EXPECT_GE(cellText(stats, r - 1, kColDisposals).toInt(), cellText(stats, r, kColDisposals).toInt());
    }
    // The form's own tables follow the sort, so their first row tells which rating must now be on
    // top.
    const Grid& sorted = form->tables().stats;
    EXPECT_EQ(cellText(ratings, 0, 0).toStdString(), sorted.rows[0][kColQuickRating]);

    // Hide discards it; the next opening makes a new one.
    QPointer<PlayerStatsForm> gone = form;
    form->findChild<QPushButton*>("Command2")->click();
    // A deferred delete normally waits for the event loop, which isn't running here, so it is sent
    // by hand. The QPointer turns null once the form is really destroyed; form, stats and the
    // other plain pointers must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
}

TEST_F(StatisticsForms, TeamStatsShowsBothClubsTotals) {
    TeamStatsForm* form = TeamStatsForm::openTeamStats(owner.get(), s());
    // Opening again under the same owner gives back the same form, not a second window.
    EXPECT_EQ(TeamStatsForm::openTeamStats(owner.get(), s()), form);
    for (Side side : {Side::Team1, Side::Team2}) {
        // Kicks, disposals and clangers are checked against the computed column, while goals,
        // behinds and inside fifties are checked against the team's own state. The label names are
        // put together from the side's prefix: lblT1 and Kicks make lblT1Kicks.
        const TeamStatsColumn c = teamStatsColumn(s(), side);
        const QString p = side == Side::Team1 ? "lblT1" : "lblT2";
        EXPECT_EQ(form->findChild<QLabel*>(p + "Kicks")->text().toInt(), c.kicks);
        EXPECT_EQ(form->findChild<QLabel*>(p + "Disp")->text().toInt(), c.disposals);
        EXPECT_EQ(form->findChild<QLabel*>(p + "Goals")->text().toInt(), s().team(side).score.goals);
        EXPECT_EQ(form->findChild<QLabel*>(p + "Points")->text().toInt(), s().team(side).score.behinds);
        EXPECT_EQ(form->findChild<QLabel*>(p + "InsideFifty")->text().toInt(), s().team(side).insideFifties);
        EXPECT_EQ(form->findChild<QLabel*>(p + "Clng")->text().toInt(), c.clanger);
    }
    EXPECT_EQ(form->findChild<QLabel*>("lblHeading_10")->text(), "Cats");
    shot(form, "Form6");
    form->findChild<QPushButton*>("Command2")->click();
    EXPECT_TRUE(form->isHidden());
}

TEST_F(StatisticsForms, AnalysisOverallPageAndItsPlayerLists) {
    GameAnalysisForm* form = GameAnalysisForm::openGameAnalysis(owner.get(), s(), log());
    EXPECT_EQ(form->windowTitle(), "Game Analysis");
    // Index 0 holds Team1's tables and index 1 Team2's, matching the T1 and T2 in the widget
    // names.
    const auto page = overallPage(s(), log());
    expectGridShows(form->findChild<QTableWidget*>("flexT1Zone"), page[0].zone);
    expectGridShows(form->findChild<QTableWidget*>("flexT2Zone"), page[1].zone);
    expectGridShows(form->findChild<QTableWidget*>("flexT2Usage"), page[1].usage);
    expectGridShows(form->findChild<QTableWidget*>("flexT1HO"), page[0].hitOuts);
    // This text is written out because the comparisons above take their expected values from the
    // logic itself.
    EXPECT_EQ(cellText(form->findChild<QTableWidget*>("flexT2Zone"), 0, 0), "BF");
    EXPECT_FALSE(form->findChild<QComboBox*>("cmbTeam1")->isVisibleTo(form));
    shot(form, "frmGameAnalysis_overall");

    // The list opens inside the same window in place of the overall tables, so these must be out
    // of view while it shows and return with the back button.
    form->findChild<QToolButton*>("imgMarkBoth")->click();
    auto* other = form->findChild<QTableWidget*>("flexOtherInd");
    EXPECT_TRUE(other->isVisibleTo(form));
    expectGridShows(other, markDrillDown(s(), log(), true, true));
    // With both flags true the players of the two clubs share one list, 44 rows in all.
    EXPECT_EQ(other->rowCount(), 44);
    EXPECT_FALSE(form->findChild<QTableWidget*>("flexT1Zone")->isVisibleTo(form));
    shot(form, "frmGameAnalysis_marks");
    form->findChild<QPushButton*>("imgOtherBack")->click();
    EXPECT_TRUE(form->findChild<QTableWidget*>("flexT1Zone")->isVisibleTo(form));

    form->findChild<QToolButton*>("imgZoneT2")->click();
    // Only the second flag is set this time, which asks for Team2 alone, and the table is filled
    // from zone 5.
    expectGridShows(form->findChild<QTableWidget*>("flexZoneBF"), zoneDrillDown(s(), log(), false, true, 5));
    EXPECT_EQ(form->findChild<QLabel*>("lblZoneInd_4")->text(), "Cats Forward Fifty");
    shot(form, "frmGameAnalysis_zones");
    form->findChild<QPushButton*>("imgZoneBack")->click();
    form->close();
}

// A page that needs a choice says so while both boxes show nobody, and the
// window keeps its size as the note comes and goes.
TEST_F(StatisticsForms, AnalysisPagesWithNothingChosenSayWhatToChoose) {
    GameAnalysisForm* form = GameAnalysisForm::openGameAnalysis(owner.get(), s(), log());
    auto* note = form->findChild<QLabel*>("lblChooseNote");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isHidden()) << "the overall page needs no choice";
    // Taken while the note is hidden, as the measure for every page and choice below.
    const QSize size = form->size();
    // The Individual page shows nobody's tables, not the overall page's.
    form->findChild<QPushButton*>("imgInd")->click();
    // VIEW NONE is what a box says when nobody is chosen. Asking the logic for that same text
    // gives the expected tables, so the test needn't know how a table for nobody is laid out.
    const IndividualView nobody = individualView(s(), log(), "VIEW NONE", Side::Team2);
    expectGridShows(form->findChild<QTableWidget*>("flexT1Zone"), nobody.summary.zone);
    expectGridShows(form->findChild<QTableWidget*>("flexT1Usage"), nobody.summary.usage);
    expectGridShows(form->findChild<QTableWidget*>("flexT1HO"), nobody.summary.hitOuts);
    expectGridShows(form->findChild<QTableWidget*>("flexPlayerCompare"), nobody.compare);
    EXPECT_TRUE(form->findChild<AnalysisCanvas*>("imgGround_small")->scene().dots.empty());
    // On each page the note must show, go when a club is chosen and come back when the choice is
    // cleared. Ending on VIEW NONE gives the next page the same start. Choosing in Team2's box
    // alone is enough to remove the note.
    for (const char* page : {"imgInd", "imgPoss", "imgGoal"}) {
        SCOPED_TRACE(page);
        // On the first pass the Individual page is already open, so this click also covers opening
        // a page again.
        form->findChild<QPushButton*>(page)->click();
        EXPECT_FALSE(note->isHidden());
        EXPECT_TRUE(note->text().startsWith("Choose a club or one of its players")) << note->text().toStdString();
        form->choose(Side::Team2, "CATS");
        EXPECT_TRUE(note->isHidden());
        form->choose(Side::Team2, "VIEW NONE");
        EXPECT_FALSE(note->isHidden());
        EXPECT_EQ(form->size(), size);
    }
    form->findChild<QPushButton*>("imgOverall")->click();
    EXPECT_TRUE(note->isHidden());
    form->close();
}

TEST_F(StatisticsForms, AnalysisChartsAndPlayerView) {
    GameAnalysisForm* form = GameAnalysisForm::openGameAnalysis(owner.get(), s(), log());
    form->resize(1100, 720);
    form->findChild<QPushButton*>("imgPoss")->click();
    auto* ground = form->findChild<AnalysisCanvas*>("imgGround");
    EXPECT_TRUE(ground->scene().dots.empty());
    // A choice takes effect at once: the scene is read right after it, with no events processed in
    // between.
    form->choose(Side::Team1, "BLUES");
    form->choose(Side::Team2, "CATS");
    const ChartScene both = possessionChart(s(), log(), "BLUES", "CATS", false);
    EXPECT_EQ(ground->scene().dots, both.dots);
    // Two chosen clubs give four texts. With both boxes back on VIEW NONE there must be none, so
    // the texts follow the choice just as the dots do.
    ASSERT_EQ(ground->scene().texts.size(), 4u);
    shot(form, "frmGameAnalysis_possessions");
    // Choices carry over from page to page, so both boxes are cleared here to let the goal page
    // open with nothing to draw.
    form->choose(Side::Team1, "VIEW NONE");
    form->choose(Side::Team2, "VIEW NONE");
    EXPECT_TRUE(ground->scene().texts.empty());

    form->findChild<QPushButton*>("imgGoal")->click();
    auto* goals = form->findChild<AnalysisCanvas*>("imgGoalChart");
    EXPECT_TRUE(goals->scene().texts.empty()) << "both boxes say VIEW NONE";
    form->choose(Side::Team1, "BLUES");
    form->choose(Side::Team2, "CATS");
    EXPECT_EQ(goals->scene().dots, goalChart(s(), log(), "BLUES", "CATS", false).dots);
    shot(form, "frmGameAnalysis_goals");

    // Every page draws what the boxes say as it opens.
    form->findChild<QPushButton*>("imgPoss")->click();
    // The boxes still say BLUES and CATS from the goal page, so the possession chart must return
    // without a new choice. The scene kept from earlier is still the right answer because the
    // match doesn't change.
    EXPECT_EQ(ground->scene().dots, both.dots);
    EXPECT_EQ(ground->scene().texts.size(), 4u);
    form->findChild<QPushButton*>("imgGoal")->click();
    EXPECT_EQ(goals->scene().dots, goalChart(s(), log(), "BLUES", "CATS", false).dots);
    form->findChild<QPushButton*>("imgInd")->click();
    auto* compare = form->findChild<QTableWidget*>("flexPlayerCompare");
    // Both boxes are set, yet this page shows a single choice: CATS, which is Team2's and the
    // latest, not BLUES.
    expectGridShows(compare, individualView(s(), log(), "CATS", Side::Team2).compare);
    EXPECT_EQ(form->findChild<QLabel*>("lblT1Name")->text(), "CATS");
    // The name is read from the match instead of being written out, so the test doesn't depend on
    // what the fixture calls its players.
    const std::string name = s().team(Side::Team2).player(2).name;
    form->choose(Side::Team2, QString::fromStdString(name));
    const IndividualView v = individualView(s(), log(), name, Side::Team2);
    expectGridShows(compare, v.compare);
    // The T1 widgets serve whoever is chosen, here a Team2 player, and the T2 zone table is out of
    // view. That is why the overall page has to fill flexT1Zone again when it returns.
    expectGridShows(form->findChild<QTableWidget*>("flexT1Zone"), v.summary.zone);
    EXPECT_EQ(form->findChild<QLabel*>("lblT1Name")->text().toStdString(), name);
    EXPECT_EQ(form->findChild<AnalysisCanvas*>("imgGround_small")->scene().dots,
              individualCharts(s(), log(), name, Side::Team2).dots);
    EXPECT_FALSE(form->findChild<QTableWidget*>("flexT2Zone")->isVisibleTo(form));
    shot(form, "frmGameAnalysis_individual");

    // Back on the overall page everything is refilled for the whole sides.
    form->findChild<QPushButton*>("imgOverall")->click();
    expectGridShows(form->findChild<QTableWidget*>("flexT1Zone"), overallPage(s(), log())[0].zone);
    form->close();
}

TEST_F(StatisticsForms, TheGameFormsStatisticsMenuOpensThem) {
    // This test has its own match because the engine and its hooks get the state and log for
    // writing, and the suite's shared match must stay as it is. It is declared before the form so
    // that it outlives the form, whose callbacks refer to it.
    test::AnalysedMatch m(5, false);
    auto form = std::make_unique<GameForm>();
    // The form takes the observer's place in the engine, and attach then hands the engine to the
    // form, so both must exist before they are joined.
    MatchEngine engine(m.s, m.random, *form, m.config, m.outline, MatchHooks{&m.coach, nullptr, nullptr, &m.log});
    form->attach(engine);
    // The menu gets callbacks instead of the match itself, so it can ask for the state and log
    // when an entry is used.
    connectStatistics(*form, {[&m] { return &m.s; }, [&m] { return &m.log; }});
    for (const char* entry : {"mnuPlayerOne", "mnuPlayerTwo", "mnuTeam", "mnuGameAnalysis"}) {
        QAction* a = form->findChild<QAction*>(entry);
        ASSERT_NE(a, nullptr) << entry;
        a->trigger();
    }
    auto* stats = form->findChild<PlayerStatsForm*>("Form5");
    ASSERT_NE(stats, nullptr);
    // Both player entries lead to the form named Form5. The entry for the second club was
    // triggered last, so that is the side it must show.
    EXPECT_EQ(stats->side(), Side::Team2);
    EXPECT_NE(form->findChild<TeamStatsForm*>("Form6"), nullptr);
    EXPECT_NE(form->findChild<GameAnalysisForm*>("frmGameAnalysis"), nullptr);
}

// During the final siren's lines the votes are offered but the match is not
// stored: the link waits, and a click there opens nothing.
TEST_F(StatisticsForms, TheClubVotesLinkWaitsForTheStoredResult) {
    test::AnalysedMatch m(5, false);
    auto form = std::make_unique<GameForm>();
    MatchEngine engine(m.s, m.random, *form, m.config, m.outline, MatchHooks{&m.coach, nullptr, nullptr, &m.log});
    form->attach(engine);
    // Both locals are captured by reference: changing stored changes the answer the form gets
    // next, and opened counts how often the votes were really opened.
    bool stored = false;
    int opened = 0;
    connectStatistics(*form, {[&m] { return &m.s; }, [&m] { return &m.log; }, [&opened](QWidget*) { ++opened; },
                              [&stored] { return stored; }});
    // A season match with a coached club, in quarter 5, one past the four that are played, is
    // where the votes are offered. The state is set before the menu entry opens the form, so the
    // form starts from it.
    m.s.stage = MatchStage::Season;
    m.s.coaching = Coaching::Team1;
    m.s.currentQuarter = 5;
    form->findChild<QAction*>("mnuPlayerOne")->trigger();
    auto* stats = form->findChild<PlayerStatsForm*>("Form5");
    ASSERT_NE(stats, nullptr);
    auto* votes = stats->findChild<QLabel*>("Label1");
    // Shown and enabled are separate here: the state of the match decides whether the link is
    // offered, the stored result whether it can be used.
    EXPECT_FALSE(votes->isHidden());
    EXPECT_FALSE(votes->isEnabled());
    // QWidget discards mouse presses and releases while it is disabled, so this click must leave
    // the count at 0.
    click(votes);
    EXPECT_EQ(opened, 0);

    stored = true;
    // Tells the open form to look again now that the answer has changed. The same label is checked
    // afterwards, so the link comes alive without the form being reopened.
    refreshClubVotes(*form);
    EXPECT_TRUE(votes->isEnabled());
    click(votes);
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace quendara

// The honours screens: the medal count cannot be left before its winner,
// the winner screen, the season's awards and the ladder's legend.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include "career/RoundFixtures.h"
#include "career/season/ui/AwardsForm.h"
#include "career/season/ui/LadderAbbreviationsForm.h"
#include "career/season/ui/MedalCountForm.h"
#include "data/FileNames.h"
#include "data/Wait.h"
#include "data/db/Database.h"
#include "support/ScriptedPrompts.h"

using namespace quendara;

namespace {

// `name` is the object name of a QLabel that must exist in the form, since the found pointer is
// used directly.
QString text(QWidget& form, const char* name) { return form.findChild<QLabel*>(name)->text(); }

// Walks a two-round count by its buttons and checks that the form refuses to close until the last
// match is counted. Three votes for the Cats player against two for the Swans player settle the
// winner.
TEST(MedalCountForm, CountsToTheWinnerBeforeItMayBeLeft) {
    test::RoundCareer c("Finals", 5);
    SeasonRecord s = c.season();
    s.seasonLength = 2;
    // Shortens the season to two rounds, so the end of round 2 is the end of the count.
    s.vote3Names[static_cast<std::size_t>(voteIndex(1, 0))] = "Cats Player3";
    // voteIndex takes the round from 1 and the match from 0: (1, 0) is Game 1 of round 1, and (2,
    // 4) is Game 5 of round 2.
    s.vote2Names[static_cast<std::size_t>(voteIndex(2, 4))] = "Swans Player1";
    // The votes reach the count through this file, because MedalCount is given only the state; it
    // has to be written before the count is built.
    writeSeasonRecord(seasonRecordPath(c.root), s);
    c.state.seasonNumber = s.seasonNumber;
    c.state.weekIndex = s.weekIndex;
    c.state.userName = s.userName;
    MedalCount count(c.state);
    NullWait wait;
    QStringList notices;
    test::ScriptedPrompts prompts;
    prompts.onShow = [&](QWidget*, const test::ScriptedPrompts::Shown& box) {
        notices << QString::fromStdString(box.text);
    };
    MedalCountForm form(count, {"Cats", "Swans"}, wait, nullptr, prompts);
    std::vector<std::string> winners;
    // Stands in for the winner screen, so the test receives the names and no second window opens.
    form.setWinnerScreen([&](const MedalWinners& w) { winners = w.shown; });

    EXPECT_EQ(text(form, "lblRoundNumber"), "Round Number 1");
    EXPECT_EQ(text(form, "lblMatch"), "Game 1");
    EXPECT_EQ(text(form, "lblVote3Name"), "Cats Player3");
    EXPECT_EQ(text(form, "lblVote3Overall"), "3");
    auto* teams = form.findChild<QTableWidget*>("MSFlexGridTeams");
    EXPECT_EQ(teams->item(0, 0)->text(), "Cats Player3");
    EXPECT_EQ(teams->horizontalHeaderItem(1)->text(), "Votes");
    auto* back = form.findChild<QPushButton*>("Command1");
    EXPECT_FALSE(back->isEnabled());
    form.show();
    // close() returns false when the form ignores the close event. reject() is the route Esc takes
    // in a dialog and doesn't pass through close(), so both need checking.
    EXPECT_FALSE(form.close());
    form.reject();
    EXPECT_TRUE(form.isVisible());
    // The window's close box and Esc say why it stays.
    EXPECT_EQ(notices, QStringList(2, "Count every round to name the Vorlane Medal winner first."));
    // Emptied so that the check after the next three clicks proves that ordinary counting raises
    // no notice.
    notices.clear();

    form.findChild<QPushButton*>("cmdNext")->click();
    EXPECT_EQ(text(form, "lblMatch"), "Game 2");
    // Goes to the last match of the current round, Game 9, and not to the next round; the single
    // step after it opens round 2.
    form.findChild<QPushButton*>("cmdNextRnd")->click();
    EXPECT_EQ(text(form, "lblMatch"), "Game 9");
    form.findChild<QPushButton*>("cmdNext")->click();
    EXPECT_EQ(text(form, "lblRoundNumber"), "Round Number 2");
    EXPECT_EQ(text(form, "lblMatch"), "Game 1");
    EXPECT_TRUE(notices.isEmpty());
    // From Game 1 of round 2 this reaches the last match of the last round, which ends the count,
    // raises the notice and hands over the winner.
    form.findChild<QPushButton*>("cmdNextRnd")->click();
    EXPECT_EQ(notices, QStringList{"All Games Completed"});
    EXPECT_EQ(winners, (std::vector<std::string>{"Cats Player3"}));
    EXPECT_FALSE(form.findChild<QPushButton*>("cmdNext")->isEnabled());
    EXPECT_TRUE(back->isEnabled());
    auto* leaders = form.findChild<QTableWidget*>("flexLeaders");
    EXPECT_EQ(leaders->item(0, 1)->text(), "Cats Player3");
    // Row 1 is the runner-up with his two votes from round 2, which shows that matches jumped over
    // by the round button are counted too.
    EXPECT_EQ(leaders->item(1, 2)->text(), "2");
    EXPECT_TRUE(form.close());
}

// The Cats player polls 3 + 3 = 6 and the Swans player 3, but the first was suspended, so the
// medal goes to the lower total.
TEST(MedalCountForm, OneClickRunsTheCountToTheWinnerWithEveryTableCurrent) {
    test::RoundCareer c("Finals", 5);
    SeasonRecord s = c.season();
    s.seasonLength = 3;
    s.vote3Names[static_cast<std::size_t>(voteIndex(1, 0))] = "Cats Player3";
    s.vote3Names[static_cast<std::size_t>(voteIndex(3, 2))] = "Cats Player3";
    s.vote3Names[static_cast<std::size_t>(voteIndex(2, 1))] = "Swans Player1";
    writeSeasonRecord(seasonRecordPath(c.root), s);
    c.state.seasonNumber = s.seasonNumber;
    c.state.weekIndex = s.weekIndex;
    c.state.userName = s.userName;
    {
        // The top polling player was suspended in round 2.
        Database data(pathNoCase(c.state.careerFolder / kDataFolder, kSeasonDataDb));
        // A Guilty result with weeks to serve is what makes the player ineligible; his votes are
        // still counted and shown.
        data.exec(
            "INSERT INTO Report (Type, Rnd, PlayerName, TeamName, ReportType, reportIndex, ReportResult, "
            "ReportWeeks) VALUES ('Season', 2, 'Cats Player3', 'Cats', 'striking', 1, 'Guilty', 2)");
    }
    MedalCount count(c.state);
    NullWait wait;
    QStringList atNotice;
    // The notice handler captures these two pointers by reference, and they are set only once the
    // form exists, so they must be filled before the first notice appears.
    QTableWidget* leaders = nullptr;
    QTableWidget* teams = nullptr;
    test::ScriptedPrompts prompts;
    prompts.onShow = [&](QWidget*, const test::ScriptedPrompts::Shown& box) {
        // Copies the cells at the moment the notice is shown. Reading them after the click would
        // also pass if the tables were refilled only once the notice had closed.
        atNotice << QString::fromStdString(box.text) << leaders->item(0, 1)->text() << leaders->item(0, 2)->text()
                 << teams->item(0, 1)->text();
    };
    MedalCountForm form(count, {"Cats", "Swans"}, wait, nullptr, prompts);
    leaders = form.findChild<QTableWidget*>("flexLeaders");
    teams = form.findChild<QTableWidget*>("MSFlexGridTeams");
    MedalWinners won;
    form.setWinnerScreen([&](const MedalWinners& w) { won = w; });
    form.show();
    EXPECT_EQ(leaders->item(0, 1)->text(), "Cats Player3 (ineligible)") << "marked from the first match";
    form.findChild<QPushButton*>("cmdRunRest")->click();
    // The last round is in every table before the count says it is over.
    EXPECT_EQ(atNotice, (QStringList{"All Games Completed", "Cats Player3 (ineligible)", "6", "6"}));
    // The winner screen gets both lists: who wins, and who polled more but was passed over.
    EXPECT_EQ(won.shown, (std::vector<std::string>{"Swans Player1"}));
    EXPECT_EQ(won.passedOver, (std::vector<std::string>{"Cats Player3"}));
    EXPECT_TRUE(form.winnerNamed());
    EXPECT_FALSE(form.findChild<QPushButton*>("cmdRunRest")->isEnabled());
    EXPECT_TRUE(form.close());

    MedalWinnerForm winner(won.shown, nullptr, won.passedOver);
    EXPECT_EQ(text(winner, "lblPassedOver"),
              "Cats Player3 polled more votes but was ineligible: suspended by the tribunal this season.");
}

// Whatever the player scrolled to, each refill of the count opens on the
// leaders; every column of the leaders and of each club's list reads whole
// beside the scroll bar, and choosing a club leaves the window as it was.
TEST(MedalCountForm, TheListsOpenOnTheLeadersWithEveryColumnWhole) {
    test::RoundCareer c("Finals", 5);
    SeasonRecord s = c.season();
    // Nine matches with two clubs each: match m uses clubs 2m and 2m + 1, so m = 8 gives 16 and 17
    // and no club is used twice. That fills the lists with many names.
    for (int m = 0; m < 9; ++m) {
        const auto i = static_cast<std::size_t>(voteIndex(1, m));
        s.vote3Names[i] = leagueClubs()[static_cast<std::size_t>(2 * m)] + " Player3";
        s.vote2Names[i] = leagueClubs()[static_cast<std::size_t>(2 * m + 1)] + " Player7";
    }
    writeSeasonRecord(seasonRecordPath(c.root), s);
    c.state.seasonNumber = s.seasonNumber;
    c.state.weekIndex = s.weekIndex;
    {
        // Marked ineligible: the longest name of the lists.
        Database data(pathNoCase(c.state.careerFolder / kDataFolder, kSeasonDataDb));
        data.exec(
            "INSERT INTO Report (Type, Rnd, PlayerName, TeamName, ReportType, reportIndex, ReportResult, "
            "ReportWeeks) VALUES ('Season', 2, 'Kangaroos Player12', 'Kangaroos', 'striking', 1, 'Guilty', 2)");
    }
    MedalCount count(c.state);
    NullWait wait;
    test::ScriptedPrompts prompts;
    MedalCountForm form(count, leagueClubs(), wait, nullptr, prompts);
    form.show();
    // Lets the pending layout work finish; the scroll bar ranges read below are only settled after
    // it.
    QApplication::processEvents();
    auto* leaders = form.findChild<QTableWidget*>("flexLeaders");
    auto* teams = form.findChild<QTableWidget*>("MSFlexGridTeams");
    for (int k = 0; k < 3; ++k) {
        // Scrolls to the end before each step, so that a position of 0 afterwards comes from the
        // refill and not from an untouched list.
        leaders->verticalScrollBar()->setValue(leaders->verticalScrollBar()->maximum());
        form.findChild<QPushButton*>("cmdNext")->click();
        QApplication::processEvents();
        EXPECT_EQ(leaders->verticalScrollBar()->value(), 0) << k;
        EXPECT_EQ(leaders->rowAt(0), 0) << k;
        EXPECT_EQ(leaders->item(0, 2)->text(), "3") << "the leaders first";
        // A horizontal range of 0 means that the columns fit the view, even with the vertical
        // scroll bar taking its share of the width.
        EXPECT_EQ(leaders->horizontalScrollBar()->maximum(), 0) << "a column under the edge";
    }
    // Taken after the counting steps, so each later comparison shows only the effect of choosing a
    // club.
    const QSize size = form.size();
    for (const std::string& club : leagueClubs()) {
        form.chooseClub(QString::fromStdString(club));
        QApplication::processEvents();
        EXPECT_EQ(teams->horizontalScrollBar()->maximum(), 0) << club;
        EXPECT_EQ(form.size(), size) << club;
    }
}

TEST(MedalWinnerForm, ShowsOnlyTheFilledFrames) {
    MedalWinnerForm form({"Al Brown", "Bo Green"});
    form.show();
    EXPECT_EQ(text(form, "lblWinner_1"), "Bo Green");
    EXPECT_TRUE(form.findChild<QWidget*>("Shape1_1")->isVisible());
    EXPECT_FALSE(form.findChild<QWidget*>("Shape1_2")->isVisible());
    // With no winner at all the first frame still shows, so the screen is never without a frame.
    MedalWinnerForm none({});
    none.show();
    EXPECT_TRUE(none.findChild<QWidget*>("Shape1_0")->isVisible());
}

TEST(AwardsForm, ShowsTheSeasonsEntryOrNothing) {
    SeasonRecord r;
    r.mediaMvp = std::vector<std::string>{"Old Winner", "Al Brown"};
    r.coachOfYear = std::vector<std::string>{"", "Sam O'Brien"};
    // Value-initialised, so each slot but 21 is an empty name and shows as a blank label.
    TeamOfYearEntry team{};
    team[21] = "Bench Man";
    r.teamOfYear = std::vector<TeamOfYearEntry>{team, team};
    // The 1 picks the entry in each award list, counted from 0: \"Al Brown\" and not \"Old
    // Winner\". risingStar was never set and must read as blank.
    AwardsForm form(r, 1);
    EXPECT_EQ(text(form, "lblMVP"), "Al Brown");
    EXPECT_EQ(text(form, "lblCoach"), "Sam O'Brien");
    EXPECT_EQ(text(form, "lblRisingStar"), "");
    EXPECT_EQ(text(form, "player_21"), "Bench Man");
    // The team stands in named lines: the pockets and full back first, the
    // bench last.
    const auto lineOf = [&form](const QString& name) {
        auto* label = form.findChild<QLabel*>(name);
        // The player grid is the second item of the parent's layout; this lookup depends on that
        // position and must follow if the form's layout changes.
        auto* grid = qobject_cast<QGridLayout*>(label->parentWidget()->layout()->itemAt(1)->layout());
        int row = -1, column = -1, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
        for (int c = 0; c < 7; ++c) {
            auto* line = form.findChild<QLabel*>(QString("lblLine_%1").arg(c));
            int r = -1, col = -1, span = 0, cs = 0;
            grid->getItemPosition(grid->indexOf(line), &r, &col, &span, &cs);
            // A line's caption may span several grid rows, so a player belongs to it when his row
            // lies from r to r + span - 1. If no caption covers the row, the function returns an
            // empty string and the comparison fails.
            if (row >= r && row < r + span) return line->text();
        }
        return QString();
    };
    EXPECT_EQ(lineOf("player_0"), "Backs");
    EXPECT_EQ(lineOf("player_4"), "Half-backs");
    EXPECT_EQ(lineOf("player_13"), "Forwards");
    EXPECT_EQ(lineOf("player_15"), "Followers");
    EXPECT_EQ(lineOf("player_18"), "Interchange");
    EXPECT_EQ(lineOf("player_21"), "Interchange");
    // Both stored lists have two entries, so index 2 lies past their end and has to give blanks
    // instead of a read outside the list.
    AwardsForm later(r, 2);  // a season without stored awards
    EXPECT_EQ(text(later, "lblMVP"), "");
    EXPECT_EQ(text(later, "player_0"), "");
}

TEST(LadderAbbreviationsForm, ClosesOnItsButton) {
    LadderAbbreviationsForm form;
    form.show();
    form.findChild<QPushButton*>("cmdNextRnd")->click();
    EXPECT_FALSE(form.isVisible());
    // Checks the result as well as visibility, because a rejected dialog would be hidden too.
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

}  // namespace

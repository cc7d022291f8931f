// Windows that keep still while the player works in them: what he clicks
// next stands where it stood, and the list under the pointer shows the
// rows it showed.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimerEvent>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "UiTestSupport.h"
#include "app/Game.h"
#include "career/ListFixtures.h"
#include "career/RoundFixtures.h"
#include "career/lists/ui/LeadershipForm.h"
#include "career/round/ui/RoundScreenForm.h"
#include "career/start/RosterCheck.h"
#include "data/OleDate.h"
#include "data/db/Database.h"
#include "data/records/SettingsRecord.h"
#include "editors/ui/PlayerFactoryForm.h"
#include "market/ui/ScoutingForm.h"
#include "support/RookieFixtures.h"
#include "support/TempDir.h"
#include "tables/GameTableAssets.h"

namespace fs = std::filesystem;
using namespace quendara;

namespace {

void settle() { test::settleWindows(); }

// A widget's place and size in its window.
QRect placeIn(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// The first name of the scouting grid is clicked as the player clicks it:
// the window neither grows nor moves as his details show.
TEST(SteadyWindows, ScoutingKeepsItsSizeWhenTheFirstNameIsClicked) {
    test::TempDir tmp;
    Random random(5);
    const test::RookieCareer career(tmp.path());
    generateRookieCrop(career.request, random);
    ScoutingForm form(career.week("Cats"), oleFromYmd(2020, 6, 1), random);
    form.show();
    settle();
    const QRect before = form.geometry();
    auto* grid = form.findChild<QTableWidget*>("flexRookies");
    ASSERT_NE(grid, nullptr);
    ASSERT_GT(grid->rowCount(), 0);
    const QRect cell = grid->visualItemRect(grid->item(0, 1));
    grid->setCurrentCell(0, 1);
    settle();
    ASSERT_TRUE(form.findChild<QGroupBox*>("frmRookie")->isVisible()) << "no details shown at " << cell.y();
    EXPECT_EQ(form.geometry(), before) << "now " << form.width() << "x" << form.height() << " at " << form.x() << ","
                                       << form.y();
}

// Choosing NEW, then a list, leaves the Name box (and the window) where it
// stood.
TEST(SteadyWindows, TheFactorysNameBoxStaysPutWhateverSaveSlotIsChosen) {
    test::TempDir tmp;
    fs::create_directories(tmp.path() / "data");
    installFactorySettings(tmp.path());
    installGameTableFiles(tmp.path() / "data");
    for (const char* list : {"default2020", "a list with a long name"}) {
        fs::create_directories(tmp.path() / "lists" / list);
        Database db(tmp.path() / "lists" / list / "seasonStats.mdb", OpenMode::Create);
        db.execScript("CREATE TABLE Ratings (Team TEXT, Name TEXT, DOB TEXT)");
    }
    Random random(5);
    PlayerFactoryForm form(tmp.path(), random);
    form.show();
    settle();
    auto* slot = form.findChild<QComboBox*>("cmbSaveSlot");
    auto* name = form.findChild<QLineEdit*>("txtName");
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(name, nullptr);
    const QRect window = form.geometry();
    const QRect box = placeIn(name);
    for (int i = 0; i < slot->count(); ++i) {
        SCOPED_TRACE(slot->itemText(i).toStdString());
        slot->setCurrentIndex(i);
        settle();
        EXPECT_EQ(placeIn(name), box);
        EXPECT_EQ(form.geometry(), window);
    }
    EXPECT_GE(slot->findText("NEW"), 0) << "no NEW among the slots";
}

// A list long enough to scroll, part way down: the name the pointer is on
// (the last, half in view) is clicked, C makes him captain, and the list
// has not moved under the pointer, so that the next click picks the player
// it is on.
TEST(SteadyWindows, TheLeadershipListStaysPutWhenANameAndCAreClicked) {
    test::ListCareer career;
    std::vector<test::ListPlayer> players;
    for (int i = 0; i < 40; ++i) {
        players.push_back({.name = (i % 2 == 0 ? "Christopher Williamson" : "Sebastian O'Sullivan") + std::string(" ") +
                                   std::to_string(i)});
    }
    career.addAll(players);
    Random random(1);
    test::ScriptedPrompts prompts;
    LeadershipForm form(career.state, random, prompts);
    form.show();
    settle();
    auto* list = form.findChild<QTableWidget*>("flexLeaders");
    ASSERT_NE(list, nullptr);
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 4) << "the list does not scroll";
    bar->setValue(bar->maximum() / 2);
    settle();
    const int scrolled = bar->value();
    const QRect window = form.geometry();
    const QPoint at(20, list->viewport()->height() - 2);
    const int row = list->rowAt(at.y());
    ASSERT_GE(row, 0);
    test::click(list->viewport(), at);
    settle();
    EXPECT_EQ(form.findChild<QLabel*>("lblPlayerSel")->text(), list->item(row, 0)->text());
    form.findChild<QPushButton*>("cmdCaptain")->click();
    // A view scrolls to the row clicked on a timer, once a double click can
    // no longer come: its pending timers are fired now instead of waited for.
    for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(list)) {
        QTimerEvent fired(timer.timerId);
        QCoreApplication::sendEvent(list, &fired);
    }
    settle();
    EXPECT_EQ(bar->value(), scrolled) << "the list scrolled";
    EXPECT_EQ(list->rowAt(at.y()), row) << "the list moved under the pointer";
    EXPECT_EQ(form.geometry(), window);
    EXPECT_EQ(form.findChild<QLabel*>("lblCaptain")->text(), list->item(row, 0)->text());
}

// The Match Screen's panels stand in one place and size from week to week:
// a season's round, a pre-season week, a break week and the grand final.
TEST(SteadyWindows, TheMatchScreensPanelsKeepTheirPlaceFromWeekToWeek) {
    struct Week {
        const char* what;
        const char* phase;
        int round;
    };
    const Week weeks[] = {
        {"season", "Season", 3}, {"preseason", "Pre", 2}, {"break_week", "Pre", 5}, {"grand_final", "Finals", 5}};
    std::map<std::string, QRect> first;
    for (const Week& week : weeks) {
        SCOPED_TRACE(week.what);
        test::RoundCareer c(week.phase, week.round);
        // The career's clubs, as a loaded career knows them.
        c.state.teamNames = {""};
        for (const std::string& club : leagueClubs()) c.state.teamNames.push_back(club);
        c.state.teamNames.push_back("");
        Random random(3);
        test::ScriptedPrompts quiet;
        RoundScreenSeams seams;
        seams.prompts = &quiet;
        seams.outline = c.outline;
        seams.userMatch = [](RoundScreenForm&, int, std::function<void()> done) { done(); };
        RoundScreenForm form(c.state, c.gameRoot, c.settings, random, seams);
        form.initMatches();
        form.show();
        settle();
        for (const char* name : {"panelMatch", "panelOdds", "panelCrowds", "panelVotes"}) {
            const QWidget* w = form.findChild<QWidget*>(name);
            ASSERT_NE(w, nullptr) << name;
            if (!w->isVisible()) continue;
            // A week without votes gives their room to the panels above:
            // the panels keep their left edge, top and width.
            const QRect at = placeIn(w);
            const QRect edges(at.topLeft(), QSize(at.width(), 1));
            const auto [seen, fresh] = first.emplace(name, edges);
            if (!fresh) {
                EXPECT_EQ(edges, seen->second)
                    << name << " at " << at.x() << "," << at.y() << " " << at.width() << " wide, was at "
                    << seen->second.x() << "," << seen->second.y() << " " << seen->second.width() << " wide";
            }
        }
    }
}

}  // namespace

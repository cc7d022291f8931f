#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "MarketBoxes.h"
#include "data/Random.h"
#include "data/ui/GameLook.h"
#include "market/DraftFile.h"
#include "market/ui/DraftForm.h"
#include "support/DraftFixtures.h"
#include "support/TempDir.h"

using namespace quendara;

namespace {

using Boxes = test::MarketBoxes;

QString labelText(QWidget& form, const char* name) { return form.findChild<QLabel*>(name)->text(); }

int rowOf(QTableWidget* grid, const QString& name) {
    for (int r = 0; r < grid->rowCount(); ++r) {
        if (grid->item(r, 1) != nullptr && grid->item(r, 1)->text() == name) return r;
    }
    return -1;
}

// A left click on a cell, as the pointer gives it to the grid.
void clickCell(QTableWidget* grid, int row, int column) {
    const QPoint at = grid->visualItemRect(grid->item(row, column)).center();
    QWidget* v = grid->viewport();
    QMouseEvent press(QEvent::MouseButtonPress, at, v->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, v->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(v, &press);
    QApplication::sendEvent(v, &release);
}

struct Opened {
    test::TempDir dir;
    test::DraftLeague league{dir.path()};
    Random random{4};
    Boxes boxes;
    int stores = 0;
    std::unique_ptr<DraftForm> form;

    void open(DraftKind kind, const std::string& user = "Swans") {
        form = std::make_unique<DraftForm>(
            league.setup(kind, user), random,
            [this](const Draft&) {
                ++stores;
                return true;
            },
            boxes.dialogs());
        form->setPace(-1);
    }
    // The Tigers took "Rookie 1" in the national draft.
    void openRookieDraftAfterANationalPick() {
        DraftFile national;
        national.pickedNames = std::vector<std::string>{"", "Rookie 1"};
        national.pickedTeams = std::vector<std::string>{"", "Tigers"};
        writeDraftFile(draftHistoryPath(league.careerRoot, league.seasonYear, DraftKind::National), national);
        open(DraftKind::Rookie);
    }
    QTableWidget* rookies() { return form->findChild<QTableWidget*>("flexRookies"); }
    void select(const QString& name) { rookies()->setCurrentCell(rowOf(rookies(), name), 1); }
};

}  // namespace

// He looks at his board and a free agent, starts, and drafts when his pick comes.
TEST(DraftForm, TheBoardTheFreeAgentsAndHisPick) {
    Opened o;
    o.league.visits("Swans", {0, 2});
    o.league.visits("Cats", {3});
    o.open(DraftKind::National);
    DraftForm& form = *o.form;
    std::vector<std::string> screens;
    form.setPlayerScreen([&screens](const std::string& club, const std::string& player, QWidget*) {
        screens.push_back(club + ": " + player);
    });
    EXPECT_EQ(form.objectName(), "frmDraft");
    QTableWidget* grid = o.rookies();
    EXPECT_EQ(grid->horizontalHeaderItem(10)->text(), "OppV");
    EXPECT_EQ(grid->item(0, 10)->text(), "3");  // the Cats' three visits to their first
    EXPECT_EQ(grid->item(1, 9)->text(), "2");

    // Two visits show the first two strengths and weaknesses and the second position.
    o.select("Rookie 2");
    EXPECT_EQ(labelText(form, "lblPPlayer"), "Rookie 2");
    EXPECT_EQ(labelText(form, "lblS2"), "Reads the play");
    EXPECT_EQ(labelText(form, "lblW2"), "Slow");
    EXPECT_EQ(labelText(form, "lblS3"), "Locked");
    EXPECT_EQ(labelText(form, "lbl2Pos"), "Forward");
    EXPECT_EQ(labelText(form, "lbl3Pos"), "Locked");
    EXPECT_TRUE(form.findChild<QLabel*>("lblPExTeam")->isHidden());

    // A free agent: no scouting, his club at the season's start.
    EXPECT_EQ(rowOf(grid, "Free Agent"), -1);  // 85 or more is not offered to him
    o.select("Young Kid");
    EXPECT_EQ(grid->item(rowOf(grid, "Young Kid"), 0)->text(), "Ov 55");
    EXPECT_EQ(labelText(form, "lblS1"), "N/A");
    EXPECT_EQ(labelText(form, "lblPVisits"), "N/A");
    EXPECT_EQ(labelText(form, "lblPExTeam"), "Cats");
    EXPECT_FALSE(form.findChild<QLabel*>("lblPExTeam")->isHidden());
    // His statistics come with his club; a rookie has none to show.
    auto* stats = form.findChild<QPushButton*>("imgStats");
    ASSERT_FALSE(stats->isHidden());
    stats->click();
    EXPECT_EQ(screens, (std::vector<std::string>{"Cats: Young Kid"}));
    o.select("Rookie 2");
    EXPECT_TRUE(stats->isHidden());
    o.select("Young Kid");

    // DRAFT before his turn changes nothing.
    auto* draftButton = form.findChild<QPushButton*>("cmdDraft");
    EXPECT_FALSE(draftButton->isEnabled());
    form.draftShown();
    form.start();
    form.advance();
    form.advance();
    form.draftShown();
    for (const std::string& n : form.draft().pickNames()) EXPECT_NE(n, "Young Kid");

    form.advance();  // pick 3 is the Swans'
    EXPECT_FALSE(form.findChild<QLabel*>("Label5")->isHidden());
    o.select("Young Kid");
    EXPECT_TRUE(draftButton->isEnabled());
    draftButton->click();
    EXPECT_EQ(form.draft().pickNames()[3], "Young Kid");
    EXPECT_EQ(form.findChild<QListWidget*>("lstPicks")->item(0)->text(), "Young Kid");
    EXPECT_TRUE(form.findChild<QLabel*>("Label5")->isHidden());
    EXPECT_EQ(grid->item(rowOf(grid, "Young Kid"), 0)->text(), "Pick 3");
    EXPECT_EQ(form.findChild<QTableWidget*>("flexDraft")->item(2, 3)->text(), "Young Kid");
}

TEST(DraftForm, ANationalPickShowsAsARedDashInTheRookieDraft) {
    Opened o;
    o.openRookieDraftAfterANationalPick();
    EXPECT_EQ(o.form->objectName(), "frmRookieDraft");
    QTableWidget* grid = o.rookies();
    EXPECT_EQ(grid->item(0, 0)->text(), "-");
    EXPECT_EQ(grid->item(0, 0)->background().color(), worstCell());
    EXPECT_EQ(grid->item(0, 2)->text(), "-");
    // A taken row still reads: black on the mark, dark grey elsewhere (at
    // least 4.5:1 on the grid's white), not the style's pale disabled grey.
    const auto luminance = [](const QColor& c) {
        const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    const auto contrast = [&](const QColor& a, const QColor& b) {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    EXPECT_GE(contrast(grid->item(0, 0)->foreground().color(), worstCell()), 4.5);
    EXPECT_GE(contrast(grid->item(0, 1)->foreground().color(), Qt::white), 4.5);
    o.select("Rookie 1");
    EXPECT_TRUE(o.form->findChild<QWidget*>("frmRookie")->isHidden());
    // Nor can the pointer pick him.
    o.form->show();
    QApplication::processEvents();
    clickCell(grid, 0, 1);
    EXPECT_TRUE(o.form->findChild<QWidget*>("frmRookie")->isHidden());
    EXPECT_TRUE(grid->selectedItems().isEmpty());
    clickCell(grid, 1, 3);
    EXPECT_EQ(labelText(*o.form, "lblPPlayer"), grid->item(1, 1)->text());
    EXPECT_EQ(grid->horizontalHeaderItem(10)->text(), "OppV");
}

// DRAFT takes the player of the row the user sees picked: a click anywhere
// on a row picks its player, and a taken (red) row cannot be picked.
TEST(DraftForm, DraftTakesThePlayerOfThePickedRow) {
    Opened o;
    o.open(DraftKind::National);
    DraftForm& form = *o.form;
    form.show();
    QApplication::processEvents();
    form.start();
    form.advance();
    form.advance();
    form.advance();  // pick 3 is the Swans'
    ASSERT_TRUE(form.draft().awaitingUser());
    QTableWidget* grid = o.rookies();
    const int red = rowOf(grid, QString::fromStdString(form.draft().choices()[1]));
    ASSERT_GE(red, 0);
    EXPECT_EQ(grid->item(red, 0)->background().color(), worstCell());
    const int first = rowOf(grid, "Rookie 5");
    const int second = rowOf(grid, "Rookie 7");
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    auto* draftButton = form.findChild<QPushButton*>("cmdDraft");

    clickCell(grid, first, 1);
    EXPECT_EQ(labelText(form, "lblPPlayer"), "Rookie 5");
    // The taken row, by its name and by its red cell: the pick stays.
    for (int column : {1, 0}) {
        clickCell(grid, red, column);
        EXPECT_EQ(grid->currentRow(), first) << "column " << column;
        EXPECT_EQ(grid->selectedItems().size(), grid->columnCount());
        EXPECT_EQ(labelText(form, "lblPPlayer"), "Rookie 5");
    }
    // Any cell of a free row picks its player.
    clickCell(grid, second, 0);
    EXPECT_EQ(grid->currentRow(), second);
    EXPECT_EQ(labelText(form, "lblPPlayer"), "Rookie 7");
    ASSERT_TRUE(draftButton->isEnabled());
    draftButton->click();
    EXPECT_EQ(form.draft().choices()[3], "Rookie 7");
    EXPECT_EQ(grid->item(second, 0)->text(), "Pick 3");
}

TEST(DraftForm, QuittingStoresNothingAndAFinishedDraftIsStoredOnce) {
    Opened o;
    o.open(DraftKind::Preseason, "Blues");
    DraftForm& form = *o.form;
    EXPECT_EQ(form.objectName(), "frmPreDraft");
    EXPECT_EQ(o.rookies()->horizontalHeaderItem(10)->text(), "Ex-Team");
    form.start();
    for (int i = 0; i < 4; ++i) form.advance();
    ASSERT_TRUE(form.draft().awaitingUser());

    o.boxes.answer = false;
    EXPECT_FALSE(form.close());
    EXPECT_EQ(o.stores, 0);

    form.forfeit();
    form.advance();
    ASSERT_TRUE(form.draft().complete());
    EXPECT_EQ(o.boxes.shown().back(), "Pre-season Draft Complete!");
    EXPECT_TRUE(form.close());
    EXPECT_EQ(o.stores, 1);
    EXPECT_EQ(o.boxes.shown().back(), "Draft Results Saved");

    Opened quit;
    quit.open(DraftKind::National);
    quit.form->start();
    quit.form->advance();
    quit.boxes.answer = true;
    EXPECT_TRUE(quit.form->close());
    EXPECT_EQ(quit.stores, 0);
    quit.form->advance();  // a tick left over after closing does nothing
    EXPECT_EQ(quit.form->draft().current(), 1);
}

// What the panel and the order say as the picks go by; DRAFT stays put.
TEST(DraftForm, TheProgressShowsTheNextPickAndATakenPlayerIsSaidSo) {
    Opened o;
    o.league.visits("Swans", {0, 2});
    o.open(DraftKind::National);
    DraftForm& form = *o.form;
    form.show();
    auto* draftButton = form.findChild<QPushButton*>("cmdDraft");
    o.select("Rookie 2");
    QApplication::processEvents();
    const QRect at = draftButton->geometry();
    o.select("Young Kid");
    QApplication::processEvents();
    EXPECT_EQ(draftButton->geometry(), at) << "the panel keeps its height";
    EXPECT_FALSE(form.findChild<QLabel*>("Label4")->isHidden());

    form.start();
    form.advance();
    EXPECT_EQ(labelText(form, "lblDraftProgress").left(9), "Pick 1 of");
    EXPECT_NE(labelText(form, "lblDraftProgress").indexOf("your next pick is 3, 2 picks away"), -1)
        << labelText(form, "lblDraftProgress").toStdString();
    form.advance();
    form.advance();  // pick 3 is the Swans'
    EXPECT_NE(labelText(form, "lblDraftProgress").indexOf("your pick"), -1);
    draftButton->click();
    EXPECT_EQ(labelText(form, "lblPPlayer"), "Young Kid - drafted by Swans (pick 3)");
    EXPECT_FALSE(draftButton->isEnabled());
    EXPECT_EQ(draftButton->geometry(), at);
    EXPECT_FALSE(form.findChild<QLabel*>("Label4")->isHidden()) << "the caption stays with its number";
}

// "Skip to My Pick" makes the other clubs' picks at once: from the same seed
// the draft skipped and the draft waited through make the same picks. The
// button is off at his pick and once the draft is over.
TEST(DraftForm, SkippingToHisPickMakesTheSamePicksAsWaiting) {
    for (const DraftKind kind : {DraftKind::National, DraftKind::Preseason, DraftKind::Rookie}) {
        SCOPED_TRACE(draftCaption(kind));
        Opened waited, skipped;
        waited.open(kind);
        skipped.open(kind);
        auto* skip = skipped.form->findChild<QPushButton*>("cmdSkip");
        ASSERT_NE(skip, nullptr);
        EXPECT_TRUE(skip->isEnabled()) << "it starts the draft too";
        waited.form->start();
        const Draft& w = waited.form->draft();
        const Draft& s = skipped.form->draft();
        int skips = 0, turns = 0;
        for (int guard = 0; guard < 500 && !s.complete(); ++guard) {
            if (s.awaitingUser()) {
                EXPECT_FALSE(skip->isEnabled()) << "at his pick";
                while (!w.awaitingUser() && !w.complete()) waited.form->advance();
                ASSERT_TRUE(w.awaitingUser());
                EXPECT_EQ(w.current(), s.current());
                EXPECT_EQ(w.choices(), s.choices()) << "the picks before his";
                waited.form->forfeit();
                skipped.form->forfeit();
                ++turns;
            } else if (skip->isEnabled()) {
                skip->click();
                ++skips;
                EXPECT_TRUE(s.awaitingUser() || s.complete());
            } else {
                skipped.form->advance();
            }
        }
        while (!w.complete()) waited.form->advance();
        ASSERT_TRUE(s.complete());
        EXPECT_GT(skips, 0);
        EXPECT_GT(turns, 0);
        EXPECT_EQ(w.pickNames(), s.pickNames());
        EXPECT_EQ(w.choices(), s.choices());
        EXPECT_FALSE(skip->isEnabled()) << "the draft is over";
    }
}

// With no room on his list his picks are forfeit: the draft starts by
// itself, runs to its end and says only that it is complete.
TEST(DraftForm, AFullListLetsTheDraftRunByItselfAskingNothing) {
    for (const DraftKind kind : {DraftKind::National, DraftKind::Preseason}) {
        SCOPED_TRACE(draftCaption(kind));
        Opened o;
        for (int i = 0; i < 44; ++i) {
            o.league.addPlayer("Swans", "Swans", "Swans Player " + std::to_string(i), "n", 2, "1995-01-01", 60);
        }
        o.open(kind);
        o.form->setPace(0);
        EXPECT_FALSE(o.form->findChild<QPushButton*>("cmdStart")->isEnabled()) << "no START to press";
        for (int guard = 0; guard < 5000 && !o.form->draft().complete(); ++guard) QApplication::processEvents();
        ASSERT_TRUE(o.form->draft().complete()) << "it did not run by itself";
        QApplication::processEvents();
        // Why it ran by itself is still said at its end.
        const QString progress = labelText(*o.form, "lblDraftProgress");
        EXPECT_TRUE(progress.startsWith("The draft is complete.")) << progress.toStdString();
        EXPECT_TRUE(progress.contains("Your list is full")) << progress.toStdString();
        EXPECT_EQ(o.boxes.asked(), std::vector<QString>{});
        ASSERT_EQ(o.boxes.shown().size(), 1U) << o.boxes.shown().front().toStdString();
        EXPECT_NE(o.boxes.shown().front().indexOf("Complete!"), -1);
        for (std::size_t k = 1; k < o.form->draft().order().size(); ++k) {
            if (o.form->draft().order()[k] == "Swans")
                EXPECT_EQ(o.form->draft().choices()[k].rfind("Rookie", 0), std::string::npos) << "pick " << k;
        }
    }
}

// At his pick the player shown is the row highlighted, and DRAFT takes him,
// even when he was shown by the grid's focus without a row picked.
TEST(DraftForm, AtHisPickThePlayerShownIsTheRowHighlighted) {
    Opened o;
    o.open(DraftKind::National);
    DraftForm& form = *o.form;
    form.show();
    QApplication::processEvents();
    QTableWidget* grid = o.rookies();
    const int row = rowOf(grid, "Rookie 6");
    grid->selectionModel()->setCurrentIndex(grid->model()->index(row, 1), QItemSelectionModel::NoUpdate);
    ASSERT_EQ(labelText(form, "lblPPlayer"), "Rookie 6");
    ASSERT_TRUE(grid->selectedItems().isEmpty());
    form.start();
    for (int i = 0; i < 3 && !form.draft().awaitingUser(); ++i) form.advance();
    ASSERT_TRUE(form.draft().awaitingUser());
    auto* draftButton = form.findChild<QPushButton*>("cmdDraft");
    ASSERT_FALSE(grid->selectedItems().isEmpty()) << "no row highlighted at his pick";
    EXPECT_EQ(grid->selectedItems().front()->row(), row);
    EXPECT_TRUE(draftButton->isEnabled());
    if (const char* dir = std::getenv("QUENDARA_FORM_SHOTS")) form.grab().save(QString(dir) + "/frmDraft_pick.png");
    draftButton->click();
    EXPECT_EQ(form.draft().choices()[3], "Rookie 6");
}

// With no one clicked his pick opens on the first player still free (past
// the national draft's and this draft's picks): the panel shows him and
// DRAFT takes him.
TEST(DraftForm, AtHisPickWithNoOneClickedTheFirstFreePlayerIsShown) {
    Opened o;
    o.openRookieDraftAfterANationalPick();
    DraftForm& form = *o.form;
    form.show();
    QApplication::processEvents();
    QTableWidget* grid = o.rookies();
    form.start();
    for (int i = 0; i < 20 && !form.draft().awaitingUser(); ++i) form.advance();
    ASSERT_TRUE(form.draft().awaitingUser());
    int first = -1;
    for (int r = 0; r < grid->rowCount() && first < 0; ++r) {
        if (form.draft().userMayChoose(grid->item(r, 1)->text().toStdString())) first = r;
    }
    ASSERT_GT(first, 0) << "the first rows are taken";
    if (const char* dir = std::getenv("QUENDARA_FORM_SHOTS"))
        form.grab().save(QString(dir) + "/frmRookieDraft_pick.png");
    EXPECT_FALSE(form.findChild<QWidget*>("frmRookie")->isHidden()) << "no player panel";
    EXPECT_EQ(labelText(form, "lblPPlayer"), grid->item(first, 1)->text());
    ASSERT_FALSE(grid->selectedItems().isEmpty());
    EXPECT_EQ(grid->selectedItems().front()->row(), first);
    auto* draftButton = form.findChild<QPushButton*>("cmdDraft");
    ASSERT_TRUE(draftButton->isEnabled());
    const int pick = form.draft().current();
    draftButton->click();
    EXPECT_EQ(QString::fromStdString(form.draft().choices()[static_cast<std::size_t>(pick)]),
              grid->item(first, 1)->text());
}

// A list that fills during the draft forfeits his later picks with one box.
TEST(DraftForm, PicksForfeitedForAFullListAreToldOnce) {
    Opened o;
    // Room for one: 38 who are not veterans.
    for (int i = 0; i < 37; ++i) {
        o.league.addPlayer("Swans", "Swans", "Swans Player " + std::to_string(i), "n", 2, "1995-01-01", 60);
    }
    o.open(DraftKind::National);
    DraftForm& form = *o.form;
    form.start();
    int forfeited = 0;
    for (int guard = 0; guard < 500 && !form.draft().complete(); ++guard) {
        if (form.draft().awaitingUser()) {
            // His one place goes to the first prospect still there.
            for (std::size_t p = 1; p < form.draft().crop().players.size(); ++p) {
                const std::string& name = form.draft().crop().players[p].name;
                if (!form.draft().userMayChoose(name)) continue;
                o.select(QString::fromStdString(name));
                break;
            }
            form.draftShown();
            ASSERT_FALSE(form.draft().awaitingUser()) << "his pick was not made";
        }
        form.advance();
    }
    ASSERT_TRUE(form.draft().complete());
    for (std::size_t k = 1; k < form.draft().order().size(); ++k) {
        if (form.draft().order()[k] == "Swans" && form.draft().choices()[k] == kForfeitPick) ++forfeited;
    }
    int told = 0;
    for (const QString& s : o.boxes.shown()) told += s.contains("Your list is full") ? 1 : 0;
    EXPECT_GE(forfeited, 2) << "the case needs two forfeited picks";
    EXPECT_EQ(told, 1);
}

// Every draft writes ages, key positions and a pick given up one way, and
// says so while the user has no pick yet.
TEST(DraftForm, EveryDraftWritesAgesKeyPositionsAndForfeitsOneWay) {
    const QRegularExpression oneDecimal("^\\d+\\.\\d$");
    for (const DraftKind kind : {DraftKind::National, DraftKind::Preseason, DraftKind::Rookie}) {
        SCOPED_TRACE(draftCaption(kind));
        Opened o;
        // Twenty years to the month at the draft.
        o.league.addPlayer("Cats", "Extras", "Even Age", "n", 0, "2001-11-01", 60);
        o.open(kind);
        QTableWidget* grid = o.rookies();
        const int row = rowOf(grid, "Even Age");
        ASSERT_GE(row, 0);
        EXPECT_EQ(grid->item(row, 2)->text(), "20.0");
        for (int r = 0; r < grid->rowCount(); ++r) {
            if (grid->item(r, 1)->text().isEmpty()) continue;
            const QString age = grid->item(r, 2)->text();
            EXPECT_TRUE(age == "-" || oneDecimal.match(age).hasMatch()) << age.toStdString();
        }
        o.select("Even Age");
        EXPECT_EQ(labelText(*o.form, "lblPAge"), "20.0 yr");
        EXPECT_EQ(labelText(*o.form, "lblPKeyPos"), "Key Position No");
        // His club at the season's start is named for what it is.
        EXPECT_EQ(labelText(*o.form, "lblPExTeamCaption"), "Ex-Team:");
        EXPECT_FALSE(o.form->findChild<QLabel*>("lblPExTeamCaption")->isHidden());

        auto* picks = o.form->findChild<QListWidget*>("lstPicks");
        auto* none = o.form->findChild<QLabel*>("lstPicks_empty");
        ASSERT_NE(none, nullptr);
        EXPECT_FALSE(none->isHidden());
        o.form->start();
        for (int guard = 0; guard < 20 && !o.form->draft().awaitingUser(); ++guard) o.form->advance();
        ASSERT_TRUE(o.form->draft().awaitingUser());
        o.form->forfeit();
        ASSERT_EQ(picks->count(), 1);
        EXPECT_EQ(picks->item(0)->text(), kForfeitPick);
        EXPECT_TRUE(none->isHidden());
    }
}

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>

#include "data/GameError.h"
#include "data/Random.h"
#include "data/records/RosterListUpkeep.h"
#include "market/TradeFixtures.h"
#include "market/TradeStore.h"
#include "market/TradeValue.h"
#include "market/ui/TradeForm.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

using namespace quendara;

namespace {

// What the trade form asks is answered from the script, Yes past it.
struct TradeBoxes : test::ScriptedPrompts {
    TradeBoxes() { whenDry = Prompts::Answer::Yes; }
};

struct FormFixture {
    explicit FormFixture(int frequency = 1) : career(tmp.path(), {"Cats", "Crows", "Eagles"}) {
        TradeWeekSetup setup = career.setup("Cats");
        setup.tradeFrequency = frequency;
        form = std::make_unique<TradeForm>(startTradeWeek(setup, random), 45000.0, dialogs);
    }
    template <class T>
    T* find(const QString& name) {
        T* w = form->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    int clubIndex(const char* club) { return find<QComboBox>("cmbTeam")->findData(QString(club)); }
    // The Cats' first player offered for one of `club`'s, in the first slot.
    void offerOneForOne(const char* club, const char* theirs) {
        form->selectPlayer("Cats Player1", "Cats");
        form->addSelected();
        form->chooseClub(clubIndex(club));
        form->selectPlayer(theirs, club);
        form->addSelected();
        form->storeSlot(0);
    }

    test::TempDir tmp;
    test::TradeCareer career;
    Random random{11};
    TradeBoxes dialogs;
    std::unique_ptr<TradeForm> form;
};

}  // namespace

TEST(TradeForm, StoreChecksShowTheirMessagesInOrder) {
    FormFixture f;
    TradeForm& form = *f.form;
    // Only what he gives: the other side is empty.
    form.selectPlayer("Cats Player1", "Cats");
    form.addSelected();
    form.storeSlot(0);
    // Picks only on both sides.
    form.setCurrentSlot(1);
    form.chooseClub(f.clubIndex("Eagles"));  // asks first: slot 1 is not stored
    form.addPick(1, true);
    form.addPick(2, false);
    form.storeSlot(1);
    // A good trade in slot 2, then a second one with the same club in slot 3.
    form.setCurrentSlot(2);
    form.chooseClub(f.clubIndex("Crows"));
    form.selectPlayer("Cats Player2", "Cats");
    form.addSelected();
    form.selectPlayer("Crows Player2", "Crows");
    form.addSelected();
    form.storeSlot(2);
    form.setCurrentSlot(3);
    form.selectPlayer("Cats Player3", "Cats");
    form.addSelected();
    form.selectPlayer("Crows Player3", "Crows");
    form.addSelected();
    form.storeSlot(3);
    EXPECT_EQ(f.dialogs.said(),
              (std::vector<std::string>{
                  "Both teams must offer at least one player or draft pick.",
                  "Going to another team will cancel any trades not stored. Do you wish to continue?",
                  "At least one player must be involved in a trade.",
                  "Going to another team will cancel any trades not stored. Do you wish to continue?",
                  "Can't have two possible trades with the same club in a given time. You must clear the other "
                  "trade first."}));
    EXPECT_EQ(form.week().markOf("Crows", "Crows Player2"), 'P');
    EXPECT_EQ(form.week().markOf("Crows", "Crows Player3"), 0);
    ASSERT_NE(form.week().storedTrade(2), nullptr);
    EXPECT_EQ(form.week().storedTrade(2)->items2, TradeSide{test::P("Crows Player2")});
    // Its grid row shows the pending mark.
    auto* grid = f.find<QTableWidget>("flexOppTeam");
    EXPECT_EQ(grid->item(1, 6)->text(), "P");
}

// "Test Trade", behind the developer switch: slot 1's club judges slot 1's
// trade as it judges a proposal, and nothing is stored or marked.
TEST(TradeForm, TestTradeJudgesSlotOneAndStoresNothing) {
    {
        FormFixture plain;
        EXPECT_EQ(plain.form->findChild<QPushButton*>("Command1"), nullptr);
    }
    ::setenv("QUENDARA_DEVELOPER", "1", 1);
    FormFixture f;
    ::unsetenv("QUENDARA_DEVELOPER");
    auto* button = f.find<QPushButton>("Command1");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Test Trade");
    button->click();
    EXPECT_EQ(f.dialogs.said(), std::vector<std::string>{"Slot 1 holds no trade to test."});

    // Picks only: refused without a draw.
    f.form->chooseClub(f.clubIndex("Crows"));
    f.form->addPick(1, true);
    f.form->addPick(2, false);
    f.dialogs.shown.clear();
    button->click();
    EXPECT_EQ(f.dialogs.said(), std::vector<std::string>{"Bad trade"});

    // Players on both sides: the club's own judgement, with the same draw.
    f.form->clearSlot(0);
    f.form->chooseClub(f.clubIndex("Crows"));
    f.form->selectPlayer("Cats Player2", "Cats");
    f.form->addSelected();
    f.form->selectPlayer("Crows Player5", "Crows");
    f.form->addSelected();
    Random same = f.random;
    const bool takes = evaluateTrade({test::P("Cats Player2")}, {test::P("Crows Player5")}, "Cats", "Crows", "Cats",
                                     nullptr, f.career.setup("Cats").rosterFolder, same);
    f.dialogs.shown.clear();
    button->click();
    EXPECT_EQ(f.dialogs.said(), std::vector<std::string>{takes ? "Trade Accepted" : "Bad trade"});
    EXPECT_EQ(f.form->week().storedTrade(0), nullptr);
    EXPECT_EQ(f.form->week().markOf("Crows", "Crows Player5"), 0);
}

TEST(TradeForm, PickTradedByTheOtherClubIsRefused) {
    test::TempDir tmp;
    test::TradeCareer career(tmp.path(), {"Cats", "Crows"});
    DraftFile picks = resetDraftFile(3);
    appendTradedPick(picks, 2, "Crows", "Eagles");
    writeDraftFile(draftPickFilePath(career.root, 2021), picks);
    Random random(1);
    TradeBoxes dialogs;
    TradeWeekSetup setup = career.setup("Cats");
    setup.tradeFrequency = 1;
    TradeForm form(startTradeWeek(setup, random), 45000.0, dialogs);
    form.chooseClub(form.findChild<QComboBox*>("cmbTeam")->findData(QString("Crows")));
    form.addPick(2, false);  // asked of the Crows, who traded it away
    form.addPick(2, true);   // the user's own round-2 pick is still his
    EXPECT_EQ(dialogs.said(),
              std::vector<std::string>{"You can't add this draft pick because you have already traded it away"});
    EXPECT_EQ(form.findChild<QListWidget*>("lstyourTrade_0")->count(), 1);
    EXPECT_EQ(form.findChild<QListWidget*>("lsttheirTrade_0")->count(), 0);
}

TEST(TradeForm, PlayerInAPendingDealIsRefusedFromEveryList) {
    FormFixture f;
    TradeWeek& week = f.form->week();
    // An offer to the user holds a Crows player: pending on the board.
    week.addTradeCPU(week.clock().key(), "Crows", "Cats", {test::P("Crows Player4")}, {test::P("Cats Player4")}, 0, 0);
    week.advanceTrades();
    for (const char* from : {"grid", "offer"}) {
        f.dialogs.shown.clear();
        f.form->selectPlayer("Crows Player4", "Crows");  // from his grid or from the offer's list alike
        f.form->addSelected();
        EXPECT_EQ(
            f.dialogs.said(),
            std::vector<std::string>{"This player is currently involved in another trade deal so cannot be added"})
            << from;
    }
    f.dialogs.shown.clear();
    f.form->selectPlayer("Cats Player4", "Cats");
    f.form->addSelected();
    EXPECT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.form->findChild<QListWidget*>("lstyourTrade_0")->count(), 0);
}

// The summary counts the trades it shows, whatever was stored again or
// cleared on the way; with one panel the buttons show 0.
TEST(TradeForm, SummaryCountsTheTradesItShows) {
    FormFixture f;
    auto shown = [&] {
        return (f.find<QLabel>("lblTradeNum")->text() + "/" + f.find<QLabel>("lblTradeTotal")->text()).toStdString();
    };
    auto* next = f.find<QPushButton>("cmdNext");
    auto* prev = f.find<QPushButton>("cmdPrev");
    EXPECT_EQ(shown(), "0/0");
    f.offerOneForOne("Crows", "Crows Player1");
    f.form->storeSlot(0);  // stored again: it replaces itself
    f.form->setCurrentSlot(1);
    f.form->chooseClub(f.clubIndex("Eagles"));
    f.form->selectPlayer("Cats Player2", "Cats");
    f.form->addSelected();
    f.form->selectPlayer("Eagles Player2", "Eagles");
    f.form->addSelected();
    f.form->storeSlot(1);
    std::vector<std::string> seen{shown()};
    for (int i = 0; i < 3; ++i) {
        next->click();
        seen.push_back(shown());
    }
    prev->click();
    seen.push_back(shown());
    EXPECT_EQ(seen, (std::vector<std::string>{"1/2", "2/2", "1/2", "2/2", "1/2"}));
    f.form->clearSlot(0);
    EXPECT_EQ(shown(), "1/1");
    next->click();
    EXPECT_EQ(shown(), "0/1");
    f.form->clearSlot(1);
    EXPECT_EQ(shown(), "0/0");
}

TEST(TradeForm, AWholeWeekEndsStoredAndClosingEarlyStoresNothing) {
    {
        FormFixture f(51);
        f.form->show();
        f.offerOneForOne("Eagles", "Eagles Player1");
        for (int t = 0; t < 15; ++t) {
            f.form->advanceTime();
            for (int o = 0; o < TradeForm::kSlots; ++o) f.form->answerOffer(o, true);
        }
        EXPECT_TRUE(f.find<QPushButton>("cmdClose")->isVisible());
        EXPECT_FALSE(f.find<QPushButton>("cmdAddTrade")->isEnabled());
        EXPECT_EQ(f.find<QLabel>("lblDay")->text(), "Finished");
        f.form->endWeek();
        EXPECT_TRUE(f.form->stored());
        EXPECT_TRUE(f.find<QPlainTextEdit>("txtTrades")->isVisible());
        EXPECT_TRUE(f.find<QPlainTextEdit>("txtTrades")->toPlainText().startsWith("TRADE WEEK SUMMARY:"));
        EXPECT_EQ(f.find<QPushButton>("cmdClose")->text(), "Close Trade Week");
        // The summary's labels no longer speak of one trade over the account.
        EXPECT_EQ(f.find<QLabel>("lblyouSum")->text(), "");
        EXPECT_EQ(f.find<QLabel>("lblYourTeam")->text(), "");
        EXPECT_TRUE(f.find<QLabel>("lblStatusSum")->text().startsWith("Trade week ended"));
        EXPECT_FALSE(f.find<QPushButton>("cmdNext")->isEnabled());
        EXPECT_TRUE(tradeWeekStored(f.career.root, 2021));
        f.form->endWeek();
        EXPECT_FALSE(f.form->isVisible());
    }
    FormFixture f;
    f.form->show();
    f.offerOneForOne("Crows", "Crows Player1");
    f.dialogs.answers = {Prompts::Answer::No};
    f.form->close();
    EXPECT_TRUE(f.form->isVisible());
    EXPECT_EQ(f.dialogs.shown.back().text,
              "Trade Week is still in progress. Closing this window will lose any changes. Are you sure you want to "
              "quit?");
    f.dialogs.answers = {Prompts::Answer::Yes};
    f.form->close();
    EXPECT_FALSE(f.form->isVisible());
    EXPECT_FALSE(f.form->stored());
    EXPECT_FALSE(tradeWeekStored(f.career.root, 2021));
    EXPECT_EQ(f.career.teamOf("Crows Player1"), "Crows");
    EXPECT_FALSE(std::filesystem::exists(draftPickFilePath(f.career.root, 2021)));
}

// Ending the week fails at a point the store names. Before its commit
// nothing is kept: the form says so and still offers the week. After it the
// trades are kept: the form says so, shows the week's account, takes no
// more trades and closes without a word of losing them; the task is left to
// write the files that wait.
TEST(TradeForm, AStoreThatFailsSaysWhatTheDiskHolds) {
    const struct {
        TradeStorePoint at;
        bool kept;
    } cases[] = {
        {TradeStorePoint::Listed, false}, {TradeStorePoint::Committed, true}, {TradeStorePoint::FilesWritten, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.at));
        FormFixture f(51);
        f.form->show();
        f.offerOneForOne("Eagles", "Eagles Player1");
        // The Eagles are offered the trade at every time; the last offers
        // to the user are left waiting.
        for (int t = 0; t < 15; ++t) f.form->advanceTime();
        ASSERT_EQ(f.find<QLabel>("lblDay")->text(), "Finished");
        f.form->week().setStoreHook([&c](TradeStorePoint p) {
            if (p == c.at) throw GameError("The disk is full");
        });
        f.dialogs.shown.clear();
        f.form->endWeek();
        ASSERT_EQ(f.dialogs.shown.size(), 1u);
        const std::string& said = f.dialogs.shown[0].text;
        EXPECT_NE(said.find(c.kept ? "The trades are kept" : "nothing of the week was kept"), std::string::npos)
            << said;
        EXPECT_NE(said.find("The disk is full"), std::string::npos) << said;
        EXPECT_EQ(tradeWeekStored(f.career.root, 2021), c.kept);
        EXPECT_EQ(f.form->stored(), c.kept);
        EXPECT_FALSE(f.form->week().filesWritten()) << "the task has files to write";
        auto* txt = f.find<QPlainTextEdit>("txtTrades");
        EXPECT_EQ(txt->isVisible(), c.kept);
        if (c.kept) EXPECT_TRUE(txt->toPlainText().startsWith("TRADE WEEK SUMMARY:"));
        EXPECT_EQ(f.find<QPushButton>("cmdClose")->text(), c.kept ? "Close Trade Week" : "END TRADE WEEK");
        for (int o = 0; o < TradeForm::kSlots && c.kept; ++o)
            EXPECT_FALSE(f.find<QPushButton>("cmdAddSlotCPU_" + QString::number(o))->isEnabled()) << o;
        // Closing asks of losing the week only while nothing is kept.
        f.dialogs.shown.clear();
        f.dialogs.answers = {Prompts::Answer::No};
        f.form->close();
        EXPECT_EQ(f.form->isVisible(), !c.kept);
        EXPECT_EQ(f.dialogs.shown.size(), c.kept ? 0u : 1u);
        // A kept week's files are written the next time they are asked for.
        EXPECT_EQ(finishPendingTrades(f.career.root), c.kept);
    }
}

// The Cats hold 36 signed for next season. Offered a player for a pick and
// two players for one, they accept both on the form: the first takes them
// to 37, so the second is refused, and the stored week leaves them at 37.
TEST(TradeForm, AnOfferThatWouldPassTheListLimitIsRefusedWhenAccepted) {
    test::TempDir tmp;
    test::TradeCareer career(tmp.path(), {"Cats", "Crows", "Eagles"});
    for (int i = 0; i < 30; ++i) career.add("Cats", {.name = "Cats Extra" + std::to_string(i), .salary = 30000});
    TradeWeekSetup setup = career.setup("Cats");
    setup.tradeFrequency = 1;  // no offers but these
    Random random{11};
    TradeBoxes dialogs;
    TradeForm form(startTradeWeek(setup, random), 45000.0, dialogs);
    form.show();
    TradeWeek& week = form.week();
    ASSERT_EQ(week.signedNextSeason("Cats"), 36);
    const struct {
        const char* club;
        TradeSide theirs, ours;
    } offers[] = {{"Crows", {test::P("Crows Player1")}, {TradeItem::pick(1, 2021)}},
                  {"Eagles", {test::P("Eagles Player1"), test::P("Eagles Player2")}, {test::P("Cats Player6")}}};
    for (const auto& o : offers) {
        const auto caps = week.tradeValidCPU(o.club, "Cats", o.theirs, o.ours);
        ASSERT_TRUE(caps.has_value()) << o.club << " fits the list as it stands";
        week.addTradeCPU(week.clock().key(), o.club, "Cats", o.theirs, o.ours, caps->first, caps->second);
    }
    form.advanceTime();
    ASSERT_TRUE(form.findChild<QPushButton*>("cmdAddSlotCPU_1")->isEnabled());
    form.answerOffer(0, true);
    form.answerOffer(1, true);
    ASSERT_FALSE(dialogs.said().empty());
    EXPECT_NE(dialogs.said().back().find("over 37 signed players"), std::string::npos) << dialogs.said().back();
    EXPECT_EQ(week.signedNextSeason("Cats"), 37);
    for (int t = 0; t < 20 && form.findChild<QPushButton*>("cmdAddTrade")->isEnabled(); ++t) form.advanceTime();
    form.endWeek();
    ASSERT_TRUE(form.stored());
    Database db(career.folder / kDataFolder / kSeasonStatsDb, OpenMode::ReadOnly);
    EXPECT_EQ(countListPlayers(db, "Cats", false), 37);
    EXPECT_EQ(career.teamOf("Crows Player1"), "Cats");
    EXPECT_EQ(career.teamOf("Eagles Player1"), "Eagles");
}

TEST(TradeForm, TheStatisticsButtonOpensTheScreenOfThePlayerPickedFromEitherGrid) {
    FormFixture f;
    auto* stats = f.find<QPushButton>("imgStats");
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(stats->isHidden()) << "no screen given, no button";
    std::vector<std::string> screens;
    f.form->setPlayerScreen([&screens](const std::string& club, const std::string& player, QWidget*) {
        screens.push_back(club + ": " + player);
    });
    EXPECT_FALSE(stats->isHidden());
    stats->click();
    EXPECT_TRUE(screens.empty()) << "no player picked yet";
    // A click on a name in a grid picks him, as the player would.
    auto pick = [&](const char* grid, const std::string& name) {
        auto* g = f.find<QTableWidget>(grid);
        for (int row = 0; row < g->rowCount(); ++row) {
            if (g->item(row, 0) != nullptr && g->item(row, 0)->text().toStdString() == name) {
                emit g->cellClicked(row, 0);
                return;
            }
        }
        ADD_FAILURE() << name << " is not in " << grid;
    };
    f.form->chooseClub(f.clubIndex("Crows"));
    pick("flexOppTeam", "Crows Player2");
    stats->click();
    pick("flexMyTeam", "Cats Player3");
    stats->click();
    EXPECT_EQ(screens, (std::vector<std::string>{"Crows: Crows Player2", "Cats: Cats Player3"}));
}

// Before anything is picked the form says what goes where; a slot's heading
// names its club instead of a bare club name standing over "You Get:".
TEST(TradeForm, EmptyPartsSayWhatToDoAndASlotHeadsItsClub) {
    FormFixture f;
    f.form->resize(1280, 760);
    f.form->show();
    QApplication::processEvents();
    auto* note = f.find<QLabel>("lblPlayerNote");
    EXPECT_TRUE(note->isVisible());
    EXPECT_FALSE(f.find<QFrame>("frmplayerSel")->isVisible());
    // Every empty list of a slot, of an offer and of the summary carries its note.
    for (const char* list : {"lstyourTrade_0", "lsttheirTrade_0", "lstyourTradeCPU_0", "lsttheirTradeCPU_0",
                             "lsttheirTradeSum", "lstyourTradeSum"}) {
        auto* l = f.find<QListWidget>(list);
        auto* empty = l->findChild<QLabel*>(QString(list) + "_empty");
        ASSERT_NE(empty, nullptr) << list;
        EXPECT_FALSE(empty->text().isEmpty()) << list;
        EXPECT_FALSE(empty->isHidden()) << list;
    }
    // An empty offer cannot be answered, and an empty summary not stepped through.
    for (const char* button :
         {"cmdAddSlotCPU_0", "cmdRejectSlotCPU_0", "cmdAddSlotCPU_3", "cmdRejectSlotCPU_3", "cmdPrev", "cmdNext"}) {
        EXPECT_FALSE(f.find<QPushButton>(button)->isEnabled()) << button;
    }
    if (const char* dir = std::getenv("QUENDARA_FORM_SHOTS")) f.form->grab().save(QString(dir) + "/frmTrade_empty.png");
    auto* heading = f.find<QLabel>("lbloppTeamSlot_0");
    EXPECT_EQ(heading->text(), "They Get:");
    EXPECT_TRUE(f.find<QLabel>("lblteam_0")->isHidden()) << "named by the heading, not over a list";

    f.form->selectPlayer("Cats Player1", "Cats");
    EXPECT_FALSE(note->isVisible());
    EXPECT_TRUE(f.find<QFrame>("frmplayerSel")->isVisible());
    f.form->addSelected();
    f.form->chooseClub(f.clubIndex("Crows"));
    f.form->selectPlayer("Crows Player2", "Crows");
    // The player's club has its caption.
    auto* club = f.find<QLabel>("lblteam2");
    const auto* grid = qobject_cast<QGridLayout*>(f.find<QFrame>("frmplayerSel")->layout());
    ASSERT_NE(grid, nullptr);
    int row = -1, column = -1, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(club), &row, &column, &rows, &columns);
    auto* caption = qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "Club:");
    f.form->addSelected();
    EXPECT_EQ(heading->text(), "Crows Get:");
    EXPECT_TRUE(f.find<QListWidget>("lstyourTrade_0")->findChild<QLabel*>("lstyourTrade_0_empty")->isHidden());
    // A stored trade fills the summary: its notes go and its arrows work.
    f.form->storeSlot(0);
    EXPECT_TRUE(f.find<QListWidget>("lstyourTradeSum")->findChild<QLabel*>("lstyourTradeSum_empty")->isHidden());
    EXPECT_TRUE(f.find<QPushButton>("cmdNext")->isEnabled());
}

TEST(TradeForm, PictureOfTheForm) {
    FormFixture f(51);
    f.offerOneForOne("Crows", "Crows Player2");
    f.form->resize(1280, 760);
    f.form->show();
    f.form->advanceTime();
    f.form->selectPlayer("Crows Player3", "Crows");
    if (const char* dir = std::getenv("QUENDARA_FORM_SHOTS")) {
        f.form->grab().save(QString(dir) + "/frmTrade.png");
    }
    EXPECT_LE(f.form->minimumSizeHint().width(), 1280);
    EXPECT_LE(f.form->minimumSizeHint().height(), 760);
}

TEST(TradeForm, TheWindowStaysOnTheScreenThroughTheWholeWeekAndTheGridsStillUnderTheProgress) {
    FormFixture f(51);
    f.form->setPlayerScreen([](const std::string&, const std::string&, QWidget*) {});
    f.form->show();
    QApplication::processEvents();
    auto* mine = f.find<QTableWidget>("flexMyTeam");
    auto* theirs = f.find<QTableWidget>("flexOppTeam");
    const QRect grid = mine->geometry();
    const QRect oppGrid = theirs->geometry();
    auto* submitButton = f.find<QPushButton>("cmdAddTrade");
    const QRect submitAt = submitButton->geometry();
    auto inForm = [&f](const QWidget* w) { return QRect(w->mapTo(f.form.get(), QPoint(0, 0)), w->size()); };
    auto* loading = f.find<QFrame>("framLoading");
    // The grid as it stands while the week advances: an offer is told with
    // the progress bar up, and the bar covers no trade.
    int told = 0;
    f.dialogs.onShow = [&](QWidget*, const test::ScriptedPrompts::Shown& box) {
        if (box.kind != test::ScriptedPrompts::Kind::Message) return;
        ++told;
        QApplication::processEvents();  // as the box's own loop would
        EXPECT_EQ(mine->geometry(), grid) << "while a box is up";
        if (!loading->isVisible()) return;
        for (const QFrame* panel : f.form->findChildren<QFrame*>()) {
            if (!panel->isVisible() || !panel->objectName().startsWith("frmNewTrade")) continue;
            EXPECT_FALSE(inForm(loading).intersects(inForm(panel))) << panel->objectName().toStdString();
        }
    };
    EXPECT_EQ(f.find<QComboBox>("cmbTeam")->itemData(0).toString(), "Crows") << "the other clubs only";
    for (int i = 0; i < f.find<QComboBox>("cmbTeam")->count(); ++i) {
        EXPECT_NE(f.find<QComboBox>("cmbTeam")->itemData(i).toString(), "Cats");
        EXPECT_FALSE(f.find<QComboBox>("cmbTeam")->itemText(i).isEmpty());
    }
    f.form->selectPlayer("Cats Player1", "Cats");
    f.form->addSelected();
    f.form->selectPlayer("Crows Player1", "Crows");
    f.form->addSelected();
    f.form->storeSlot(0);
    int advances = 0;
    while (f.find<QPushButton>("cmdAddTrade")->isEnabled() && advances < 40) {
        f.form->advanceTime();
        ++advances;
        QApplication::processEvents();
        SCOPED_TRACE("advance " + std::to_string(advances));
        EXPECT_LE(f.form->width(), 1280);
        EXPECT_LE(f.form->height(), 760);
        EXPECT_LE(f.form->minimumSizeHint().height(), 760);
        EXPECT_EQ(mine->geometry(), grid) << "the grids never move";
        EXPECT_EQ(theirs->geometry(), oppGrid);
        // Every offer answered, each answer said on its panel.
        for (int o = 0; o < TradeForm::kSlots; ++o) {
            auto* accept = f.find<QPushButton>("cmdAddSlotCPU_" + QString::number(o));
            if (!accept->isEnabled()) continue;
            f.form->answerOffer(o, o % 2 == 0);
            EXPECT_FALSE(f.find<QLabel>("lblOutcomeCPU_" + QString::number(o))->text().isEmpty());
        }
        QApplication::processEvents();
        EXPECT_LE(f.form->height(), 760);
        EXPECT_EQ(mine->geometry(), grid) << "after the offers are answered";
        EXPECT_EQ(theirs->geometry(), oppGrid);
        EXPECT_EQ(submitButton->geometry(), submitAt) << "Submit stays under the pointer";
    }
    EXPECT_GT(advances, 1);
    EXPECT_GT(told, 0);
    EXPECT_TRUE(f.find<QPushButton>("cmdClose")->isVisible());
    // An offer's frame with no offer heads its lists as a slot does.
    for (int o = 0; o < TradeForm::kSlots; ++o) {
        if (f.find<QListWidget>("lstyourTradeCPU_" + QString::number(o))->count() > 0) continue;
        EXPECT_EQ(f.find<QLabel>("lbloppTeam_" + QString::number(o))->text(), "They Get:") << o;
    }
    // Ending the week shows its account in the summary's place: the window,
    // its panels and its buttons stay as they were.
    const QSize size = f.form->size();
    const QRect end = f.find<QPushButton>("cmdClose")->geometry();
    const QRect submit = f.find<QPushButton>("cmdAddTrade")->geometry();
    const QRect summary = inForm(f.find<QFrame>("frmTradeSum"));
    const QRect trades = inForm(f.find<QFrame>("frmNewTradeCPU_0"));
    f.form->endWeek();
    QApplication::processEvents();
    EXPECT_TRUE(f.find<QPlainTextEdit>("txtTrades")->isVisible());
    EXPECT_EQ(f.form->size(), size);
    EXPECT_EQ(f.find<QPushButton>("cmdClose")->geometry(), end);
    EXPECT_EQ(f.find<QPushButton>("cmdAddTrade")->geometry(), submit);
    EXPECT_EQ(mine->geometry(), grid);
    EXPECT_EQ(inForm(f.find<QFrame>("frmTradeSum")), summary);
    EXPECT_EQ(inForm(f.find<QFrame>("frmNewTradeCPU_0")), trades);
}

// A week with nothing of the user's pending runs in one step: Submit, and
// yes to running the rest; it stops where a club makes him an offer.
TEST(TradeForm, AWeekWithNothingPendingRunsInOneStep) {
    struct Case {
        int frequency;
        bool runRest;
    };
    for (const Case c : {Case{1, true}, Case{51, true}, Case{1, false}}) {
        SCOPED_TRACE("frequency " + std::to_string(c.frequency) + (c.runRest ? ", run the rest" : ", one time"));
        FormFixture f(c.frequency);
        f.form->show();
        f.dialogs.answers = {c.runRest ? Prompts::Answer::Yes : Prompts::Answer::No};
        const QString before = f.find<QLabel>("lblDay")->text() + f.find<QLabel>("lblTime")->text();
        f.form->advanceTime();
        ASSERT_FALSE(f.dialogs.shown.empty());
        EXPECT_NE(f.dialogs.shown[0].text.find("Run the rest of trade week"), std::string::npos)
            << f.dialogs.shown[0].text;
        const bool finished = f.find<QLabel>("lblDay")->text() == "Finished";
        const bool offered = f.find<QPushButton>("cmdAddSlotCPU_0")->isEnabled();
        if (c.runRest) {
            EXPECT_TRUE(finished || offered) << "stopped with nothing to answer";
            if (c.frequency == 1) EXPECT_TRUE(finished);
        } else {
            EXPECT_FALSE(finished);
            EXPECT_NE(f.find<QLabel>("lblDay")->text() + f.find<QLabel>("lblTime")->text(), before);
        }
        const std::vector<std::string> said = f.dialogs.said();
        const auto asked = std::count_if(said.begin(), said.end(), [](const std::string& t) {
            return t.find("Run the rest") != std::string::npos || t.find("next trading time?") != std::string::npos;
        });
        EXPECT_EQ(asked, 1) << "one question for the whole run";
    }
}

// Another club is chosen without a question when no slot holds anything.
TEST(TradeForm, ChangingClubWithEmptySlotsAsksNothing) {
    FormFixture f;
    f.form->addPick(1, true);
    f.form->removeItem(0, true, 0);
    ASSERT_EQ(f.find<QListWidget>("lsttheirTrade_0")->count() + f.find<QListWidget>("lstyourTrade_0")->count(), 0);
    const std::size_t before = f.dialogs.shown.size();
    f.form->chooseClub(f.clubIndex("Eagles"));
    EXPECT_EQ(f.dialogs.shown.size(), before);
    EXPECT_EQ(f.find<QComboBox>("cmbTeam")->currentData().toString(), "Eagles");
    // With something in a slot not stored, it asks.
    f.form->addPick(1, true);
    f.form->chooseClub(f.clubIndex("Crows"));
    ASSERT_EQ(f.dialogs.shown.size(), before + 1);
    EXPECT_NE(f.dialogs.shown.back().text.find("cancel any trades not stored"), std::string::npos);
}

// Offers reach the user's club over a seeded trade week: each trading time
// pressed on the form, each offer announced and then rejected. The week's
// proposals to his club come near an even share of the clubs' proposals,
// and every one of them is put before him.
TEST(TradeForm, OffersReachTheUsersClubOverATradeWeek) {
    const std::vector<std::string> clubs = {"Cats",    "Crows", "Eagles", "Hawks", "Lions",
                                            "Magpies", "Power", "Saints", "Swans", "Tigers"};
    struct Case {
        int frequency;
        std::uint64_t seed;
    };
    for (const Case c : {Case{9, 11}, Case{51, 3}}) {
        SCOPED_TRACE("frequency " + std::to_string(c.frequency));
        test::TempDir tmp;
        test::TradeCareer career(tmp.path(), clubs, 8);
        TradeWeekSetup setup = career.setup("Cats");
        setup.tradeFrequency = c.frequency;
        Random random{c.seed};
        TradeBoxes dialogs;
        TradeForm form(startTradeWeek(setup, random), 45000.0, dialogs);
        form.show();
        auto* advance = form.findChild<QPushButton*>("cmdAddTrade");
        ASSERT_NE(advance, nullptr);
        int announced = 0;
        for (int t = 0; t < TradeClock::kTimes; ++t) {
            dialogs.shown.clear();
            advance->click();
            for (const std::string& line : dialogs.said()) {
                int n = 0;
                if (std::sscanf(line.c_str(), "You have been offered %d new trade(s)", &n) == 1) announced += n;
            }
            for (int o = 0; o < TradeForm::kSlots; ++o) form.answerOffer(o, false);
        }
        int proposals = 0, toUser = 0;
        for (const TradeProposal& p : form.week().proposals()) {
            if (p.blank()) continue;
            ++proposals;
            toUser += p.team2 == "Cats" ? 1 : 0;
        }
        EXPECT_GT(toUser, 0) << proposals << " proposals";
        EXPECT_EQ(announced, toUser);
        // Over a busy week, a third of an even share at least: the user's
        // club is drawn as any other partner, and the worth rule refuses
        // only the offers much richer than what they ask.
        if (c.frequency > 50) {
            EXPECT_GE(toUser * 3 * static_cast<int>(clubs.size() - 1), proposals) << toUser << " of " << proposals;
        }
    }
}

// Cap changes read as money; choosing another club asks only while a slot
// holds a trade not stored; an offer is shown when it is told.
TEST(TradeForm, CapAsMoneyQuestionsOnlyForUnstoredTradesAndOffersOnShow) {
    FormFixture f;
    f.form->show();
    f.form->chooseClub(f.clubIndex("Crows"));
    f.form->selectPlayer("Cats Player1", "Cats");
    f.form->addSelected();
    f.form->selectPlayer("Crows Player3", "Crows");
    f.form->addSelected();
    const QRegularExpression money(R"(^-?\$\d{1,3}(,\d{3})*$)");
    for (const char* cap : {"lblt1cap_0", "lblt2cap_0", "lblt1capCPU_0"}) {
        const QString text = f.find<QLabel>(cap)->text();
        EXPECT_TRUE(money.match(text).hasMatch()) << cap << ": " << text.toStdString();
    }
    EXPECT_NE(f.find<QLabel>("lblt1cap_0")->text(), "$0") << "a trade of two salaries moves the cap";

    struct Step {
        const char* what;
        std::function<void()> before;
        bool asks;
    };
    const Step steps[] = {
        {"stored", [&] { f.form->storeSlot(0); }, false},
        {"cleared", [&] { f.form->clearSlot(0); }, false},
        {"a pick not stored", [&] { f.form->addPick(1, true); }, true},
    };
    const char* clubs[] = {"Eagles", "Crows", "Eagles"};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i].before();
        const std::size_t before = f.dialogs.shown.size();
        f.form->chooseClub(f.clubIndex(clubs[i]));
        const bool asked = f.dialogs.shown.size() > before &&
                           f.dialogs.shown.back().text.find("cancel any trades not stored") != std::string::npos;
        EXPECT_EQ(asked, steps[i].asks) << steps[i].what;
    }
    f.form->clearSlot(0);

    // A club offers the user a trade: the box stands over the offer.
    TradeWeek& week = f.form->week();
    week.addTradeCPU(week.clock().key(), "Crows", "Cats", {test::P("Crows Player4")}, {test::P("Cats Player4")}, 0, 0);
    bool offerShown = false;
    f.dialogs.onShow = [&](QWidget*, const test::ScriptedPrompts::Shown& box) {
        if (box.text.find("You have been offered") != std::string::npos)
            offerShown = f.find<QFrame>("frmNewTradeCPU_0")->isVisible();
    };
    f.dialogs.answers = {Prompts::Answer::Yes};
    f.form->advanceTime();
    EXPECT_TRUE(offerShown) << "the form stayed on Trades Out";
}

// On a laptop's screen the window is lower than it would like to be:
// answering an offer there still moves no part of it.
TEST(TradeForm, AnsweringAnOfferMovesNothingInALowWindow) {
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accept" : "reject");
        FormFixture f;
        f.form->show();
        const int low = std::max(f.form->minimumSizeHint().height(), f.form->sizeHint().height() - 150);
        f.form->resize(std::max(f.form->minimumSizeHint().width(), 1280), low);
        QApplication::processEvents();
        TradeWeek& week = f.form->week();
        week.addTradeCPU(week.clock().key(), "Crows", "Cats", {test::P("Crows Player4")}, {test::P("Cats Player4")}, 0,
                         0);
        f.dialogs.answers = {Prompts::Answer::No};
        f.form->advanceTime();
        QApplication::processEvents();
        ASSERT_TRUE(f.find<QPushButton>("cmdAddSlotCPU_0")->isEnabled()) << "no offer to answer";
        const QRect grid = f.find<QTableWidget>("flexMyTeam")->geometry();
        const QRect panel = f.find<QFrame>("frmplayerSel")->geometry();
        const QRect submit = f.find<QPushButton>("cmdAddTrade")->geometry();
        const QRect date = f.find<QWidget>("frmDate")->geometry();
        f.form->answerOffer(0, accept);
        QApplication::processEvents();
        EXPECT_FALSE(f.find<QLabel>("lblOutcomeCPU_0")->text().isEmpty());
        EXPECT_EQ(f.find<QTableWidget>("flexMyTeam")->geometry(), grid);
        EXPECT_EQ(f.find<QFrame>("frmplayerSel")->geometry(), panel);
        EXPECT_EQ(f.find<QPushButton>("cmdAddTrade")->geometry(), submit);
        EXPECT_EQ(f.find<QWidget>("frmDate")->geometry(), date);
        if (const char* dir = std::getenv("QUENDARA_FORM_SHOTS")) {
            f.form->grab().save(QString(dir) + (accept ? "/frmTrade_accepted.png" : "/frmTrade_rejected.png"));
        }
    }
}

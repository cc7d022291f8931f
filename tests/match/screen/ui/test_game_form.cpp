// The match screen playing whole shown matches offscreen at the fastest
// speed, its keys, and Exit in the middle of a wait.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>

#include "match/coach/ComputerCoach.h"
#include "match/screen/ResultText.h"
#include "match/screen/ui/FieldWidget.h"
#include "match/screen/ui/GameForm.h"
#include "match/screen/ui/PictureButton.h"
#include "match/screen/ui/ScoreboardForms.h"
#include "support/LeagueSuite.h"
#include "support/MatchFixtures.h"
#include "support/QtTestApp.h"
#include "support/ScriptedPrompts.h"

namespace quendara {
namespace {

const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new quendara::test::QtAppEnvironment("test_match_screen_ui"));

class ShownMatch : public test::LeagueSuite<2> {
protected:
    Settings config = test::factoryConfig();
    OvalOutline outline = test::ovalOutline();
    MatchState s;
    Random random{5};
    test::ScriptedPrompts prompts;
    GameForm* form = new GameForm(nullptr, prompts);
    std::unique_ptr<MatchEngine> engine;
    MatchHooks hooks;

    void SetUp() override {
        test::loadLeagueMatch(s, config, folder(), 0, 1, MatchStage::Practice, SeasonPhase::Season);
        engine = std::make_unique<MatchEngine>(s, random, *form, config, outline, hooks);
        form->attach(*engine);
        form->setAutoStart(true);
        form->show();
        engine->setupGame();
        ASSERT_GT(s.matchDelay, 0);
        s.matchDelay = kSpeedKeys[5];
    }
    void TearDown() override {
        // As the owner does: the form goes once play has returned.
        form->deleteLater();
        QCoreApplication::processEvents();
        // Outside an event loop a deferred delete waits for this call; the
        // next test must not paint a form over this fixture's freed state.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString caption(const char* name) const { return form->findChild<QLabel*>(name)->text(); }
    QAction* action(const char* name) const { return form->findChild<QAction*>(name); }
    void press(Qt::Key key, const QString& text) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(form, &e);
    }
};

// Both sides run by the computer coach, whose moves the panel shows.
class CoachedShownMatch : public ShownMatch {
protected:
    void SetUp() override {
        hooks.coach = &coach;
        ShownMatch::SetUp();
        form->attachCoach(coach);
    }
    ComputerCoach coach;
};

TEST_F(ShownMatch, PlaysToTheSirenWithScoreboardsThatAgreeWithTheEngine) {
    EXPECT_EQ(form->playShownMatch(), QuarterOutcome::FullTime);
    EXPECT_EQ(s.currentQuarter, 5);
    for (int t = 0; t < 2; ++t) {
        const Score& sc = s.teams[static_cast<std::size_t>(t)].score;
        const std::string p = "lblT" + std::to_string(t + 1);
        EXPECT_EQ(caption((p + "Goals").c_str()).toInt(), sc.goals);
        EXPECT_EQ(caption((p + "Points").c_str()).toInt(), sc.behinds);
        EXPECT_EQ(caption((p + "Total").c_str()).toInt(), sc.total());
        EXPECT_EQ(boardColumns(s, t == 0 ? Side::Team1 : Side::Team2).total, sc);
    }
    EXPECT_EQ(caption("lblQuarter"), "Final");
    // With both clubs' names on it the screen still fits a laptop.
    EXPECT_LE(form->minimumSizeHint().width(), 1280);
    EXPECT_LE(form->minimumSizeHint().height(), 760);
    // The advanced scoreboard came up at the breaks and agrees at the end.
    ASSERT_NE(form->scoreboard(), nullptr);
    for (int t = 0; t < 2; ++t) {
        const TeamState& team = s.teams[static_cast<std::size_t>(t)];
        const QString p = QString("lblT%1").arg(t + 1);
        // Each cell reads goals.behinds (points).
        const QString fullTime = QString::fromStdString(boardCell(team.score));
        EXPECT_EQ(form->scoreboard()->findChild<QLabel*>(p + "Total")->text(), fullTime);
        EXPECT_EQ(form->scoreboard()->findChild<QLabel*>(p + "Score4")->text(), fullTime);
        EXPECT_EQ(fullTime,
                  QString("%1.%2 (%3)").arg(team.score.goals).arg(team.score.behinds).arg(team.score.total()));
    }
    auto* goalsList = form->goalsSummary()->findChild<QListWidget*>("lstScore");
    EXPECT_EQ(goalsList->count(), s.teams[0].score.goals + s.teams[1].score.goals);
    // The box shows the model's lines, newest at the bottom.
    EXPECT_EQ(caption("lblComment").toStdString(), form->commentaryBox().line(0).text);
    EXPECT_NE(form->commentaryBox().line(0).text, "Commentary Box");

    const QString out = qEnvironmentVariable("QUENDARA_FORM_PICTURES");
    // The chart starts at nothing and ends at each club's final score.
    for (Side side : {Side::Team1, Side::Team2}) {
        const auto& pts = form->scoreChart()->points(side);
        ASSERT_GE(pts.size(), 5u);
        EXPECT_EQ(pts.front(), QPoint(1000, 5398));
        EXPECT_EQ(pts.back().x(), 9000);
        EXPECT_EQ(pts.back().y(), static_cast<int>(std::lround(5400 - 18.0 * s.team(side).score.total())));
    }
    if (!out.isEmpty()) {
        form->scoreChart()->grab().save(out + "/Form25.png");
        form->grab().save(out + "/frmGame.png");
        form->scoreboard()->grab().save(out + "/Form39.png");
    }
}

TEST_F(ShownMatch, SpeedKeysAndSpace) {
    const struct {
        Qt::Key key;
        double delay;
    } keys[] = {{Qt::Key_1, 3}, {Qt::Key_2, 2},    {Qt::Key_3, 1.5},
                {Qt::Key_4, 1}, {Qt::Key_5, 0.02}, {Qt::Key_6, 0.00001}};
    for (const auto& k : keys) {
        QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier, QString::number(k.key - Qt::Key_0));
        QApplication::sendEvent(form, &press);
        EXPECT_DOUBLE_EQ(s.matchDelay, k.delay);
    }
    // Space pauses play during a quarter; a second Space goes on.
    int paused = 0;
    auto pressSpace = [this] {
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        QApplication::sendEvent(form, &space);
    };
    QTimer::singleShot(0, form, [&] {
        pressSpace();
        paused += form->paused() ? 1 : 0;
        QTimer::singleShot(100, form, [&] {
            paused += form->paused() ? 1 : 0;
            pressSpace();
        });
    });
    EXPECT_EQ(form->playShownMatch(), QuarterOutcome::FullTime);
    EXPECT_EQ(paused, 2);
    EXPECT_FALSE(form->paused());
}

TEST_F(ShownMatch, ExitDuringAWaitEndsTheMatchAndTheFormCanGo) {
    s.matchDelay = 0.05;
    prompts.answers = {Prompts::Answer::Yes};
    QTimer::singleShot(300, form, [this] { form->exitMatch(); });
    EXPECT_EQ(form->playShownMatch(), QuarterOutcome::Exited);
    EXPECT_LT(s.currentQuarter, 5);
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Exit");
    EXPECT_EQ(prompts.shown[0].text, "Are you sure you want to quit this match?");
    EXPECT_EQ(prompts.shown[0].buttons, Prompts::Buttons::YesNo);
    EXPECT_EQ(prompts.shown[0].icon, Prompts::Icon::Question);
    EXPECT_EQ(prompts.shown[0].byDefault, Prompts::Answer::Yes);
}

TEST_F(ShownMatch, AtTheSirenTheResultIsSaidAndExitLeavesWithoutAQuestion) {
    ASSERT_EQ(form->playShownMatch(), QuarterOutcome::FullTime);
    EXPECT_EQ(caption("lblhelp").toStdString(), resultInWords(s));
    EXPECT_FALSE(form->findChild<QLabel*>("lblhelp")->isHidden());
    form->exitMatch();
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_FALSE(form->isVisible());
}

// Exit while the siren's line is still said (the quarter reads "Final"):
// the match is over, so it ends at full time with its result, not as left.
TEST_F(ShownMatch, ExitWhileTheSirenIsSaidKeepsTheFinishedMatch) {
    form->setAutoStart(false);
    bool exitedInPlay = false;
    bool returned = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, form, [&] {
        if (returned || exitedInPlay || !form->isVisible()) return;
        auto* start = form->findChild<QAbstractButton*>("imgStartQ");
        if (start->isVisible()) {
            // The last quarter waits a moment after each event, so the
            // siren's line holds the loop that Exit arrives in.
            if (caption("lblQuarter") == "4") s.matchDelay = 0.001;
            start->click();
        } else if (caption("lblQuarter") == "Final") {
            exitedInPlay = true;
            form->exitMatch();
        }
    });
    watch.start();
    const QuarterOutcome out = form->playShownMatch();
    returned = true;
    ASSERT_TRUE(exitedInPlay);
    EXPECT_EQ(out, QuarterOutcome::FullTime);
    EXPECT_EQ(s.currentQuarter, 5);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(caption("lblhelp").toStdString(), resultInWords(s));
}

TEST_F(ShownMatch, LeavingACoachedSeasonMatchWithTheClubVotesOpenAsksFirst) {
    ASSERT_EQ(form->playShownMatch(), QuarterOutcome::FullTime);
    s.stage = MatchStage::Season;
    s.coaching = Coaching::Team1;
    bool pending = true;
    form->setClubVotesPending([&] { return pending; });

    // Before full time a career match cannot be left at all.
    s.currentQuarter = 4;
    form->exitMatch();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, test::ScriptedPrompts::Kind::Message);
    EXPECT_EQ(prompts.shown[0].title, "Exit");
    EXPECT_EQ(prompts.shown[0].text, "Can't exit a Career game until it's finished");
    EXPECT_EQ(prompts.shown[0].icon, Prompts::Icon::Information);
    EXPECT_TRUE(form->isVisible());
    s.currentQuarter = 5;

    prompts.shown.clear();
    prompts.answers = {Prompts::Answer::Cancel, Prompts::Answer::Yes};
    form->exitMatch();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Sim Best and Fairest Votes?");
    EXPECT_NE(prompts.shown[0].text.find("Press OK to continue and sim the best and fairest votes"), std::string::npos);
    EXPECT_EQ(prompts.shown[0].buttons, Prompts::Buttons::OkCancel);
    EXPECT_EQ(prompts.shown[0].icon, Prompts::Icon::Question);
    EXPECT_TRUE(form->isVisible()) << "Cancel stays on the form";
    form->exitMatch();
    EXPECT_EQ(prompts.shown.size(), 2u);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ShownMatch, ExitRefusedKeepsPlaying) {
    prompts.answers = {Prompts::Answer::No};
    QTimer::singleShot(0, form, [this] { form->exitMatch(); });
    EXPECT_EQ(form->playShownMatch(), QuarterOutcome::FullTime);
    EXPECT_EQ(prompts.said(), std::vector<std::string>{"Are you sure you want to quit this match?"});
}

// Esc, pressed while the match plays, asks as Exit does: No plays on to
// the siren, Yes leaves. One press each, so that how far the match has got
// by the time a second press is read never matters.
TEST_F(ShownMatch, EscAsksAsExitDoesAndNoPlaysOn) {
    prompts.answers = {Prompts::Answer::No};
    QTimer::singleShot(0, form, [this] { QTest::keyClick(form->windowHandle(), Qt::Key_Escape); });
    EXPECT_EQ(form->playShownMatch(), QuarterOutcome::FullTime);
    EXPECT_EQ(prompts.said(), std::vector<std::string>{"Are you sure you want to quit this match?"});
}

TEST_F(ShownMatch, EscAsksAsExitDoesAndYesLeaves) {
    prompts.answers = {Prompts::Answer::Yes};
    QTimer::singleShot(0, form, [this] { QTest::keyClick(form->windowHandle(), Qt::Key_Escape); });
    EXPECT_EQ(form->playShownMatch(), QuarterOutcome::Exited);
    EXPECT_EQ(prompts.said(), std::vector<std::string>{"Are you sure you want to quit this match?"});
    EXPECT_LT(s.currentQuarter, 5);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ShownMatch, MenusWaitForTheirOwnersAndFollowTheCoachedSide) {
    // The clubs name the statistics entries; the forms built here are live.
    EXPECT_EQ(action("mnuPlayerOne")->text().toStdString(), s.homeTeam());
    EXPECT_EQ(action("mnuPlayerTwo")->text().toStdString(), s.awayTeam());
    EXPECT_EQ(action("mnuAutoCoach")->text().toStdString(), "Auto Coach " + s.homeTeam());
    for (const char* built : {"mnuChart", "mnuScoreboard", "mnuScoreSummary", "mnuSpeed", "mnuHealth"}) {
        EXPECT_TRUE(action(built)->isEnabled()) << built;
    }
    // An entry owned elsewhere is off until its owner connects it.
    EXPECT_FALSE(form->menuAction(GameMenu::Team)->isEnabled());
    int opened = 0;
    form->connectMenu(GameMenu::Team, [&] { ++opened; });
    ASSERT_TRUE(action("mnuTeam")->isEnabled());
    action("mnuTeam")->trigger();
    EXPECT_EQ(opened, 1);

    // Strategy entries: connected, then enabled only for the coached sides.
    const GameMenu strategy[] = {GameMenu::AutoCoach1, GameMenu::AutoCoach2, GameMenu::SetAllA1,
                                 GameMenu::SetUser2,   GameMenu::SetBothA,   GameMenu::SetBothUser};
    for (GameMenu m : strategy) form->connectMenu(m, [] {});
    const struct {
        Coaching code;
        std::array<bool, 6> enabled;
    } cases[] = {{Coaching::Nobody, {false, false, false, false, false, false}},
                 {Coaching::Team1, {true, false, true, false, false, false}},
                 {Coaching::Team2, {false, true, false, true, false, false}},
                 {Coaching::Both, {true, true, true, true, true, true}}};
    for (const auto& c : cases) {
        s.coaching = c.code;
        form->setupComplete(s);
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(form->menuAction(strategy[i])->isEnabled(), c.enabled[i])
                << static_cast<int>(c.code) << " entry " << i;
        }
    }
    // Full time turns the whole Strategy menu off.
    auto* menu = form->findChild<QMenu*>("mnuStrategy");
    EXPECT_TRUE(menu->menuAction()->isEnabled());
    form->fullTime();
    EXPECT_FALSE(menu->menuAction()->isEnabled());
}

TEST_F(CoachedShownMatch, OppositionMovesShowInThePanelAndCClosesIt) {
    QAction* moves = action("mnuInterMoves");
    ASSERT_TRUE(moves->isEnabled());
    moves->trigger();
    EXPECT_TRUE(coach.showOppositionMoves);
    int seen = 0;
    auto check = [&] {
        if (!form->interchangePanelShown()) return;
        ++seen;
        const QString text = caption("lblInterMoves");
        EXPECT_TRUE(text.contains(" has ")) << text.toStdString();
        // Every line of the moves shows: the panel is sized to what it says.
        const auto* label = form->findChild<QLabel*>("lblInterMoves");
        EXPECT_GE(label->height(), label->sizeHint().height()) << text.toStdString();
        EXPECT_GE(label->width(), label->sizeHint().width()) << text.toStdString();
        press(Qt::Key_C, "c");
        EXPECT_FALSE(form->interchangePanelShown());
        EXPECT_FALSE(coach.interMovesShown());
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, form, check);
    poll.start(0);
    EXPECT_EQ(form->playShownMatch(), QuarterOutcome::FullTime);
    // On a fast machine the whole match may pass between two repaints: the
    // last moves are then up at the siren.
    check();
    EXPECT_GT(seen, 0);
}

TEST_F(ShownMatch, NumberViewTooltipsAndThePlayerCard) {
    FieldWidget* field = form->field();
    field->resize(915, 587);
    const TeamState& home = s.team(Side::Team1);
    const PlayerRecord& first = home.player(*home.slotEntry(0));
    auto centre = [&](int slot, bool names) {
        return field->toWidget(FieldWidget::labelBox(Side::Team1, slot, names).center());
    };
    EXPECT_EQ(field->tooltipAt(centre(0, true)).toStdString(), playerTooltip(first));
    EXPECT_TRUE(field->tooltipAt(field->toWidget({5, 5})).isEmpty());

    // The card stops the speed keys, and the number view closes it.
    QWidget card;
    card.show();
    form->setPlayerCard(&card);
    const double delay = s.matchDelay;
    press(Qt::Key_1, "1");
    EXPECT_DOUBLE_EQ(s.matchDelay, delay);

    form->findChild<QPushButton*>("imgSwitch")->click();
    EXPECT_FALSE(field->nameView());
    EXPECT_FALSE(card.isVisible());
    EXPECT_TRUE(form->findChild<QLabel*>("lblAlert")->isVisibleTo(form));
    EXPECT_TRUE(caption("T1Inter_1").startsWith('#'));
    EXPECT_TRUE(field->tooltipAt(centre(0, false)).startsWith(QString::fromStdString(first.name)));
    press(Qt::Key_1, "1");
    EXPECT_DOUBLE_EQ(s.matchDelay, 3);

    form->switchMode(true);
    EXPECT_TRUE(field->nameView());
    EXPECT_FALSE(form->findChild<QLabel*>("lblAlert")->isVisibleTo(form));
    EXPECT_EQ(caption("T1Inter_1").toStdString(), shortName(s, home.player(*home.slotEntry(kFirstInterSlot))));
}

// The hidden switch keeps the match going round the quarters for ever,
// each next quarter started by the form's timer.
TEST_F(ShownMatch, ContinuousModeGoesPastTheFourthQuarter) {
    form->setAutoStart(false);
    prompts.whenDry = Prompts::Answer::Yes;
    auto* button = form->findChild<QPushButton*>("cmdInf");
    EXPECT_TRUE(button->isHidden());
    button->click();
    EXPECT_TRUE(s.continuousMode);
    EXPECT_EQ(button->text(), "~ Mode (+)");

    // Quarters seen in turn: 1 2 3 4, then 1 and 2 again, each started by
    // the form's timer after the one before ended.
    std::vector<int> seen{s.currentQuarter};
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, form, [&] {
        if (s.currentQuarter == seen.back()) return;
        seen.push_back(s.currentQuarter);
        if (seen.size() == 6) form->exitMatch();
    });
    poll.start(0);
    QTimer::singleShot(0, form, [this] { form->findChild<PictureButton*>("imgStartQ")->click(); });
    EXPECT_EQ(form->playShownMatch(), QuarterOutcome::Exited);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 1, 2}));
}

TEST_F(ShownMatch, ScanFieldAndTheStartPicture) {
    auto* scan = form->findChild<QPushButton*>("cmdScanField");
    EXPECT_TRUE(scan->isHidden());
    const double ballX = s.ballX;
    scan->click();
    EXPECT_EQ(form->field()->scanMarkers().size(), 166u);
    EXPECT_FALSE(form->findChild<QWidget*>("lblT1Inter")->isVisible());
    EXPECT_FALSE(form->findChild<QWidget*>("lblT2Inter")->isVisible());
    EXPECT_DOUBLE_EQ(s.ballX, ballX);

    // The start picture is ours, and swaps to its hover look.
    auto* start = form->findChild<PictureButton*>("imgStartQ");
    EXPECT_EQ(start->sizeHint(), QSize(200, 40));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(start, &enter);
    EXPECT_TRUE(start->hovered());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(start, &leave);
    EXPECT_FALSE(start->hovered());
}

// Resizing never moves a player: the picture only scales.
TEST(FieldLayout, SlotsStayOnThePicture) {
    for (Side side : {Side::Team1, Side::Team2}) {
        for (int slot = 0; slot < kFieldSlots; ++slot) {
            const QPointF p = FieldWidget::slotPoint(side, slot);
            EXPECT_GT(p.x(), 0);
            EXPECT_LT(p.x() + 60, FieldWidget::kPictureWidth);
            EXPECT_GT(p.y(), 0);
            EXPECT_LT(p.y(), FieldWidget::kPictureHeight);
        }
    }
}

}  // namespace
}  // namespace quendara

// The match screen playing whole shown matches offscreen at the fastest
// speed, its keys, and Exit in the middle of a wait.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <cmath>
#include <memory>

#include "support/QtTestApp.h"
#include "match/results/ui/FieldWidget.h"
#include "match/results/ui/GameForm.h"
#include "match/results/ui/ScoreboardForms.h"
#include "support/LeagueFixtures.h"
#include "support/MatchFixtures.h"
#include "support/TempDir.h"

namespace quendara {
namespace {

// Registered while statics are initialised, before the tests run, because widgets need a
// QApplication before the first one is built. GoogleTest takes ownership of the environment, so
// nothing here deletes it.
const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new quendara::test::QtAppEnvironment("test_match_results_ui"));

// A league on disk shared by the suite, and a fresh state, form and engine for each test. The form
// is the engine's observer and also drives it, so each is handed to the other in SetUp.
class ShownMatch : public ::testing::Test {
protected:
    // Runs once for the suite, so the two-club league is written a single time and each test loads
    // its match from it.
    static void SetUpTestSuite() {
        dir_ = new test::TempDir;
        test::writeLeague(dir_->path(), 2);
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    static test::TempDir* dir_;

    Settings config = test::factoryConfig();
    OvalOutline outline = test::ovalOutline();
    MatchState s;
    Random random{5};
    // A raw pointer, because TearDown hands the form to deleteLater; a smart pointer would delete
    // it a second time.
    GameForm* form = new GameForm;
    std::unique_ptr<MatchEngine> engine;

    void SetUp() override {
        test::loadLeagueMatch(s, config, dir_->path(), 0, 1, MatchStage::Practice, SeasonPhase::Season);
        engine = std::make_unique<MatchEngine>(s, random, *form, config, outline);
        form->attach(*engine);
        form->setAutoStart(true);
        form->show();
        engine->setupGame();
        ASSERT_GT(s.matchDelay, 0);
        // Set only after setupGame, once the delay it leaves has been checked. Index 5 is the
        // sixth speed key, the shortest delay, without which a whole match would take far too long
        // for a test.
        s.matchDelay = kSpeedKeys[5];
    }
    void TearDown() override {
        // As the owner does: the form goes once play has returned.
        form->deleteLater();
        QCoreApplication::processEvents();
    }
    // findChild gives null for a name the form does not have, so the name must match a label's
    // object name exactly.
    QString caption(const char* name) const { return form->findChild<QLabel*>(name)->text(); }
};
test::TempDir* ShownMatch::dir_ = nullptr;

TEST_F(ShownMatch, PlaysToTheSirenWithScoreboardsThatAgreeWithTheEngine) {
    EXPECT_EQ(form->playShownMatch(), QuarterOutcome::FullTime);
    // Quarter 5 stands for full time, one past the four that are played.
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
    // The advanced scoreboard came up at the breaks and agrees at the end.
    ASSERT_NE(form->scoreboard(), nullptr);
    for (int t = 0; t < 2; ++t) {
        const TeamState& team = s.teams[static_cast<std::size_t>(t)];
        const QString p = QString("lblT%1").arg(t + 1);
        auto* total = form->scoreboard()->findChild<QLabel*>(p + "Total");
        EXPECT_EQ(total->text().toInt(), team.score.total());
        // The fourth column holds the running score and not the quarter's own, so it has to equal
        // the final goals.
        EXPECT_EQ(form->scoreboard()->findChild<QLabel*>(p + "Goals4")->text().toInt(), team.score.goals);
    }
    auto* goalsList = form->goalsSummary()->findChild<QListWidget*>("lstScore");
    // One row for each goal of either side; behinds are not listed.
    EXPECT_EQ(goalsList->count(), s.teams[0].score.goals + s.teams[1].score.goals);
    // The box shows the model's lines, newest at the bottom.
    EXPECT_EQ(caption("lblComment").toStdString(), form->commentaryBox().line(0).text);
    EXPECT_NE(form->commentaryBox().line(0).text, "Commentary Box");

    const QString out = qEnvironmentVariable("QUENDARA_FORM_PICTURES");
    // The chart starts at nothing and ends at each club's final score.
    for (Side side : {Side::Team1, Side::Team2}) {
        const auto& pts = form->scoreChart()->points(side);
        // At least the starting point and one for the end of each of four quarters.
        ASSERT_GE(pts.size(), 5u);
        // The height is 5400 less 18 for each point scored. The line begins at 0.1 of a point,
        // 5400 - 1.8 = 5398.2, which rounds to 5398, while a final score of 100 sits at 3600.
        EXPECT_EQ(pts.front(), QPoint(1000, 5398));
        EXPECT_EQ(pts.back().x(), 9000);
        EXPECT_EQ(pts.back().y(), static_cast<int>(std::lround(5400 - 18.0 * s.team(side).score.total())));
    }
    // Pictures are saved only when the environment variable names a folder; an ordinary run writes
    // nothing.
    if (!out.isEmpty()) {
        form->scoreChart()->grab().save(out + "/Form25.png");
        form->grab().save(out + "/frmGame.png");
        form->scoreboard()->grab().save(out + "/Form39.png");
    }
}

TEST_F(ShownMatch, SpeedKeysAndSpace) {
    // Key 6 stands last on purpose: the delay it leaves is the one the match below is played with.
    const struct {
        Qt::Key key;
        double delay;
    } keys[] = {{Qt::Key_1, 3}, {Qt::Key_2, 2}, {Qt::Key_3, 1.5}, {Qt::Key_4, 1}, {Qt::Key_5, 0.02},
                {Qt::Key_6, 0.00001}};
    for (const auto& k : keys) {
        QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier, QString::number(k.key - Qt::Key_0));
        // sendEvent delivers the key before it returns, so the delay can be checked on the next
        // line.
        QApplication::sendEvent(form, &press);
        EXPECT_DOUBLE_EQ(s.matchDelay, k.delay);
    }
    // Space pauses play during a quarter; a second Space goes on.
    int paused = 0;
    auto pressSpace = [this] {
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        QApplication::sendEvent(form, &space);
    };
    // Fires once playShownMatch runs the event loop, since nothing handles timers before that. The
    // lambdas hold locals by reference; that works because the paused match cannot return before
    // the inner timer has pressed Space again.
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
    // Slower than the other tests, so that the match is still under way when the timer fires at
    // 300 ms.
    s.matchDelay = 0.05;
    // Answers the exit question in code; a real dialog would wait for a user who is not there.
    form->setExitConfirm([] { return true; });
    QTimer::singleShot(300, form, [this] { form->exitMatch(); });
    EXPECT_EQ(form->playShownMatch(), QuarterOutcome::Exited);
    EXPECT_LT(s.currentQuarter, 5);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ShownMatch, ExitRefusedKeepsPlaying) {
    int asked = 0;
    form->setExitConfirm([&] {
        ++asked;
        return false;
    });
    QTimer::singleShot(0, form, [this] { form->exitMatch(); });
    EXPECT_EQ(form->playShownMatch(), QuarterOutcome::FullTime);
    // The refusal must end the matter: the question is put once and the match then runs to full
    // time.
    EXPECT_EQ(asked, 1);
}

// Resizing never moves a player: the picture only scales.
TEST(FieldLayout, SlotsStayOnThePicture) {
    for (Side side : {Side::Team1, Side::Team2}) {
        for (int slot = 0; slot < kFieldSlots; ++slot) {
            const QPointF p = FieldWidget::slotPoint(side, slot);
            EXPECT_GT(p.x(), 0);
            // Leaves 60 units to the right of the point within the picture, as well as the point
            // itself.
            EXPECT_LT(p.x() + 60, FieldWidget::kPictureWidth);
            EXPECT_GT(p.y(), 0);
            EXPECT_LT(p.y(), FieldWidget::kPictureHeight);
        }
    }
}

}  // namespace
}  // namespace quendara

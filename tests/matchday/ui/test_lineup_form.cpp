#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <cstdlib>

#include "../SelectionFixtures.h"
#include "data/Database.h"
#include "data/schema/CareerSchemas.h"
#include "data/ui/TextConv.h"
#include "matchday/LineupFiles.h"
#include "matchday/ui/LineupForm.h"
#include "support/TempDir.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;

// 22 fit players, one spare and one suspended player in slot 3's line.
ClubSource club(const std::string& prefix) {
    ClubSource s;
    s.roster = newTeamList();
    for (int i = 0; i < kLineupSlots; ++i) {
        const std::string name = prefix + (i == 0 ? " O'Brien" : " P" + std::to_string(i));
        s.roster.players.push_back(test::candidate(name, "Center", false, 5));
        s.lineup[static_cast<std::size_t>(i)] = name;
        s.clubList.push_back(name);
    }
    PlayerRecord spare = test::candidate(prefix + " Spare", "Center", false, 5);
    PlayerRecord banned = test::candidate(prefix + " Banned", "Center", false, 5);
    banned.available = 0;
    banned.reports = {test::report("striking", 2)};
    for (const auto& p : {spare, banned}) {
        s.roster.players.push_back(p);
        s.clubList.push_back(p.name);
    }
    s.lineup[3] = prefix + " Banned";
    return s;
}

void release(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
    ASSERT_NE(w, nullptr);
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), button, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

class LineupFormTest : public ::testing::Test {
protected:
    LineupFormContext context(SelectionMode mode) {
        LineupFormContext c;
        c.setup.mode = mode;
        c.setup.current22 = true;
        c.setup.controlledTeam = "Blues";
        c.setup.homeTeam = "Blues";
        c.setup.awayTeam = mode == SelectionMode::Match ? "Cats" : "";
        c.rosterFolder = dir.path();
        c.seasonPhase = SeasonPhase::Season;
        c.currentRound = 3;
        c.card = {dir.path() / "seasonStats.mdb", dir.path() / "careerStats.mdb", true, 2019, 44000};
        c.source = [](const std::string& name) { return club(name); };
        c.message = [this](QWidget*, const QString& title, const QString& text, bool) {
            messages.push_back(title.toStdString() + ": " + text.toStdString());
        };
        return c;
    }
    QLabel* slot(QWidget& f, int i) { return f.findChild<QLabel*>(QString("lblPlayer_%1").arg(i)); }

    test::TempDir dir;
    std::vector<std::string> messages;
};

TEST_F(LineupFormTest, OwnClubRefusesAnOpenSlotThenSavesWhatIsShown) {
    fs::create_directories(dir.path() / "Blues");
    writeTeamList(dir.path(), "Blues", club("Blues").roster);
    LineupForm f(context(SelectionMode::OwnClub));
    EXPECT_EQ(f.objectName(), "frmLineup");
    EXPECT_EQ(slot(f, 3)->text(), "no player");
    auto* marker = f.findChild<QLabel*>("lblunavailI_0");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->text(), "R");
    EXPECT_EQ(marker->toolTip(), "Suspended: striking|Weeks Out: 2");

    f.accept();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Lineup Error: Invalid players currently selected on team");

    release(slot(f, 3));
    release(f.findChild<QLabel*>("lblavail_1"));  // Blues Spare
    EXPECT_EQ(slot(f, 3)->text(), "Blues Spare");
    f.accept();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(readCurrentLineup(dir.path(), "Blues").names, f.editor().view().lineup);
}

TEST_F(LineupFormTest, BeforeTheUsersMatchTheOpponentIsShownButNotChanged) {
    LineupEditor::MatchTeams handed;
    auto c = context(SelectionMode::Match);
    c.startMatch = [&](const LineupEditor::MatchTeams& t) { handed = t; };
    LineupForm f(c);
    EXPECT_EQ(slot(f, 3)->text(), "Blues Banned");  // kept before a match
    release(f.findChild<QLabel*>("lblawayteam"));
    EXPECT_EQ(slot(f, 0)->text(), "Cats O'Brien");
    release(slot(f, 0));
    release(slot(f, 1));
    EXPECT_EQ(slot(f, 0)->text(), "Cats O'Brien");
    f.accept();
    EXPECT_EQ(handed.home[0], "Blues O'Brien");
    EXPECT_EQ(handed.away[1], "Cats P1");
}

TEST_F(LineupFormTest, PracticeSaveWritesTheDefaultLineupWithTheLists) {
    fs::create_directories(dir.path() / "Blues");
    auto c = context(SelectionMode::Match);
    c.setup.practice = true;
    c.setup.current22 = false;
    LineupForm f(c);
    auto* save = f.findChild<QPushButton*>("imgSave");
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isHidden());
    emit save->clicked();
    EXPECT_EQ(messages.back(), "Save Lineup: Saved Team as Default");
    const LineupFile saved = readDefaultLineup(dir.path(), "Blues");
    EXPECT_EQ(saved.names, f.editor().view().lineup);
    // The default line-up lists the suspended player too: no unavailable list.
    EXPECT_EQ(saved.extra, (std::vector<std::string>{"Blues P3", "Blues Spare"}));
}

TEST_F(LineupFormTest, TabsRookiesAndALongUnavailableList) {
    auto c = context(SelectionMode::OwnClub);
    c.source = [](const std::string& name) {
        ClubSource s = club(name);
        PlayerRecord kid = test::candidate(name + " Kid", "Center", false, 5);
        kid.lineupType = "r";
        s.roster.players.push_back(kid);
        s.clubList.push_back(kid.name);
        for (int i = 0; i < 20; ++i) {
            PlayerRecord hurt = test::candidate(name + " Hurt " + std::to_string(i), "Center", false, 5);
            hurt.available = 0;
            hurt.injuries = {test::injury("ankle", 40)};
            s.roster.players.push_back(hurt);
            s.clubList.push_back(hurt.name);
        }
        return s;
    };
    LineupForm f(c);
    auto* unavailable = f.findChild<QWidget*>("frmunavail");
    ASSERT_NE(unavailable, nullptr);
    EXPECT_TRUE(unavailable->isHidden());
    emit f.findChild<QPushButton*>("imgunavail")->clicked();
    EXPECT_FALSE(unavailable->isHidden());
    EXPECT_TRUE(f.findChild<QWidget*>("frmavailable")->isHidden());
    // All 21 unavailable players are listed; the frame scrolls.
    auto* last = f.findChild<QLabel*>("lblunavail_20");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->text(), "Blues Hurt 19");
    EXPECT_EQ(f.findChild<QLabel*>("lblunavailI_20")->text(), "+");

    // The user's rookies cannot be clicked into the 22.
    release(f.findChild<QLabel*>("lblrookie_0"));
    release(slot(f, 4));
    release(slot(f, 4));
    EXPECT_EQ(slot(f, 4)->text(), "Blues P4");
    EXPECT_EQ(f.findChild<QLabel*>("lblrookie_0")->text(), "Blues Kid");
}

TEST_F(LineupFormTest, CardAndSearchWithAnApostropheAndWithoutData) {
    {
        Database db(dir.path() / "seasonStats.mdb", OpenMode::Create);
        schema::createSeasonStatsDb(db);
        db.exec("INSERT INTO Ratings (team, Name, \"preferred pos\", overall) VALUES ('Blues', ?, 'Ruck', 77)",
                {"Blues O'Brien"});
    }
    LineupForm f(context(SelectionMode::OwnClub));
    // The load shows the first slot's player on the card.
    EXPECT_EQ(f.findChild<QLabel*>("lblPlayerName_3")->text(), "Blues O'Brien");
    EXPECT_EQ(f.findChild<QLabel*>("lblPositions_3")->text(), "R");
    EXPECT_EQ(f.findChild<QLabel*>("lblRating_0")->text(), "77");
    release(slot(f, 5), Qt::RightButton);
    EXPECT_EQ(f.findChild<QLabel*>("lblPlayerName_3")->text(), "Blues P5");
    EXPECT_EQ(f.findChild<QLabel*>("lblRating_0")->text(), "-");
    EXPECT_FALSE(f.findChild<QLabel*>("lblCardNote_3")->text().isEmpty());
    // The season view: no games yet shows "-" in every figure.
    release(f.findChild<QLabel*>("lblseason4"));
    EXPECT_EQ(f.findChild<QLabel*>("lblStat_0")->text(), "-");
    EXPECT_EQ(f.findChild<QLabel*>("lblPlayerName_3")->text(), "Blues P5");

    auto* combo = f.findChild<QComboBox*>("cmbSearch");
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    auto* grid = f.findChild<QTableWidget*>("flexSmartSearch");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 0)->text(), "Blues O'Brien");
    emit combo->activated(33);  // no games yet
    EXPECT_EQ(messages.back(), "Database Error: No data found");
    EXPECT_EQ(grid->rowCount(), 1);

    // It fits the work area.
    EXPECT_LE(f.minimumSizeHint().width(), 1280);
    EXPECT_LE(f.minimumSizeHint().height(), 760);
    if (const char* out = std::getenv("QUENDARA_FORM_PICTURES")) {
        f.resize(1280, 760);
        f.show();
        QCoreApplication::processEvents();
        f.grab().save(QString(out) + "/frmLineup.png");
    }
}

}  // namespace
}  // namespace quendara

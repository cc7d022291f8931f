/*
 * Puts the development screen and its level-up summary on show over a small invented league and
 * reads the results back from their grids. The Screens fixture fills a league database with two
 * clubs and wires a DevelopmentSource to it: the database path for stored ratings, and two
 * callbacks for the level-ups. A test may alter that source, but does so before building a form
 * from it. Widgets are found by object name, so renaming one in a form makes its lookup here
 * return null.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "development/DevelopmentFixtures.h"
#include "development/ui/DevelopmentForm.h"
#include "development/ui/LevelupForm.h"

namespace quendara {
namespace {

// Set QUENDARA_FORM_SHOTS to a folder to keep a picture of the form.
void shot(QWidget& w, const char* name) {
    // The result of save() is ignored, so a folder that can't be written leaves the picture out
    // without failing the test.
    if (const char* dir = std::getenv("QUENDARA_FORM_SHOTS")) {
        w.grab().save(QString(dir) + "/" + name + ".png");
    }
}

QStringList columnTexts(QTableWidget* t, int column) {
    QStringList out;
    // A cell with no item reads as an empty string, so an unfilled cell shows up as a failed
    // comparison and not as a crash on a null pointer.
    for (int r = 0; r < t->rowCount(); ++r) out << (t->item(r, column) ? t->item(r, column)->text() : QString());
    return out;
}

struct Screens : ::testing::Test {
    Screens() {
        league.add("Cats", test::devPlayer("Cats", "Zed Master"));
        league.add("Cats", test::devPlayer("Cats", "Amy Nine"));
        league.add("Cats", test::devPlayer("Cats", "Old Retired"), true, "ret");
        league.add("Blues", test::devPlayer("Blues", "Blue One"));
        // These totals decide the level shown later: 20000 reads as "Mast" and 16000 as "9" in the
        // third column of flexDisplay.
        league.db.exec("UPDATE Plim SET bf = 20000 WHERE Name = 'Zed Master'");
        league.db.exec("UPDATE Plim SET bf = 16000 WHERE Name = 'Amy Nine'");
        // Now 60 against 61 at the start, so the improvement the ratings view must show is 60 - 61
        // = -1.0.
        league.db.exec("UPDATE Ratings SET Overall = 60 WHERE Name = 'Amy Nine'");
        league.db.exec("UPDATE Ratings_Start SET Overall = 61 WHERE Name = 'Amy Nine'");
        source.league = league.db.file();
        source.clubs = {"Blues", "Cats"};
        source.controlledTeam = "Cats";
        // Both callbacks capture the fixture and read catsUps when called, so a form built from
        // this source must not call them after the fixture is gone.
        source.clubLevelUps = [this](const std::string& club) {
            return club == "Cats" ? catsUps : std::vector<LevelUp>{};
        };
        source.weekLevelUps = [this] {
            std::vector<LevelUp> all = catsUps;
            all.push_back({"Blue One", "Blues", "Level 1 Ruck"});
            return all;
        };
    }
    test::DevLeague league;
    std::vector<LevelUp> catsUps = {{"Amy Nine", "Cats", "Level 9 Back Fifty"},
                                    {"Zed Master", "Cats", "MASTER Back Fifty"}};
    DevelopmentSource source;
};

TEST_F(Screens, OpensOnTheUsersClubPlimAndSwitchesViews) {
    DevelopmentForm form(source);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Development");
    EXPECT_EQ(form.club(), "Cats");
    auto* display = form.findChild<QTableWidget*>("flexDisplay");
    auto* ratings = form.findChild<QTableWidget*>("flexRatings");
    auto* levelUps = form.findChild<QTableWidget*>("flexLevelUps");
    auto* showImpr = form.findChild<QCheckBox*>("chkShowImpr");
    ASSERT_TRUE(display && ratings && levelUps && showImpr);
    // isVisible() is true only once the parent is shown too, which is why show() comes before
    // these checks.
    EXPECT_TRUE(display->isVisible());
    EXPECT_FALSE(ratings->isVisible());
    EXPECT_FALSE(showImpr->isVisible());
    EXPECT_EQ(columnTexts(display, 0), (QStringList{"Amy Nine", "Zed Master"}));
    EXPECT_EQ(columnTexts(display, 2), (QStringList{"9", "Mast"}));
    EXPECT_EQ(form.findChild<QTableWidget*>("flexPlim")->item(10, 1)->text(), "20000+");
    shot(form, "frmDevelopment_plim");

    // A heading click sorts descending.
    display->horizontalHeader()->sectionClicked(0);
    // The signal is raised directly, with no mouse event. The names began in ascending order, so
    // one click has to turn them round.
    EXPECT_EQ(columnTexts(display, 0), (QStringList{"Zed Master", "Amy Nine"}));

    form.findChild<QRadioButton*>("optRatings")->click();
    EXPECT_TRUE(ratings->isVisible());
    EXPECT_FALSE(display->isVisible());
    EXPECT_TRUE(showImpr->isVisible());
    EXPECT_EQ(ratings->item(0, 1)->text(), "61.0");
    showImpr->click();
    EXPECT_EQ(ratings->item(0, 1)->text(), "-1.0");
    EXPECT_EQ(ratings->item(0, 2)->text(), "60.0");
    EXPECT_EQ(ratings->rowCount(), 2);  // the retired player is left out
    shot(form, "frmDevelopment_ratings");

    // A bigger size changes the text, not the rows.
    form.findChild<QComboBox*>("cmbSize")->setCurrentIndex(2);
    EXPECT_EQ(ratings->rowCount(), 2);
    EXPECT_EQ(ratings->font().pointSize(), 12);
    EXPECT_EQ(ratings->item(0, 1)->text(), "-1.0");
    form.findChild<QComboBox*>("cmbSize")->setCurrentIndex(0);

    form.findChild<QRadioButton*>("optLevelUps")->click();
    EXPECT_TRUE(levelUps->isVisible());
    EXPECT_FALSE(showImpr->isVisible());
    const QStringList names = columnTexts(levelUps, 0);
    // The grid mixes headings and names in one column. MASTER comes ahead of Level 9 although
    // catsUps lists Amy first, so the form sets the group order.
    EXPECT_EQ(names.mid(0, 4), (QStringList{"MASTER", "Zed Master", "Level 9", "Amy Nine"}));
    shot(form, "frmDevelopment_levelups");

    // Another club: ten empty groups.
    form.chooseClub("Blues");
    EXPECT_TRUE(levelUps->isVisible());
    EXPECT_EQ(columnTexts(levelUps, 0).count("No new players"), 10);
}

TEST_F(Screens, LevelUpsButtonShowsEveryClubsSummary) {
    DevelopmentForm form(source);
    form.show();
    form.findChild<QPushButton*>("cmdLevelUps")->click();
    auto* summary = form.findChild<LevelupForm*>();
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->isVisible());
    EXPECT_EQ(summary->windowTitle(), "Plim Level Ups");
    auto* grid = summary->findChild<QTableWidget*>("flexPlim");
    // The callback hands over the Cats before the Blues, so this order shows the summary sorting
    // by club.
    EXPECT_EQ(columnTexts(grid, 0), (QStringList{"Blues", "Cats", "Cats"}));
    EXPECT_EQ(columnTexts(grid, 1), (QStringList{"Blue One", "Amy Nine", "Zed Master"}));
    shot(*summary, "frmLevelup");
    summary->close();

    LevelupForm empty({});
    empty.show();
    auto* none = empty.findChild<QTableWidget*>("flexPlim");
    EXPECT_EQ(none->columnCount(), 1);
    EXPECT_EQ(none->rowCount(), 0);
    EXPECT_EQ(none->horizontalHeaderItem(0)->text(), "No Level Ups this Round");
    shot(empty, "frmLevelup_empty");
}

TEST_F(Screens, AClubWithoutPlayersOrADatabaseStillDraws) {
    // Two failures at once: the database file doesn't exist, and the user's club is not in the
    // list. The form falls back to the first listed club, Blues, shows no rows and puts the reason
    // in its message label.
    source.league = league.tmp.path() / "missing.mdb";
    source.controlledTeam = "Nobody";
    DevelopmentForm form(source);
    form.show();
    EXPECT_EQ(form.club(), "Blues");
    EXPECT_EQ(form.findChild<QTableWidget*>("flexDisplay")->rowCount(), 0);
    EXPECT_FALSE(form.findChild<QLabel*>("lblMessage")->text().isEmpty());
}

}  // namespace
}  // namespace quendara

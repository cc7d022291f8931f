// The career history screens. The application object comes from the
// environment of test_stats_forms.cpp, linked into the same program.
#include <gtest/gtest.h>

#include "data/ui/GameLook.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>

#include "stats/CareerHistoryFixture.h"
#include "stats/StatsFormSupport.h"
#include "stats/ui/CareerHistoryForm.h"
#include "stats/ui/CareerLeadersForm.h"
#include "stats/ui/CoachScoreForm.h"
#include "stats/ui/StatsGrid.h"
#include "stats/ui/TeamRankingsForm.h"

using namespace quendara;
using namespace quendara::stats;
using quendara::test::CareerHistoryFixture;
using quendara::test::ScriptedPrompts;

namespace {

// The Cats win both finals, in 2021 as the side named second, so a form that took the first name
// would show Swans there. The form is never shown, which makes isVisible false for everything in
// it; isVisibleTo tells whether a widget would appear along with the form.
TEST(CareerHistoryForm, OpensOnPremiersAndChainsTheSecondList) {
    CareerHistoryFixture f;
    {
        // The inner scope lets go of the database handle before the form reads the same season.
        auto db = f.dataDb(2020);
        CareerHistoryFixture::addFinal(db, 5, "Cats", "Hawks", 90, 80);
    }
    {
        auto db = f.dataDb(2021);
        CareerHistoryFixture::addFinal(db, 5, "Swans", "Cats", 70, 80);
    }
    ScriptedPrompts prompts;
    CareerHistoryForm form(f.files, {}, prompts);
    form.getStat("");
    EXPECT_EQ(form.categoryList()->currentText(), "Premiers");
    EXPECT_FALSE(form.infoList()->isVisibleTo(&form));
    ASSERT_EQ(form.grid()->table().rows.size(), 2u);
    EXPECT_EQ(form.grid()->table().rows[1][1].text, "Cats");
    EXPECT_TRUE(prompts.said().empty());

    // This category needs a year as well, so the second list appears with its label and stands on
    // 2020. The 22 rows are laid out even without a record to fill them.
    form.getStat("All-Australian Teams");
    EXPECT_TRUE(form.infoList()->isVisibleTo(&form));
    EXPECT_EQ(form.infoLabel()->text(), "Select Year:");
    EXPECT_EQ(form.infoList()->currentText(), "2020");
    EXPECT_EQ(form.grid()->table().rows.size(), 22u);
    // No record file: the user is told which, once.
    EXPECT_EQ(prompts.said().size(), 1u);
}

TEST(CareerHistoryForm, AClubsHistoryOpensOnTheUsersClub) {
    CareerHistoryFixture f;
    f.files.controlledTeam = "Hawks";
    ScriptedPrompts prompts;
    CareerHistoryForm form(f.files, {}, prompts);
    // One form serves both categories, so the second pass also checks that a change of category
    // leaves the list on the user's club.
    for (const char* category : {"Team Performance", "Club Champions"}) {
        form.getStat(category);
        EXPECT_EQ(form.infoList()->currentText(), "Hawks") << category;
    }
}

TEST(CareerLeadersForm, OpensOnGamesByHundredFromTheFirstSeason) {
    CareerHistoryFixture f;
    {
        auto db = f.historyDb();
        db.exec("INSERT INTO AllPlayerStats (team, Name, Debut, Games) VALUES ('Cats|', 'Al Brown', 2020, 12)");
    }
    ScriptedPrompts prompts;
    CareerLeadersForm form(f.files, prompts);
    form.seasonBox("Games");
    EXPECT_EQ(form.amountList()->currentText(), "100");
    EXPECT_EQ(form.startList()->count(), 3);  // FIRST, 2021, 2022
    // Al Brown is listed with 12 games, so the 100 chosen above does not act as a least number of
    // games.
    ASSERT_EQ(form.grid()->table().rows.size(), 1u);
    EXPECT_EQ(form.grid()->table().columnCount(), 5);
    // With the file gone, the refresh has to clear the rows already on screen; left there, they
    // would pass for its result.
    std::filesystem::remove(f.files.playerHistoryDb());
    form.refresh();
    EXPECT_EQ(prompts.said().size(), 1u);
    // The old table goes and the window says why it is empty.
    EXPECT_TRUE(form.grid()->table().rows.empty());
    EXPECT_NE(form.grid()->noteText().toStdString().find("could not be read"), std::string::npos);
}

TEST(TeamRankingsForm, ColoursTheEndsAndNamesAMissingSeason) {
    CareerHistoryFixture f;
    {
        auto db = f.statsDb(2022);
        // Overall comes to 54 for Cats, 90 for Hawks and 55 for Swans (50 plus the length of the
        // name), which ranks them 3, 1 and 2. The rows below keep the order of teamNames, not that
        // of the ranks.
        for (const char* team : {"Cats", "Hawks", "Swans"})
            db.exec("INSERT INTO Ratings (team, Name, overall) VALUES (?, 'x', ?)",
                    {team, std::string(team) == "Hawks" ? 90 : 50 + static_cast<int>(std::string(team).size())});
    }
    f.files.teamNames = {"Cats", "Hawks", "Swans"};
    ScriptedPrompts prompts;
    TeamRankingsForm form(f.files, prompts);
    EXPECT_EQ(form.seasonList()->count(), 3);
    const auto& rows = form.grid()->table().rows;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][1].text, "1");
    // rgb() carries the alpha in its top byte; the mask leaves the 24-bit colour to compare with
    // the cell's.
    EXPECT_EQ(rows[1][1].colour, bestCell().rgb() & 0xFFFFFFu);
    EXPECT_EQ(rows[0][1].colour, badCell().rgb() & 0xFFFFFFu);  // Cats (54) last
    EXPECT_EQ(rows[2][1].colour, cautionCell().rgb() & 0xFFFFFFu);
    // Only the user's club is marked, in bold.
    for (int r = 0; r < form.grid()->rowCount(); ++r) EXPECT_FALSE(form.grid()->item(r, 0)->font().bold()) << r;
    f.files.controlledTeam = "Swans";
    TeamRankingsForm own(f.files, prompts);
    // The club is found by the text of its row. Its name and its first rank must both be bold, and
    // those of the other clubs must not.
    for (int r = 0; r < own.grid()->rowCount(); ++r) {
        const bool swans = own.grid()->item(r, 0)->text() == "Swans";
        EXPECT_EQ(own.grid()->item(r, 0)->font().bold(), swans) << r;
        EXPECT_EQ(own.grid()->item(r, 1)->font().bold(), swans) << r;
    }
    // No ratings were written for 2020, so the message names that file and the rows of 2022 go.
    form.fillData(2020);
    ASSERT_EQ(prompts.said().size(), 1u);
    EXPECT_NE(prompts.said()[0].find("2020.mdb"), std::string::npos);
    EXPECT_TRUE(form.grid()->table().rows.empty());
    EXPECT_NE(form.grid()->noteText().toStdString().find("could not be read"), std::string::npos);
}

TEST(CoachScoreForm, PagesCycleAndTheLatestSeasonShows) {
    CareerHistoryFixture f;
    // A new record holds one season, so two more make three, for 2020 to 2022; index 2 is the
    // latest.
    CoachRecord r = newCoachRecord();
    r.addSeason();
    r.addSeason();
    r.seasonScore = {100, 100, 100};
    r.seasonItems[0][2] = 23;
    f.writeCoach(r);
    ScriptedPrompts prompts;
    CoachScoreForm form(f.files, prompts);
    EXPECT_TRUE(prompts.said().empty());
    EXPECT_EQ(form.seasonList()->currentText(), "2022");
    EXPECT_EQ(form.amountText(0), "23");
    // Scores in one format, the share with its sign.
    EXPECT_EQ(form.scoreText(0), "2.30");
    EXPECT_EQ(form.scoreText(1), "0.00");
    // The 23 goals are worth 2.3 points, which count as 2 in the sum: 100 + 2 = 102 for the year,
    // 302 in total and 302 / 3 = 100.67 on average. The share is that average out of the 1140.80
    // points a season can give, 8.82%.
    EXPECT_EQ(form.summary("This Year"), "102.00");
    EXPECT_EQ(form.summary("Total"), "302.00");
    EXPECT_EQ(form.summary("Average"), "100.67");
    EXPECT_EQ(form.summary("%"), "8.82%");
    EXPECT_EQ(form.page(), 1);
    form.previousPage();
    EXPECT_EQ(form.pageTitle(), "Points available after end of season");
    for (int i = 0; i < 7; ++i) form.nextPage();
    EXPECT_EQ(form.page(), 7);

    // Every page shows all its rows, the last one of the longest page
    // ("Least team tackles total") included, without scrolling.
    form.show();
    for (int p = 0; p < 7; ++p) {
        form.nextPage();
        // A label has no visible region until the form is shown and its layout has run, so the
        // pending events are handled before measuring.
        QCoreApplication::processEvents();
        for (QLabel* l : form.findChildren<QLabel*>(QRegularExpression("^lblCategory_"))) {
            // Labels of the other pages are hidden rather than cut off, so they are passed over.
            if (!l->isVisibleTo(&form) || !l->isVisible()) continue;
            // visibleRegion leaves out what a parent clips, so a label partly out of view has a
            // region smaller than its own size.
            EXPECT_EQ(l->visibleRegion().boundingRect().size(), l->size())
                << "page " << form.page() << ": '" << l->text().toStdString() << "' out of view";
        }
    }

    // In the Break the year just begun is not listed; a short record says so.
    f.files.seasonPhase = SeasonPhase::Break;
    CoachScoreForm between(f.files, prompts);
    EXPECT_EQ(between.seasonList()->currentText(), "2021");
    f.writeCoach(newCoachRecord());
    f.files.seasonPhase = SeasonPhase::Season;
    CoachScoreForm shortRecord(f.files, prompts);
    // This counts the messages of all three forms: only the record with a single season is
    // reported, and the two forms before it stay silent.
    EXPECT_EQ(prompts.said().size(), 1u);
    EXPECT_EQ(shortRecord.seasonList()->count(), 1);
}

}  // namespace

/*
 * Builds a game in a temporary folder and checks what browserData hands the statistics browser,
 * first for a roster list and then for a career. Both halves share one Game, so the career half
 * runs with the roster path and year settings of the first still in place.
 */
#include <gtest/gtest.h>

#include "app/BrowserOpening.h"
#include "app/Game.h"
#include "support/TempDir.h"

using namespace quendara;

// Each opener names the mode and the list the browser reads.
TEST(BrowserOpening, EachModeNamesItsData) {
    test::TempDir tmp;
    Game game(GameFolder(tmp.path()), Random(7));
    game.settings().startYear = 2020;
    game.settings().browserFirstYear = 1994;
    game.settings().browserLastYear = 2019;

    game.state().programMode = ProgramMode::RosterList;
    game.state().rosterPath = game.folder().list("mylist");
    stats::BrowserData menu = browserData(game);
    EXPECT_EQ(menu.mode, stats::BrowserMode::RosterList);
    EXPECT_EQ(menu.currentDb, game.folder().list("mylist") / "seasonStats.mdb");
    EXPECT_EQ(menu.careerStatsDb, game.folder().data() / "careerStats.mdb");
    EXPECT_TRUE(menu.historyFolder.empty());

    game.state().programMode = ProgramMode::Career;
    game.career().careerName = "Blues";
    game.career().careerFolder = game.folder().careerCurrent("Blues");
    game.career().seasonYear = 2023;
    game.career().seasonPhase = quendara::SeasonPhase::Finals;
    game.career().seasonLength = 23;
    // The blank entries at both ends must be dropped: four names go in, two come out.
    game.career().teamNames = {"", "Cats", "Swans", ""};
    const stats::BrowserData career = browserData(game);
    EXPECT_EQ(career.mode, stats::BrowserMode::Career);
    // rosterPath still points to mylist here, so the mode has to pick the database, not whichever
    // path is set.
    EXPECT_EQ(career.currentDb, game.folder().careerCurrent("Blues") / "data" / "seasonStats.mdb");
    EXPECT_EQ(career.historyFolder, game.folder().careerHistory("Blues"));
    EXPECT_EQ(career.seasonYear, 2023);
    EXPECT_EQ(career.seasonPhase, SeasonPhase::Finals);
    EXPECT_EQ(career.seasonLength, 23) << "finals are numbered after the career's own rounds";
    EXPECT_EQ(career.teamNames, (std::vector<std::string>{"Cats", "Swans"}));
    // Stays 0 although the settings span 1994 to 2019 and the season is 2023.
    EXPECT_EQ(career.openingSeason(), 0);
}

/*
 * Checks the players table end to end: loadPlayersTable is given a data set, a view, a season and
 * a club, and the Grid it returns is mostly read back by heading. Season 0 stands for the current
 * season, and a year for either an archived career season or a real one. The fixture class fills
 * its databases for each test, so the expected cells follow from the games and kicks entered
 * there. Other tests cover sorting, the notes of empty tables and the Key that explains the
 * headings.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "StatsFixture.h"
#include "stats/Abbreviations.h"
#include "stats/PlayerGames.h"
#include "stats/PlayersTable.h"

using namespace quendara;
using namespace quendara::stats;
using quendara::test::StatsFixture;

namespace {

// Looks a cell up by its heading, so that the tests do not depend on column positions. An unknown
// heading gives a marker text that shows up in the failed comparison, while a row out of range
// throws from at().
std::string cell(const Grid& t, std::size_t row, const std::string& heading) {
    for (std::size_t c = 0; c < t.headings.size(); ++c)
        if (t.headings[c] == heading) return t.rows.at(row).at(c).text;
    return "<no column " + heading + ">";
}

class PlayersTableTest : public ::testing::Test {
protected:
    // The two numbers after each name in the totals and real seasons are games and kicks; Jo
    // Free's rows add frees for and against. Kim Zero has no games, Jo Free's two seasons differ
    // only in the year, and Vi Ten and Vi Nine have kicks of two digits and of one, which the
    // sorting test needs.
    PlayersTableTest() {
        StatsFixture::addTotals(f.current(), "Cats", "Sam O'Brien", 2, 25);
        StatsFixture::addTotals(f.current(), "Swans", "Kim Zero", 0, 0);
        StatsFixture::addTotals(f.current(), "Swans", "Al Third", 3, 2);
        StatsFixture::addTotals(f.archive(2021), "Cats", "Sam O'Brien", 1, 7);
        StatsFixture::addRealSeason(f.careerStats(), 1996, "Fitzroy", "Old Roy", 2, 14);
        StatsFixture::addRealSeason(f.careerStats(), 1997, "Cats", "Jo Free", 1, 10, 2, 1);
        StatsFixture::addRealSeason(f.careerStats(), 1998, "Cats", "Jo Free", 1, 10, 2, 1);
        StatsFixture::addRealSeason(f.careerStats(), 2005, "Cats", "Vi Ten", 1, 10);
        StatsFixture::addRealSeason(f.careerStats(), 2005, "Cats", "Vi Nine", 1, 9);
        StatsFixture::addRatings(f.current(), "Ratings", "Cats", "Sam O'Brien", 70.6, 80);
    }
    StatsFixture f;
};

}  // namespace

TEST_F(PlayersTableTest, ColumnsOfEachKindOfSeason) {
    const BrowserData d = f.career();
    struct Case {
        PlayersView view;
        int season;
        std::size_t columns;
    };
    // The archived season 2021 has the same 22 columns as the current one, while real seasons have
    // fewer: 18 in 2005, and 12 for the averages of 1996.
    const Case cases[] = {
        {PlayersView::Averages, 1996, 12}, {PlayersView::Averages, 2005, 18}, {PlayersView::Averages, 0, 22},
        {PlayersView::Totals, 0, 22},      {PlayersView::Totals, 2021, 22},   {PlayersView::Totals, 2005, 18},
        {PlayersView::Ratings, 0, 48},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loadPlayersTable(d, c.view, c.season, kAllPlayers).table.headings.size(), c.columns) << c.season;
}

TEST_F(PlayersTableTest, AveragesDivideAsRealsWithOneDecimal) {
    const PlayersResult r = loadPlayersTable(f.career(), PlayersView::Averages, 0, kAllPlayers);
    // Players without games are left out of the averages.
    ASSERT_EQ(r.table.rows.size(), 2u);
    EXPECT_EQ(cell(r.table, 0, "Name"), "Sam O'Brien");
    // 25 kicks in 2 games give 12.5, and 2 kicks in 3 games give 0.67, shown as 0.7; whole-number
    // division would give 12 and 0. Games stay a plain count in this view.
    EXPECT_EQ(cell(r.table, 0, "Kicks"), "12.5");
    EXPECT_EQ(cell(r.table, 0, "Games"), "2");
    EXPECT_EQ(cell(r.table, 1, "Kicks"), "0.7");
    EXPECT_EQ(cell(r.table, 0, "W%"), "100.0") << "a percentage, not a share";
    const PlayersResult old = loadPlayersTable(f.career(), PlayersView::Averages, 1996, "Fitzroy");
    EXPECT_EQ(cell(old.table, 0, "Kicks"), "7.0");
    // The totals list the player without games.
    EXPECT_EQ(loadPlayersTable(f.career(), PlayersView::Totals, 0, kAllPlayers).table.rows.size(), 3u);
}

TEST_F(PlayersTableTest, FantasyCountsFreesFrom1998) {
    // 10 kicks = 30; frees 2 for and 1 against add -1 from 1998 on.
    EXPECT_EQ(cell(loadPlayersTable(f.career(), PlayersView::Totals, 1997, "Cats").table, 0, "Fant"), "30");
    EXPECT_EQ(cell(loadPlayersTable(f.career(), PlayersView::Totals, 1998, "Cats").table, 0, "Fant"), "29");
    EXPECT_EQ(cell(loadPlayersTable(f.career(), PlayersView::Averages, 1998, "Cats").table, 0, "Fant"), "29.0");
    // Sam's 25 kicks at 3 points each make 75.
    EXPECT_EQ(cell(loadPlayersTable(f.career(), PlayersView::Totals, 0, "Cats").table, 0, "Fant"), "75");
}

TEST_F(PlayersTableTest, RatingsOfARealSeasonAreRefused) {
    const PlayersResult r = loadPlayersTable(f.career(), PlayersView::Ratings, 2015, kAllPlayers);
    // The refusal is optional, so it has to be known to be set before the next line reads it.
    ASSERT_TRUE(r.refusal);
    EXPECT_EQ(*r.refusal, "Can only view ratings from the year 2020 or if viewing 'Current'");
}

TEST_F(PlayersTableTest, RatingsShowWholeNumbersCodesAndNo) {
    const PlayersResult r = loadPlayersTable(f.career(), PlayersView::Ratings, 0, "Cats");
    ASSERT_EQ(r.table.rows.size(), 1u);
    // This rating went in as 70.6: the fraction is cut off, not rounded up to 71.
    EXPECT_EQ(cell(r.table, 0, "Crmbs"), "70");
    EXPECT_EQ(cell(r.table, 0, "KP"), "No");
    EXPECT_EQ(cell(r.table, 0, "Ovrll"), "80");
    EXPECT_EQ(cell(r.table, 0, "DOB"), "15/06/1999");
    EXPECT_EQ(positionCode("Forward Fifty"), "FF");
    EXPECT_EQ(positionCode("Back Fifty"), "BF");
    EXPECT_EQ(positionCode("Wing"), "Wing");
}

TEST_F(PlayersTableTest, EmptyOrMissingTablesShowHeadingsAndANote) {
    const PlayersResult empty = loadPlayersTable(f.career(), PlayersView::Totals, 2003, kAllPlayers);
    EXPECT_TRUE(empty.table.rows.empty());
    EXPECT_EQ(empty.table.headings.size(), 18u);
    // A real season says why it is empty and how statistics get in.
    EXPECT_EQ(empty.table.note, "No players listed for 2003\n" + std::string(kEmptyHistoryNote));
    // A roster list has no season totals, but its ratings.
    const PlayersResult list = loadPlayersTable(f.menu(), PlayersView::Totals, 0, kAllPlayers);
    EXPECT_EQ(list.table.headings.size(), 22u);
    EXPECT_EQ(list.table.note, "No players listed for the current season\n" + std::string(kRosterListNote));
    // The career's own seasons need no reason.
    EXPECT_EQ(loadPlayersTable(f.career(), PlayersView::Totals, 2021, "Hawks").table.note,
              "No players listed for 2021");
}

TEST_F(PlayersTableTest, NamesAndClubsAreBound) {
    StatsFixture::addTotals(f.current(), "Sa'ints", "Quote' OR 1=1 --", 1, 1);
    const PlayersResult r = loadPlayersTable(f.career(), PlayersView::Totals, 0, "Sa'ints");
    // The apostrophes would end a quoted literal if the names were pasted into the SQL text. Bound
    // as values, they select this one player and come back unchanged.
    ASSERT_EQ(r.table.rows.size(), 1u);
    EXPECT_EQ(cell(r.table, 0, "Name"), "Quote' OR 1=1 --");
}

TEST_F(PlayersTableTest, HeadingSortComparesNumbersAsNumbers) {
    Grid t = loadPlayersTable(f.career(), PlayersView::Totals, 2005, "Cats").table;
    // The rows are sorted in place, and true means descending. Compared as text, "9" would come
    // before "10" in that order, because '9' is greater than '1'.
    sortRows(t, 3, true);
    EXPECT_EQ(t.rows[0][3].text, "10");
    EXPECT_EQ(t.rows[1][3].text, "9");
    sortRows(t, 1, false);
    EXPECT_EQ(t.rows[0][1].text, "Vi Nine");
}

// Every short heading of the players table and a player's games is in the
// browser's Key; headings that are whole words need no entry.
TEST_F(PlayersTableTest, KeyExplainsEveryHeading) {
    const std::set<std::string> words = {"Team", "Name", "Games", "Year", "State", "Town", "Debut", ""};
    std::vector<std::string> headings;
    for (PlayersView view : {PlayersView::Totals, PlayersView::Averages, PlayersView::Ratings})
        for (int season : {0, 1996, 2005})
            for (const auto& h : loadPlayersTable(f.career(), view, season, kAllPlayers).table.headings)
                headings.push_back(h);
    for (const auto& h : loadPlayerGames(f.career(), BrowserOptions{}, "Sam O'Brien", false).gameTable().headings)
        headings.push_back(h);
    for (const auto& h : headings) {
        EXPECT_TRUE(words.count(h) || explained(h)) << "the Key lacks " << h;
        EXPECT_EQ(h.find('_'), std::string::npos) << h;
        // The cast matters: islower is undefined for a negative char, which a byte outside ASCII
        // can be.
        EXPECT_TRUE(h.empty() || !std::islower(static_cast<unsigned char>(h[0]))) << "a field name: " << h;
    }
}

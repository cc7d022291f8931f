/*
 * Checks how one player's games are gathered from the real seasons before a career, the archives
 * of its finished years and the current database, and then summed up by season. loadPlayerGames
 * returns the three blocks with flags that tell where the player was listed and where he played;
 * gameTable() lays the blocks out as rows, and buildSeasonLines turns them into season lines,
 * career totals and bests. The PlayerGamesTest constructor fills the databases first, and gtest
 * builds that object anew for each test, so changed options do not carry over.
 */
#include <gtest/gtest.h>

#include "StatsFixture.h"
#include "stats/PlayerGames.h"
#include "stats/SeasonLines.h"

using namespace quendara;
using namespace quendara::stats;
using quendara::test::GameLine;
using quendara::test::StatsFixture;

namespace {

const std::string kSam = "Sam O'Brien";

// Year and round of every grid row, as "2022/24".
std::vector<std::string> yearRounds(const Grid& t) {
    std::vector<std::string> out;
    for (const auto& r : t.rows) out.push_back(r[1].text + "/" + r[2].text);
    return out;
}

// Sam has games in each source: real seasons 2017 to 2019, archives 2020 and 2021, and the current
// year 2022. Old Timer has a single real game in 1994.
class PlayerGamesTest : public ::testing::Test {
protected:
    PlayerGamesTest() {
        // The totals of 3 games and 30 kicks agree with the season and finals games below, 10 + 12
        // + 8. The pre-season match has 99 kicks, so it would stand out if it were counted.
        StatsFixture::addTotals(f.current(), "Cats", kSam, 3, 30);
        StatsFixture::addGames(f.current(), kSam,
                               {{"Season", "Cats", 2022, 1, "Swans", 80, 10},
                                {"Pre", "Cats", 2022, 1, "Swans", 80, 99},
                                {"Finals", "Cats", 2022, 2, "Giants", 85, 12},
                                {"Season", "Cats", 2022, 2, "Swans", 90, 8}});
        StatsFixture::addTotals(f.archive(2020), "Cats", kSam, 1, 5);
        StatsFixture::addGames(f.archive(2020), kSam, {{"Season", "Cats", 2020, 3, "Swans", 70, 5}});
        StatsFixture::addTotals(f.archive(2021), "Cats", kSam, 1, 6);
        StatsFixture::addGames(f.archive(2021), kSam, {{"Season", "Cats", 2021, 4, "Swans", 75, 6}});
        StatsFixture::addRealSeason(f.careerStats(), 2017, "Cats", kSam, 1, 1);
        // Games exist for three years but a season total just for 2017. The tests still expect all
        // three games, so they have to come from the game rows and not by way of the totals.
        for (int y : {2017, 2018, 2019}) StatsFixture::addRealGame(f.careerStats(), kSam, y, 1, 4);
        StatsFixture::addRealSeason(f.careerStats(), 1994, "Cats", "Old Timer", 1, 3);
        StatsFixture::addRealGame(f.careerStats(), "Old Timer", 1994, 5, 3);
    }
    StatsFixture f;
    BrowserOptions options;
};

}  // namespace

TEST_F(PlayerGamesTest, BlocksComeInEitherOrder) {
    const PlayerGames latest = loadPlayerGames(f.career(), options, kSam, false);
    // The final is stored as round 2 and reads as 23, which keeps it apart from the season's own
    // round 2 and sorts it after that. The pre-season match gives no row.
    EXPECT_EQ(yearRounds(latest.gameTable()), (std::vector<std::string>{"2022/23", "2022/2", "2022/1", "2021/4",
                                                                        "2020/3", "2019/1", "2018/1", "2017/1"}));
    const PlayerGames early = loadPlayerGames(f.career(), options, kSam, true);
    EXPECT_EQ(yearRounds(early.gameTable()), (std::vector<std::string>{"2017/1", "2018/1", "2019/1", "2020/3", "2021/4",
                                                                       "2022/1", "2022/2", "2022/23"}));
    const Grid t = latest.gameTable();
    EXPECT_EQ(t.headings.size(), 20u);
    EXPECT_EQ(t.rows[0][0].text, "Cats");  // the club as the game names it, beside the codes
    EXPECT_EQ(t.rows[0][3].text, "GIA");
    EXPECT_EQ(t.rows.back()[0].text, "Cats") << "real rows keep their clubs";
    EXPECT_EQ(t.rows.back()[4].text, "-");
    const PlayerFlags& fl = latest.flags;
    EXPECT_TRUE(fl.preCareerFound && fl.pastListed && fl.pastPlayed && fl.currentListed && fl.currentPlayed);
}

TEST_F(PlayerGamesTest, YearsBackBoundsThePastSeasons) {
    // The count includes the running season: 1 leaves no archive, 2 reaches 2021, and 15 stops at
    // the two archives there are.
    for (auto [back, rows] : {std::pair{1, 0u}, std::pair{2, 1u}, std::pair{15, 2u}}) {
        options.yearsBack = back;
        std::size_t n = 0;
        // The loop binds to a data member of the returned object, which keeps the whole temporary
        // alive until the loop ends. A year may be present with an empty list, so filled ones are
        // counted.
        for (const auto& [year, games] : loadPlayerGames(f.career(), options, kSam, false).past)
            n += games.empty() ? 0 : 1;
        EXPECT_EQ(n, rows) << back;
    }
}

TEST_F(PlayerGamesTest, OffSeasonAddsNoCurrentRows) {
    BrowserData d = f.career();
    // In the off-season the player still counts as listed in the current database, but its games
    // are not read, so he does not count as having played there.
    d.seasonPhase = SeasonPhase::Off;
    const PlayerGames g = loadPlayerGames(d, options, kSam, false);
    EXPECT_TRUE(g.current.empty());
    EXPECT_TRUE(g.flags.currentListed);
    EXPECT_FALSE(g.flags.currentPlayed);
}

TEST_F(PlayerGamesTest, RealSeasonsAreSearchedToTheFirstOffered) {
    const PlayerGames g = loadPlayerGames(f.career(), options, "Old Timer", false);
    EXPECT_TRUE(g.flags.preCareerFound);
    // The one game lies in 1994, with many seasons without a game after it, so a year with nothing
    // in it must not end the search.
    ASSERT_EQ(g.preCareer.size(), 1u);
    EXPECT_EQ(g.preCareer[0].year, 1994);
    options.showPreCareer = false;
    EXPECT_TRUE(loadPlayerGames(f.career(), options, "Old Timer", false).preCareer.empty());
}

TEST_F(PlayerGamesTest, NobodyAndMissingTablesMeanNoGames) {
    // A totals row with 0 games and no game rows: being listed and having played are separate
    // flags.
    StatsFixture::addTotals(f.archive(2021), "Swans", "Lee Listed", 0, 0);
    const PlayerGames g = loadPlayerGames(f.career(), options, "Lee Listed", false);
    EXPECT_TRUE(g.gameTable().rows.empty());
    EXPECT_TRUE(g.flags.pastListed);
    EXPECT_FALSE(g.flags.pastPlayed);
}

TEST_F(PlayerGamesTest, SeasonLinesRunRealThenCareerSeasons) {
    const SeasonLines s = buildSeasonLines(loadPlayerGames(f.career(), options, kSam, false), true);
    std::vector<int> years;
    for (const auto& l : s.lines) years.push_back(l.year);
    // Real seasons keep the loaded order, latest first here, while career seasons run upwards from
    // the first.
    EXPECT_EQ(years, (std::vector<int>{2019, 2018, 2017, 2020, 2021, 2022}));
    EXPECT_EQ(s.lines[0].minutes, 0) << "real seasons have no minutes";
    EXPECT_EQ(s.lines.back().games, 3) << "pre-season matches do not count";
    // Three real games, one from each archive and three from the current year make 8.
    EXPECT_EQ(s.career.games, 8);
    EXPECT_EQ(s.best.minutes, 90);
    // 25 kicks in 2 games.
    PlayerGames two;
    // The braces set the first figure, kicks, and leave the others at zero. The averages table
    // gives 25 / 2 = 12.5 but keeps the number of games as a count.
    two.current = {PlayerGame{false, "Season", "Cats", "Swans", 2022, 1, 80, {12}},
                   PlayerGame{false, "Season", "Cats", "Swans", 2022, 2, 80, {13}}};
    const SeasonLines l = buildSeasonLines(two, true);
    EXPECT_EQ(l.table(false).rows[0][3].text, "25");
    EXPECT_EQ(l.table(true).rows[0][3].text, "12.5");
    EXPECT_EQ(l.table(true).rows[0][0].text, "2");
}

TEST(SeasonLines, FantasyBestAndLongCareers) {
    MatchStats s{};
    s[0] = 10, s[2] = 5, s[1] = 4, s[7] = 2, s[4] = 1, s[5] = 1, s[12] = 1, s[13] = 1;
    // Ten kicks give 30 and the one free against at index 13 takes off 3; the other six entries
    // bring the remaining 38.
    EXPECT_EQ(fantasyScore(s), 65);

    PlayerGames bad;
    MatchStats against{};
    // Five frees against and nothing else score 5 * -3 = -15, which the best must not show.
    against[13] = 5;
    bad.current = {PlayerGame{false, "Season", "Cats", "Swans", 2022, 1, 10, against}};
    EXPECT_EQ(buildSeasonLines(bad, true).best.fantasy, 0) << "the best never falls below 0";

    // 40 seasons of 1000 kicks pass what 16 bits hold.
    PlayerGames long_;
    for (int y = 0; y < 40; ++y) {
        MatchStats k{};
        k[0] = 1000;
        long_.past[2020 + y] = {PlayerGame{false, "Season", "Cats", "Swans", 2020 + y, 1, 100, k}};
    }
    const SeasonLines l = buildSeasonLines(long_, true);
    EXPECT_EQ(l.career.stats[0], 40000);
    EXPECT_EQ(l.strip().rows[0][3].text, "40000");

    PlayerGames none;
    // No games at all is valid input and gives lines that report themselves empty.
    EXPECT_FALSE(buildSeasonLines(none, true).hasGames());
}

TEST_F(PlayerGamesTest, PlayerListsOfEachSource) {
    StatsFixture::addRatings(f.rosterList(), "Ratings", "Cats", "List Player", 60, 60);
    // The season and the mode pick the source: the current database, the real season's totals, or
    // the roster list outside a career. A year with no players for the club gives an empty list,
    // not an error.
    EXPECT_EQ(playersOfClub(f.career(), 0, "Cats"), std::vector<std::string>{kSam});
    EXPECT_EQ(playersOfClub(f.career(), 2017, "Cats"), std::vector<std::string>{kSam});
    EXPECT_EQ(playersOfClub(f.menu(), 0, "Cats"), std::vector<std::string>{"List Player"});
    EXPECT_TRUE(playersOfClub(f.career(), 2003, "Cats").empty());
}

// Finals follow the career's own home-and-away rounds: stored as the career
// stores them (round 2 the first final, 5 the grand final), in a 23-round
// career they read 24 to 27.
TEST_F(PlayerGamesTest, FinalsFollowTheCareersRounds) {
    StatsFixture::addGames(f.current(), kSam,
                           {{"Finals", "Cats", 2022, 3, "Swans", 88, 9}, {"Finals", "Cats", 2022, 5, "Blues", 90, 7}});
    BrowserData d = f.career();
    d.seasonLength = 23;
    const std::vector<std::string> rounds = yearRounds(loadPlayerGames(d, options, kSam, false).gameTable());
    // The round shown is the season length plus the stored round less one: 23 + 5 - 1 = 27. The
    // fixture's own final, stored as 2, reads as 24 here but as 23 in the first test, so the
    // offset has to come from seasonLength and not from a constant.
    EXPECT_EQ(std::vector<std::string>(rounds.begin(), rounds.begin() + 5),
              (std::vector<std::string>{"2022/27", "2022/25", "2022/24", "2022/2", "2022/1"}));
}

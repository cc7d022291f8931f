/*
 * Checks the functions that turn season databases into what a history browser shows: season
 * choices, player cards, result and crowd tables, leader lists and the best performances per
 * round. A test that needs data builds its own HistoryFixture, writes rows into the database files
 * whose paths the fixture returns, and hands a BrowserData from career2023() or menu() to the
 * function under test. The season in that call picks the source: 0, "CURRENT" or "Current" means
 * the season in progress, and a finished career year means its archive file. Rows have to be
 * written before the load that should see them. Most checks compare finished cell text, so
 * rounding, captions and row order are covered along with the figures.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "HistoryFixture.h"
#include "data/OleDate.h"
#include "stats/BestPerformances.h"
#include "stats/LeagueLeaders.h"
#include "stats/PlayerFocus.h"
#include "stats/SeasonDataView.h"
#include "stats/SeasonList.h"

using namespace quendara;
using namespace quendara::stats;
using quendara::test::HistoryFixture;
using quendara::test::StatsFixture;

namespace {

// The apostrophe would end a quoted SQL literal early, so statements here bind this name through ?
// and do not write it into their text.
const std::string kSam = "Sam O'Brien";

// Collects one column's text in grid order, so comparing the result checks the sorting as well as
// the content. An empty grid gives an empty vector; c has to be a valid index in every row, since
// it is not checked.
std::vector<std::string> column(const Grid& t, std::size_t c) {
    std::vector<std::string> out;
    for (const auto& r : t.rows) out.push_back(r[c].text);
    return out;
}

}  // namespace

// ------------------------------------------------------------ season list

TEST(SeasonList, CurrentThenTheFinishedYearsAndTheirFiles) {
    HistoryFixture f;
    const BrowserData d = f.career2023();
    EXPECT_EQ(historySeasonList(d), (std::vector<std::string>{"CURRENT", "2020", "2021", "2022"}));
    BrowserData first = d;
    // With the season year equal to the start year no season has been finished yet, so the list
    // shrinks to the running one.
    first.seasonYear = first.startYear;
    EXPECT_EQ(historySeasonList(first), (std::vector<std::string>{"CURRENT"}));
    // 0 is the number for the running season throughout: the same value goes into leagueDbOf,
    // readFocusInfo and loadBest below.
    EXPECT_EQ(historySeasonOfText("CURRENT"), 0);
    EXPECT_EQ(historySeasonOfText("2021"), 2021);

    EXPECT_EQ(leagueDbOf(d, 0), f.league(0));
    EXPECT_EQ(leagueDbOf(d, 2021), f.league(2021));
    EXPECT_EQ(playerDbOf(d, 2022), f.archive(2022));

    // A missing archive is reported by name and never made.
    std::filesystem::remove(f.league(2021));
    try {
        leagueDbOf(d, 2021);
        FAIL() << "no error for a missing archive";
    } catch (const BrowserDataError& e) {
        EXPECT_NE(std::string(e.what()).find("2021Data.mdb"), std::string::npos) << e.what();
    }
    // Checked after the throw because a failed lookup could still leave a new, empty file behind,
    // which the next lookup would take for the archive.
    EXPECT_FALSE(std::filesystem::exists(f.league(2021)));
}

TEST(SeasonList, TopAmountKeepsEveryRowTiedWithTheLast) {
    struct Case {
        std::vector<int> values;  // best first
        int amount;
        std::size_t kept;
    };
    // In the first case the tenth value is 11 and two more 11s follow, so 12 rows stay and the 10
    // goes. {5, 4, 4} cut at 1 keeps one row: the tied 4s lie beyond the cut and do not equal the
    // last kept value. An amount larger than the list keeps all of it, and 0 means no cut.
    const Case cases[] = {
        {{20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 11, 11, 10}, 10, 12},
        {{5, 4, 3}, 10, 3},
        {{5, 5, 5}, 1, 3},
        {{5, 4, 4}, 1, 1},
        {{5, 4, 3}, 0, 3},  // "ALL"
    };
    for (const auto& c : cases) {
        // The function shortens the vector it is given, so it works on a copy of the constant
        // case.
        auto rows = c.values;
        keepTopWithTies<int>(rows, c.amount, [](const int& a, const int& b) { return a == b; });
        EXPECT_EQ(rows.size(), c.kept) << "amount " << c.amount;
    }
}

// ------------------------------------------------------------ focus lists and cards

TEST(PlayerFocus, ClubListsFollowTheSeasonAndKeepTheClubShown) {
    // shown is the club on display before the season changes, clubs the length of the new season's
    // list, and chosen the club that should be selected afterwards.
    struct Case {
        int season;
        std::string shown;
        std::size_t clubs;
        std::string chosen;
    };
    // A club absent from the new season falls back to Blues, as does an empty selection: Dockers
    // are not in the 1994 list and Fitzroy not in that of 2012. Cats exist in 2005 and therefore
    // stay selected.
    const Case cases[] = {
        {1994, "Dockers", 15, "Blues"}, {2012, "Fitzroy", 18, "Blues"},
        {2005, "Cats", 16, "Cats"},     {0, "Giants", 18, "Giants"},  // "Current" is today's league
        {1995, "", 16, "Blues"},
    };
    for (const auto& c : cases) {
        const auto clubs = focusClubs(c.season);
        EXPECT_EQ(clubs.size(), c.clubs) << c.season;
        EXPECT_EQ(focusClubAfter(clubs, c.shown), c.chosen) << c.season;
    }
    const auto y1994 = focusClubs(1994);
    EXPECT_NE(std::find(y1994.begin(), y1994.end(), "Fitzroy"), y1994.end());
    // The list has an order of its own: alphabetically Eagles would come before Giants. Sorting it
    // would move Giants away from index 7.
    EXPECT_EQ(focusClubs(2012)[7], "Giants") << "Giants stand between Dockers and Eagles";
}

TEST(PlayerFocus, SeasonListsOfCareerAndRosterList) {
    HistoryFixture f;
    const auto career = focusCardSeasons(f.career2023());
    EXPECT_EQ(career.front(), "1994");
    // The last six entries cover the join between the real seasons, which end with 2019, the three
    // finished career years and the two closing words.
    const std::vector<std::string> tail(career.end() - 6, career.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"2019", "2020", "2021", "2022", "Current", "All"}));
    const auto menu = focusSeasons(f.menu());
    EXPECT_EQ(menu.back(), "2019");
    // 1994 to 2019 with both ends counted is 2019 - 1994 + 1 = 26, so outside a career there is no
    // room for "Current" or "All".
    EXPECT_EQ(menu.size(), 26u);
}

TEST(PlayerFocus, AgePositionsAndWhichSeasonsHaveRatings) {
    // The age is whole months divided by twelve and then rounded, not completed years: 114 / 12 =
    // 9.5 gives 10, while 113 / 12 is about 9.4 and gives 9.
    EXPECT_EQ(focusAge(oleFromYmd(1990, 11, 1), oleFromYmd(2000, 5, 5)), "10") << "114 months";
    EXPECT_EQ(focusAge(oleFromYmd(1990, 11, 1), oleFromYmd(2000, 4, 5)), "9") << "113 months";
    // An empty code marks a text that is no known position; readFocusInfo then leaves the card's
    // label as it was.
    const std::pair<const char*, const char*> codes[] = {{"Back Fifty", "FB"}, {"Forward Fifty", "FF"}, {"Ruck", "R"},
                                                         {"Center", "C"},      {"Forward", "F"},        {"back", ""}};
    for (const auto& [text, code] : codes) EXPECT_EQ(focusPositionCode(text), code) << text;

    HistoryFixture f;
    const BrowserData career = f.career2023();
    const BrowserData menu = f.menu();
    // Ratings need a database that holds them: in a career that is the running season or an
    // archived career year, and outside one just the year of the roster list.
    EXPECT_TRUE(focusHasRatings(career, 0));
    EXPECT_TRUE(focusHasRatings(career, 2020));
    EXPECT_FALSE(focusHasRatings(career, 2019)) << "no archive is made for the year before a career";
    EXPECT_TRUE(focusHasRatings(menu, 2019)) << "the roster list's own year";
    EXPECT_FALSE(focusHasRatings(menu, 2018));
}

TEST(PlayerFocus, InfoFromTheCurrentSeasonAndFromAnArchive) {
    HistoryFixture f;
    // The two figures come back on the card as Crumbs, where 70.5 rounds to 71, and as Overall,
    // 75.
    StatsFixture::addRatings(f.current(), "Ratings", "Cats", kSam, 70.5, 75);
    {
        // The inner scope ends this connection before readFocusInfo opens the same file.
        Database db(f.current());
        db.exec(
            "UPDATE Ratings SET DOB = '1990-11-01', \"preferred pos\" = 'Back Fifty', \"secondary pos\" = 'x', "
            "height = 190, Salary = 250000 WHERE Name = ?",
            {kSam});
    }
    StatsFixture::addRatings(f.archive(2021), "Ratings", "Cats", kSam, 60, 62);
    BrowserData d = f.career2023();
    // The age is counted to the career's own week date. Fixing it makes the birth date of 1
    // November 1990 give 114 months, hence "10", whatever day the test runs.
    d.weekDate = oleFromYmd(2000, 5, 5);

    // The cleared card supplies the label that pos2 keeps later, because an unknown position text
    // writes nothing.
    FocusInfo info = FocusInfo::cleared();
    ASSERT_TRUE(readFocusInfo(d, kSam, 0, info));
    EXPECT_EQ(info.age, "10");
    EXPECT_EQ(info.pos1, "FB");
    EXPECT_EQ(info.pos2, kNotAvailable) << "a text that is no position leaves the label";
    EXPECT_EQ(info.keyPos, "No");
    EXPECT_EQ(info.height, "190");
    EXPECT_EQ(info.contractSum, "$250,000");
    EXPECT_EQ(info.ratingNames[0], "Overall");
    EXPECT_EQ(info.ratingValues[0], "75");
    EXPECT_EQ(info.ratingNames[1], "Crumbs");
    EXPECT_EQ(info.ratingValues[1], "71") << "halves away from zero";
    // Captions read as words, as "Mrk Uncon" beside it does.
    EXPECT_EQ(info.ratingNames[5], "Mrk Con");
    for (const std::string& name : info.ratingNames) EXPECT_EQ(name.find('_'), std::string::npos) << name;

    // An archive's grid has no overall; its last row is "N/A", never the
    // value the card showed before.
    ASSERT_TRUE(readFocusInfo(d, kSam, 2021, info));
    // Without the Overall row each rating moves up one place: Crumbs goes from index 1 to 0 and
    // the last name sits at 26. Slot 27 has no rating left for it. The same info object is reused
    // on purpose of this check, as a skipped slot would still hold the current season's figure.
    EXPECT_EQ(info.ratingNames[0], "Crumbs");
    EXPECT_EQ(info.ratingValues[0], "60");
    EXPECT_EQ(info.ratingNames[26], "Run Per");
    EXPECT_EQ(info.ratingValues[27], kNotAvailable);

    // An unknown player is reported by the return value, and the ratings already on the card stay
    // as they were.
    FocusInfo kept = info;
    EXPECT_FALSE(readFocusInfo(d, "Nobody", 2021, kept));
    EXPECT_EQ(kept.ratingValues, info.ratingValues);

    std::filesystem::remove(f.archive(2022));
    // A missing archive file throws, unlike a missing player, so the caller can tell the two
    // apart.
    EXPECT_THROW(readFocusInfo(d, kSam, 2022, info), BrowserDataError);
}

TEST(PlayerFocus, SingleSeasonTotalsAveragesAndMissingRows) {
    HistoryFixture f;
    // The figures are games, kicks, frees for and frees against; they appear in labels 0, 1, 13
    // and 14.
    StatsFixture::addTotals(f.current(), "Cats", kSam, 18, 400, 7, 3);
    StatsFixture::addRealSeason(f.careerStats(), 1997, "Cats", kSam, 10, 100, 5, 5);
    const BrowserData d = f.career2023();

    FocusStatsLabels labels = clearedFocusStats();
    refreshFocusStats(d, kSam, "Current", false, labels);
    EXPECT_EQ(labels[0], "18");
    EXPECT_EQ(labels[1], "400");
    EXPECT_EQ(labels[13], "7");
    // Averages divide by games and show one decimal: 400 / 18 = 22.2 and 3 / 18 = 0.17, shown as
    // 0.2. Games itself stays a count.
    refreshFocusStats(d, kSam, "Current", true, labels);
    EXPECT_EQ(labels[0], "18");
    EXPECT_EQ(labels[1], "22.2");
    EXPECT_EQ(labels[14], "0.2");

    // A season before the later statistics shows "N/A" for them, not the
    // previous season's figures.
    refreshFocusStats(d, kSam, "1997", false, labels);
    EXPECT_EQ(labels[1], "100");
    // Labels 13 and 14 lie in this range, so the 5 and 5 stored as frees for 1997 must not appear
    // either.
    for (int i = 9; i < kFocusStats; ++i) EXPECT_EQ(labels[static_cast<std::size_t>(i)], kNotAvailable) << i;

    refreshFocusStats(d, kSam, "2021", false, labels);
    EXPECT_EQ(labels, clearedFocusStats()) << "no row in the archive";

    // No games under averages writes only Games.
    StatsFixture::addTotals(f.archive(2020), "Cats", kSam, 0, 0);
    // A marker text that no load would produce shows which labels were left alone. With 0 games
    // there is nothing to divide by, so the kicks label keeps the marker.
    labels.fill("x");
    refreshFocusStats(d, kSam, "2020", true, labels);
    EXPECT_EQ(labels[0], "0");
    EXPECT_EQ(labels[1], "x");
}

TEST(PlayerFocus, AllSeasonsCoversRealSeasonsArchivesAndTheCurrentSeason) {
    HistoryFixture f;
    // Each source gets kicks of a different size, so a season left out or counted twice changes
    // the sum in a way that points to it.
    StatsFixture::addRealSeason(f.careerStats(), 1994, "Cats", kSam, 1, 1000, 9, 9);  // early: frees not counted
    StatsFixture::addRealSeason(f.careerStats(), 2019, "Cats", kSam, 2, 2000, 1, 1);
    StatsFixture::addTotals(f.archive(2020), "Cats", kSam, 3, 30000);
    StatsFixture::addTotals(f.archive(2021), "Cats", kSam, 4, 4000);
    StatsFixture::addTotals(f.archive(2022), "Cats", kSam, 5, 500, 2, 0);
    StatsFixture::addTotals(f.current(), "Cats", kSam, 6, 60, 0, 4);

    struct Case {
        BrowserData data;
        std::string games, kicks, freeF, freeA;
    };
    // From the roll-over to the new lists the current database repeats the
    // archived season: it is counted once.
    auto rolledOver = [&](SeasonPhase phase) {
        BrowserData d = f.career2023();
        d.seasonPhase = phase;
        return d;
    };
    // Six sources add up to 1 + 2 + 3 + 4 + 5 + 6 = 21 games and 37560 kicks. Frees for are 1 from
    // 2019 and 2 from 2022; frees against are 1 from 2019 and 4 from the current season. In the
    // Break and Off phases the current database drops out, which leaves 15 games, 37500 kicks and
    // 1 free against.
    const Case cases[] = {
        {f.career2023(), "21", "37560", "3", "5"},  // past 32767: the sums are wide
        {f.menu(), "3", "3000", "1", "1"},          // outside a career: the real seasons only
        {rolledOver(SeasonPhase::Break), "15", "37500", "3", "1"},
        {rolledOver(SeasonPhase::Off), "15", "37500", "3", "1"},
    };
    for (const auto& c : cases) {
        FocusStatsLabels labels = clearedFocusStats();
        refreshFocusStats(c.data, kSam, "All", false, labels);
        EXPECT_EQ(labels[0], c.games);
        EXPECT_EQ(labels[1], c.kicks);
        EXPECT_EQ(labels[13], c.freeF);
        EXPECT_EQ(labels[14], c.freeA);
    }

    // Under "All" an empty sum is still a figure, so 0 is shown. A single season without a row
    // gives the cleared labels instead, as the 2021 check in the previous test shows.
    FocusStatsLabels labels = clearedFocusStats();
    refreshFocusStats(f.career2023(), "Nobody", "All", false, labels);
    EXPECT_EQ(labels[0], "0") << "a player found nowhere shows 0 under totals";
    EXPECT_EQ(labels[14], "0");
}

// ------------------------------------------------------------ season data

namespace {

// Builds a "Game Results" choice and leaves the season at its default, the running one. Quarter 0
// asks for the final score and 1 to 4 for that quarter; with all set, the table has the columns of
// each quarter and of the final score, and quarter no longer selects anything.
SeasonDataChoice results(const std::string& club, const std::string& type = kAllChoice, int quarter = 0,
                         bool all = false) {
    SeasonDataChoice c;
    c.club = club;
    c.type = type;
    c.category = "Game Results";
    c.scores = {quarter, all};
    return c;
}

}  // namespace

TEST(SeasonData, ScoreSummariesForAClubAndForEveryClub) {
    HistoryFixture f;
    const auto db = f.league(0);
    HistoryFixture::addResult(db, "Season", 1, "Cats", 80, "Swans", 70);
    HistoryFixture::addResult(db, "Finals", 1, "Swans", 90, "Cats", 105);
    HistoryFixture::addResult(db, "Finals", 2, "Blues", 100, "Cats", 120);
    const BrowserData d = f.career2023();

    // Only away finals: For comes from the away side alone.
    SeasonDataResult r = loadSeasonData(d, results("Cats", "Finals"));
    ASSERT_TRUE(r.scores);
    EXPECT_TRUE(r.scores->byClub);
    // Cats are the away side in both finals, so For is 105 + 120 = 225 and Against is 90 + 100 =
    // 190. The 80 from the home-and-away match is left out by the type; if it slipped in, lowFor
    // would be 80.
    EXPECT_EQ(r.scores->lowFor, 105);
    EXPECT_EQ(r.scores->highFor, 120);
    EXPECT_EQ(r.scores->totalFor, 225);
    EXPECT_EQ(r.scores->totalAgainst, 190);
    EXPECT_EQ(r.scores->lowAgainst, 90);
    EXPECT_DOUBLE_EQ(r.scores->avgFor, 112.5);
    EXPECT_EQ(r.table.rows.size(), 2u);

    // With no club chosen, For means the home side and Against the away side: 80 + 90 + 100 = 270
    // for, and 120 is the highest away score.
    r = loadSeasonData(d, results(kAllChoice));
    EXPECT_FALSE(r.scores->byClub) << "Home and Away";
    EXPECT_EQ(r.scores->totalFor, 270);
    EXPECT_EQ(r.scores->highAgainst, 120);
    EXPECT_EQ(r.scores->lowFor, 80);
    EXPECT_EQ(r.table.headings[3], "GF");
    EXPECT_EQ(column(r.table, 2), (std::vector<std::string>{"Cats", "Swans", "Blues"})) << "the table's own order";

    // Totals past 32767 points.
    {
        Database league(db);
        // One transaction spares a commit for each of the 300 rows. The commit has to come before
        // the load, which reads through a connection of its own.
        Transaction t = league.transaction();
        for (int i = 0; i < 300; ++i)
            league.exec(
                "INSERT INTO TeamResults (Type, Rnd, HomeTeam, AwayTeam, HTeamTotalFinal, ATeamTotalFinal) "
                "VALUES ('Season', 2, 'Cats', 'Swans', 150, 1)");
        t.commit();
    }
    r = loadSeasonData(d, results("Cats"));
    // Type ALL counts the three earlier matches too: 305 + 45000 = 45305.
    EXPECT_EQ(r.scores->totalFor, 80 + 105 + 120 + 300 * 150);
}

TEST(SeasonData, QuarterAndAllScoreHeadings) {
    HistoryFixture f;
    HistoryFixture::addResult(f.league(0), "Season", 1, "Cats", 80, "Swans", 70);
    const BrowserData d = f.career2023();

    SeasonDataResult r = loadSeasonData(d, results(kAllChoice, kAllChoice, 2));
    const std::vector<std::string> q2 = {"Type", "Rnd",       "Home Team", "GQ2", "PQ2",
                                         "TQ2",  "Away Team", "GQ2",       "PQ2", "TQ2"};
    EXPECT_EQ(r.table.headings, q2);
    // Index 5 is the home side's TQ2; the fixture's final score of 80 stands at 40 for that
    // quarter.
    EXPECT_EQ(r.table.rows[0][5].text, "40");
    EXPECT_EQ(r.scores->totalFor, 40) << "the summary reads the quarter too";

    r = loadSeasonData(d, results(kAllChoice, kAllChoice, 2, true));
    // Four leading columns (type, round and both clubs) plus 30 scores: four quarters and the
    // final, each with three figures for two clubs. The headings repeat for home and away, so a
    // score column is known by its position alone.
    ASSERT_EQ(r.table.headings.size(), 34u);
    EXPECT_EQ(r.table.headings[3], "Away Team");
    const std::vector<std::string> expected4to9 = {"GQ1", "PQ1", "TQ1", "GQ1", "PQ1", "TQ1"};
    EXPECT_EQ(std::vector<std::string>(r.table.headings.begin() + 4, r.table.headings.begin() + 10), expected4to9);
    const std::vector<std::string> last = {"GF", "PF", "TF", "GF", "PF", "TF"};
    EXPECT_EQ(std::vector<std::string>(r.table.headings.begin() + 28, r.table.headings.end()), last);
    // In this layout the away club stands at index 3, not at 6 as in the single-quarter table. The
    // widths have to follow: 3 is a wide name column here and 6 a narrow score column.
    EXPECT_EQ(r.table.widths[3], 1400);
    EXPECT_EQ(r.table.widths[6], 430);
    EXPECT_EQ(r.scores->totalFor, 80) << "\"All\" sums the final score";
}

TEST(SeasonData, CrowdsInjuriesVotesAndResignings) {
    HistoryFixture f;
    const auto file = f.league(0);
    {
        Database db(file);
        db.exec(
            "INSERT INTO Crowds (Type, Rnd, HomeTeam, AwayTeam, Crowd) VALUES "
            "('Season', 1, 'Cats', 'Swans', 40000), ('Season', 2, 'Swans', 'Blues', 30001)");
        // The later injury is inserted first, so a load that did not sort by date would show it on
        // top. 1899-12-30 is day 0 of an OLE date and stands for no recovery date.
        db.exec(
            "INSERT INTO Injury (Type, Rnd, PlayerName, TeamName, InjuryType, InjuryLength, InjuryDate, "
            "InjuryRecoverDate, InjuryEffect) VALUES "
            "('Season', 3, ?, 'Cats', 'Hamstring', 3, '2023-04-10', '1899-12-30', 100), "
            "('Season', 1, 'Al Nine', 'Swans', 'Knee', 2, '2023-03-20', '2023-04-03', 0)",
            {kSam});
        db.exec("INSERT INTO Votes (Type, Rnd, HomeTeam, AwayTeam, VotesName3) VALUES ('GF', 1, 'Cats', 'Swans', 'A')");
        db.exec(
            "INSERT INTO Resign_log (Type, Rnd, PlayerName, Team, Summary) VALUES "
            "('Trade', 1, ?, 'Cats', 'Two years'), ('Season', 5, 'Al Nine', 'Swans', 'One year')",
            {kSam});
    }
    const BrowserData d = f.career2023();
    SeasonDataChoice c;

    c.category = "Crowds";
    SeasonDataResult r = loadSeasonData(d, c);
    ASSERT_TRUE(r.crowds);
    // 40000 + 30001 = 70001, more than 16 bits hold, and the odd sum shows that the average of
    // 35000.5 is not cut to a whole number.
    EXPECT_EQ(r.crowds->total, 70001);
    EXPECT_EQ(r.crowds->low, 30001);
    EXPECT_DOUBLE_EQ(r.crowds->average, 35000.5);
    EXPECT_FALSE(r.scores);
    // Pre-season matches draw no crowd rows: an empty view with its
    // summary cleared.
    c.type = "Pre";
    r = loadSeasonData(d, c);
    EXPECT_TRUE(r.table.rows.empty());
    EXPECT_EQ(r.table.note, kNoRecords);
    EXPECT_EQ(r.crowds->total, 0);

    // Starting from a fresh choice drops the "Pre" type, which would otherwise narrow the next
    // category as well.
    c = {};
    c.category = "Injuries";
    r = loadSeasonData(d, c);
    EXPECT_TRUE(r.injuryNote);
    ASSERT_EQ(r.table.rows.size(), 2u);
    EXPECT_EQ(r.table.headings[8], "%");
    EXPECT_EQ(r.table.rows[0][2].text, "Al Nine") << "by injury date";
    EXPECT_EQ(r.table.rows[0][6].text, "20/03/2023");
    // The length is recovery date less injury date: 20 March to 3 April is 14 days. Without a
    // recovery date the row below shows 0, since subtracting from day 0 would give a large
    // negative number.
    EXPECT_EQ(r.table.rows[0][9].text, "14");
    EXPECT_EQ(r.table.rows[1][7].text, kNotAvailable) << "the empty date";
    EXPECT_EQ(r.table.rows[1][9].text, "0");
    c.category = "Current Injuries";
    c.club = "Cats";
    r = loadSeasonData(d, c);
    EXPECT_EQ(column(r.table, 2), std::vector<std::string>{kSam});

    c = {};
    c.category = "Media Votes";
    c.type = "Pre";
    r = loadSeasonData(d, c);
    // A refusal is a text given in place of a table. value_or turns an absent one into an empty
    // string, so the check fails with a message and does not read an empty optional.
    EXPECT_EQ(r.refusal.value_or(""), "No votes in the pre-season");
    c.type = "Finals";
    EXPECT_TRUE(loadSeasonData(d, c).table.rows.empty()) << "grand final votes only under ALL";
    c.type = kAllChoice;
    // The one stored vote has the type GF, which the "Finals" filter does not match.
    EXPECT_EQ(loadSeasonData(d, c).table.rows.size(), 1u);

    c = {};
    c.category = "Re-sign Summary";
    c.type = "Season";
    c.club = "Cats";
    r = loadSeasonData(d, c);
    // Sam's row is stored as 'Trade' while 'Season' was asked for, and it still appears. The club
    // does narrow the list: Al Nine of the Swans is gone.
    EXPECT_EQ(column(r.table, 2), std::vector<std::string>{kSam}) << "the type does not narrow the list";
    EXPECT_FALSE(r.injuryNote);
}

// Finals rows read by their week, as every screen counts finals: the
// qualifying final (stored as round 2) is week 1, the grand final week 4.
TEST(SeasonData, FinalsRoundsReadAsTheirWeek) {
    HistoryFixture f;
    const auto file = f.league(0);
    HistoryFixture::addResult(file, "Season", 23, "Cats", 80, "Swans", 70);
    HistoryFixture::addResult(file, "Finals", 2, "Swans", 90, "Cats", 105);
    HistoryFixture::addResult(file, "Finals", 5, "Blues", 100, "Cats", 120);
    {
        Database db(file);
        db.exec("INSERT INTO Votes (Type, Rnd, HomeTeam, AwayTeam, VotesName3) VALUES ('GF', 5, 'Blues', 'Cats', 'A')");
        db.exec(
            "INSERT INTO Report (Type, Rnd, PlayerName, TeamName, ReportType) VALUES ('Finals', 3, ?, 'Cats', "
            "'Striking')",
            {kSam});
    }
    const BrowserData d = f.career2023();
    SeasonDataChoice c;
    c.category = "Game Results";
    // The week is the stored round less one, for finals alone: 2 reads as 1 and 5 as 4, while
    // round 23 of the season is left as it is. The same holds for votes of type GF and for
    // reports, where 3 reads as 2.
    EXPECT_EQ(column(loadSeasonData(d, c).table, 1), (std::vector<std::string>{"23", "1", "4"}));
    c.category = "Media Votes";
    EXPECT_EQ(column(loadSeasonData(d, c).table, 1), std::vector<std::string>{"4"});
    c.category = "Reports";
    EXPECT_EQ(column(loadSeasonData(d, c).table, 1), std::vector<std::string>{"2"});
}

TEST(SeasonData, AMissingArchiveNamesItsFile) {
    HistoryFixture f;
    std::filesystem::remove(f.league(2020));
    SeasonDataChoice c = results(kAllChoice);
    // Game results come from the league file, so the season is pointed at the year whose file was
    // just removed.
    c.season = 2020;
    try {
        loadSeasonData(f.career2023(), c);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("2020Data.mdb"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(f.league(2020)));
}

// ------------------------------------------------------------ leaders

TEST(Leaders, TopAmountKeepsTiesAndAveragesLeaveOutPlayersWithoutAGame) {
    HistoryFixture f;
    {
        Database db(f.current());
        // Goals 20 down to 12, then three players on 11, then 10.
        for (int i = 0; i < 13; ++i) {
            // Even numbers play for Swans and odd ones for Cats, which gives club totals of 101
            // and 86 goals.
            const int goals = i < 9 ? 20 - i : (i < 12 ? 11 : 10);
            db.exec("INSERT INTO AllPlayerStats (team, Name, Games, goals) VALUES (?, ?, ?, ?)",
                    {i % 2 ? "Cats" : "Swans", "P" + std::to_string(i), 4, goals});
        }
        // A player with 0 games counts in the totals with 0 goals, but an average for him would
        // divide by zero.
        db.exec("INSERT INTO AllPlayerStats (team, Name, Games, goals) VALUES ('Cats', ?, 0, 0)", {kSam});
    }
    const BrowserData d = f.career2023();
    // The default choice asks for goals as player totals, so just the amount is set.
    LeadersChoice c;
    c.amount = "10";
    LeadersResult r = loadLeaders(d, c);
    // The cut at 10 falls on the first player with 11 goals, and the other two with 11 stay as
    // well.
    EXPECT_EQ(r.table.rows.size(), 12u);
    EXPECT_EQ(r.table.headings, (std::vector<std::string>{"Team", "Name", "Goals"}));
    EXPECT_EQ(r.table.rows[0][2].text, "20");

    c.amount = "ALL";
    r = loadLeaders(d, c);
    EXPECT_EQ(r.table.rows.size(), 14u) << "totals keep the player without a game";
    c.type = kPlayerAverages;
    r = loadLeaders(d, c);
    EXPECT_EQ(r.table.rows.size(), 13u);
    EXPECT_EQ(r.table.headings[2], "Goals Avg");
    // Player averages show two decimals: 20 / 4 = 5.00 at the top and 10 / 4 = 2.50 at the end,
    // where whole-number division would give 2.
    EXPECT_EQ(r.table.rows[0][2].text, "5.00");
    EXPECT_EQ(r.table.rows.back()[2].text, "2.50") << "averages divide as reals";

    // A club's games are the most any of its players played.
    c.type = kTeamAverages;
    r = loadLeaders(d, c);
    ASSERT_EQ(r.table.rows.size(), 2u);
    EXPECT_EQ(r.table.headings, (std::vector<std::string>{"Team", "Games", "Goals Avg"}));
    EXPECT_EQ(r.table.rows[0][0].text, "Swans");
    // 101 / 4 = 25.25 is shown with one decimal and its half rounded up. Adding up the games of
    // all seven Swans would divide by 28 instead.
    EXPECT_EQ(r.table.rows[0][2].text, "25.3");  // 101 goals / 4 games
    c.type = kTeamTotals;
    r = loadLeaders(d, c);
    EXPECT_EQ(r.table.rows[0][2].text, "101");
}

TEST(Leaders, OddsMediaVotesFantasyAndRefusals) {
    HistoryFixture f;
    {
        Database db(f.current());
        db.exec(
            "INSERT INTO AllPlayerStats (team, Name, Games, kicks, hballs, goals, FreeA, \"Media Votes\", "
            "\"Vorlane Odds\") VALUES ('Cats', ?, 2, 10, 5, 1, 1, 3, 12.5), ('Swans', 'B', 4, 1, 0, 0, 0, 8, 7)",
            {kSam});
    }
    const BrowserData d = f.career2023();
    LeadersChoice c;
    c.category = "Vorlane Odds";
    LeadersResult r = loadLeaders(d, c);
    EXPECT_EQ(r.table.headings[2], "Vorlane Odds");
    // Odds are shown as stored, with two decimals, and are not divided by games.
    EXPECT_EQ(column(r.table, 2), (std::vector<std::string>{"12.50", "7.00"}));
    for (const auto& [type, text] : {std::pair{kPlayerAverages, "Can't get an average for Vorlane Odds"},
                                     std::pair{kTeamTotals, "Can't get a total for Team Vorlane Odds"},
                                     std::pair{kTeamAverages, "Can't get an average for Team Vorlane Odds"}}) {
        c.type = type;
        EXPECT_EQ(loadLeaders(d, c).refusal.value_or(""), text);
    }

    c.category = "Media Votes";
    c.type = kTeamAverages;
    r = loadLeaders(d, c);
    EXPECT_EQ(r.table.headings[2], "Media Votes Avg");
    // Swans have 8 votes in 4 games and Cats 3 in 2, so 2.0 comes before 1.5.
    EXPECT_EQ(column(r.table, 2), (std::vector<std::string>{"2.0", "1.5"}));

    c.category = "Fantasy";
    c.type = kPlayerTotals;
    r = loadLeaders(d, c);
    EXPECT_EQ(r.table.rows[0][1].text, kSam);
    // Three points a kick, two a handball and six a goal, less three for a free against.
    EXPECT_EQ(r.table.rows[0][2].text, "43");  // 30 + 10 + 6 - 3

    // An empty season: no rows and the note.
    HistoryFixture g;
    r = loadLeaders(g.career2023(), LeadersChoice{});
    EXPECT_TRUE(r.table.rows.empty());
    EXPECT_EQ(r.table.note, "No data found");
}

// ------------------------------------------------------------ best performances

TEST(Best, NamesJoinedAndEveryStoredRound) {
    const std::pair<const char*, const char*> cases[] = {
        {"A|B|C", "A, B, C"}, {"Sam O'Brien", "Sam O'Brien"}, {"A|B", "A, B"}, {"", ""}};
    // Only the bar between names is replaced; a single name, apostrophe included, and an empty
    // text pass through unchanged.
    for (const auto& [in, out] : cases) EXPECT_EQ(trimTeams(in), out) << in;

    HistoryFixture f;
    const BrowserData d = f.career2023();
    BestResult r = loadBest(d, 0, "Goals");
    EXPECT_EQ(r.table.headings, (std::vector<std::string>{"Type", "Rnd", "Players", "Val"}));
    EXPECT_TRUE(r.table.rows.empty()) << "a pre-season-only season stores no rounds";
    {
        Database db(f.league(0));
        db.exec(
            "INSERT INTO best (Type, Rnd, mostMarks, mostMarksVal) VALUES ('Season', 1, ?, 12), "
            "('Season', 2, 'Al Nine', 9), ('Finals', 5, 'Al Five', 7)",
            {kSam + "|Al Ten"});
    }
    // The stem picks a pair of columns, here mostMarks for the names and mostMarksVal for the
    // figure. Players who share the best figure of a round are stored in one field, so they stay
    // one row.
    r = loadBest(d, 0, bestStem("Marks"));
    EXPECT_EQ(column(r.table, 2), (std::vector<std::string>{kSam + ", Al Ten", "Al Nine", "Al Five"}));
    EXPECT_EQ(column(r.table, 3), (std::vector<std::string>{"12", "9", "7"}));
    // The grand final (stored as round 5) reads as finals week 4.
    EXPECT_EQ(column(r.table, 1), (std::vector<std::string>{"1", "2", "4"}));
}

TEST(Best, ASeasonWithoutTheFantasyColumnsSaysSo) {
    HistoryFixture f;
    {
        Database db(f.league(2021));
        // The rebuilt table keeps the goals pair alone, so the columns for both "Fant" and "Disp"
        // are gone.
        db.execScript(
            "DROP TABLE best; CREATE TABLE best (Type TEXT, Rnd INTEGER, mostGoals TEXT, "
            "mostGoalsVal INTEGER)");
    }
    const BrowserData d = f.career2023();
    // Of the missing columns, those for "Fant" give a refusal the user can read, while those for
    // "Disp" throw. Turning each failed query into the refusal would hide real errors.
    EXPECT_EQ(loadBest(d, 2021, "Fant").refusal.value_or(""), kFantasyTooNew);
    EXPECT_FALSE(loadBest(d, 2021, "Goals").refusal);
    EXPECT_THROW(loadBest(d, 2021, "Disp"), std::exception) << "other failures are errors";
}

/*
 * Checks the career history tables and the all-time leaders, which are built from per-season
 * databases, season and club records and draft files. Each test fills files through
 * CareerHistoryFixture, may set the season phase or round in f.files, and then compares columns of
 * the resulting Grid. The phase matters because it decides whether the running season, 2022, is
 * shown, held back or left out. History tables return their rows together with a list of problems,
 * so an unreadable season is named while the others still show; careerLeaders returns a bare Grid.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "CareerHistoryFixture.h"
#include "stats/CareerHistory.h"
#include "stats/CareerLeaders.h"

using namespace quendara;
using namespace quendara::stats;
using quendara::test::CareerHistoryFixture;

namespace {

// Collects one column's text from every row, so a single comparison also catches a missing, extra
// or misplaced row. The column c must exist in each row.
std::vector<std::string> column(const Grid& t, int c) {
    std::vector<std::string> v;
    for (const auto& r : t.rows) v.push_back(r[static_cast<std::size_t>(c)].text);
    return v;
}

TEST(CareerHistory, FirstSeasonShowsHeadersAndNoDraftYears) {
    CareerHistoryFixture f;
    // 2020 is the career's first year, so while it is running there is no finished season to list.
    // No archive is expected either, which is why the problems stay empty.
    f.files.seasonYear = 2020;
    const auto premiers = premiersTable(f.files);
    EXPECT_EQ(premiers.table.columnCount(), 9);
    EXPECT_TRUE(premiers.table.rows.empty());
    EXPECT_TRUE(premiers.problems.empty());
    EXPECT_TRUE(medalWinnersTable(f.files).table.rows.empty());
    EXPECT_TRUE(categoryChoices(f.files, "National Draft Picks").entries.empty());
    // Unlike the draft picks, the team choices include the running year itself.
    EXPECT_EQ(categoryChoices(f.files, "All-Australian Teams").entries, std::vector<std::string>{"2020"});
}

TEST(CareerHistory, PremiersTakeTheAwayClubOnEqualTotalsAndNoteAMissingArchive) {
    CareerHistoryFixture f;
    {
        auto db = f.dataDb(2021);
        // Round 5 is the grand final. At 80 all, the away club, Hawks, goes in the premier's
        // column and Cats in the other club's.
        CareerHistoryFixture::addFinal(db, 5, "Cats", "Hawks", 80, 80);
    }
    const auto h = premiersTable(f.files);
    // ASSERT stops the test here if the row is missing; EXPECT would carry on and index an empty
    // vector.
    ASSERT_EQ(h.table.rows.size(), 1u);
    EXPECT_EQ(h.table.rows[0][0].text, "2021");
    EXPECT_EQ(h.table.rows[0][1].text, "Hawks");
    EXPECT_EQ(h.table.rows[0][5].text, "Cats");
    // 2020's archive was never made: named, and the rest still shows.
    ASSERT_EQ(h.problems.size(), 1u);
    EXPECT_NE(h.problems[0].find("2020Data.mdb"), std::string::npos);
}

TEST(CareerHistory, TiedMedalWinnersShareTheirYear) {
    CareerHistoryFixture f;
    {
        auto db = f.statsDb(2020);
        CareerHistoryFixture::addPlayer(db, "Cats", "Al Brown", 20);
        CareerHistoryFixture::addPlayer(db, "Hawks", "Bo Green", 20);
        CareerHistoryFixture::addPlayer(db, "Swans", "Cy White", 19);
    }
    {
        auto db = f.statsDb(2021);  // nobody polled: no winner
        CareerHistoryFixture::addPlayer(db, "Cats", "Al Brown", 0);
    }
    // The winners also depend on reports held in the data databases, as the next test shows, so
    // both are made, though empty, for a run without problems.
    f.dataDb(2020);
    f.dataDb(2021);
    const auto h = medalWinnersTable(f.files);
    // The year is written only on the first of the tied rows. 2021 adds no row at all, since its
    // best count is 0.
    EXPECT_EQ(column(h.table, 0), (std::vector<std::string>{"2020", ""}));
    EXPECT_EQ(column(h.table, 1), (std::vector<std::string>{"Al Brown", "Bo Green"}));
    EXPECT_TRUE(h.problems.empty());
}

TEST(CareerHistory, TheMedalWinnerIsTheOneTheCountNamed) {
    CareerHistoryFixture f;
    {
        auto db = f.statsDb(2020);
        CareerHistoryFixture::addPlayer(db, "Cats", "Al Brown", 24);
        CareerHistoryFixture::addPlayer(db, "Hawks", "Bo Green", 21);
        CareerHistoryFixture::addPlayer(db, "Swans", "Cy White", 20);
    }
    {
        // Al Brown was suspended in the season; Bo Green only in the grand
        // final, after the count.
        auto db = f.dataDb(2020);
        // The 24 votes are passed over and 21 wins: a guilty report with weeks rules a player out
        // only when its type is Season. Cy White's report carries 0 weeks, but with 20 votes he
        // stays behind Bo Green either way.
        db.exec(
            "INSERT INTO Report (Type, Rnd, PlayerName, TeamName, ReportResult, ReportWeeks) VALUES "
            "('Season', 9, 'Al Brown', 'Cats', 'Guilty', 2), ('Finals', 5, 'Bo Green', 'Hawks', 'Guilty', 1), "
            "('Season', 3, 'Cy White', 'Swans', 'Guilty', 0)");
    }
    // Both 2021 databases exist but hold no players, so the year gives neither a winner nor a
    // problem.
    f.statsDb(2021);
    f.dataDb(2021);
    const auto h = medalWinnersTable(f.files);
    EXPECT_EQ(column(h.table, 0), (std::vector<std::string>{"2020"}));
    EXPECT_EQ(column(h.table, 1), (std::vector<std::string>{"Bo Green"}));
    EXPECT_EQ(column(h.table, 2), (std::vector<std::string>{"21"}));
    EXPECT_TRUE(h.problems.empty());
}

TEST(CareerHistory, AClubsSeasonsFindItsLatestFinal) {
    CareerHistoryFixture f;
    {
        // Won the first final, rested, lost the preliminary final.
        auto db = f.dataDb(2020);
        CareerHistoryFixture::addLadder(db, "Cats", 16, 2);
        // The result comes from the last final the club itself played. Cats won in round 2 and
        // lost in round 4, which reads as "Week 3 of Finals"; the round 5 match between two other
        // clubs must not count for them.
        CareerHistoryFixture::addFinal(db, 2, "Cats", "Swans", 90, 60);
        CareerHistoryFixture::addFinal(db, 4, "Hawks", "Cats", 70, 60);
        CareerHistoryFixture::addFinal(db, 5, "Hawks", "Swans", 70, 60);
    }
    {
        auto db = f.dataDb(2021);
        CareerHistoryFixture::addLadder(db, "Cats", 15, 3);
        CareerHistoryFixture::addFinal(db, 5, "Swans", "Cats", 66, 66);  // a draw goes to the away club
    }
    {
        auto db = f.dataDb(2022);
        CareerHistoryFixture::addLadder(db, "Cats", 3, 1);
        CareerHistoryFixture::addFinal(db, 5, "Cats", "Hawks", 50, 90);
    }
    struct Case {
        SeasonPhase phase;
        int round;
        std::vector<std::string> results;
    };
    // The 2022 file holds the lost grand final in all three cases, so only the phase and round
    // change the answer: "N/A" during the season, "Runner Up" in the finals, and no 2022 row in
    // the break.
    const Case cases[] = {
        {SeasonPhase::Season, 4, {"Week 3 of Finals", "Grand Final Winner", "N/A"}},
        {SeasonPhase::Finals, 5, {"Week 3 of Finals", "Grand Final Winner", "Runner Up"}},
        // After the year turns the running file still holds last season.
        {SeasonPhase::Break, 0, {"Week 3 of Finals", "Grand Final Winner"}},
    };
    for (const auto& c : cases) {
        f.files.seasonPhase = c.phase;
        f.files.currentRound = c.round;
        const auto h = teamPerformanceTable(f.files, "Cats");
        EXPECT_EQ(column(h.table, 10), c.results) << static_cast<int>(c.phase);
        EXPECT_TRUE(h.problems.empty());
    }
}

// "Pos" is where the club finished: LastRound was numbered before the last
// round was played, so it is read from the ladder itself, in the order the
// finals were drawn (points, percentage, name).
TEST(CareerHistory, TeamPerformanceShowsTheFinalLadderPlace) {
    CareerHistoryFixture f;
    // In the break the running 2022 is left out, so the first checks see two rows. The switch to
    // Finals further down brings in the third.
    f.files.seasonPhase = SeasonPhase::Break;
    {
        // Cats went past the Hawks in the last round.
        auto db = f.dataDb(2020);
        // The last argument is the out-of-date LastRound place and the one before it decides the
        // points. Cats have 14 against 13 and must show 1, although their stored place is 2.
        CareerHistoryFixture::addLadder(db, "Hawks", 13, 1);
        CareerHistoryFixture::addLadder(db, "Cats", 14, 2);
        CareerHistoryFixture::addLadder(db, "Swans", 2, 3);
    }
    {
        // Level on points: the better percentage first.
        auto db = f.dataDb(2021);
        CareerHistoryFixture::addLadder(db, "Swans", 15, 3);
        CareerHistoryFixture::addLadder(db, "Cats", 12, 1);
        CareerHistoryFixture::addLadder(db, "Hawks", 12, 2);
        // Cats and Hawks are level on 12, so this raises Hawks above Cats. Cats finish third
        // behind Swans on 15, although their stored place is 1.
        db.exec("UPDATE LadderNormal SET Percentage = 120 WHERE TeamName = 'Hawks'");
    }
    {
        // Level on points and percentage: by name.
        auto db = f.dataDb(2022);
        // The stored places run against the names on purpose: Swans have 1 and Cats 2, yet Cats
        // must come first by name.
        CareerHistoryFixture::addLadder(db, "Swans", 10, 1);
        CareerHistoryFixture::addLadder(db, "Cats", 10, 2);
    }
    const auto h = teamPerformanceTable(f.files, "Cats");
    EXPECT_EQ(column(h.table, 0), (std::vector<std::string>{"2020", "2021"}));
    EXPECT_EQ(column(h.table, 9), (std::vector<std::string>{"1", "3"}));
    f.files.seasonPhase = SeasonPhase::Finals;
    EXPECT_EQ(column(teamPerformanceTable(f.files, "Cats").table, 9), (std::vector<std::string>{"1", "3", "1"}));
    // The same three ladders seen from another club: Swans are last in 2020, first on 15 in 2021,
    // and second by name in 2022.
    EXPECT_EQ(column(teamPerformanceTable(f.files, "Swans").table, 9), (std::vector<std::string>{"3", "1", "2"}));
    EXPECT_TRUE(h.problems.empty());
}

TEST(CareerHistory, TeamPerformanceShowsItsPercentageWithOneDecimal) {
    CareerHistoryFixture f;
    {
        auto db = f.dataDb(2020);
        db.exec("INSERT INTO LadderNormal (TeamName, Played, Percentage) VALUES ('Cats', 22, 82.4691358)");
    }
    const auto h = teamPerformanceTable(f.files, "Cats");
    ASSERT_EQ(h.table.rows.size(), 1u);
    // The cell holds two values: rounded text for display and the full number for sorting. Sorting
    // by the text would make 82.46 and 82.54 equal.
    EXPECT_EQ(h.table.rows[0][7].text, "82.5");
    EXPECT_DOUBLE_EQ(*h.table.rows[0][7].number, 82.4691358) << "sorts by the whole value";
}

TEST(CareerHistory, TeamPerformanceLeavesOutTheNonClubs) {
    CareerHistoryFixture f;
    // The names left out are given in mixed case, so "extras" and "rookies" must be dropped just
    // as "Coach" is.
    f.files.teamNames = {"Cats", "extras", "Coach", "rookies", "Swans"};
    EXPECT_EQ(categoryChoices(f.files, "Team Performance").entries, (std::vector<std::string>{"Cats", "Swans"}));
    // The same five names all stay for the club champions, so the filter belongs to the category
    // and not to the list of teams.
    EXPECT_EQ(categoryChoices(f.files, "Club Champions").entries.size(), 5u);
}

TEST(CareerHistory, DraftPicksShowEmptyAndForfeitedPicks) {
    CareerHistoryFixture f;
    // Two parallel lists, clubs then players, with place 0 blank and skipped. Pick 1 is Cats with
    // Al Brown, pick 2 has no club and reads "No Pick" in both columns, pick 3 is forfeited and
    // pick 4 has a club but no player, and both of those read "DNP".
    DraftPicks picks{{"", "Cats", "", "Swans", "Hawks"}, {"", "Al Brown", "", "Forfeit Pick", ""}};
    // The reader ignores the path and hands back the same picks each time, so the test depends on
    // whether a draft file exists and not on its format.
    const DraftReader read = [&](const std::filesystem::path&) { return picks; };
    EXPECT_TRUE(draftPicksTable(f.files, 2021, DraftKind::National, read).table.rows.empty());  // no file
    // One character is enough, because the file only has to exist. The National table above stayed
    // empty for want of a file, though the reader would have given picks.
    std::ofstream(historyDraftFile(f.files, 2021, DraftKind::Rookie)) << "x";
    const auto h = draftPicksTable(f.files, 2021, DraftKind::Rookie, read);
    EXPECT_EQ(column(h.table, 1), (std::vector<std::string>{"Cats", "No Pick", "Swans", "Hawks"}));
    EXPECT_EQ(column(h.table, 2), (std::vector<std::string>{"Al Brown", "No Pick", "DNP", "DNP"}));
    EXPECT_EQ(historyDraftFile(f.files, 2021, DraftKind::Preseason).filename(), "2021predraft.dat");
}

TEST(CareerHistory, AwardsAndTeamOfYearOfTheRunningSeasonWaitForTheFinals) {
    CareerHistoryFixture f;
    SeasonRecord r;
    // One entry for each season from 2020, so the third, Cy White, belongs to the running 2022 and
    // is held back until the finals.
    r.mediaMvp = std::vector<std::string>{"Al Brown", "Bo Green", "Cy White"};
    TeamOfYearEntry team{};
    // Only the first and last of the 22 places are filled, which pins both ends of the position
    // labels: place 0 is "BP" and place 21 is "Inter".
    team[0] = "Al Brown";
    team[21] = "Di Black";
    r.teamOfYear = std::vector<TeamOfYearEntry>{team, team, team};
    f.writeSeason(r);
    EXPECT_EQ(column(awardsTable(f.files, "Media MVP").table, 1), (std::vector<std::string>{"Al Brown", "Bo Green"}));
    // The held-back team still has its rows, with the names blank, so rows[0] can be read before
    // the finals.
    EXPECT_EQ(teamOfYearTable(f.files, 2022).table.rows[0][1].text, "");
    f.files.seasonPhase = SeasonPhase::Finals;
    EXPECT_EQ(column(awardsTable(f.files, "Media MVP").table, 1).size(), 3u);
    const auto oz = teamOfYearTable(f.files, 2022).table;
    ASSERT_EQ(oz.rows.size(), 22u);
    EXPECT_EQ(oz.rows[0][0].text, "BP");
    EXPECT_EQ(oz.rows[0][1].text, "Al Brown");
    EXPECT_EQ(oz.rows[21][0].text, "Inter");
    EXPECT_EQ(oz.rows[21][1].text, "Di Black");
    // No record at all is named, not a crash.
    std::filesystem::remove(f.files.seasonRecordFile());
    EXPECT_EQ(awardsTable(f.files, "Rising Star").problems.size(), 1u);
}

TEST(CareerHistory, ClubChampionsShowStoredSeasonsAndNameAShortRecord) {
    CareerHistoryFixture f;
    ClubRecord r;
    // Place 0 is unused and place 1 is 2020, so this list ends one short of 2021. The stored
    // champion still shows and the missing year is named.
    r.championHistory = std::vector<std::string>{"", "Al Brown"};  // 2021 missing
    f.writeClub("Cats", r);
    auto h = clubChampionsTable(f.files, "Cats");
    EXPECT_EQ(column(h.table, 1), std::vector<std::string>{"Al Brown"});
    ASSERT_EQ(h.problems.size(), 1u);
    EXPECT_NE(h.problems[0].find("2021"), std::string::npos);
    // The running season shows once its champion is stored.
    r.championHistory = std::vector<std::string>{"", "Al Brown", "Bo Green", "Cy White"};
    f.writeClub("Cats", r);
    h = clubChampionsTable(f.files, "Cats");
    EXPECT_EQ(column(h.table, 0), (std::vector<std::string>{"2020", "2021", "2022"}));
    EXPECT_TRUE(h.problems.empty());
}

// --- all-time leaders

void addCareer(Database& db, const std::string& team, const std::string& name, int debut, int games, int goals) {
    // A team string holds each club followed by "|", as in "Hawks|Cats|". Kicks are set to ten
    // times the games.
    db.exec("INSERT INTO AllPlayerStats (team, Name, Debut, Games, goals, kicks) VALUES (?, ?, ?, ?, ?, ?)",
            {team, name, debut, games, goals, games * 10});
}

TEST(CareerLeaders, TopAmountKeepsTiesAndDebutFilters) {
    CareerHistoryFixture f;
    {
        auto db = f.historyDb();
        addCareer(db, "Hawks|Cats|", "Al Brown", 2020, 40, 50);
        addCareer(db, "Hawks|", "Bo Green", 2021, 30, 30);
        addCareer(db, "Cats|", "Cy White", 2020, 30, 30);
        addCareer(db, "", "Di Black", 0, 0, 0);  // never played
        addCareer(db, "Swans|", "Ed Grey", 2022, 10, 30);
    }
    LeadersQuery q;
    q.category = "Goals";
    // Two are asked for but four come back: Al Brown has 50 goals, and the second place is shared
    // by three players on 30, none of whom may be cut.
    q.amount = 2;
    auto t = careerLeaders(f.files, q);
    EXPECT_EQ(t.columnCount(), 7);
    EXPECT_EQ(column(t, 1), (std::vector<std::string>{"Al Brown", "Bo Green", "Cy White", "Ed Grey"}));
    EXPECT_EQ(column(t, 0)[0], "HAW, CAT");
    EXPECT_EQ(column(t, 3)[0], "-");
    // Ed Grey's 30 goals in 10 games give an average of 3.00, always with two decimals here.
    EXPECT_EQ(column(t, 6)[3], "3.00");
    q.category = "Games";
    // An amount of 0 lifts the limit, so only the debut year filters. Al Brown and Cy White began
    // in 2020 and drop out, as does Di Black, whose debut is 0.
    q.amount = 0;
    q.startSeason = 2021;
    t = careerLeaders(f.files, q);
    EXPECT_EQ(t.columnCount(), 5);
    EXPECT_EQ(column(t, 1), (std::vector<std::string>{"Bo Green", "Ed Grey"}));
}

TEST(CareerLeaders, MedalVotesAreSummedOverTheArchives) {
    CareerHistoryFixture f;
    {
        auto db = f.historyDb();
        addCareer(db, "Cats|", "Al Brown", 2020, 40, 0);
        addCareer(db, "Hawks|", "Bo Green", 2020, 40, 0);
    }
    {
        auto db = f.statsDb(2020);
        CareerHistoryFixture::addPlayer(db, "Cats", "Al Brown", 12);
        CareerHistoryFixture::addPlayer(db, "Hawks", "Bo Green", 15);
    }
    {
        auto db = f.statsDb(2021);
        // Al Brown's 12 and 9 add up to 21 and pass Bo Green's 15, although Bo Green led after
        // 2020. Having no row in 2021 adds nothing to a player's total and does not drop him.
        CareerHistoryFixture::addPlayer(db, "Cats", "Al Brown", 9);
    }
    LeadersQuery q;
    q.category = "Vorlane Votes";
    q.amount = 0;
    const auto t = careerLeaders(f.files, q);
    EXPECT_EQ(column(t, 1), (std::vector<std::string>{"Al Brown", "Bo Green"}));
    EXPECT_EQ(column(t, 5), (std::vector<std::string>{"21", "15"}));
}

// Each club in the stored string ends with "|", so the last one must not leave a trailing comma,
// and an empty history stays empty.
TEST(CareerLeaders, ShortClubHistory) {
    EXPECT_EQ(shortClubHistory("Hawks|Cats|"), "HAW, CAT");
    EXPECT_EQ(shortClubHistory("Hawks|"), "HAW");
    EXPECT_EQ(shortClubHistory(""), "");
}

}  // namespace

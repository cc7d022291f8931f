// The ladder, the cup and finals winners and the coach score at season end.
#include <gtest/gtest.h>

#include "career/RoundFixtures.h"
#include "career/season/SeasonCoachScore.h"
#include "career/season/SeasonLadder.h"
#include "career/season/SeasonWinners.h"
#include "career/tasks/SeasonEndTasks.h"
#include "career/week/WeekCommit.h"
#include "data/CareerStore.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/schema/CareerSchemas.h"
#include "support/TempDir.h"

using namespace quendara;

namespace {

// Two new databases in a temporary folder, with the season data and season statistics tables
// already made. The folder is declared first, so it is built before the databases and removed
// after they have closed.
struct LeagueDbs {
    test::TempDir dir;
    Database data{dir.path() / "seasonData.mdb", OpenMode::Create};
    Database stats{dir.path() / "seasonStats.mdb", OpenMode::Create};
    LeagueDbs() {
        schema::createSeasonDataDb(data);
        schema::createSeasonStatsDb(stats);
    }
    // Played is fixed at 3, and the scores default to 1000 each way for tests that care about
    // order alone. The column For is quoted because FOR is an SQL keyword.
    void club(const std::string& name, int points, double pct, int forScore = 1000, int against = 1000) {
        data.exec(
            "INSERT INTO LadderNormal (TeamName, Played, Points, Percentage, \"For\", Against) "
            "VALUES (?, 3, ?, ?, ?, ?)",
            {name, points, pct, forScore, against});
    }
    // Splits a total into goals of six points and the rest: 82 gives 13 goals and 4 points, 64
    // gives 10 and 4. The arguments run club, total, club, total, while the statement names both
    // clubs first, so keep the value list in the order of its columns.
    void result(const std::string& type, int round, const std::string& home, int homeTotal, const std::string& away,
                int awayTotal) {
        data.exec(
            "INSERT INTO TeamResults (Type, Rnd, HomeTeam, AwayTeam, HTeamGoalFinal, HTeamPtFinal, "
            "HTeamTotalFinal, ATeamGoalFinal, ATeamPtFinal, ATeamTotalFinal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {type, round, home, away, homeTotal / 6, homeTotal % 6, homeTotal, awayTotal / 6, awayTotal % 6,
             awayTotal});
    }
};

// Reads one column as shown text. The checked access throws on a row with too few cells, so a lost
// column fails the test instead of reading past the row.
std::vector<std::string> column(const Grid& t, std::size_t c) {
    std::vector<std::string> out;
    for (const auto& row : t.rows) out.push_back(row.at(c).text);
    return out;
}

TEST(SeasonLadder, OneOrderForGridsStoredPlacesAndReaders) {
    LeagueDbs l;
    // An empty ladder gives a single row with one cell of text, so a caller can't count on the
    // full set of columns being there.
    EXPECT_EQ(ladderPanel(l.data, false, false).rows, (std::vector<GridRow>{{"No data for this round"}}));
    // Stored out of order; Cats and Bears tie on points and percentage.
    l.club("Cats", 8, 110.5);
    l.club("Swans", 12, 90);
    l.club("Bears", 8, 110.5);
    l.club("Crows", 8, 120);
    // Points come first, so Swans lead with 12 despite the lowest percentage. Crows follow with
    // 120 against 110.5, and the tied pair falls back to the name: Bears before Cats, though Cats
    // were stored first.
    const std::vector<std::string> order = {"Swans", "Crows", "Bears", "Cats"};
    EXPECT_EQ(ladderClubs(l.data), order);
    storeLadder(l.data);
    storeLadder(l.data);  // twice gives the same places

    const Grid std = ladderPanel(l.data, false, false);
    EXPECT_EQ(std.headings, (std::vector<std::string>{"Pos", "Team", "P", "W", "L", "D", "F", "A", "%", "Pts", "LR"}));
    EXPECT_EQ(column(std, 1), order);
    EXPECT_EQ(column(std, 0), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(column(std, 10), (std::vector<std::string>(4, "-"))) << "no round played yet";
    EXPECT_EQ(std.rows[2][8], "110.5");
    EXPECT_EQ(column(ladderPanel(l.data, false, true), 10), (std::vector<std::string>(4, "-")));

    // The second argument swaps the headings for the advanced set, and the order of the clubs must
    // stay that of the standard grid.
    const Grid adv = ladderPanel(l.data, true, false);
    EXPECT_EQ(adv.headings, (std::vector<std::string>{"Pos", "Team", "8W", "8L", "12W", "12L", "60W", "60L", "HW", "HL",
                                                      "AW", "AL"}));
    EXPECT_EQ(column(adv, 1), order);
}

// "LR" is where a club stood before the last round played, not the place
// the week's start numbered into LastRound (which is "Pos" again); the
// percentage shows one decimal, the stored value unchanged.
TEST(SeasonLadder, LastRoundShowsThePlaceBeforeTheLastRound) {
    LeagueDbs l;
    // Round 1: Alphas 100-50 Bravos, Charlies 80-60 Deltas. Round 2: Bravos
    // 120-30 Charlies, Deltas 90-70 Alphas. After round 1: Alphas,
    // Charlies, Deltas, Bravos.
    l.result("Season", 1, "Alphas", 100, "Bravos", 50);
    l.result("Season", 1, "Charlies", 80, "Deltas", 60);
    // The ladder rows already hold the sums of both rounds, such as 100 + 70 for and 50 + 90
    // against for Alphas, while TeamResults has round 1 alone. The dashes expected next therefore
    // depend on the results stored, not on the ladder rows.
    l.club("Alphas", 4, 170.0 / 140 * 100, 170, 140);
    l.club("Bravos", 4, 170.0 / 130 * 100, 170, 130);
    l.club("Charlies", 4, 110.0 / 180 * 100, 110, 180);
    l.club("Deltas", 4, 100, 150, 150);
    EXPECT_EQ(column(ladderPanel(l.data, false, false), 10), (std::vector<std::string>(4, "-")))
        << "nothing comes before round 1";

    l.result("Season", 2, "Bravos", 120, "Charlies", 30);
    l.result("Season", 2, "Deltas", 90, "Alphas", 70);
    // If this match counted as the last round, LR would give the places after round 2, which are
    // 1, 2, 3, 4 again, and not the 4, 1, 3, 2 expected below.
    l.result("Finals", 3, "Bravos", 10, "Alphas", 100);  // finals leave the ladder alone
    storeLadder(l.data);
    const Grid t = ladderPanel(l.data, false, false);
    EXPECT_EQ(column(t, 1), (std::vector<std::string>{"Bravos", "Alphas", "Deltas", "Charlies"}));
    // After round 1 the percentages were Alphas 200, Charlies 133.3, Deltas 75 and Bravos 50, with
    // the two winners ahead on points. Read in today's order of Bravos, Alphas, Deltas, Charlies,
    // that gives 4, 1, 3, 2.
    EXPECT_EQ(column(t, 10), (std::vector<std::string>{"4", "1", "3", "2"}));
    EXPECT_EQ(column(t, 8), (std::vector<std::string>{"130.8", "121.4", "100.0", "61.1"}));
    // 110 / 180 is 61.1111 percent. The narrow tolerance would fail if the one-decimal 61.1 of the
    // grid had been written back.
    EXPECT_NEAR(l.data.scalar("SELECT Percentage FROM LadderNormal WHERE TeamName = 'Charlies'").toDouble(), 61.111111,
                1e-5);
}

TEST(SeasonWinners, WinnersAreReadOnlyOnceStoredAndTheFlagCountsOnce) {
    LeagueDbs l;
    EXPECT_EQ(preWinnerName(l.data), "Not found");
    EXPECT_EQ(grannyWinnerName(l.data), "Not found");
    l.stats.exec("INSERT INTO AllCoachStats (team, Name) VALUES ('Cats', 'Cats'), ('Swans', 'Swans')");
    // Names one run of the step by year, week and step name. A repeat with an equal key adds no
    // flag, while a key with another year does.
    const WeekStepKey key{2020, 40, "FlagWinner"};
    // With no final stored the call reports nothing and leaves the flags at 0. It must not use up
    // the key either, since the same key still has to count once the results are in.
    EXPECT_FALSE(recordPremiers(l.data, l.stats, key));
    EXPECT_EQ(l.stats.scalar("SELECT Sum(Flags) FROM AllCoachStats").toInt(), 0);

    l.result("Pre", 4, "Swans", 70, "Cats", 70);  // a draw goes to the away club
    l.result("Finals", 4, "Cats", 90, "Crows", 60);
    // Cats win in both finals rounds, so the winner's name alone can't show which match was read.
    // The scores can: 82 and 64 belong to round 5, the later one.
    l.result("Finals", 5, "Cats", 82, "Swans", 64);
    // The name in the third votes column of the GF row is the one that comes back as the best
    // player.
    l.data.exec("INSERT INTO Votes (Type, VotesName3, VotesTeam3) VALUES ('GF', 'Jo Bloggs', 'Cats')");
    EXPECT_EQ(preWinnerName(l.data), "Cats");
    EXPECT_EQ(grannyWinnerName(l.data), "Cats");
    const auto news = recordPremiers(l.data, l.stats, key);
    // Stops the test here if there is no news, because the next lines dereference it.
    ASSERT_TRUE(news);
    EXPECT_EQ(news->grandFinal.winnerScore(), "13.4 (82)");
    EXPECT_EQ(news->grandFinal.loserScore(), "10.4 (64)");
    EXPECT_EQ(news->bestPlayer, "Jo Bloggs");
    recordPremiers(l.data, l.stats, key);  // the step run again
    EXPECT_EQ(l.stats.scalar("SELECT Flags FROM AllCoachStats WHERE team = 'Cats'").toInt(), 1);
    EXPECT_EQ(l.stats.scalar("SELECT Flags FROM AllCoachStats WHERE team = 'Swans'").toInt(), 0);
    // The results are unchanged and only the year in the key differs, so the second flag comes
    // from the key and not from a new match.
    recordPremiers(l.data, l.stats, {2021, 40, "FlagWinner"});  // next year's flag
    EXPECT_EQ(l.stats.scalar("SELECT Flags FROM AllCoachStats WHERE team = 'Cats'").toInt(), 2);
}

TEST(SeasonWinners, TreesPlaceEachClubInItsGroupAndWeek) {
    const FixtureFile f = test::pairedFixture();
    const auto pre = preseasonTreeLabels(f);
    const auto& clubs = leagueClubs();
    EXPECT_EQ(pre.at("lblgroupAHTeamW4"), clubs[0]);
    EXPECT_EQ(pre.at("lblgroupBHTeamW4"), clubs[1]);
    const auto finals = finalsTreeLabels(f);
    EXPECT_EQ(finals.at("lblfinalsW1H0"), clubs[0]);
    EXPECT_EQ(finals.at("lblfinalsW4A0"), clubs[1]);

    FixtureFile cup = f;
    // The pointer leads into the copied fixture, so the flags set through it change cup and leave
    // f as it was.
    FixtureRound* r1 = findRound(cup.preseasonRounds, 1);
    ASSERT_NE(r1, nullptr);
    // Slots are numbered from 1, hence one element more than the slot count, with index 0 unused.
    // A flag of -1 puts a slot in group A and 0 in group B.
    r1->groupFlags = std::vector<std::int16_t>(static_cast<std::size_t>(r1->slotCount() + 1), 0);
    (*r1->groupFlags)[2] = -1;
    (*r1->groupFlags)[4] = -1;
    const auto grouped = preseasonTreeLabels(cup);
    // Slots 2 and 4 are flagged, so they become matches 0 and 1 of group A: clubs[2] is at home in
    // slot 2 and clubs[7] away in slot 4. Slots 1 and 3 are left for group B, with clubs[0] and
    // clubs[4] at home. The label counts within the group, not by slot.
    EXPECT_EQ(grouped.at("lblgroupAHTeam0"), clubs[2]);
    EXPECT_EQ(grouped.at("lblgroupAATeam1"), clubs[7]);
    EXPECT_EQ(grouped.at("lblgroupBHTeam0"), clubs[0]);
    EXPECT_EQ(grouped.at("lblgroupBHTeam1"), clubs[4]);
}

// A rating on a limit keeps the lower score: 165 still gives 100 and 165.5 gives 110, 200 gives
// 240 and 200.5 gives 280, 220 gives 380 and 220.1 gives 400. Changing a comparison from "up to"
// to "below" would break these pairs.
TEST(CoachScore, ListScoreSteps) {
    const std::vector<std::pair<double, double>> cases = {{150, 100},   {165, 100}, {165.5, 110}, {200, 240},
                                                          {200.5, 280}, {220, 380}, {220.1, 400}};
    for (const auto& [rating, score] : cases) EXPECT_EQ(clubRatingScore(rating), score) << rating;
}

// Items are numbered from 1 but stored from 0, so item 18 is read at index 17. The second index is
// the season, and 0 matches the season index these tests pass to the scoring calls.
int itemOf(const CoachRecord& r, int item) { return r.seasonItems[static_cast<std::size_t>(item - 1)][0]; }

TEST(CoachScore, FinalLadderPlaces) {
    struct Case {
        int place;
        std::vector<int> set;
    };
    // Of twelve clubs: eighth is in the finals, ninth in the bottom four;
    // last has the spoon only.
    const std::vector<Case> cases = {{6, {19}}, {8, {19}}, {9, {20}}, {11, {20}}, {12, {21}}};
    for (const Case& c : cases) {
        LeagueDbs l;
        // Points fall by one a place, from 99 to 88, with equal percentages, so Cats land exactly
        // on the place under test and no tie rule comes into play.
        for (int i = 1; i <= 12; ++i) l.club(i == c.place ? "Cats" : "Club" + std::to_string(i), 100 - i, 100);
        CoachRecord record = newCoachRecord();
        scoreCoachLadder(record, 0, l.data, l.stats, "Cats");
        // The items that should stay clear are checked too. Place 12 must set 21 without 20,
        // although it also lies among the bottom four. A set item holds -1, not 1.
        for (int item : {19, 20, 21}) {
            const bool want = std::find(c.set.begin(), c.set.end(), item) != c.set.end();
            EXPECT_EQ(itemOf(record, item), want ? -1 : 0) << "place " << c.place << " item " << item;
        }
    }
}

TEST(CoachScore, RoundHighLowStreakAndLeaders) {
    LeagueDbs l;
    l.club("Cats", 20, 150);
    l.club("Swans", 0, 50);
    // Equal lowest totals: the away club is counted.
    l.result("season", 5, "Swans", 40, "Cats", 40);
    l.result("season", 5, "Crows", 120, "Bears", 60);
    for (int r = 1; r <= 5; ++r)
        l.data.exec("UPDATE LadderNormal SET " + schema::ladderRoundColumn(r) + " = 1 WHERE TeamName = 'Cats'");
    // Players who share a lead stand in one field, parted by a bar, so the field must be split
    // before the names are looked up.
    l.data.exec("INSERT INTO best (Type, Rnd, mostGoals, mostDisp) VALUES ('Season', 5, 'Al A|Bo B', 'Cy C')");
    // This table ties the leaders to their clubs. Al A and Bo B play for Cats, which makes item 15
    // count 2, while Cy C belongs to Swans and leaves item 16 at 0.
    l.stats.exec(
        "INSERT INTO AllPlayerStats (team, Name) VALUES ('Cats', 'Al A'), ('Cats', 'Bo B'), ('Swans', 'Cy C')");
    CoachRecord record = newCoachRecord();
    // Round 6 has no results, so the call returns false and must leave the whole record as new.
    EXPECT_FALSE(scoreCoachRound(record, 0, l.data, l.stats, "Cats", 6));
    EXPECT_EQ(record, newCoachRecord());
    EXPECT_TRUE(scoreCoachRound(record, 0, l.data, l.stats, "Cats", 5));
    EXPECT_EQ(itemOf(record, 18), 1);  // lowest
    EXPECT_EQ(itemOf(record, 17), 0);
    EXPECT_EQ(itemOf(record, 8), 1);   // five wins ending with round 5
    EXPECT_EQ(itemOf(record, 15), 2);  // two goal leaders
    EXPECT_EQ(itemOf(record, 16), 0);
    // Round 4's window is too short for a run of five.
    CoachRecord early = newCoachRecord();
    // The only match of round 4, so the 100 of Cats is its highest total and item 17 counts 1.
    l.result("season", 4, "Cats", 100, "Swans", 50);
    scoreCoachRound(early, 0, l.data, l.stats, "Cats", 4);
    EXPECT_EQ(itemOf(early, 8), 0);
    EXPECT_EQ(itemOf(early, 17), 1);
}

// One of the items 52 to 57 is expected in each case, and the rest must stay 0: three wins in a
// row set 55 but not 54 or 53.
TEST(CoachScore, FinalsHistory) {
    struct Case {
        const char* name;
        int lastYear;  // 0: no archive; 1 the same place as this year, 4 three places lower
        bool wonLastYear;
        bool wonYearBefore;
        int gfRound;  // the club's last finals round this year (0: none)
        bool wonIt;
        std::vector<int> set;
    };
    const std::vector<Case> cases = {
        {"first season premiers", 0, false, false, 5, true, {53}},
        {"back to back", 1, true, false, 5, true, {54}},
        {"three in a row", 1, true, true, 5, true, {55}},
        {"grand final lost", 1, false, false, 5, false, {56}},
        {"preliminary lost", 1, false, false, 4, false, {57}},
        {"higher place than last year", 4, false, false, 0, false, {52}},
    };
    for (const Case& c : cases) {
        LeagueDbs now, last, before;
        // The six clubs get 98, 96, 94, 92, 90 and 88 points in all three years, which leaves the
        // odd numbers free for placing Cats between two of them.
        for (LeagueDbs* l : {&now, &last, &before})
            for (int i = 1; i <= 6; ++i) l->club("Club" + std::to_string(i), 100 - i * 2, 100);
        now.club("Cats", 97, 100);  // second
        // A value of 1 gives 97 points, second as in this year. A value of 4 gives 91, between 92
        // and 90, so fifth and three places lower.
        last.club("Cats", 100 - c.lastYear * 2 - 1, 100);
        if (c.wonLastYear) last.result("Finals", 5, "Cats", 90, "Club1", 50);
        // Cats win this one as the away club, so the winner has to be found from the totals and
        // not from the home side.
        if (c.wonYearBefore) before.result("Finals", 5, "Club1", 50, "Cats", 90);
        if (c.gfRound > 0) now.result("Finals", c.gfRound, "Cats", c.wonIt ? 90 : 40, "Club2", 60);
        CoachRecord record = newCoachRecord();
        // Without an archive both earlier years are passed as null, which is how a first season
        // looks. The rating 200.5 lies just over the limit of 200 and gives the 280 checked below.
        scoreCoachFinals(record, 0, now.data, c.lastYear ? &last.data : nullptr, c.lastYear ? &before.data : nullptr,
                         "Cats", 200.5);
        EXPECT_EQ(record.seasonScore[0], 280) << c.name;
        for (int item = 52; item <= 57; ++item) {
            const bool want = std::find(c.set.begin(), c.set.end(), item) != c.set.end();
            EXPECT_EQ(itemOf(record, item), want ? -1 : 0) << c.name << " item " << item;
        }
    }
}

TEST(SeasonEndJobs, CoachJobsCountOnceAndScoreTheLastRound) {
    test::RoundCareer c("Finals", 1);
    // The apostrophe has to survive the way into the coach record's path, from which the record is
    // read back below.
    c.state.userName = "Sam O'Brien";
    c.state.seasonNumber = c.season().seasonNumber;
    c.state.weekIndex = c.season().weekIndex;
    c.state.seasonLength = 22;
    WeekObserver silent;
    Random random(1);
    CareerStore store;
    WeekContext ctx{c.state, c.gameRoot, c.settings, random, silent};
    ctx.store = &store;
    {
        // The inner block closes this connection before the jobs run. Round 22 equals the season
        // length set above, which makes it the last round although the career stands in the
        // finals.
        Database data(ctx.seasonDataDb());
        data.exec(
            "INSERT INTO TeamResults (Type, Rnd, HomeTeam, AwayTeam, HTeamTotalFinal, ATeamTotalFinal) "
            "VALUES ('season', 22, 'Cats', 'Swans', 140, 30)");
    }
    WeekTaskTable taskTable;
    addSeasonEndTasks(taskTable);
    taskTable.runJob(Job::CalcCoach, ctx);
    taskTable.runJob(Job::CalcCoach, ctx);  // resumed after a stop
    const CoachRecord record = readCoachRecord(coachRecordPath(c.root, "Sam O'Brien"));
    const auto s = static_cast<std::size_t>(c.state.seasonNumber - 1);
    // Index 16 is item 17, the highest score of the round. A second count by the repeated job
    // would make it 2.
    EXPECT_EQ(record.seasonItems[16][s], 1);  // the last round's highest score, once
    EXPECT_EQ(record.seasonItems[17][s], 0);
}

}  // namespace

#include "career/season/ClubChampions.h"
#include "data/files/RecordIO.h"

namespace {

// First, second and third vote rows are filled for all nomination rounds, but the number of rounds
// passed in decides how many are counted.
TEST(ClubChampions, VotesFromEveryRoundTiesToTheEarlierPlayer) {
    TeamListFile list = newTeamList();
    for (const char* n : {"Al A", "Bo B", "Cy C"}) {
        PlayerRecord p;
        p.name = n;
        p.clubVotes = 99;  // an earlier count is replaced, not added to
        list.players.push_back(p);
    }
    ClubRecord club;
    for (int r = 0; r < kNominationRounds; ++r) {
        club.bfVotes[0][static_cast<std::size_t>(r)] = "Cy C";
        club.bfVotes[1][static_cast<std::size_t>(r)] = r % 2 ? "Al A" : "Bo B";
        club.bfVotes[2][static_cast<std::size_t>(r)] = "Gone Player";
    }
    // Cy C gets 8 votes a round: 23 × 8 = 184. Bo B has the 12 even rounds at 7 votes, 84, and Al
    // A the 11 odd ones, 77. Gone Player is not in the list, so his votes are dropped and three
    // names remain.
    const auto ranking = countClubVotes(list, club, 23);
    ASSERT_EQ(ranking.size(), 3u);
    EXPECT_EQ(ranking[0], (std::pair<std::string, int>{"Cy C", 184}));
    // Cy C was added third yet sits at index 3, because a new list already holds an entry at index
    // 0.
    EXPECT_EQ(list.players[3].clubVotes, 184);
    // Bo B has one more round than Al A over 23; over 22 they tie.
    EXPECT_EQ(ranking[1].first, "Bo B");
    // With 22 rounds both have 11 × 7 = 77, and Al A goes first as the earlier in the list.
    // Counting again on the same list also shows that old votes are not added to.
    const auto tied = countClubVotes(list, club, 22);
    EXPECT_EQ(tied[1], (std::pair<std::string, int>{"Al A", 77}));
    EXPECT_EQ(tied[2], (std::pair<std::string, int>{"Bo B", 77}));

    club.championHistory = std::vector<std::string>{""};
    // The history is indexed by season number, so season 2 fills the gap at index 1 with an empty
    // name. The rerun writes the same place and must not append.
    crownClubChampion(club, ranking, 2);
    crownClubChampion(club, ranking, 2);  // a rerun
    EXPECT_EQ(*club.championHistory, (std::vector<std::string>{"", "", "Cy C"}));
    EXPECT_EQ(club.championTop5, (std::array<std::string, 5>{"Cy C", "Bo B", "Al A", "", ""}));
}

TEST(ClubChampions, TheUsersFilesAreLeftAloneWithoutHimAndARerunChangesNothing) {
    test::RoundCareer c("Finals", 6);
    // Club names are held from index 1, with an empty name at both ends.
    c.state.teamNames = {""};
    for (const std::string& club : leagueClubs()) c.state.teamNames.push_back(club);
    c.state.teamNames.push_back("");
    c.state.seasonLength = 22;
    c.state.seasonNumber = 1;
    c.state.weekIndex = 45;
    const std::string other =
        c.state.teamNames[1] == c.state.controlledTeam ? c.state.teamNames[2] : c.state.teamNames[1];
    TeamListFile list = readTeamList(nullptr, c.lists(), other);
    ClubRecord record = readClubRecord(clubRecordPath(c.lists(), other));
    // A single vote is enough to put this player first, which shows below that the other club was
    // really counted.
    record.bfVotes[0][0] = list.players[2].name;
    writeClubRecord(clubRecordPath(c.lists(), other), record);
    // Both files of a club are compared byte by byte, so even a rewrite with different contents in
    // an unchecked field would show.
    auto bytes = [&](const std::string& club) {
        return std::make_pair(readFileBytes(teamListPath(c.lists(), club)),
                              readFileBytes(clubRecordPath(c.lists(), club)));
    };
    const auto user = bytes(c.state.controlledTeam);
    WeekObserver silent;
    Random random(1);
    WeekContext ctx{c.state, c.gameRoot, c.settings, random, silent};
    getClubChampions(ctx, false);
    EXPECT_EQ(bytes(c.state.controlledTeam), user);
    // Taken after the first run, since that run is meant to change this club. The second must then
    // give the same bytes.
    const auto once = bytes(other);
    EXPECT_EQ(readClubRecord(clubRecordPath(c.lists(), other)).championTop5[0], list.players[2].name);
    getClubChampions(ctx, false);
    EXPECT_EQ(bytes(other), once);
}

}  // namespace

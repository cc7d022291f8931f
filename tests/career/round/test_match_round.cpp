#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "career/RoundFixtures.h"
#include "career/round/CareerGameStats.h"
#include "career/round/MatchRound.h"
#include "data/GameError.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> homes(const RoundList& list) {
    std::vector<std::string> out;
    for (const RoundRow& r : list.rows) out.push_back(r.home);
    return out;
}

TEST(RoundList, RowsAndCaptionOfEachKindOfWeek) {
    FixtureFile f = test::pairedFixture();
    // Season round 6 ends at its fifth match: four rows.
    (*findRound(f.seasonRounds, 6)->homeTeams)[5] = "";
    struct Case {
        const char* what;
        SeasonPhase phase;
        int round;
        const char* event;
        int year;
        std::size_t rows;
        const char* firstHome;
        const char* captionStart;
        int storedBefore;
    };
    const std::vector<Case> cases = {
        {"season", SeasonPhase::Season, 3, "", 2020, 9, "Blues", "Rnd: 3 (", 0},
        {"empty home club ends the list", SeasonPhase::Season, 6, "", 2020, 4, "Blues", "Rnd: 6 (", 0},
        {"split week 1", SeasonPhase::Season, 4, "Split Round Week 1", 2020, 6, "Blues", "Split Rnd Wk1: 4", 0},
        {"split week 2", SeasonPhase::Season, 4, "Split Round Week 2", 2020, 3, "Magpies", "Split Rnd Wk2: 4", 6},
        {"split week 1 of 2008", SeasonPhase::Season, 4, "Split Round Week 1", 2008, 7, "Blues", "Split", 0},
        {"split week 2 of 2008", SeasonPhase::Season, 4, "Split Round Week 2", 2008, 2, "Saints", "Split", 7},
        {"pre-season", SeasonPhase::Pre, 2, "", 2020, 4, "Blues", "Rnd: 2 (", 0},
        {"finals", SeasonPhase::Finals, 3, "", 2020, 2, "Blues", "Week: 2 (", 0},
        {"pre-season round 5: the break", SeasonPhase::Pre, 5, "", 2020, 0, "", "Rnd: 5", 0},
    };
    for (const Case& c : cases) {
        const RoundList list = roundList(f, c.phase, c.round, c.event, c.year);
        ASSERT_EQ(list.rows.size(), c.rows) << c.what;
        if (c.rows > 0) EXPECT_EQ(list.rows.front().home, c.firstHome) << c.what;
        EXPECT_EQ(list.caption.rfind(c.captionStart, 0), 0u) << c.what << ": " << list.caption;
        EXPECT_EQ(list.storedBefore, c.storedBefore) << c.what;
    }
    EXPECT_EQ(roundList(f, SeasonPhase::Pre, 5, "", 2020).breakText, "Weeks break before season starts");
    EXPECT_EQ(homes(roundList(f, SeasonPhase::Season, 6, "", 2020)),
              (std::vector<std::string>{"Blues", "Bulldogs", "Crows", "Dockers"}));
}

TEST(MatchRound, HiddenMatchesFillTheirRowEachQuarterAndAreStored) {
    test::RoundCareer c;
    Random random(11);
    MatchRound round(c.state, c.gameRoot, c.settings, random, c.outline);
    round.load();
    ASSERT_EQ(round.rowCount(), 9);
    EXPECT_EQ(round.nextRow(), 0);
    // The user's club (Cats) is away in the second match.
    EXPECT_EQ(round.coachingOf(1), Coaching::Team2);
    EXPECT_EQ(round.coachingOf(0), Coaching::Nobody);

    round.startHidden(0);
    EXPECT_FALSE(round.nextRow());  // nothing else starts while it runs
    std::vector<int> columns;
    while (round.hiddenRunning()) {
        round.playHiddenQuarter();
        columns.push_back(round.scores()[0].columns);
    }
    ASSERT_GE(columns.size(), 4u);
    EXPECT_EQ(std::vector<int>(columns.begin(), columns.begin() + 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(columns.back(), 4);
    EXPECT_EQ(round.matchesPlayed(), 1);
    EXPECT_EQ(round.nextRow(), 1);
    const RowScore shown = round.scores()[0];
    // Running totals never fall.
    for (std::size_t q = 1; q < 4; ++q) EXPECT_GE(shown.home[q].goals, shown.home[q - 1].goals);
    // Held in the round's batch until committed.
    EXPECT_EQ(round.uncommittedMatches(), 1);
    EXPECT_EQ(c.season().matchesPlayed, 0);
    round.commitPlayed();
    EXPECT_EQ(c.season().matchesPlayed, 1);
    EXPECT_EQ(c.data().scalar("SELECT COUNT(*) FROM TeamResults WHERE Type = 'Season' AND Rnd = 3").toInt(), 1);
    EXPECT_EQ(round.storedMatch(0), (MatchRound::StoredMatch{3, 0}));
    EXPECT_FALSE(round.storedMatch(1)) << "an unplayed row has no stored match";

    // Reopened, the row shows what was stored, as running totals.
    MatchRound again(c.state, c.gameRoot, c.settings, random, c.outline);
    again.load();
    EXPECT_EQ(again.scores()[0].home, shown.home);
    EXPECT_EQ(again.scores()[0].away, shown.away);
    EXPECT_EQ(again.nextRow(), 1);
}

TEST(MatchRound, UnderSimulationTheWholeRoundPlaysHidden) {
    test::RoundCareer c;
    c.state.simRestOfWeek = true;
    Random random(12);
    MatchRound round(c.state, c.gameRoot, c.settings, random, c.outline);
    round.load();
    EXPECT_EQ(round.coachingOf(1), Coaching::Nobody);  // the user's match too
    round.playRestHidden();
    EXPECT_TRUE(round.roundComplete());
    EXPECT_FALSE(round.nextRow());
    EXPECT_EQ(c.season().matchesPlayed, 9);
    EXPECT_EQ(c.data().scalar("SELECT COUNT(*) FROM TeamResults").toInt(), 9);
    EXPECT_EQ(c.data().scalar("SELECT COUNT(*) FROM Votes").toInt(), 9);
    for (const RowScore& s : round.scores()) EXPECT_TRUE(s.played());
}

TEST(MatchRound, AFailedMatchKeepsThoseBeforeItAndTheRoundResumesThere) {
    test::RoundCareer c;
    c.state.simRestOfWeek = true;
    Random random(13);
    // The fourth match's home club has lost its list.
    fs::remove(teamListPath(c.lists(), "Eagles"));
    MatchRound round(c.state, c.gameRoot, c.settings, random, c.outline);
    round.load();
    EXPECT_THROW(round.playRestHidden(), GameError);
    EXPECT_FALSE(round.hiddenRunning());
    EXPECT_EQ(round.matchesPlayed(), 3);
    EXPECT_FALSE(round.roundComplete());

    // As after a stop: a new screen resumes at the first unplayed match.
    MatchRound reloaded(c.state, c.gameRoot, c.settings, random, c.outline);
    reloaded.load();
    EXPECT_EQ(reloaded.nextRow(), 3);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(reloaded.scores()[static_cast<std::size_t>(k)].played()) << k;
    EXPECT_FALSE(reloaded.scores()[3].played());
}

// The round's hidden matches commit as one batch: a process killed anywhere
// in the round, before or after the commit, leaves a career whose next load
// stores every match of the round exactly once.
TEST(MatchRound, KilledAnywhereInTheRoundEachMatchIsStoredOnce) {
    struct Kill {
        FullTimePoint at;
        int match;  // for the points of each match: which one (1..9)
    };
    // The points after the files are listed are those of a single match
    // (its own test goes through each); here the batch's edges.
    const std::vector<Kill> kills = {
        {FullTimePoint::Records, 5},
        {FullTimePoint::FilesListed, 0},
        {FullTimePoint::Committed, 0},
        {FullTimePoint::RosterFiles, 0},
    };
    for (const Kill& kill : kills) {
        const std::string what = std::string(fullTimePointName(kill.at)) + " " + std::to_string(kill.match);
        test::RoundCareer c;
        c.state.simRestOfWeek = true;
        c.state.quarterLength = 2;  // short matches: the storing is what is tried
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Random random(40);
            MatchRound round(c.state, c.gameRoot, c.settings, random, c.outline);
            int started = 0;
            round.setFullTimeHook([&](FullTimePoint p) {
                if (p == FullTimePoint::Start) ++started;
                if (p == kill.at && (kill.match == 0 || kill.match == started)) _exit(0);
            });
            try {
                round.load();
                round.playRestHidden();
            } catch (...) {
                _exit(2);
            }
            _exit(3);  // the point was never reached
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << what << " exit " << WEXITSTATUS(status);

        // Before the commit nothing of the round is on the disk; after it, all of it.
        const bool committed = kill.match == 0 && kill.at != FullTimePoint::FilesListed;
        finishPendingFullTime(c.root);
        EXPECT_EQ(c.season().matchesPlayed, committed ? 9 : 0) << what;
        EXPECT_EQ(c.data().scalar("SELECT COUNT(*) FROM TeamResults").toInt(), committed ? 9 : 0) << what;

        Random again(41);
        MatchRound reloaded(c.state, c.gameRoot, c.settings, again, c.outline);
        reloaded.load();
        reloaded.playRestHidden();
        EXPECT_TRUE(reloaded.roundComplete()) << what;
        Database data = c.data();
        Database stats = c.stats();
        EXPECT_EQ(c.season().matchesPlayed, 9) << what;
        EXPECT_EQ(data.scalar("SELECT COUNT(*) FROM TeamResults").toInt(), 9) << what;
        EXPECT_EQ(data.scalar("SELECT COUNT(*) FROM Votes").toInt(), 9) << what;
        EXPECT_EQ(data.scalar("SELECT SUM(Played) FROM LadderNormal").toInt(), 18) << what;
        EXPECT_EQ(stats.scalar("SELECT SUM(Games) FROM AllPlayerStats").toInt(), 9 * 44) << what;
        EXPECT_EQ(stats.scalar("SELECT COUNT(*) FROM \"Sam O'Brien\"").toInt(), 1) << what;
        // Every club's list agrees with the database it was stored beside.
        const TeamListFile blues = readTeamList(nullptr, c.lists(), "Blues");
        EXPECT_EQ(getPlayerFromList(blues, "Sam O'Brien").plimC,
                  static_cast<float>(stats.scalar("SELECT c FROM Plim WHERE Name = ?1", {"Sam O'Brien"}).toDouble()))
            << what;
        for (Database* db : {&stats, &data}) EXPECT_EQ(db->scalar("PRAGMA integrity_check").toText(), "ok");
        EXPECT_FALSE(finishPendingFullTime(c.root)) << what;
    }
}

TEST(MatchRound, ASplitRoundsSecondWeekFollowsTheFirst) {
    test::RoundCareer c("Season", 4, "Split Round Week 1");
    c.state.simRestOfWeek = true;
    Random random(14);
    {
        MatchRound week1(c.state, c.gameRoot, c.settings, random, c.outline);
        week1.load();
        ASSERT_EQ(week1.rowCount(), 6);
        week1.playRestHidden();
    }
    // The next week: the same round, its counter back at 0.
    SeasonRecord s = c.season();
    const auto firstWeeks = s.vote3Names[static_cast<std::size_t>(voteIndex(4, 0))];
    const auto unplayed = s.vote3Names[static_cast<std::size_t>(voteIndex(4, 6))];
    s.calendar.weekEvents[static_cast<std::size_t>(s.weekIndex)] = "Split Round Week 2";
    s.matchesPlayed = 0;
    writeSeasonRecord(seasonRecordPath(c.root), s);
    c.state.weekEvent = "Split Round Week 2";
    MatchRound week2(c.state, c.gameRoot, c.settings, random, c.outline);
    week2.load();
    ASSERT_EQ(week2.rowCount(), 3);
    EXPECT_EQ(week2.list().rows[0].home, "Magpies");
    week2.playRestHidden();
    EXPECT_EQ(c.season().matchesPlayed, 3);
    // Reopened, week 2's rows show week 2's results, not week 1's.
    MatchRound again(c.state, c.gameRoot, c.settings, random, c.outline);
    again.load();
    EXPECT_EQ(again.scores()[0].home, week2.scores()[0].home);
    EXPECT_EQ(again.scores()[2].away, week2.scores()[2].away);
    // The game statistics of a second-week row open at its own match, after
    // the first week's.
    const GameStatsCareer career = gameStatsCareer(c.root);
    const auto matches = gameStatsMatches(gameStatsYear(career, gameStatsWeek(career).year), "Season", 4);
    for (int row = 0; row < 3; ++row) {
        const auto stored = again.storedMatch(row);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->round, 4);
        const RoundRow& r = again.list().rows[static_cast<std::size_t>(row)];
        EXPECT_EQ(matches.at(static_cast<std::size_t>(stored->match)), std::pair(r.home, r.away)) << row;
    }
    // Every match of the round keeps its own medal votes: week 2's go after
    // week 1's instead of over them.
    const SeasonRecord after = c.season();
    EXPECT_EQ(after.vote3Names[static_cast<std::size_t>(voteIndex(4, 0))], firstWeeks);
    EXPECT_NE(after.vote3Names[static_cast<std::size_t>(voteIndex(4, 6))], unplayed);
}

TEST(MatchRound, StoredResultsBeyondTheRowsAreReportedAndTheSplitWeekSkipsTheFirst) {
    test::RoundCareer c("Season", 4, "Split Round Week 2");
    {
        Database db = c.data();
        for (int i = 0; i < 10; ++i) {
            db.exec(
                "INSERT INTO TeamResults (Type, Rnd, HomeTeam, AwayTeam, HTeamGoal1, HTeamPt1, HTeamGoal2, HTeamPt2,"
                " HTeamGoal3, HTeamPt3, HTeamGoalFinal, HTeamPtFinal) VALUES ('Season', 4, 'A', 'B', ?1, 1, 2, 2,"
                " 3, 3, 20, 10)",
                {i});
        }
    }
    std::vector<std::string> warnings;
    Database db = c.data();
    // Week 2 of a split round lists 3 matches after the first week's 6.
    const auto rows = storedResults(db, SeasonPhase::Season, 4, 6, 3, &warnings);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].home[0].goals, 6);  // the seventh stored result
    EXPECT_EQ(rows[0].home[1], (Score{8, 3}));
    EXPECT_EQ(rows[0].home[2], (Score{11, 6}));
    EXPECT_EQ(rows[0].home[3], (Score{20, 10}));
    EXPECT_EQ(warnings, std::vector<std::string>{"Too many games found"});
}

}  // namespace
}  // namespace quendara

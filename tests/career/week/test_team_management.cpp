/*
 * Tests the weekly upkeep of club lists at two levels. The first tests run single players of an
 * in-memory squad through the weekly step with scripted draws, checking mood, suspension,
 * availability and the swap between an injured player and a rookie. The later ones run the whole
 * pass over a career on disk, where results go partly into the stats database and partly into list
 * and record files. Since the database commits before the files are written, they also stop the
 * pass on either side of that commit and check that a rerun neither loses nor repeats a week.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "career/FullTimeFixtures.h"
#include "career/records/CareerClubRecords.h"
#include "career/start/RosterCheck.h"
#include "career/week/TeamManagement.h"
#include "career/week/WeekCommit.h"
#include "support/Draws.h"

using namespace quendara;
using test::pick;
namespace fs = std::filesystem;

namespace {

// Flags in a player record are -1 for yes and 0 for no, so this player starts out available.
// Injuries and reports each get one blank entry because real ones are counted from index 1; a
// push_back afterwards lands at 1.
PlayerRecord listed(const std::string& name, const std::string& type) {
    PlayerRecord p;
    p.name = name;
    p.lineupType = type;
    p.overall = 5;
    p.contract = 1;
    p.mood = 3;
    p.available = -1;
    p.injuries.resize(1);
    p.reports.resize(1);
    return p;
}

InjuryEntry injury(int days, float effect) {
    InjuryEntry e;
    e.injuryType = "Knee";
    e.injuryLength = static_cast<std::int16_t>(days);
    e.injuryEffect = effect;
    return e;
}

ReportEntry report(int weeks) {
    ReportEntry r;
    r.reportType = "Striking";
    r.reportWeeks = static_cast<std::int16_t>(weeks);
    return r;
}

// A list with a long-injured player at 1 and a suspended one at 2, then
// two rookies.
TeamListFile squad() {
    // The new list already holds a blank entry at index 0, so the four players pushed below get
    // indexes 1 to 4, the numbers the tests pass in.
    TeamListFile list = newTeamList();
    PlayerRecord hurt = listed("Hurt One", "n");
    hurt.injuries.push_back(injury(61, 100));
    hurt.injured = -1;
    hurt.available = 0;
    PlayerRecord banned = listed("Banned Two", "v");
    banned.reports.push_back(report(2));
    // A second report with no weeks left sits after the live one, so code that let the last report
    // decide would wrongly free him.
    banned.reports.push_back(report(0));
    list.players.push_back(hurt);
    list.players.push_back(banned);
    list.players.push_back(listed("Rookie One", "r"));
    list.players.push_back(listed("Rookie Two", "r"));
    return list;
}

}  // namespace

// The same squad goes through one week of each phase. Break moves moods but serves no suspension,
// Pre serves suspensions but leaves moods alone, and Season and Finals do both. The injured list
// is handled in all four.
TEST(TeamManagement, WhatEachPhaseChanges) {
    struct Case {
        SeasonPhase phase;
        bool mood, suspension, injuredList;
    };
    const Case cases[] = {{SeasonPhase::Break, true, false, true},
                          {SeasonPhase::Pre, false, true, true},
                          {SeasonPhase::Season, true, true, true},
                          {SeasonPhase::Finals, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(seasonPhaseName(c.phase)));
        TeamListFile list = squad();
        ManagedWeek week{MoodWeek{c.phase, 3, 23, 0}, true, 1, true};
        // A draw of 1 out of 600 moves mood 3 in every week that has moods.
        Random r = Random::scripted({pick(1, 600), pick(1, 600)});
        // Player 1 goes first, so the first scripted draw is his. In Pre neither draw is taken,
        // which is why the script is not checked for leftovers.
        manageListedPlayer(list, 1, week, r);
        const int penalty = manageListedPlayer(list, 2, week, r);
        EXPECT_EQ(list.players[1].mood, c.mood ? 2 : 3);
        EXPECT_EQ(list.players[2].reports[1].reportWeeks, c.suspension ? 1 : 2);
        // The returned penalty is in days, 7 for each week still to serve after this one: 2 weeks
        // become 1, giving 7. A phase that serves no suspension returns 0 even though the report
        // still stands.
        EXPECT_EQ(penalty, c.suspension ? 7 : 0);
        EXPECT_EQ(list.players[1].lineupType, c.injuredList ? "in" : "n");
        EXPECT_EQ(list.players[3].lineupType, c.injuredList ? "pr" : "r");
        EXPECT_EQ(list.players[4].lineupType, "r");  // only the first rookie
        // 61 days is 8 whole weeks and 5 days, and the count expected is 8.
        EXPECT_EQ(list.players[1].injuredListWeeks, c.injuredList ? 8 : 0);
    }
}

// A suspension week counts as served only if the club plays. With a match 2 weeks drop to 1 and
// the penalty is 7 days; on a bye they stay at 2 and it is 14.
TEST(TeamManagement, SuspensionWithPlayOrBye) {
    for (bool plays : {true, false}) {
        TeamListFile list = squad();
        ManagedWeek week{MoodWeek{SeasonPhase::Pre, 2, 23, 0}, plays, 1, false};
        // Moods do not move in Pre, so an empty script is enough here.
        Random none = Random::scripted({});
        const int penalty = manageListedPlayer(list, 2, week, none);
        const PlayerRecord& p = list.players[2];
        EXPECT_EQ(p.reports[1].reportWeeks, plays ? 1 : 2);
        EXPECT_EQ(penalty, plays ? 7 : 14);
        // The report of 0 weeks beside it does not clear the suspension.
        EXPECT_EQ(p.suspended, -1);
        EXPECT_EQ(p.available, 0);
    }
    // The last week served: free to play unless injured.
    TeamListFile list = squad();
    list.players[2].reports[1].reportWeeks = 1;
    ManagedWeek week{MoodWeek{SeasonPhase::Pre, 2, 23, 0}, true, 1, false};
    Random none = Random::scripted({});
    EXPECT_EQ(manageListedPlayer(list, 2, week, none), 0);
    EXPECT_EQ(list.players[2].suspended, 0);
    EXPECT_EQ(list.players[2].available, -1);
    // He has no suspension, yet his injury alone must keep him unavailable.
    manageListedPlayer(list, 1, week, none);
    EXPECT_EQ(list.players[1].available, 0);  // injured
}

// Going on the list changes two players together: the injured one from "n" to "in", and the first
// rookie from "r" to "pr". Coming off must undo both.
TEST(TeamManagement, InjuredListComesAndGoes) {
    TeamListFile list = squad();
    list.players[3].lineupType = "n";  // the only rookie is now the fourth
    applyInjuredList(list, 1);
    EXPECT_EQ(list.players[1].onInjuredList, -1);
    EXPECT_EQ(list.players[4].lineupType, "pr");
    // Still on the list while weeks or the injury's effect remain.
    list.players[1].injuredListWeeks = 0;
    // Weeks are 0 here but the injury still has its days and effect. The next call reverses that,
    // with the injury cleared and one week left. Either one is enough to hold him; only with both
    // gone does he come off.
    applyInjuredList(list, 1);
    EXPECT_EQ(list.players[1].onInjuredList, -1);
    list.players[1].injuries[1] = injury(0, 0);
    list.players[1].injuredListWeeks = 1;
    applyInjuredList(list, 1);
    EXPECT_EQ(list.players[1].onInjuredList, -1);
    list.players[1].injuredListWeeks = 0;
    applyInjuredList(list, 1);
    EXPECT_EQ(list.players[1].onInjuredList, 0);
    EXPECT_EQ(list.players[1].lineupType, "n");
    EXPECT_EQ(list.players[4].lineupType, "r");

    // A veteran goes on as "iv"; with no rookie nobody moves.
    TeamListFile vets = squad();
    vets.players[1].lineupType = "v";
    applyInjuredList(vets, 1);
    EXPECT_EQ(vets.players[1].lineupType, "iv");
    TeamListFile none = squad();
    none.players[3].lineupType = none.players[4].lineupType = "n";
    applyInjuredList(none, 1);
    EXPECT_EQ(none.players[1].onInjuredList, 0);
    EXPECT_EQ(none.players[1].lineupType, "n");
}

namespace {

// The week index stays the same on each call, so two calls with the same phase and round describe
// the same week. Team names are counted from 1 with a blank at both ends, and only Blues and Cats
// have a match, which decides whose suspensions run down.
TeamManagementWeek careerWeek(const test::FullTimeCareer& c, SeasonPhase phase, int round) {
    TeamManagementWeek w;
    w.careerRoot = c.root;
    w.phase = phase;
    w.seasonYear = 2020;
    w.weekIndex = 30;
    w.currentRound = round;
    w.seasonLength = 23;
    w.weekTeams = {"", "Blues", "Cats"};
    w.teamNames = {""};
    for (const std::string& club : leagueClubs()) w.teamNames.push_back(club);
    w.teamNames.push_back("");
    w.controlledTeam = "Cats";
    return w;
}

// Reads the raw file, so a comparison catches any change at all, not only in the fields a test
// looks at.
std::vector<std::uint8_t> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

double oddsOf(const test::FullTimeCareer& c, const std::string& name) {
    return c.stats().scalar("SELECT \"Vorlane Odds\" FROM AllPlayerStats WHERE Name = ?", {name}).toDouble();
}

}  // namespace

TEST(TeamManagement, SeasonPassCommitsOnceWithTheDevelopmentHook) {
    test::FullTimeCareer c;
    // Leaves a name without season totals, so the pass has to cope with a missing stats row.
    c.stats().exec("DELETE FROM AllPlayerStats WHERE Name = 'Blues Player2'");
    // A suspended Blue: the club plays, so a week is served.
    TeamListFile blues = readTeamList(nullptr, c.lists(), "Blues");
    const int obrien = findPlayerIndex(blues, "Sam O'Brien");
    blues.players[static_cast<std::size_t>(obrien)].reports = {ReportEntry{}, report(3)};
    writeTeamList(nullptr, c.lists(), "Blues", blues);

    const double before = oddsOf(c, "Blues Player1");
    std::vector<std::string> developed;
    TeamManagementOptions options;
    // The hook edits the list in memory. Finding potential 99 in the file afterwards shows that
    // the list is written after the hook has run.
    options.develop = [&](Database& stats, const std::string& club, TeamListFile& list, std::vector<LevelUp>& ups) {
        developed.push_back(club);
        EXPECT_GT(stats.scalar("SELECT COUNT(*) FROM Ratings WHERE team = ?", {club}).toInt(), 0);
        list.players[1].potential = 99;
        if (club == "Cats" || club == "Blues") ups.push_back({list.players[1].name, club, "Level 2"});
    };
    Random random(5);
    const TeamManagementResult result = updateTeamManagement(careerWeek(c, SeasonPhase::Season, 8), random, options);
    EXPECT_TRUE(result.ran);
    EXPECT_EQ(developed.size(), 18u);
    EXPECT_EQ(result.players, 18 * 24);

    blues = readTeamList(nullptr, c.lists(), "Blues");
    EXPECT_EQ(blues.players[1].potential, 99);
    const PlayerRecord& p = blues.players[static_cast<std::size_t>(obrien)];
    EXPECT_EQ(p.reports[1].reportWeeks, 2);
    EXPECT_EQ(p.suspended, -1);
    // Odds for everyone with season totals, the suspension lengthening his.
    EXPECT_LE(oddsOf(c, "Sam O'Brien"), kLongestOdds);
    EXPECT_NE(oddsOf(c, "Blues Player1"), before);
    EXPECT_EQ(c.stats().scalar("SELECT COUNT(*) FROM AllPlayerStats WHERE \"Vorlane Odds\" > 1001").toInt(), 0);
    // The level-ups are in the clubs' records, each club's own only.
    const ClubRecord blueRecord = readClubRecord(clubRecordPath(c.lists(), "Blues"));
    // Level-ups are counted from 1 as well: a blank plus one entry makes 2 for Blues, and the
    // blank alone makes 1 for Swans.
    ASSERT_EQ(blueRecord.levelUps.names->size(), 2u);
    EXPECT_EQ((*blueRecord.levelUps.levels)[1], "Level 2");
    EXPECT_EQ(readClubRecord(clubRecordPath(c.lists(), "Swans")).levelUps.names->size(), 1u);

    // The same week again (a kill before the step was counted) changes nothing.
    const auto bytes = bytesOf(teamListPath(c.lists(), "Blues"));
    const double odds = oddsOf(c, "Blues Player1");
    EXPECT_FALSE(updateTeamManagement(careerWeek(c, SeasonPhase::Season, 8), random, options).ran);
    EXPECT_EQ(bytesOf(teamListPath(c.lists(), "Blues")), bytes);
    EXPECT_EQ(oddsOf(c, "Blues Player1"), odds);
    EXPECT_EQ(developed.size(), 18u);
}

TEST(TeamManagement, OffWeekOnlyDevelops) {
    test::FullTimeCareer c;
    TeamListFile blues = readTeamList(nullptr, c.lists(), "Blues");
    blues.players[2].reports = {ReportEntry{}, report(2)};
    blues.players[2].mood = 3;
    writeTeamList(nullptr, c.lists(), "Blues", blues);
    const double odds = oddsOf(c, "Blues Player1");
    int calls = 0;
    TeamManagementOptions options;
    options.develop = [&](Database&, const std::string&, TeamListFile&, std::vector<LevelUp>&) { ++calls; };
    Random none = Random::scripted({});
    updateTeamManagement(careerWeek(c, SeasonPhase::Off, 3), none, options);
    EXPECT_EQ(calls, 18);
    // The hook changes nothing, so the whole list must come back equal: the report still at 2
    // weeks and the mood at 3, with no draw taken.
    EXPECT_EQ(readTeamList(nullptr, c.lists(), "Blues"), blues);
    EXPECT_EQ(oddsOf(c, "Blues Player1"), odds);

    // A Break week has no development.
    calls = 0;
    TeamManagementWeek brk = careerWeek(c, SeasonPhase::Break, 1);
    // A repeated week returns without calling the hook, which would also leave the count at 0. A
    // new index makes this a week that really runs.
    brk.weekIndex = 31;
    Random random(1);
    updateTeamManagement(brk, random, options);
    EXPECT_EQ(calls, 0);
}

// A pass whose files failed after its commit writes them when the job is
// run again, before any later step could list files of its own over them.
TEST(TeamManagement, RunAgainAfterItsFilesFailedItWritesThem) {
    test::FullTimeCareer c;
    TeamListFile blues = readTeamList(nullptr, c.lists(), "Blues");
    blues.players[1].reports = {ReportEntry{}, report(2)};
    writeTeamList(nullptr, c.lists(), "Blues", blues);
    Random random(9);
    TeamManagementOptions failing;
    // The hook is called with false before the commit and true after it. Throwing on true leaves
    // the database committed and the list files still old.
    failing.hook = [](bool committed) {
        if (committed) throw GameError("the disk is full");
    };
    EXPECT_THROW(updateTeamManagement(careerWeek(c, SeasonPhase::Season, 8), random, failing), GameError);
    EXPECT_EQ(readTeamList(nullptr, c.lists(), "Blues").players[1].reports[1].reportWeeks, 2);
    // The rerun reports that it did not run, yet it writes the waiting files. The report goes from
    // 2 to 1 and not to 0, so the week is served once.
    EXPECT_FALSE(updateTeamManagement(careerWeek(c, SeasonPhase::Season, 8), random).ran);
    EXPECT_EQ(readTeamList(nullptr, c.lists(), "Blues").players[1].reports[1].reportWeeks, 1);
    EXPECT_FALSE(finishWeekFiles(c.root)) << "nothing left listed";
}

TEST(TeamManagement, KillBeforeOrAfterTheCommit) {
    for (bool committed : {false, true}) {
        SCOPED_TRACE(committed ? "after the commit" : "before the commit");
        test::FullTimeCareer c;
        TeamListFile blues = readTeamList(nullptr, c.lists(), "Blues");
        blues.players[1].reports = {ReportEntry{}, report(2)};
        writeTeamList(nullptr, c.lists(), "Blues", blues);
        const double odds = oddsOf(c, "Blues Player1");
        // The pass runs in a child process so that it can die midway. _exit skips destructors, so
        // the child's copy of the career cannot clean up files the parent still needs.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Random random(9);
            TeamManagementOptions options;
            options.hook = [committed](bool now) {
                if (now == committed) _exit(0);
            };
            try {
                updateTeamManagement(careerWeek(c, SeasonPhase::Season, 8), random, options);
            } catch (...) {
                // Exit codes tell the endings apart: 0 for stopping at the chosen point, 2 for an
                // exception, 3 for a pass that ended without reaching it.
                _exit(2);
            }
            _exit(3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        // Opening the career finishes the files of a committed pass.
        EXPECT_EQ(finishWeekFiles(c.root), committed);
        EXPECT_EQ(readTeamList(nullptr, c.lists(), "Blues").players[1].reports[1].reportWeeks, committed ? 1 : 2);
        // Odds live in the database, so they change exactly when the commit happened, whatever
        // became of the files.
        EXPECT_EQ(oddsOf(c, "Blues Player1") != odds, committed);
        Random again(9);
        EXPECT_EQ(updateTeamManagement(careerWeek(c, SeasonPhase::Season, 8), again).ran, !committed);
    }
}

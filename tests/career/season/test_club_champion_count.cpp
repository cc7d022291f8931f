// The user's club champion count, round by round, and the year end's club
// champions with and without his screen.
#include <gtest/gtest.h>

#include "career/RoundFixtures.h"
#include "career/season/ClubChampionCount.h"
#include "career/tasks/HonourTasks.h"
#include "data/GameError.h"
#include "data/Random.h"
#include "data/files/RecordIO.h"

using namespace quendara;

namespace {

// Players keep the order of the names given, and the tie case below depends on that order. With 40
// votes already on every player, a count that started from the roster's own votes would give 48
// where the tests expect 8.
TeamListFile listOf(const std::vector<std::string>& names) {
    TeamListFile list = newTeamList();
    for (const std::string& n : names) {
        PlayerRecord p;
        p.name = n;
        p.clubVotes = 40;  // the count starts from nothing, as the computer's does
        list.players.push_back(p);
    }
    return list;
}

// Rounds are given from 1 and slots from 0, so only the round is shifted before indexing; the slot
// index comes first. The slot sets the votes: 8 for slot 0, 7 for slot 1, down to 1 for slot 7.
void nominate(ClubRecord& club, int round, int slot, const std::string& name) {
    club.bfVotes[static_cast<std::size_t>(slot)][static_cast<std::size_t>(round - 1)] = name;
}

// Al A gets 8 votes in round 1 from slot 0 and 1 in round 2 from slot 7, so 9 in all; Bo B stays
// on the 7 from slot 1.
TEST(ClubChampionCount, RoundsAddUpAndTheTableShowsEachRoundsVotes) {
    ClubRecord club;
    nominate(club, 1, 0, "Al A");
    nominate(club, 2, 7, "Al A");
    nominate(club, 1, 1, "Bo B");
    nominate(club, 2, 2, "Left Club");  // no longer listed: counts for nobody
    // Bo B is listed ahead of Al A on purpose: the table below must put Al A first by votes, not
    // by list order.
    ClubChampionCount count(listOf({"Bo B", "Al A", "Cy C"}), club, 12);

    const auto one = count.addRound(1);
    EXPECT_EQ(one[0].name, "Al A");
    EXPECT_EQ(one[0].total, 8);
    EXPECT_EQ(one[1].total, 7);
    // A slot nobody was nominated for still has its entry, with an empty name and no total.
    EXPECT_EQ(one[2].name, "");
    EXPECT_FALSE(one[2].total);
    const auto two = count.addRound(2);
    // An entry shows the player's running total after the round, 8 + 1 = 9, and not the single
    // vote that slot 7 gave him.
    EXPECT_EQ(two[7].total, 9);
    EXPECT_EQ(two[2].name, "Left Club");
    EXPECT_FALSE(two[2].total);

    const auto rows = count.table();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "Al A");
    // The row has a cell for each of the season's 12 rounds, although only two have been added;
    // the rounds still to come are blank.
    EXPECT_EQ(rows[0].rounds.size(), 12u);
    EXPECT_EQ(rows[0].rounds[0], "8");
    EXPECT_EQ(rows[0].rounds[1], "1");
    EXPECT_EQ(rows[0].rounds[2], "");
    EXPECT_EQ(rows[0].total, 9);
    EXPECT_EQ(rows[1].name, "Bo B");
    // A round that was counted but gave the player nothing is blank too, not "0".
    EXPECT_EQ(rows[1].rounds[1], "");
    // Cy C was never nominated, yet keeps a row with a total of 0.
    EXPECT_EQ(rows[2].total, 0);
}

// The empty entry ranks behind each player with votes and ahead of those without. So a season with
// no votes has an empty champion rather than the first player on the list.
TEST(ClubChampionCount, TheRankingKeepsListOrderAndAnEmptyEntryAheadOfNoVotes) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::string>> nominations;  // slot in round 1
        std::array<std::string, 5> top5;
    };
    // In the tie both players have 8 votes from slot 0, in rounds 1 and 2, and Bo B comes first
    // because he is listed first. In the second case slots 0, 1 and 2 give 8, 7 and 6.
    const std::vector<Case> cases = {
        {"a tie goes to the player earlier in the list",
         {{0, "Cy C"}, {0, "Bo B"}},
         {"Bo B", "Cy C", "", "Al A", "Dee D"}},
        {"three voters, then the empty entry, then the first without votes",
         {{0, "Dee D"}, {1, "Bo B"}, {2, "Eve E"}},
         {"Dee D", "Bo B", "Eve E", "", "Al A"}},
        {"no votes at all: an empty champion", {}, {"", "Al A", "Bo B", "Cy C", "Dee D"}},
    };
    for (const Case& c : cases) {
        ClubRecord club;
        // A second slot-0 nomination goes to the next round.
        int round = 1;
        // Two slot 0 nominations in one round would share a cell and the later name would replace
        // the earlier, so the round moves on after each of them. Other slots stay in round 1.
        for (const auto& [slot, name] : c.nominations) {
            nominate(club, slot == 0 ? round++ : 1, slot, name);
        }
        ClubChampionCount count(listOf({"Al A", "Bo B", "Cy C", "Dee D", "Eve E"}), club, 3);
        for (int r = 1; r <= 3; ++r) count.addRound(r);
        const ChampionRanking ranking = count.ranking();
        std::array<std::string, 5> top5;
        for (std::size_t i = 0; i < 5; ++i) top5[i] = ranking[i].first;
        EXPECT_EQ(top5, c.top5) << c.what;
    }
}

// The year end in a career of eighteen clubs, each with one nomination.
struct ChampionsCareer : test::RoundCareer {
    WeekObserver silent;
    Random random{3};
    // This member must stay below silent and random, since members are initialised in the order
    // they are declared. It has to see later changes to state: the constructor body and the
    // simulation test both set fields after it is built.
    WeekContext ctx{state, gameRoot, settings, random, silent};

    ChampionsCareer() : test::RoundCareer("Finals", 6) {
        // The blank first entry puts the clubs at indexes from 1 upwards, and another blank
        // follows the last club.
        state.teamNames = {""};
        for (const std::string& club : leagueClubs()) state.teamNames.push_back(club);
        state.teamNames.push_back("");
        state.seasonLength = 22;
        state.seasonNumber = 1;
        state.seasonYear = season().year;
        state.weekIndex = 52;
        for (const std::string& club : leagueClubs()) {
            // The record is read, changed and written back, so the rest of what the fixture stored
            // for the club is kept. One nomination in round 3 gives the player at index 3 the 8
            // votes that make him champion.
            const TeamListFile list = readTeamList(nullptr, lists(), club);
            ClubRecord record = readClubRecord(clubRecordPath(lists(), club));
            nominate(record, 3, 0, list.players[3].name);
            writeClubRecord(clubRecordPath(lists(), club), record);
        }
    }
    // Read from the file each time, so the checks see what the year end stored and not a copy in
    // memory.
    std::string champion(const std::string& club) {
        return readClubRecord(clubRecordPath(lists(), club)).championTop5[0];
    }
    std::string third(const std::string& club) { return readTeamList(nullptr, lists(), club).players[3].name; }
};

TEST(ClubChampionsOfYear, TheUsersClubOnItsScreenThenTheOthersThenTheList) {
    ChampionsCareer c;
    const std::string user = c.state.controlledTeam;
    std::vector<std::string> log;
    HonourScreens screens;
    // This stands in for the user at the screen: the callback itself has to add every round and
    // store the champion, because the year end goes on only once one is stored.
    screens.clubChampion = [&](WeekContext& ctx, ClubChampionCount& count) {
        log.push_back("count");
        // Every other club waits for the user's screen.
        EXPECT_EQ(c.champion(c.state.teamNames[1] == user ? c.state.teamNames[2] : c.state.teamNames[1]), "");
        for (int r = 1; r <= count.seasonLength(); ++r) count.addRound(r);
        storeUserChampion(ctx, count.ranking());
    };
    screens.clubChampions = [&](WeekContext&) { log.push_back("list"); };
    clubChampionsOfYear(c.ctx, screens);
    EXPECT_EQ(log, (std::vector<std::string>{"count", "list"}));
    for (const std::string& club : leagueClubs()) EXPECT_EQ(c.champion(club), c.third(club)) << club;
    // History is indexed by the season number itself: season 1 is at index 1, not 0.
    EXPECT_EQ((*readClubRecord(clubRecordPath(c.lists(), user)).championHistory)[1], c.third(user));
    // The user's roster keeps its own votes: the count was on a copy.
    EXPECT_EQ(readTeamList(nullptr, c.lists(), user).players[3].clubVotes, 0);

    // Resumed after a stop: the champion stands and the count is not shown again.
    clubChampionsOfYear(c.ctx, screens);
    // The list screen does come up again on the second run, which adds the third log entry.
    EXPECT_EQ(log, (std::vector<std::string>{"count", "list", "list"}));
}

TEST(ClubChampionsOfYear, ASimulationCountsEveryClubUnseen) {
    // The first pass sets only crazySim and the second only simEntirePhase, so each flag must be
    // enough by itself to keep both screens away.
    for (int which = 0; which < 2; ++which) {
        // A new career for each pass: a champion stored in the first would otherwise already stand
        // in the second.
        ChampionsCareer c;
        (which == 0 ? c.state.crazySim : c.state.simEntirePhase) = true;
        int shown = 0;
        HonourScreens screens;
        screens.clubChampion = [&](WeekContext&, ClubChampionCount&) { ++shown; };
        screens.clubChampions = [&](WeekContext&) { ++shown; };
        clubChampionsOfYear(c.ctx, screens);
        EXPECT_EQ(shown, 0) << which;
        // Without a screen to store him, the user's champion has to come from the year end itself.
        EXPECT_EQ(c.champion(c.state.controlledTeam), c.third(c.state.controlledTeam)) << which;
    }
}

TEST(ClubChampionsOfYear, AScreenLeftWithoutAChampionStopsTheYearEnd) {
    ChampionsCareer c;
    HonourScreens screens;
    // The screen returns without storing a champion. The list screen is left unset, as the error
    // has to come before it is reached.
    screens.clubChampion = [](WeekContext&, ClubChampionCount&) {};
    EXPECT_THROW(clubChampionsOfYear(c.ctx, screens), GameError);
    EXPECT_EQ(c.champion(c.state.controlledTeam), "");
}

}  // namespace

// The league medal's count: match by match or whole, who is eligible, who
// wins, and what the user's coach record gains.
#include <gtest/gtest.h>

#include "career/RoundFixtures.h"
#include "career/records/CoachRecord.h"
#include "career/season/MedalCount.h"
#include "career/tasks/AwardsTasks.h"
#include "data/files/RecordIO.h"

using namespace quendara;

namespace {

// Rounds 12 to 14 have six matches and the others tried have nine; rounds 11 and 15 pin both edges
// of that stretch.
TEST(MedalCount, MatchesPerRound) {
    for (const auto& [round, n] :
         std::vector<std::pair<int, int>>{{1, 9}, {11, 9}, {12, 6}, {13, 6}, {14, 6}, {15, 9}, {23, 9}}) {
        EXPECT_EQ(medalMatchesInRound(round), n) << round;
    }
}

// The user's club is Cats throughout. The shown names, the user's win and his players in the top
// five are separate results, and an ineligible player can count for the last without counting for
// the others.
TEST(MedalCount, WinnersAmongTheEligible) {
    struct Case {
        const char* what;
        std::vector<MedalLeader> board;
        std::vector<std::string> ineligible;
        std::vector<std::string> shown;
        bool userWon;
        int userTop5;
    };
    // In the first case Bad Boy leads with 20 but is ruled out by a name in another case, so Al
    // and Bo share the win on 15. Bo gives the user his win. Bad Boy still counts beside Bo for
    // the top five, which makes 2.
    const std::vector<Case> cases = {
        {"two tied behind an ineligible leader",
         {{"Cats", "Bad Boy", 20}, {"Swans", "Al", 15}, {"Cats", "Bo", 15}, {"Crows", "Cy", 9}},
         {"bad boy"},
         {"Al", "Bo"},
         true,
         2},
        {"one clear winner", {{"Swans", "Al", 15}, {"Cats", "Bo", 14}}, {}, {"Al"}, false, 1},
        {"every eligible player tied",
         {{"Swans", "Al", 4}, {"Crows", "Bo", 4}, {"Cats", "Bad", 9}},
         {"Bad"},
         {"Al", "Bo"},
         false,
         1},
        {"nobody eligible", {{"Cats", "Bad", 9}}, {"Bad"}, {}, false, 1},
        {"nobody listed", {}, {}, {}, false, 0},
    };
    for (const Case& c : cases) {
        const MedalWinners w = findMedalWinners(c.board, c.ineligible, "Cats");
        EXPECT_EQ(w.shown, c.shown) << c.what;
        EXPECT_EQ(w.userWon, c.userWon) << c.what;
        EXPECT_EQ(w.userInTopFive, c.userTop5) << c.what;
    }
    // Over twenty tied: all of them win, the first five are named.
    std::vector<MedalLeader> tied;
    // P7 is the only player of the user's club among the 25 tied on 12 votes.
    for (int i = 0; i < 25; ++i) tied.push_back({i == 7 ? "Cats" : "Swans", "P" + std::to_string(i), 12});
    const MedalWinners w = findMedalWinners(tied, {}, "Cats");
    EXPECT_EQ(w.shown, (std::vector<std::string>{"P0", "P1", "P2", "P3", "P4"}));
    // P7 is level with the leaders but outside the five named, and the user's win goes by the
    // named winners.
    EXPECT_FALSE(w.userWon);
}

struct MedalCareer : test::RoundCareer {
    // The state takes its season, week, user name and season length from the stored record, so the
    // count and the coach record file agree with what is on disk.
    MedalCareer() : RoundCareer("Finals", 5) {
        const SeasonRecord s = season();
        state.seasonNumber = s.seasonNumber;
        state.weekIndex = s.weekIndex;
        state.userName = s.userName;
        state.seasonLength = s.seasonLength;
    }
    // Matches are numbered from 0 within a round. Each call rereads the season record and writes
    // it back, so votes given in separate calls add up in the file, while a second call for the
    // same match replaces the first.
    void votes(int round, int match, const std::string& three, const std::string& two = "",
               const std::string& one = "") {
        SeasonRecord s = season();
        const auto i = static_cast<std::size_t>(voteIndex(round, match));
        s.vote3Names[i] = three;
        s.vote2Names[i] = two;
        s.vote1Names[i] = one;
        writeSeasonRecord(seasonRecordPath(root), s);
    }
    // This changes the stored record only; state keeps the length copied at construction. The
    // stepping test relies on the count taking its length from the record.
    void seasonLength(int n) {
        SeasonRecord s = season();
        s.seasonLength = static_cast<std::int16_t>(n);
        writeSeasonRecord(seasonRecordPath(root), s);
    }
    // Whether a report makes a player ineligible turns on its result and its weeks, as the job's
    // test below shows; the type may be either of the two used here.
    void report(const std::string& player, const std::string& club, const std::string& result, int weeks,
                const std::string& type = "Season") {
        data().exec("INSERT INTO Report (Type, PlayerName, TeamName, ReportResult, ReportWeeks) VALUES (?, ?, ?, ?, ?)",
                    {type, player, club, result, weeks});
    }
    // Reads the total from the season's stats table, so the tests check what the count wrote
    // there.
    int total(const std::string& player) {
        return stats().scalar("SELECT \"Vorlane Votes Pro\" FROM AllPlayerStats WHERE Name = ?", {player}).toInt();
    }
    CoachRecord coach() const { return readCoachRecord(coachRecordPath(root, state.userName)); }
    // Both the item and the season are numbered from 1 and stored from 0, so item 49 of season 1
    // is seasonItems[48][0].
    int item(int n) const {
        return coach().seasonItems[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(state.seasonNumber - 1)];
    }
};

TEST(MedalCount, StepsMatchByMatchAndRoundByRound) {
    MedalCareer c;
    c.seasonLength(13);
    MedalCount count(c.state);
    std::vector<std::pair<int, int>> counted;
    auto note = [&](const MedalMatch& m) { counted.emplace_back(m.round, m.match); };
    // Opening already counts the first match, so eight further steps finish a round of nine.
    note(count.open());
    for (int i = 1; i <= 8; ++i) note(*count.nextGame());
    EXPECT_EQ(counted.size(), 9u);
    // "Sim Round" after the round's last match moves on without skipping.
    EXPECT_TRUE(count.simRound(note));
    EXPECT_EQ(counted.size(), 9u);
    // The count now stands in round 2 with none of its matches counted, which is why the next step
    // gives match 0 of that round.
    EXPECT_EQ(count.round(), 2);
    note(*count.nextGame());
    EXPECT_EQ(counted.back(), (std::pair<int, int>{2, 0}));
    // simRound gives false once no round is left to move on to. The first call here finishes round
    // 2 from its second match, so nothing is counted twice.
    while (count.simRound(note)) {}
    EXPECT_TRUE(count.complete());
    EXPECT_FALSE(count.nextGame());
    // Nine matches a round, six in rounds 12 and 13, each once.
    EXPECT_EQ(counted.size(), 11u * 9 + 2 * 6);
    // Rounds 1 to 11 give 99 matches and rounds 12 and 13 give 12, so 111 in all. Match 5 is the
    // last of a six-match round, and match 6 must not turn up.
    EXPECT_EQ(std::count(counted.begin(), counted.end(), std::pair<int, int>{12, 5}), 1);
    EXPECT_EQ(std::count(counted.begin(), counted.end(), std::pair<int, int>{12, 6}), 0);

    // "Next Game" after the last round's last match: the count is complete.
    MedalCareer one;
    one.seasonLength(1);
    MedalCount single(one.state);
    single.open();
    for (int i = 1; i <= 8; ++i) ASSERT_TRUE(single.nextGame());
    EXPECT_FALSE(single.nextGame());
    EXPECT_TRUE(single.complete());
}

// Three names a match earn 3, 2 and 1 votes. Cats Player2 has 2 from round 1 and 3 from round 2,
// so 5. A name not found among the players and a name with an apostrophe must not upset the count.
TEST(MedalCount, TotalsCountEachVoteOnceAndARecountGivesTheSame) {
    MedalCareer c;
    c.votes(1, 0, "Blues Player1", "Cats Player2", "");
    c.votes(2, 3, "Cats Player2", "Nobody Known", "Sam O'Brien");
    c.votes(12, 7, "Blues Player1");  // round 12 has six matches
    // Opening counts the first match, the first simRound the rest of round 1 and the second
    // simRound all of round 2, so both of Cats Player2's matches are in.
    MedalCount partial(c.state);
    partial.open();
    partial.simRound();
    partial.simRound();
    EXPECT_EQ(c.total("Cats Player2"), 5);
    // Stopped before the winner, then counted again from the start.
    MedalCount again(c.state);
    // The first count wrote totals but named no winner, so the medal is not done yet.
    EXPECT_FALSE(again.done());
    again.simAll();
    EXPECT_EQ(c.total("Blues Player1"), 3);
    // Still 5 and not 10: a new count replaces the totals that the stopped one left behind.
    EXPECT_EQ(c.total("Cats Player2"), 5);
    EXPECT_EQ(c.total("Sam O'Brien"), 1);
    EXPECT_TRUE(again.done());
}

TEST(MedalCount, TheJobNamesTheEligibleWinnerOnce) {
    MedalCareer c;
    // After these three matches Cats Player2 has 9 votes, Swans Player1 2 + 1 = 3, Blues Player1 1
    // + 2 = 3 and Cats Player3 1. Only a guilty result with weeks to serve rules a player out, so
    // the two on 3 share the medal.
    c.votes(1, 0, "Cats Player2", "Swans Player1", "Blues Player1");
    c.votes(1, 1, "Cats Player2", "Blues Player1", "Swans Player1");
    c.votes(2, 0, "Cats Player2", "", "Cats Player3");
    c.report("Cats Player2", "Cats", "Guilty", 2, "Pre");  // suspended in the pre-season
    c.report("Blues Player1", "Blues", "Guilty", 0);       // a fine only
    c.report("Swans Player9", "Swans", "Cleared", 3);
    c.state.simEntirePhase = true;
    WeekObserver silent;
    Random random(1);
    WeekContext ctx{c.state, c.gameRoot, c.settings, random, silent};
    int shown = 0;
    MedalCountScreen screen = [&](WeekContext&, MedalCount&) { ++shown; };
    runMedalCount(ctx, screen);
    // The whole coach record is compared after the second run, so an item added twice or any other
    // change to the file would show.
    const auto bytes = readFileBytes(coachRecordPath(c.root, c.state.userName));
    runMedalCount(ctx, screen);  // resumed after a stop
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(readFileBytes(coachRecordPath(c.root, c.state.userName)), bytes);
    EXPECT_EQ(c.total("Cats Player2"), 9);
    // The user's leader is ineligible and both winners are from other clubs, so the win is stored
    // as 0.
    EXPECT_EQ(c.item(49), 0);
    // Cats Player2 (ineligible) and Cats Player3 are both in the first five.
    EXPECT_EQ(c.item(50), 2);

    // Counted again, the same totals and the two tied behind the leader.
    MedalCount again(c.state);
    const MedalWinners w = again.simAll();
    EXPECT_EQ(again.ineligible(), (std::vector<std::string>{"Cats Player2"}));
    EXPECT_EQ(w.shown, (std::vector<std::string>{"Blues Player1", "Swans Player1"}));
    EXPECT_EQ(c.total("Cats Player2"), 9);
    EXPECT_EQ(c.total("Swans Player1"), 3);
    EXPECT_EQ(readFileBytes(coachRecordPath(c.root, c.state.userName)), bytes);
}

TEST(MedalCount, TheUsersWinnerAndTheScreenWhenNotSimulating) {
    MedalCareer c;
    c.votes(4, 2, "Cats Player3");
    WeekObserver silent;
    Random random(1);
    WeekContext ctx{c.state, c.gameRoot, c.settings, random, silent};
    MedalWinners named;
    // The screen drives the count itself: it opens it, plays rounds until simRound gives false,
    // and only then asks for the winner.
    runMedalCount(ctx, [&](WeekContext&, MedalCount& count) {
        count.open();
        while (count.simRound()) {}
        named = count.getWinner();
    });
    EXPECT_EQ(named.shown, (std::vector<std::string>{"Cats Player3"}));
    // A win is stored as -1, not 1. The other item is a plain number of players.
    EXPECT_EQ(c.item(49), -1);
    EXPECT_EQ(c.item(50), 1);
    // A screen left before the winner: the count is finished without it.
    MedalCareer d;
    d.votes(4, 2, "Cats Player3");
    WeekContext ctx2{d.state, d.gameRoot, d.settings, random, silent};
    // Only the first match is counted when this screen returns, and the votes are in round 4. The
    // job has to play the rest before it can name the winner and store the items checked below.
    runMedalCount(ctx2, [](WeekContext&, MedalCount& count) { count.open(); });
    EXPECT_EQ(d.item(49), -1);
    EXPECT_EQ(d.total("Cats Player3"), 3);
}

}  // namespace

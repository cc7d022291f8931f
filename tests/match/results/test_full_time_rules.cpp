/*
 * Worked values pin down the sums made once a match is over: form, odds, potential, votes, leaders
 * and the coach's score. Rules that involve chance take a scripted Random, so the number and order
 * of draws are part of what is tested. Votes, leaders and coach items are computed from the player
 * and score fields of a MatchState, and the coach items also need a CoachMatch with the odds and
 * media votes. Rankings run from worst to best, which is why the top men sit at the high indexes.
 */
#include <gtest/gtest.h>

#include "data/OleDate.h"
#include "data/Random.h"
#include "match/results/ClubResults.h"
#include "match/results/CoachScore.h"
#include "match/results/InjuryReportStore.h"
#include "match/results/MatchVotes.h"
#include "match/results/PlayerChanges.h"
#include "support/Draws.h"

using namespace quendara;

namespace {

// Points are scaled to quarters of 20 minutes before the band is chosen: 6 points at 10 minutes
// count as 12 and give -0.5, while 5 count as 10 and still give -1.
TEST(PlayerChanges, FormStepBandsIncludeTheirUpperEdge) {
    struct Case {
        double points;
        int quarterLength;
        double step;
    };
    for (const Case& c : {Case{0, 20, -1}, Case{10, 20, -1}, Case{10.5, 20, -0.5}, Case{20, 20, -0.5}, Case{25, 20, 0},
                          Case{35, 20, 0.5}, Case{45, 20, 1}, Case{55, 20, 1.5}, Case{55.5, 20, 2}, Case{6, 10, -0.5},
                          Case{5, 10, -1}}) {
        EXPECT_EQ(enterSeasonForm(c.points, c.quarterLength), c.step) << c.points << " at " << c.quarterLength;
    }
}

// Form is the old value plus the step, held within -8 and 8: 7.5 + 2 stops at 8, -3 - 1 gives -4,
// and -7.5 - 1 stops at -8.
TEST(PlayerChanges, SeasonFormAndOddsStayInTheirBounds) {
    EXPECT_EQ(nextSeasonForm(7.5f, 2), 8.0f);
    EXPECT_EQ(nextSeasonForm(-3, -1), -4.0f);
    EXPECT_EQ(nextSeasonForm(-7.5f, -1), -8.0f);
    EXPECT_DOUBLE_EQ(nextMedalOdds(900, -1), 1000);
    EXPECT_NEAR(nextMedalOdds(900, 0), 1000, 1e-9);
    // The tolerance above would let a result slightly over 1000 pass, so the ceiling is checked
    // separately.
    EXPECT_LE(nextMedalOdds(900, 0), 1000);
    EXPECT_EQ(nextMedalOdds(900, -0.5), 900);
    EXPECT_EQ(nextMedalOdds(100, 2), 100);
}

TEST(PlayerChanges, PlimMinutesByKind) {
    PlayerRecord match;
    match.minutesB = 33;
    match.minutesKey = 1;
    for (auto [kind, b, k] : {std::tuple{StoredKind::Pre, 16.0f, 0.0f}, std::tuple{StoredKind::Season, 33.0f, 1.0f},
                              std::tuple{StoredKind::Finals, 66.0f, 2.0f}}) {
        // Points are added to what the roster record already has, so each kind needs a fresh one.
        PlayerRecord roster;
        roster.plimB = 0;
        addPlimPoints(roster, match, kind);
        EXPECT_EQ(roster.plimB, b);
        EXPECT_EQ(roster.plimK, k);
        EXPECT_EQ(roster.plimC, 0);
    }
}

// The chance is a percentage that falls with age and rating. Either can bring it to 0: age 24 does
// so even at rating 1, and a rating just over 8 does so even at 17.
TEST(PlayerChanges, PotentialChanceByAgeAndRating) {
    EXPECT_EQ(potentialChance(17, 2), 70);
    EXPECT_EQ(potentialChance(17, 8), 10);
    EXPECT_EQ(potentialChance(19, 2.5f), 55);
    EXPECT_EQ(potentialChance(23, 8), 1);
    EXPECT_EQ(potentialChance(24, 1), 0);
    EXPECT_EQ(potentialChance(17, 8.01f), 0);
    // Born in July the half rounds up; in August it does not.
    EXPECT_EQ(ageAtSeasonStart(oleFromYmd(2003, 7, 15), 2021), 18);
    EXPECT_EQ(ageAtSeasonStart(oleFromYmd(2003, 8, 15), 2021), 17);

    PlayerRecord p;
    p.dob = oleFromYmd(2004, 1, 1);  // 17
    p.overall = 2;
    p.potential = 50;
    // At age 17 and rating 2 the chance is 70, so a draw of 70 still succeeds and 71 fails.
    // Potential therefore goes from 50 to 51 and then stays.
    Random r = Random::scripted({test::pct(70), test::pct(71)});
    growPotential(p, 2021, r);
    EXPECT_EQ(p.potential, 51);
    growPotential(p, 2021, r);
    EXPECT_EQ(p.potential, 51);
    // He is now about 31, well past the age at which the chance becomes 0.
    p.dob = oleFromYmd(1990, 1, 1);
    growPotential(p, 2021, r);  // no draw is made: the script is empty
    EXPECT_EQ(p.potential, 51);
}

// Days 7 and 21 close their bands: day 8 raises the upper bound from 1 to 2, and day 22 raises the
// lower bound from 0 to 1. Between 210 and 217 days only the upper bound moves, from 15 to 17.
TEST(InjuryStore, PotentialLossBands) {
    struct Case {
        int days, low, high;
    };
    for (const Case& c : {Case{7, 0, 1}, Case{8, 0, 2}, Case{21, 0, 2}, Case{22, 1, 2}, Case{70, 2, 4},
                          Case{210, 8, 15}, Case{217, 8, 17}}) {
        const PotentialLoss l = potentialLoss(c.days);
        EXPECT_EQ(l.low, c.low) << c.days;
        EXPECT_EQ(l.high, c.high) << c.days;
    }
}

// The bonus grows with the margin: 7 points give 105000, or 15000 a point. Swapping the scores
// must simply swap the two places, and a draw gives neither side anything.
TEST(MatchVotes, WinningBonusIsOneRuleForBothSides) {
    EXPECT_EQ(winningBonus(77, 70), (std::array<VoteScore, 2>{105000, 0}));
    EXPECT_EQ(winningBonus(70, 77), (std::array<VoteScore, 2>{0, 105000}));
    EXPECT_EQ(winningBonus(70, 70), (std::array<VoteScore, 2>{0, 0}));
}

// Fills rows 13 to 21 of a ranking, the nine best, from whole scores given lowest first. Row 13 is
// then the ninth best. The list must not hold more than nine scores, or the writes would run past
// the last row, and the caller has to keep the ascending order himself.
Ranking ladderOfScores(std::initializer_list<int> topNine) {
    Ranking r;
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = {"p" + std::to_string(i), 0};
    std::size_t i = 13;
    for (int s : topNine) r[i++].score = s * kVoteScale;
    return r;
}

TEST(MatchVotes, MedalSpreadDrawsFromTheNinthBest) {
    // A draw: the ninth best (10) draws 4; a team-mate on 16 then draws
    // from 0..40.
    {
        Ranking r = ladderOfScores({10, 16, 16, 16, 16, 16, 16, 16, 16});
        // Nine draws, one for each row from 13 up: the first belongs to the ninth best, the second
        // to p14 and the last to p21.
        Random random =
            Random::scripted({test::drawFor(4, 10, 0), test::drawFor(40, 40, 0), test::kLowest, test::kLowest,
                              test::kLowest, test::kLowest, test::kLowest, test::kLowest, test::drawFor(39, 40, 0)});
        medalSpread(r, 0, random);
        // The draw replaces the old score instead of adding to it: p14 had 16 and ends on 40, not
        // 56. The ranking is sorted again afterwards, which moves him to the last row.
        EXPECT_EQ(r[21].score, 40 * kVoteScale);
        EXPECT_EQ(r[21].name, "p14");
        EXPECT_EQ(r[20].score, 39 * kVoteScale);
    }
    // Won by 20 (bonus 30): the ninth best (10) draws 5 and holds 35; a
    // team-mate on 20 has h = -10 and draws -9..0, so he ends on 21..30.
    {
        Ranking r = ladderOfScores({10, 20, 0, 0, 0, 0, 0, 0, 0});
        std::sort(r.begin() + 13, r.end(), [](auto& a, auto& b) { return a.score < b.score; });
        // Sorted: seven zeros at 13..19, then 10 at 20 and 20 at 21; put
        // the scores where the example wants them.
        r[13].score = 10 * kVoteScale;
        r[14].score = 20 * kVoteScale;
        for (std::size_t i = 15; i < 22; ++i) r[i].score = 20 * kVoteScale;
        // The ninth best gets 30 + 5 = 35. The next two draws are the extremes of the range, so
        // the team-mates reach both ends, 30 - 9 = 21 and 30 + 0 = 30.
        Random random =
            Random::scripted({test::drawFor(5, 10, 0), test::kLowest, test::kHighest, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
        medalSpread(r, 30 * kVoteScale, random);
        EXPECT_EQ(r[21].score, 35 * kVoteScale);  // the ninth best now ranks first
        for (std::size_t i = 13; i < 21; ++i) {
            EXPECT_GE(r[i].score, 21 * kVoteScale);
            EXPECT_LE(r[i].score, 30 * kVoteScale);
        }
    }
}

TEST(MatchVotes, EqualScoresRankTheLaterSlotHigher) {
    MatchState s;
    for (Side side : {Side::Team1, Side::Team2}) {
        for (int e = 0; e < kLineupSlots; ++e)
            s.team(side).player(e).name = "t" + std::to_string(sideIndex(side)) + "p" + std::to_string(e);
    }
    s.team(Side::Team1).player(4).kicks = 10;
    s.team(Side::Team1).player(9).kicks = 10;
    s.team(Side::Team2).player(1).kicks = 10;
    std::vector<double> draws(44, 0.0);  // nomination draws of 0
    // The script needs 62 draws: one nomination draw for each of the 22 men on both sides, then
    // nine per club for the medal spread. With all of them at 0, chance can't separate the equal
    // scores.
    draws.resize(44 + 18, 0.0);          // medal spreads draw 0
    Random scripted = Random::scripted({});
    for (double d : draws) scripted.script({d});
    const MatchVotes v = vorlaneVotes(s, scripted);
    // Team 2's equal score ranks above team 1's; within a club the
    // candidates are listed best first, so the later of them ranks higher.
    EXPECT_EQ(v.media[0].name, "t1p1");
    EXPECT_EQ(v.media[1].name, "t0p4");
    EXPECT_EQ(v.media[2].name, "t0p9");
    EXPECT_EQ(v.media[0].club, s.awayTeam());
    // Within the club the later slot wins the tie, so p9 is listed ahead of p4. That puts p4 later
    // among the media candidates, where the same rule ranks him higher.
    EXPECT_EQ(v.nominations[0][0], "t0p9");
}

TEST(ClubResults, LeadersListTiesSlotBySlotAndMergeWithin140Characters) {
    MatchState s;
    for (Side side : {Side::Team1, Side::Team2}) {
        for (int e = 0; e < kLineupSlots; ++e)
            s.team(side).player(e).name = "t" + std::to_string(sideIndex(side)) + "p" + std::to_string(e);
    }
    s.team(Side::Team2).player(0).marks = 4;
    s.team(Side::Team1).player(3).marks = 4;
    s.team(Side::Team1).player(5).goals = 6;
    const MatchLeaders l = getStatsHi(s);
    // Slots are walked in order with both sides at each step, so team 2's man in slot 0 comes
    // before team 1's man in slot 3.
    EXPECT_EQ(l[2], (Leader{"t1p0|t0p3", 4}));
    EXPECT_EQ(l[0], (Leader{"t0p5", 6}));
    EXPECT_EQ(l[3], (Leader{"", 0}));  // nobody took a hit-out

    EXPECT_EQ(mergeLeader({"a", 6}, {"b", 6}), (Leader{"a|b", 6}));
    EXPECT_EQ(mergeLeader({"a", 6}, {"b", 7}), (Leader{"b", 7}));
    EXPECT_EQ(mergeLeader({"a", 6}, {"b", 5}), (Leader{"a", 6}));
    const std::string long139(139, 'x');
    // The joined text would be 139 + 1 + 1 = 141 characters, so the second name is dropped and the
    // first stays whole.
    EXPECT_EQ(mergeLeader({long139, 6}, {"b", 6}), (Leader{long139, 6}));
    // The length limit comes before the count: a name of 141 characters doesn't take the lead even
    // with 7 against 6.
    EXPECT_EQ(mergeLeader({"a", 6}, {std::string(141, 'y'), 7}), (Leader{"a", 6}));
}

// One row of the threshold table. The item is numbered from 1, so its result is read at index item
// - 1.
struct CoachCase {
    const char* what;
    int ownGoals, ownBehinds, oppGoals, oppBehinds;
    int item;
    int expected;
};

// A goal is worth 6 and a behind 1, which lets neighbouring rows differ by a single point: 9 goals
// 5 behinds is 59 against 60 for 10 goals, and 23 goals 2 behinds is 140.
TEST(CoachScore, Thresholds) {
    for (const CoachCase& c : {
             CoachCase{"win by 60", 10, 0, 0, 0, 6, 1},
             CoachCase{"win by 59", 9, 5, 0, 0, 6, 0},
             CoachCase{"loss by 60", 0, 0, 10, 0, 7, 1},
             CoachCase{"loss by 59", 0, 0, 9, 5, 7, 0},
             CoachCase{"score 140", 23, 2, 0, 0, 10, 1},
             CoachCase{"score 139", 23, 1, 0, 0, 10, 0},
             CoachCase{"draw: no win", 5, 5, 5, 5, 3, 0},
             CoachCase{"draw: goals", 5, 5, 5, 5, 1, 5},
         }) {
        MatchState s;
        s.team(Side::Team1).score = {c.ownGoals, c.ownBehinds};
        s.team(Side::Team2).score = {c.oppGoals, c.oppBehinds};
        const auto add = coachScoreItems(s, CoachMatch{});
        EXPECT_EQ(add[static_cast<std::size_t>(c.item - 1)], c.expected) << c.what;
    }
}

TEST(CoachScore, PlayersDisposalsOddsVotesAndQuarters) {
    MatchState s;
    TeamState& own = s.team(Side::Team2);
    for (int e = 0; e < kLineupSlots; ++e) own.player(e).name = "p" + std::to_string(e);
    // Seven goals count and six do not, so players 0 and 1 stand on either side of the limit.
    // Players 2 and 3 do the same for disposals, where kicks and handballs are added together.
    own.player(0).goals = 7;
    own.player(1).goals = 6;
    own.player(2).kicks = 20;
    own.player(2).hballs = 15;                                        // 35
    own.player(3).kicks = 34;                                         // 34
    for (int e = 4; e < kLineupSlots; ++e) own.player(e).kicks = 15;  // 270 + 69 = 339 in all
    own.score = {1, 0};
    // Quarter scores: own wins 1 and 3, draws 2, loses 4.
    own.scoreAtQuarterEnd = {Score{}, {1, 0}, {1, 1}, {2, 1}, {2, 1}};
    own.score = {2, 1};
    TeamState& opp = s.team(Side::Team1);
    opp.scoreAtQuarterEnd = {Score{}, {0, 0}, {0, 1}, {0, 1}, {3, 1}};
    opp.score = {3, 1};
    CoachMatch m;
    m.own = Side::Team2;
    m.ownOdds = 200;
    m.oppOdds = 150;  // the favourite loses: no item 5
    // The places are worth 3, 2 and 1 votes. Only p0 and p2 belong to the own side, so the 2 votes
    // for x are not counted.
    m.mediaVotes = {"p0", "x", "p2"};
    auto add = coachScoreItems(s, m);
    EXPECT_EQ(add[11], 1);  // goals > 6
    EXPECT_EQ(add[12], 1);  // disposals > 34
    EXPECT_EQ(add[10], 1);  // 339 > 330
    EXPECT_EQ(add[13], 4);  // 3 + 1
    EXPECT_EQ(add[1], 2);   // quarters 1 and 3
    EXPECT_EQ(add[4], 0);
    // The own side lost 13 to 19. Item 5 counts that loss when its odds are the lower number, 100
    // against 150.
    m.ownOdds = 100;
    EXPECT_EQ(coachScoreItems(s, m)[4], 1);
    m.ownOdds = 150;  // even: neither upset counter
    EXPECT_EQ(coachScoreItems(s, m)[4], 0);
    // Taking 9 kicks off one man lowers 339 to exactly 330, which must not count because the total
    // has to exceed 330.
    own.player(4).kicks = 6;  // 330 in all
    EXPECT_EQ(coachScoreItems(s, m)[10], 0);
}

}  // namespace

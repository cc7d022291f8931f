/*
 * Plays through the national, preseason and rookie drafts in memory, with made-up prospects, free
 * agents and list counts. A Draft takes its setup and data, then step() moves it on by one pick: a
 * computer club chooses, a club without room forfeits, or the draft waits until userDraft or
 * userForfeit answers for the user. Picks, choices and the order are numbered from 1. Since the
 * draws are scripted in the order the rules ask for them, a new or moved draw in the rules shifts
 * the later ones.
 */
#include <gtest/gtest.h>

#include "data/Random.h"
#include "market/Draft.h"
#include "support/Draws.h"

namespace quendara {
namespace {

using test::pick;

// Prospects P1..P<n>, every board in that order unless a test changes it.
Draft::Data cropData(const std::vector<std::string>& clubs, int prospects = 40) {
    Draft::Data d;
    // Entry 0 is left blank so that P1 sits at index 1, the same numbering the boards use.
    d.crop.players.resize(1);
    for (int i = 1; i <= prospects; ++i) {
        PlayerRecord p;
        p.name = "P" + std::to_string(i);
        d.crop.players.push_back(p);
    }
    for (const std::string& c : clubs) {
        ClubRecord b;
        // Index 0 stays unused, and the second bound keeps a large crop from running past the
        // fixed size of a board.
        for (int i = 1; i <= prospects && i < kProspectEntries; ++i)
            b.prospectNames[static_cast<std::size_t>(i)] = "P" + std::to_string(i);
        d.boards[c] = b;
        d.counts[c] = {};
    }
    return d;
}

// Extras marks a player without a club. Any other team makes him that club's own out-of-contract
// rookie, of type "cr", which the preseason and rookie drafts treat differently.
DraftFreeAgent agent(const std::string& name, double overall, const std::string& team = "Extras", int ageYears = 25) {
    DraftFreeAgent a;
    a.name = name;
    a.overall = overall;
    a.team = team;
    a.startTeam = team;
    a.lineupType = team == "Extras" ? "n" : "cr";
    a.ageMonths = ageYears * 12;
    return a;
}

// With the user left empty no club waits for an answer, so the draft can run to its end by itself.
DraftSetup setupOf(DraftKind kind, std::vector<std::string> worstFirst, std::string user = {}) {
    DraftSetup s;
    s.kind = kind;
    s.worstFirst = std::move(worstFirst);
    s.userClub = std::move(user);
    return s;
}

TEST(DraftOrder, EveryRoundRepeatsTheLadderAndATradedPickTakesTheOriginalPlace) {
    Random random = Random::scripted({});
    Draft::Data d = cropData({"Tigers", "Cats", "Swans", "Blues"});
    // The Tigers' round-2 pick went to the Blues; the Cats' round-1 pick to the Swans.
    d.trades = {{1, {"Cats", "Swans"}}, {2, {"Tigers", "Blues"}}};
    Draft draft(setupOf(DraftKind::National, {"Tigers", "Cats", "Swans", "Blues"}), std::move(d), random);
    // Four clubs over five rounds. A pick's number is the clubs times the rounds gone by plus the
    // ladder place, so the Tigers' place in round 2 is 4 + 1 = 5.
    ASSERT_EQ(draft.total(), 20);
    const auto& o = draft.order();
    EXPECT_EQ(o[1], "Tigers");
    EXPECT_EQ(o[2], "Swans");
    EXPECT_EQ(o[5], "Blues");  // round 2, the Tigers' place
    EXPECT_EQ(o[6], "Cats");
    EXPECT_EQ(o[9], "Tigers");  // round 3 is his own again
    EXPECT_EQ(draft.roundOf(5), 2);
    EXPECT_EQ(draft.roundOf(20), 5);
}

// Two clubs over six rounds make 12 picks. The trade is in the data but must be ignored, so pick 1
// stays with the Tigers.
TEST(DraftOrder, OnlyTheNationalDraftTradesPicks) {
    Random random = Random::scripted({});
    Draft::Data d = cropData({"Tigers", "Cats"});
    d.trades = {{1, {"Tigers", "Cats"}}};
    Draft draft(setupOf(DraftKind::Rookie, {"Tigers", "Cats"}), std::move(d), random);
    EXPECT_EQ(draft.total(), 12);
    EXPECT_EQ(draft.order()[1], "Tigers");
}

// One club holding every pick; how many it may take before the list rules stop it.
struct ListRuleCase {
    DraftKind kind;
    // Players listed, then the veterans among them, then contracted rookies.
    DraftListCounts counts;
    bool user;
    // Draws for the list rule, which come before those of the club's choice.
    std::initializer_list<double> draws;
    int mayTake;
};

// The national limit is 38 without the veterans, and 44 in all, which is what stops the first
// case. With 40 listed and 4 veterans the club is at 36: it picks once without a draw, picks again
// at 37 on a draw of 2, and forfeits the rest at 38. Where the draw of 1 comes up, the club stays
// at 37 and draws again in all five rounds.
TEST(DraftListRules, PlacesLeftOnTheListDecideForfeits) {
    const ListRuleCase cases[] = {
        {DraftKind::National, {44, 10, 0}, false, {}, 0},
        {DraftKind::National, {38, 0, 0}, false, {}, 0},
        {DraftKind::National, {37, 0, 0}, false, {pick(1, 2), pick(1, 2), pick(1, 2), pick(1, 2), pick(1, 2)}, 0},
        {DraftKind::National, {37, 0, 0}, false, {pick(2, 2)}, 1},  // at 37 a draw of 1 forfeits
        {DraftKind::National, {37, 0, 0}, true, {}, 1},             // the user draws nothing
        {DraftKind::National, {40, 4, 0}, false, {pick(2, 2)}, 2},  // 36 non-veterans: two places
        {DraftKind::Preseason, {37, 0, 0}, false, {}, 1},
        {DraftKind::Preseason, {38, 0, 0}, true, {}, 0},
        // Four veterans and one contracted rookie: the user one pick, a computer club two.
        {DraftKind::Rookie, {30, 4, 1}, true, {}, 1},
        {DraftKind::Rookie, {30, 4, 1}, false, {}, 2},
        {DraftKind::Rookie, {43, 0, 0}, false, {}, 1},
    };
    for (const ListRuleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << draftTitle(c.kind) << " listed " << c.counts.listed << " user " << c.user);
        Random random = Random::scripted(c.draws);
        Draft::Data d = cropData({"Swans"});
        d.counts["Swans"] = c.counts;
        if (c.kind == DraftKind::Preseason) {
            // Preseason picks come from the free agents, so without some of them a club with room
            // would forfeit as well and the count would say nothing about the list.
            for (int i = 0; i < 3; ++i) d.freeAgents.push_back(agent("F" + std::to_string(i), 95));
        }
        Draft draft(setupOf(c.kind, {"Swans"}, c.user ? "Swans" : ""), std::move(d), random);
        int took = 0;
        for (int k = 1; k <= draft.total(); ++k) {
            // The computer's own choice draws after the list rule; any value will do.
            if (c.kind != DraftKind::National && random.scriptEmpty()) random.script({pick(1, 1), pick(1, 10)});
            const Draft::Step s = draft.step();
            // One club holds all the picks and takes the prospects in order, so P<k> is still free
            // at pick k.
            if (s == Draft::Step::UserTurn) {
                ASSERT_TRUE(draft.userDraft("P" + std::to_string(k)));
                ++took;
            } else if (s == Draft::Step::Picked) {
                // A computer club that has room can still choose to forfeit, and that also comes
                // back as Picked.
                if (draft.choices()[static_cast<std::size_t>(k)] != kForfeitPick) ++took;
            } else {
                EXPECT_EQ(s, Draft::Step::ListForfeit);
                EXPECT_EQ(draft.choices()[static_cast<std::size_t>(k)], kForfeitPick);
            }
        }
        EXPECT_EQ(took, c.mayTake);
        EXPECT_TRUE(draft.complete());
    }
}

TEST(DraftListRules, TheUserIsToldWhyHisPickIsForfeited) {
    Random random = Random::scripted({});
    Draft::Data d = cropData({"Swans"});
    d.counts["Swans"] = {44, 0, 0};
    // The data is copied here and not moved, because the second draft starts from the same data
    // with other counts.
    Draft full(setupOf(DraftKind::National, {"Swans"}, "Swans"), d, random);
    EXPECT_EQ(full.step(), Draft::Step::ListForfeit);
    EXPECT_EQ(full.message(), "Your list is full so you must forfeit your pick");
    EXPECT_EQ(full.pickNames()[1], kForfeitPick);

    // Five veterans and one contracted rookie fill the six places of the rookie rule, though only
    // 20 players are listed.
    d.counts["Swans"] = {20, 5, 1};
    Draft rookie(setupOf(DraftKind::Rookie, {"Swans"}, "Swans"), d, random);
    EXPECT_EQ(rookie.step(), Draft::Step::ListForfeit);
    EXPECT_EQ(rookie.message(),
              "You already have 6 contracted rookies/veterans for next season so must forfeit your pick");
    EXPECT_EQ(rookie.pickNames()[1], "");  // only the national draft stores a forfeit
}

TEST(DraftComputerPicks, RoundOneTakesTheFirstProspectNobodyHasTaken) {
    Random random = Random::scripted({});  // no draw may be made
    Draft::Data d = cropData({"Tigers", "Cats"});
    // Even a free agent rated 99 is not looked at in round one.
    d.freeAgents.push_back(agent("Star", 99));
    d.boards["Cats"].prospectNames[1] = "P1";
    // P1 stands first on this board too but goes to the Tigers at pick 1, so the Cats move on to
    // P3.
    d.boards["Cats"].prospectNames[2] = "P3";
    Draft draft(setupOf(DraftKind::National, {"Tigers", "Cats"}), std::move(d), random);
    draft.step();
    draft.step();
    EXPECT_EQ(draft.pickNames()[1], "P1");
    EXPECT_EQ(draft.pickNames()[2], "P3");
}

// From round 3 a free agent can be preferred to a prospect as low as 20th; one rated 75 is taken
// on 1 to 7 of 10. If he is refused, or there is none, a prospect in 40th place brings a second
// question, where 1 of 3 forfeits the pick. The 34th place brings no such draw.
TEST(DraftComputerPicks, LateRoundsWeighAFreeAgentAgainstALowProspect) {
    struct Case {
        int round;
        int bestLeft;  // ranking place of the best prospect not taken
        bool withAgent;
        std::initializer_list<double> draws;
        std::string expected;
    };
    const Case cases[] = {
        {3, 20, true, {pick(7, 10)}, "Veteran"},  // overall 75: taken on 1..7
        {3, 20, true, {pick(8, 10)}, "P20"},
        {2, 20, true, {}, "P20"},  // round 2 looks only from 25th
        {5, 40, true, {pick(8, 10), pick(1, 3)}, kForfeitPick},
        {5, 40, true, {pick(8, 10), pick(2, 3)}, "P40"},
        {5, 40, false, {pick(1, 3)}, kForfeitPick},
        {4, 34, false, {}, "P34"},  // no forfeit above 35th
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "round " << c.round << " place " << c.bestLeft);
        Random random = Random::scripted(c.draws);
        Draft::Data d = cropData({"Cats"});
        // Blank places count as taken, so clearing the top of the board makes P<bestLeft> the best
        // one left.
        for (int i = 1; i < c.bestLeft; ++i) d.boards["Cats"].prospectNames[static_cast<std::size_t>(i)].clear();
        if (c.withAgent) d.freeAgents.push_back(agent("Veteran", 75));
        Draft draft(setupOf(DraftKind::National, {"Cats"}), std::move(d), random);
        // The choice is called directly, which lets a case pick its round without playing the
        // earlier ones.
        EXPECT_EQ(draft.computerChoice(c.round, "Cats"), c.expected);
        // Catches a rule that stops asking for a draw, even when the expected name still comes
        // out.
        EXPECT_TRUE(random.scriptEmpty());
    }
}

TEST(DraftComputerPicks, NoClublessPlayersMeansEveryPreseasonPickIsForfeited) {
    Random random = Random::scripted({});
    Draft::Data d = cropData({"Tigers", "Cats", "Swans"});
    d.freeAgents.push_back(agent("Own Rookie", 80, "Cats"));  // out of contract, not club-less
    Draft draft(setupOf(DraftKind::Preseason, {"Tigers", "Cats", "Swans"}), std::move(d), random);
    // No club belongs to the user, so this runs through to the last pick.
    draft.runToUser();
    ASSERT_TRUE(draft.complete());
    for (int k = 1; k <= 3; ++k) {
        // A preseason forfeit is visible in the choices while the stored pick name stays blank, so
        // a caller has to read the choices to know of it.
        EXPECT_EQ(draft.choices()[static_cast<std::size_t>(k)], kForfeitPick);
        EXPECT_EQ(draft.pickNames()[static_cast<std::size_t>(k)], "");
    }
}

TEST(DraftComputerPicks, PreseasonWalksTheAgentsThenDrawsOnce) {
    // 85 passes the first stage on 1..5 (6 fails, so the walk moves on) and
    // is always taken at the second.
    Random random = Random::scripted({pick(6, 10), pick(5, 10), pick(10, 10)});
    Draft::Data d = cropData({"Cats"});
    d.freeAgents = {agent("Best", 85), agent("Next", 85)};
    Draft draft(setupOf(DraftKind::Preseason, {"Cats"}), std::move(d), random);
    EXPECT_EQ(draft.pickExtraPreseason(), "Next");
}

TEST(DraftComputerPicks, TheRookieDraftNeverRetakesANationalPick) {
    Draft::Data d = cropData({"Cats"});
    // Numbered by pick with a blank entry 0, and a forfeited pick keeps its mark in the list. P1
    // is still on the Cats' board, so it is this list that rules him out.
    d.nationalPicks = {"", "P1", kForfeitPick};
    // Odds from an empty young pool always pass; then 1..7 looks at his own rookies (none).
    Random random = Random::scripted({pick(1, 1), pick(3, 10)});
    Draft draft(setupOf(DraftKind::Rookie, {"Cats"}), std::move(d), random);
    EXPECT_EQ(draft.computerChoice(1, "Cats"), "P2");
    EXPECT_TRUE(draft.takenBefore("P1"));
}

// A first draw of 1 in 6 opens the way to the free agents. The second then picks the source: the
// club's own rookies on 1 to 7, the young pool on 8 to 10. In the last case a 7 refuses Young
// Agent and the two tens that follow take nobody either, so the best prospect is left.
TEST(DraftComputerPicks, ARookieClubReSignsItsOwnYoungRookieOrTakesAYoungAgent) {
    struct Case {
        std::initializer_list<double> draws;
        std::string expected;
    };
    const Case cases[] = {
        {{pick(1, 6), pick(7, 10)}, "Own Kid"},                   // 1..7: his own best out-of-contract rookie
        {{pick(2, 6)}, "P1"},                                     // the odds draw fails: the prospect
        {{pick(1, 6), pick(8, 10), pick(6, 10)}, "Young Agent"},  // 8..10: the young pool, 75 taken on 1..6
        {{pick(1, 6), pick(8, 10), pick(7, 10), pick(10, 10), pick(10, 10)}, "P1"},
    };
    for (const Case& c : cases) {
        Random random = Random::scripted(c.draws);
        Draft::Data d = cropData({"Cats"});
        // Old Agent has the highest rating but at 30 is not in the young pool, and Their Kid is an
        // out-of-contract rookie of another club, so Own Kid is the Cats' own best.
        d.freeAgents = {agent("Old Agent", 90, "Extras", 30), agent("Young Agent", 75, "Extras", 20),
                        agent("Their Kid", 70, "Swans", 19), agent("Own Kid", 60, "Cats", 19)};
        Draft draft(setupOf(DraftKind::Rookie, {"Cats"}), std::move(d), random);
        EXPECT_EQ(draft.computerChoice(1, "Cats"), c.expected);
        EXPECT_TRUE(random.scriptEmpty());
    }
}

TEST(DraftUserPick, HisAnswerCountsOnlyAtHisTurnAndOnlyForAPlayerStillThere) {
    Random random = Random::scripted({});
    Draft::Data d = cropData({"Tigers", "Swans"});
    d.freeAgents = {agent("Old Hand", 90), agent("Useful", 60)};
    Draft draft(setupOf(DraftKind::National, {"Tigers", "Swans"}, "Swans"), std::move(d), random);
    // Refused because the draft is not waiting for him yet, although P2 is free.
    EXPECT_FALSE(draft.userDraft("P2"));  // not his turn: nothing happens
    EXPECT_FALSE(draft.userForfeit());
    EXPECT_EQ(draft.step(), Draft::Step::Picked);
    EXPECT_EQ(draft.step(), Draft::Step::UserTurn);
    EXPECT_EQ(draft.step(), Draft::Step::UserTurn);  // waiting does not move on
    EXPECT_FALSE(draft.userDraft("P1"));             // the Tigers took him
    EXPECT_FALSE(draft.userDraft("Old Hand"));       // 85 or more: not in his pool
    // The refusals before this left the turn open, so he can still name another player.
    EXPECT_TRUE(draft.userDraft("Useful"));
    EXPECT_EQ(draft.pickNames()[2], "Useful");
    EXPECT_EQ(draft.drafted("Swans"), 1);
    // Pick 3 belongs to the Tigers; the user's next turn is pick 4.
    draft.step();
    EXPECT_EQ(draft.step(), Draft::Step::UserTurn);
    EXPECT_TRUE(draft.userForfeit());
    EXPECT_EQ(draft.pickNames()[4], kForfeitPick);
    // A forfeit uses up the pick but does not count as a player drafted.
    EXPECT_EQ(draft.drafted("Swans"), 1);
}

// The next pick a club still has: his pick while the draft waits on it,
// the one after once made, none when the draft is through.
TEST(DraftUserPick, TheNextPickOfAClubFollowsTheDraft) {
    Random random = Random::scripted({});
    Draft::Data d = cropData({"Tigers", "Swans"});
    d.freeAgents = {agent("Useful", 60)};
    Draft draft(setupOf(DraftKind::National, {"Tigers", "Swans"}, "Swans"), std::move(d), random);
    EXPECT_EQ(draft.nextPickOf("Tigers"), 1);
    EXPECT_EQ(draft.nextPickOf("Swans"), 2);
    // An empty club name owns no pick, and 0 is the answer for none, which is free because picks
    // start at 1.
    EXPECT_EQ(draft.nextPickOf(""), 0);
    EXPECT_EQ(draft.step(), Draft::Step::Picked);
    EXPECT_EQ(draft.nextPickOf("Tigers"), 3);
    EXPECT_EQ(draft.step(), Draft::Step::UserTurn);
    EXPECT_EQ(draft.nextPickOf("Swans"), 2);
    EXPECT_TRUE(draft.userDraft("Useful"));
    EXPECT_EQ(draft.nextPickOf("Swans"), 4);
    // The guard keeps a draft that stops moving from hanging the test; the ten picks of two clubs
    // need far fewer than 100 steps.
    for (int guard = 0; !draft.complete() && guard < 100; ++guard) {
        if (draft.step() == Draft::Step::UserTurn) draft.userForfeit();
    }
    ASSERT_TRUE(draft.complete());
    EXPECT_EQ(draft.nextPickOf("Swans"), 0);
    EXPECT_EQ(draft.nextPickOf("Tigers"), 0);
}

TEST(DraftUserPick, TheRookieDraftRefusesWhoWentInTheNationalDraft) {
    Random random = Random::scripted({});
    Draft::Data d = cropData({"Swans"});
    // A player already in the ratings has a place in the competition and is refused. The turn
    // stays with the user, so P2 can follow at once.
    d.inRatings = {"P1"};
    Draft draft(setupOf(DraftKind::Rookie, {"Swans"}, "Swans"), std::move(d), random);
    ASSERT_EQ(draft.step(), Draft::Step::UserTurn);
    EXPECT_FALSE(draft.userDraft("P1"));
    EXPECT_TRUE(draft.userDraft("P2"));
}

TEST(DraftListGrid, ShowsPlayersVeteransAndRoomAsTheDraftGoes) {
    Random random = Random::scripted({});
    Draft::Data d = cropData({"Swans"});
    d.counts["Swans"] = {36, 2, 1};
    Draft national(setupOf(DraftKind::National, {"Swans"}), d, random);
    national.step();
    // After one pick the 36 listed have become 37, and the room already allows for it.
    const DraftListRow n = national.listRows().front();
    EXPECT_EQ(n.players, 37);
    EXPECT_EQ(n.room, 3);  // 38 + 2 - 36 - 1
    d.counts["Swans"] = {42, 1, 0};
    // The 1 passes the odds and the 9 points to the young pool. With no free agents that pool is
    // empty, so the club takes a prospect, who is counted as its first rookie.
    Random r2 = Random::scripted({pick(1, 1), pick(9, 10), pick(1, 1), pick(9, 10)});
    Draft rookie(setupOf(DraftKind::Rookie, {"Swans"}), d, r2);
    EXPECT_EQ(rookie.listRows().front().room, 2);  // 6 - 1 lowered to 44 - 42
    rookie.step();
    EXPECT_EQ(rookie.listRows().front().rookies, 1);
}

}  // namespace
}  // namespace quendara

// Which task a week offers at each step, which jobs a new week runs, and the
// small week rules the portal and the driver share.
#include <gtest/gtest.h>

#include "career/week/WeekTasks.h"

using namespace quendara;

namespace {

using enum Task;

// The step is a zero-based index into the week's list of tasks, and the list depends on phase,
// event and round. A season week in round 7 still offers Advance at step 6 and nothing at step 7,
// so its steps run from 0 to 6.
TEST(WeekTasks, EachStepOffersOneTask) {
    struct Case {
        SeasonPhase phase;
        const char* event;
        int round;
        int step;
        // Empty means the step lies past the end of the week's list. That differs from Advance,
        // which is a task the week really offers.
        std::optional<Task> offered;
    };
    const Case cases[] = {
        {SeasonPhase::Break, "Start of Break", 1, 0, PlayerContracts},
        {SeasonPhase::Break, "", 2, 1, SelectLeadership},
        {SeasonPhase::Break, "", 2, 2, Advance},
        {SeasonPhase::Off, "Start of Off-Season/Trade Week", 1, 2, TradeWeek},
        {SeasonPhase::Off, "Last Week to Sign Players Coming Out of Contract", 2, 1, PlayerContracts},
        {SeasonPhase::Off, "National Draft", 3, 1, NationalDraft},
        {SeasonPhase::Off, "Preseason and Rookie Drafts", 4, 2, RookieDraft},
        {SeasonPhase::Off, "", 5, 1, Advance},
        // Christmas weeks offer Advance whatever the stored step.
        {SeasonPhase::Off, "Christmas Break Week 1", 6, 0, Advance},
        {SeasonPhase::Off, "Christmas Break Week 2", 7, 5, Advance},
        {SeasonPhase::Pre, "Start of Preseason", 1, 2, PlayWeeksGames},
        {SeasonPhase::Pre, "", 5, 2, Advance},
        {SeasonPhase::Season, "", 7, 4, PlayerContracts},
        {SeasonPhase::Season, "", 7, 6, Advance},
        {SeasonPhase::Finals, "", 1, 2, PlayWeeksGames},
        {SeasonPhase::Finals, "", 3, 5, ScoutPlayers},
        // A step beyond the week's list offers nothing.
        {SeasonPhase::Season, "", 7, 7, std::nullopt},
        {SeasonPhase::Pre, "", 5, 3, std::nullopt},
    };
    // A failed expectation does not end the loop, so the message names phase, event, round and
    // step to tell which row broke.
    for (const Case& c : cases) {
        EXPECT_EQ(offeredTask(WeekKind{c.phase, c.event, c.round}, c.step), c.offered)
            << seasonPhaseName(c.phase) << " '" << c.event << "' round " << c.round << " step " << c.step;
    }
}

TEST(WeekTasks, InjuriesPanelRefreshesAtStepOneOutsideTheBreakAndTheCup) {
    EXPECT_TRUE(refreshesInjuries({SeasonPhase::Season, "", 3}, 1));
    EXPECT_TRUE(refreshesInjuries({SeasonPhase::Finals, "", 2}, 1));
    // Compare with round 4 below: both are pre-season weeks without an event, so the round alone
    // separates the cup weeks from the one after them.
    EXPECT_TRUE(refreshesInjuries({SeasonPhase::Pre, "", 5}, 1));
    EXPECT_TRUE(refreshesInjuries({SeasonPhase::Off, "National Draft", 3}, 1));
    // The off-season phase does not settle the answer by itself: the draft week above refreshes
    // and this one does not.
    EXPECT_FALSE(refreshesInjuries({SeasonPhase::Off, "Christmas Break Week 1", 6}, 1));
    EXPECT_FALSE(refreshesInjuries({SeasonPhase::Pre, "", 4}, 1));
    EXPECT_FALSE(refreshesInjuries({SeasonPhase::Break, "", 2}, 1));
    // The same week refreshes at step 1, so the rule is tied to that one step and does not hold
    // for later ones.
    EXPECT_FALSE(refreshesInjuries({SeasonPhase::Season, "", 3}, 2));
}

TEST(WeekTasks, SplitRoundsSendEachClubOnce) {
    EXPECT_TRUE(playsThisWeek(3, ""));
    EXPECT_FALSE(playsThisWeek(0, ""));
    // In the first split week 8 sits out and 9 plays, which pins the boundary between the two
    // halves.
    EXPECT_FALSE(playsThisWeek(8, "Split Round Week 1"));
    EXPECT_TRUE(playsThisWeek(9, "Split Round Week 1"));
    EXPECT_TRUE(playsThisWeek(16, "Split Round Week 2"));
    // The number 3 plays in an ordinary week, as the first check shows, so here it is the event
    // that keeps it out.
    EXPECT_FALSE(playsThisWeek(3, "Split Round Week 2"));
}

// Comparing whole vectors checks order as well as content: a job that is moved, repeated or
// dropped fails its row.
TEST(WeekJobs, EachKindOfWeekRunsItsJobsInOrder) {
    using enum Job;
    struct Case {
        SeasonPhase phase;
        const char* event;
        int round;
        // An empty list is a real expectation: the second split week runs no jobs, although an
        // ordinary season week runs four.
        std::vector<Job> jobs;
    };
    // InjuryWeek stands only in the Break and Christmas rows. The first pre-season week lists
    // CheckTribunal even though that hearing has no round to judge, so the job itself must cope
    // with that.
    const Case cases[] = {
        {SeasonPhase::Break,
         "Start of Break",
         1,
         {UpdateFinalsTree, ResetSwitches, UpdateTeamManagement, VetAll, InjuryWeek}},
        {SeasonPhase::Break, "", 2, {UpdateTeamManagement, InjuryWeek}},
        {SeasonPhase::Off, "Start of Off-Season/Trade Week", 1, {ResetSwitches, UpdateTeamManagement}},
        {SeasonPhase::Off, "Christmas Break Week 1", 6, {ProcessNewLists, CountCrazySeason, InjuryWeek}},
        {SeasonPhase::Off, "Christmas Break Week 2", 7, {InjuryWeek}},
        {SeasonPhase::Pre, "Start of Preseason", 1, {ResetSwitches, UpdateTeamManagement, CheckTribunal}},
        {SeasonPhase::Pre, "", 3, {PreseasonDraw, UpdatePreseasonTree, UpdateTeamManagement, CheckTribunal}},
        {SeasonPhase::Pre, "", 5, {GetPreWinner, UpdateTeamManagement}},
        // Round 1 hears the charges of the pre-season final.
        {SeasonPhase::Season,
         "Start of Season",
         1,
         {ResetSwitches, GenerateRooks, StoreLadder, UpdateTeamManagement, CheckTribunal}},
        {SeasonPhase::Season, "", 2, {StoreLadder, CalcCoachRound, UpdateTeamManagement, CheckTribunal}},
        {SeasonPhase::Season, "Split Round Week 2", 9, {}},
        {SeasonPhase::Finals,
         "",
         1,
         {FinalsDraw, UpdateFinalsTree, ResetSwitches, CalcCoach, SeasonAwards, UpdateTeamManagement, CheckTribunal}},
        {SeasonPhase::Finals, "", 5, {FinalsDraw, UpdateFinalsTree, UpdateTeamManagement, CheckTribunal, MedalCount}},
        {SeasonPhase::Finals, "", 6, {FlagWinner, ClubChampions, CalcCoachFinal, UpdateTeamManagement, CheckTribunal}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(weekJobs(WeekKind{c.phase, c.event, c.round}), c.jobs)
            << seasonPhaseName(c.phase) << " '" << c.event << "' round " << c.round;
    }
}

}  // namespace

#include "career/tasks/HonourTasks.h"

#include "career/season/ClubChampions.h"
#include "data/GameError.h"
#include "data/UserClub.h"

namespace quendara {

void checkTribunal(WeekContext& ctx, const HonourScreens& screens) {
    const HearingRound round = hearingRound(ctx.state);
    // The pre-season's first week follows no round of its own: no charge
    // can be waiting, and there is nothing to show.
    if (round.round < 1) return;
    TribunalHearing hearing(ctx, round);
    if (hearing.heard()) return;
    // A round without charges has nothing to decide: a simulated week, or
    // a phase simulated whole from its first week, goes on without showing it.
    const bool nothingToHear = hearing.charges().empty() && (ctx.state.simAdvanced || ctx.state.simEntirePhase);
    // A whole phase's run hears its charges without the screen, the round
    // its last Advance opened included, though the run stops there.
    const bool unseen = ctx.state.simRestOfWeek || ctx.state.crazySim || ctx.state.simAdvancedWhole || nothingToHear;
    if (!unseen && screens.tribunal) screens.tribunal(ctx, hearing);
    // A screen that returned without a verdict must not leave the round
    // open for the next week's check to miss.
    if (!hearing.heard()) hearing.hear();
}

void clubChampionsOfYear(WeekContext& ctx, const HonourScreens& screens) {
    const CareerState& st = ctx.state;
    const bool simulating = st.simEntirePhase || st.crazySim;
    const bool onScreen = !simulating && hasUserClub(st.controlledTeam) && static_cast<bool>(screens.clubChampion);
    if (onScreen && !userChampionStored(ctx)) {
        ClubChampionCount count = userClubCount(ctx);
        screens.clubChampion(ctx, count);
        if (!userChampionStored(ctx)) throw GameError("The club champion of " + st.controlledTeam + " was not named.");
    }
    getClubChampions(ctx, !onScreen);
    // The list only informs: a week a simulation moved on to goes on.
    if (!simulating && !st.simAdvanced && screens.clubChampions) screens.clubChampions(ctx);
}

void addHonourTasks(WeekTaskTable& taskTable, HonourScreens screens) {
    taskTable.jobs[Job::CheckTribunal] = [screens](WeekContext& ctx) { checkTribunal(ctx, screens); };
    taskTable.jobs[Job::ClubChampions] = [screens](WeekContext& ctx) { clubChampionsOfYear(ctx, screens); };
}

}  // namespace quendara

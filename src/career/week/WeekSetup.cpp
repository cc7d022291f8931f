/*
 * Fills the two set-ups from the career state by plain assignment; fields not named here keep
 * their values, so the caller sets those itself.
 */
#include "career/week/WeekSetup.h"
#include "data/UserClub.h"

namespace quendara {

void setSeasonWeek(SeasonWeek& week, const CareerState& state) {
    week.careerRoot = state.careerRoot;
    week.phase = state.seasonPhase;
    week.seasonYear = state.seasonYear;
    week.weekIndex = state.weekIndex;
    week.currentRound = state.currentRound;
    week.weekTeams = state.weekTeams;
    week.controlledTeam = state.controlledTeam;
}

void setMarketCareer(MarketCareer& career, const CareerState& state) {
    career.careerRoot = state.careerRoot;
    career.careerFolder = state.careerFolder;
    career.rosterFolder = state.rosterPath;
    career.teamNames = state.teamNames;
    // Goes through userClubOf, where setSeasonWeek takes the controlled team as it stands.
    career.userClub = userClubOf(state.controlledTeam);
}

}  // namespace quendara

/*
 * Gathers what the portal shows from the league database, the fixture file and the season record.
 * Phase and round are read from the career state at each call, so the same object follows the
 * career as it moves on.
 */
#include "career/portal/PortalData.h"

#include "career/fixture/FixtureFile.h"
#include "career/records/SeasonRecord.h"
#include "career/season/SeasonLadder.h"
#include "career/season/SeasonWinners.h"
#include "career/week/Tribunal.h"

namespace quendara {

namespace fs = std::filesystem;

// paths_ is declared before seasonData_, which needs it for the database path; keep that order.
PortalData::PortalData(const CareerState& state, CareerStore* store)
    : state_(state), paths_(state.careerRoot), seasonData_(store, paths_.seasonDataDb(), OpenMode::ReadOnly) {}

Grid PortalData::injuries() { return injuryPanel(seasonData_, state_.seasonPhase, state_.currentRound); }

Grid PortalData::reports() {
    Grid round = reportPanel(seasonData_, state_.seasonPhase, state_.currentRound);
    // An empty first heading is panelOf's sign that the query found no rows.
    if (!round.headings.front().empty()) return round;
    // Until this week's matches bring reports, the panel shows the charges
    // the tribunal hears this week.
    const HearingRound heard = hearingRound(state_);
    // A hearing round below 1 means there is none, and the "No data" panel stays.
    return heard.round >= 1 ? reportPanel(seasonData_, heard.type, heard.round) : round;
}

Grid PortalData::ladder(bool advanced) {
    const bool firstRound = state_.seasonPhase == SeasonPhase::Season && state_.currentRound == 1;
    return ladderPanel(seasonData_, advanced, firstRound);
}

int PortalData::ladderSeason() {
    const bool played = seasonData_.scalar("SELECT COUNT(*) FROM LadderNormal WHERE Played > 0").toInt() > 0;
    return ladderYear(state_.seasonPhase, state_.seasonYear, played);
}

PortalTrees PortalData::trees() {
    PortalTrees t;
    const fs::path fixtureFile = paths_.fixtureFile();
    // Without a fixture file the trees have no clubs, but the winners are still read.
    if (fs::exists(fixtureFile)) {
        const FixtureFile fixture = readFixtureFile(fixtureFile);
        t.clubs = preseasonTreeLabels(fixture);
        t.clubs.merge(finalsTreeLabels(fixture));
    }
    const SeasonPhase phase = state_.seasonPhase;
    const int round = state_.currentRound;
    // Shown from round 5 of the pre-season through the finals, not in the Break.
    const bool cupDone =
        (phase == SeasonPhase::Pre && round > 4) || phase == SeasonPhase::Season || phase == SeasonPhase::Finals;
    if (cupDone) t.preWinner = preWinnerName(seasonData_);
    // Shown from finals round 6 and through the Break.
    const bool flagDone = (phase == SeasonPhase::Finals && round > 5) || phase == SeasonPhase::Break;
    if (flagDone) t.grannyWinner = grannyWinnerName(seasonData_);
    return t;
}

SeasonCalendar careerCalendar(const CareerState& state) {
    return readSeasonRecord(CareerPaths(state.careerRoot).seasonRecordFile()).calendar;
}

std::vector<FixtureLine> careerFixtureLines(const CareerState& state, const FixtureShown& shown) {
    return fixtureLines(readFixtureFile(CareerPaths(state.careerRoot).fixtureFile()), shown);
}

}  // namespace quendara

/*
 * Runs the entries of the week's task table and supplies the ones the game core does itself. Each
 * step goes through runStep, which insists on a career store before anything is called. The
 * entries made by coreTasks take everything from the context they are given when run, so the table
 * holds no career state and can be built before a career is at hand.
 */
#include "career/week/WeekTaskTable.h"

#include "career/fixture/CupAndFinals.h"
#include "career/records/SeasonRecord.h"
#include "career/week/TrainingTasks.h"
#include "data/CareerStore.h"
#include "data/FileNames.h"
#include "data/GameError.h"
#include "data/db/Database.h"
#include "data/files/CareerPaths.h"
#include "matchday/RoundLineups.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

CareerStore& storeOf(const WeekContext& context) {
    if (context.store == nullptr) throw GameError("A step of the week was run with no career store.");
    return *context.store;
}

}  // namespace

CareerStore& WeekContext::careerStore() const { return storeOf(*this); }

// The store is checked before the call, so a step without one throws before it has changed
// anything.
void runStep(const WeekCall& call, WeekContext& context) {
    (void)storeOf(context);
    call(context);
}

bool runStep(const UserForm& form, WeekContext& context) {
    (void)storeOf(context);
    return form(context);
}

fs::path WeekContext::seasonRecordFile() const { return CareerPaths(state.careerRoot).seasonRecordFile(); }
fs::path WeekContext::fixtureFile() const { return CareerPaths(state.careerRoot).fixtureFile(); }
fs::path WeekContext::seasonDataDb() const { return CareerPaths(state.careerRoot).seasonDataDb(); }

// An entry can exist with both halves empty, for instance after tasks[task] was merely read, so
// finding the key is not enough.
bool WeekTaskTable::hasTask(Task task) const {
    const auto it = tasks.find(task);
    return it != tasks.end() && (it->second.computer || it->second.user);
}

void WeekTaskTable::runJob(Job job, WeekContext& context) const {
    const auto it = jobs.find(job);
    // Calling an empty std::function would throw, so an empty entry is passed over just like a
    // missing one.
    if (it != jobs.end() && it->second) runStep(it->second, context);
}

namespace {

// Gives the date of the club's first match in the round, or 0 when there is no round or the club
// is not in it. Slots count from 1, so index 0 of the team and date lists is never read.
double matchDateOf(const FixtureRound* round, const std::string& club) {
    if (round == nullptr) return 0;
    for (int i = 1; i <= round->slotCount(); ++i) {
        const auto s = static_cast<std::size_t>(i);
        if ((*round->homeTeams)[s] == club || (*round->awayTeams)[s] == club) return (*round->matchDates)[s];
    }
    return 0;
}

void computerLineups(WeekContext& ctx) {
    const CareerState& st = ctx.state;
    const FixtureFile fixture = readFixtureFile(ctx.fixtureFile());
    // Stays null in the phases without matches, and matchDateOf then answers 0 for every club. The
    // round belongs to the fixture above, which must therefore live until ai_lineup returns.
    const FixtureRound* round = nullptr;
    if (st.seasonPhase == SeasonPhase::Pre) round = findRound(fixture.preseasonRounds, st.currentRound);
    if (st.seasonPhase == SeasonPhase::Season) round = findRound(fixture.seasonRounds, st.currentRound);
    if (st.seasonPhase == SeasonPhase::Finals) round = findRound(fixture.finalsRounds, st.currentRound);
    RoundLineupRequest request;
    request.rosterFolder = st.rosterPath;
    request.store = ctx.store;
    request.teamNames = st.teamNames;
    request.controlledTeam = st.controlledTeam;
    request.simRestOfWeek = st.simRestOfWeek;
    request.weekTeams = st.weekTeams;
    request.seasonPhase = st.seasonPhase;
    request.currentRound = st.currentRound;
    // Both callbacks hold on to things of this call, the round's pointer and the context, so the
    // request must not be kept after it.
    request.matchDateOf = [round](const std::string& club) { return matchDateOf(round, club); };
    request.progress = [&ctx](int percent) { ctx.observer.status("Simulating CPU Lineups", percent); };
    ai_lineup(request, ctx.random);
}

}  // namespace

// Builds the training week from the context, then calls the overload that takes that week and the
// random source; the argument types keep this from calling itself.
void countDownEveryClub(WeekContext& ctx) {
    TrainingWeek week = trainingWeekOf(ctx);
    week.progress = [&ctx](int percent) { ctx.observer.status("Deducting Injuries for week", percent); };
    countDownEveryClub(week, ctx.random);
}

WeekTaskTable coreTasks() {
    WeekTaskTable p;
    p.jobs[Job::InjuryWeek] = [](WeekContext& ctx) { countDownEveryClub(ctx); };
    p.jobs[Job::FinalsDraw] = [](WeekContext& ctx) {
        Database db(ctx.store, ctx.seasonDataDb());
        setNextFinalsWeek(ctx.fixtureFile(), db, ctx.state.weekDate, ctx.state.currentRound, ctx.random);
    };
    p.jobs[Job::PreseasonDraw] = [](WeekContext& ctx) {
        // The draw's database is opened through the context's store, while the calendar comes from
        // the season record read at that moment.
        Database db(ctx.store, ctx.seasonDataDb());
        const SeasonRecord record = readSeasonRecord(ctx.seasonRecordFile());
        setNextPreseasonRound(ctx.fixtureFile(), db, record.calendar, ctx.state.currentRound, ctx.random);
    };
    // Until clubs train, the training task is the week's injury countdown.
    p.tasks[Task::Training].computer = [](WeekContext& ctx) { countDownEveryClub(ctx); };
    p.tasks[Task::SelectLineup].computer = computerLineups;
    return p;
}

}  // namespace quendara

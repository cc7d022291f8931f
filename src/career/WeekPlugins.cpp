/*
 * Supplies the built-in work of a career week as callables kept in two tables, jobs and tasks, and
 * looked up by key. corePlugins fills them with the injury countdown, the finals and preseason
 * draws and the computer's line-ups; these work on the WeekContext they are handed, which carries
 * the career state, the random source and the observer for progress. The countdown collects
 * changed rows and encoded lists for the whole league before it stores them, so a list that cannot
 * be read stops it with nothing written.
 */
#include "career/WeekPlugins.h"

#include <fstream>

#include "career/CupAndFinals.h"
#include "career/SeasonRecord.h"
#include "data/Database.h"
#include "data/FileNames.h"
#include "data/OleDate.h"
#include "data/RecordIO.h"
#include "data/Staging.h"
#include "development/InjuryCountdown.h"
#include "matchday/RoundLineups.h"

namespace quendara {

namespace fs = std::filesystem;

fs::path WeekContext::seasonRecordFile() const { return seasonRecordPath(state.careerRoot); }
fs::path WeekContext::fixtureFile() const { return state.careerFolder / "schedule" / kScheduleDataFile; }
fs::path WeekContext::seasonDataDb() const { return pathNoCase(state.careerFolder / kDataFolder, kSeasonDataDb); }

// An entry whose two callables are both empty counts as no task, the same as a missing one.
bool WeekPlugins::hasTask(Task task) const {
    const auto it = tasks.find(task);
    return it != tasks.end() && (it->second.computer || it->second.user);
}

void WeekPlugins::runJob(Job job, WeekContext& context) const {
    // A job without an entry, or with an empty one, is passed over silently.
    const auto it = jobs.find(job);
    if (it != jobs.end() && it->second) it->second(context);
}

namespace {

// Every club's list is written beside its file first; the Injury rows are
// committed, then the files are renamed in one after another.
void commitLists(const std::vector<std::pair<fs::path, std::vector<std::uint8_t>>>& lists) {
    std::vector<std::pair<fs::path, fs::path>> staged;
    try {
        for (const auto& [file, bytes] : lists) {
            const fs::path tmp = stagingPath(file);
            // Recorded before the file is opened, so the handler also discards a temporary file
            // that failed halfway.
            staged.emplace_back(tmp, file);
            std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            // Buffered bytes may fail only when they are flushed, so the stream is tested after
            // this.
            out.flush();
            if (!out) throw RecordFileError(file.string(), "could not be written");
        }
    } catch (...) {
        for (const auto& s : staged) discardStaged(s.first);
        throw;
    }
    // Renaming starts once the last list is staged, so a failed write above leaves the old list
    // files in place.
    for (const auto& [tmp, file] : staged) commitStaged(tmp, file);
}

std::vector<std::string> clubsOf(const CareerState& state) {
    std::vector<std::string> clubs;
    // The first and last entries are not taken as clubs: with 20 names, indexes 1 to 18 are read.
    // Adding to i instead of subtracting from the size keeps an empty vector from wrapping below
    // zero.
    for (std::size_t i = 1; i + 1 < state.teamNames.size(); ++i) {
        if (!state.teamNames[i].empty()) clubs.push_back(state.teamNames[i]);
    }
    return clubs;
}

// Gives the club's match date in the round, or 0 when there is no round or the club has no slot in
// it. Slots count from 1.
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
    // Stays null in a phase other than the three below, and matchDateOf then gives 0. The pointer
    // refers to a round of fixture, so fixture has to live until ai_lineup returns.
    const FixtureRound* round = nullptr;
    if (st.seasonPhase == SeasonPhase::Pre) round = findRound(fixture.preseasonRounds, st.currentRound);
    if (st.seasonPhase == SeasonPhase::Season) round = findRound(fixture.seasonRounds, st.currentRound);
    if (st.seasonPhase == SeasonPhase::Finals) round = findRound(fixture.finalsRounds, st.currentRound);
    RoundLineupRequest request;
    request.rosterFolder = st.rosterPath;
    request.teamNames = st.teamNames;
    request.controlledTeam = st.controlledTeam;
    request.simRestOfWeek = st.simRestOfWeek;
    request.weekTeams = st.weekTeams;
    request.seasonPhase = st.seasonPhase;
    request.currentRound = st.currentRound;
    request.matchDateOf = [round](const std::string& club) { return matchDateOf(round, club); };
    request.progress = [&ctx](int percent) { ctx.observer.status("Simulating CPU Lineups", percent); };
    ai_lineup(request, ctx.random);
}

}  // namespace

void countDownEveryClub(WeekContext& ctx) {
    // Training's day of the week.
    const double today = ctx.state.weekDate + 2;
    std::vector<InjuryRowUpdate> rows;
    std::vector<std::pair<fs::path, std::vector<std::uint8_t>>> lists;
    const std::vector<std::string> clubs = clubsOf(ctx.state);
    for (std::size_t i = 0; i < clubs.size(); ++i) {
        TeamListFile list = readTeamList(ctx.state.rosterPath, clubs[i]);
        auto more = countDownList(list, today, ctx.random);
        rows.insert(rows.end(), more.begin(), more.end());
        lists.emplace_back(teamListPath(ctx.state.rosterPath, clubs[i]), encodeTeamList(list));
        // With 18 clubs the first reports 5 and the last 100. Without clubs the loop does not run,
        // so there is no division by zero.
        ctx.observer.status("Deducting Injuries for week", static_cast<int>(100 * (i + 1) / clubs.size()));
    }
    Database db(ctx.seasonDataDb());
    Transaction t = db.transaction();
    applyInjuryRows(db, rows);
    t.commit();
    commitLists(lists);
}

WeekPlugins corePlugins() {
    WeekPlugins p;
    p.jobs[Job::InjuryWeek] = countDownEveryClub;
    p.jobs[Job::FinalsDraw] = [](WeekContext& ctx) {
        Database db(ctx.seasonDataDb());
        setNextFinalsWeek(ctx.fixtureFile(), db, ctx.state.weekDate, ctx.state.currentRound, ctx.random);
    };
    p.jobs[Job::PreseasonDraw] = [](WeekContext& ctx) {
        Database db(ctx.seasonDataDb());
        const SeasonRecord record = readSeasonRecord(ctx.seasonRecordFile());
        setNextPreseasonRound(ctx.fixtureFile(), db, record.calendar, ctx.state.currentRound, ctx.random);
    };
    // Until clubs train, the training task is the week's injury countdown.
    p.tasks[Task::Training].computer = countDownEveryClub;
    p.tasks[Task::SelectLineup].computer = computerLineups;
    return p;
}

}  // namespace quendara

/*
 * Turns a week's phase, event and round into its tasks, its jobs and a few yes-or-no rules.
 * Nothing is stored or read from disk, so the same week gives the same answer each time, which
 * lets the portal and the driver ask separately and agree. weekTasks is the base for the steps:
 * offeredTask indexes its list, and refreshesInjuries relies on its order. Events are matched as
 * exact text, so a changed wording falls through to the ordinary week.
 */
#include "career/week/WeekTasks.h"

namespace quendara {

std::string_view taskCaption(Task task) {
    switch (task) {
    case Task::Training: return "Training";
    case Task::PlayerContracts: return "Player Contracts";
    case Task::SelectLeadership: return "Select Leadership";
    case Task::TradeWeek: return "Trade Week";
    case Task::NationalDraft: return "National Draft";
    case Task::PreseasonDraft: return "Pre-season Draft";
    case Task::RookieDraft: return "Rookie Draft";
    case Task::SelectLineup: return "Select Lineup";
    case Task::PlayWeeksGames: return "Play Week's Games";
    case Task::Reserves: return "Reserves";
    case Task::ScoutPlayers: return "Scout Players";
    case Task::Awards: return "Awards";
    case Task::Advance: return "Advance >";
    }
    // Reached only by a value outside the enum. With no default case, a compiler can warn when a
    // new task lacks its caption.
    return "";
}

bool isChristmasWeek(const WeekKind& week) {
    return week.phase == SeasonPhase::Off && (week.event == kChristmasWeek1 || week.event == kChristmasWeek2);
}

std::vector<Task> weekTasks(const WeekKind& week) {
    using enum Task;
    switch (week.phase) {
    case SeasonPhase::Break: return {PlayerContracts, SelectLeadership, Advance};
    case SeasonPhase::Off:
        if (week.event == kTradeWeek) return {Training, PlayerContracts, TradeWeek, Advance};
        if (week.event == kLastSigningWeek) return {Training, PlayerContracts, Advance};
        if (week.event == kNationalDraftWeek) return {Training, NationalDraft, Advance};
        if (week.event == kDraftsWeek) return {Training, PreseasonDraft, RookieDraft, Advance};
        // Ordinary off-season weeks and both Christmas weeks end here.
        return {Training, Advance};
    case SeasonPhase::Pre:
        // From round 5 there are no games to play, so Advance moves from step 3 to step 2.
        if (week.round >= 5) return {Training, SelectLineup, Advance};
        return {Training, SelectLineup, PlayWeeksGames, Advance};
    case SeasonPhase::Season:
    case SeasonPhase::Finals:
        return {Training, SelectLineup, PlayWeeksGames, Reserves, PlayerContracts, ScoutPlayers, Advance};
    case SeasonPhase::None: break;
    }
    return {};
}

std::optional<Task> offeredTask(const WeekKind& week, int step) {
    // Comes before the range check, so in a Christmas week even a step past the two listed tasks
    // gives Advance.
    if (isChristmasWeek(week)) return Task::Advance;
    const std::vector<Task> tasks = weekTasks(week);
    // A Break week has three tasks: step 2 gives Advance, step 3 gives nothing. The negative test
    // must precede the cast, which would turn -1 into a huge index.
    if (step < 0 || step >= static_cast<int>(tasks.size())) return std::nullopt;
    return tasks[static_cast<std::size_t>(step)];
}

bool refreshesInjuries(const WeekKind& week, int step) {
    // In the phases that can answer true, step 0 is Training, so step 1 is the first drawing after
    // it.
    if (step != 1) return false;
    switch (week.phase) {
    case SeasonPhase::Season:
    case SeasonPhase::Finals: return true;
    case SeasonPhase::Pre: return week.round >= 5;
    case SeasonPhase::Off: return !isChristmasWeek(week);
    default: return false;
    }
}

bool playsThisWeek(int position, std::string_view event) {
    if (position <= 0) return false;
    // Places 8 and 16 sit out the first split week and play in the second; place 7 does the
    // reverse. In any other week every listed club plays.
    const bool splitSlot = position == 8 || position == 16;
    if (event == kSplitRoundWeek1) return !splitSlot;
    if (event == kSplitRoundWeek2) return splitSlot;
    return true;
}

// Builds the list in running order, so where a job is pushed matters as much as whether it is.
std::vector<Job> weekJobs(const WeekKind& week) {
    using enum Job;
    std::vector<Job> jobs;
    const int r = week.round;
    switch (week.phase) {
    case SeasonPhase::Break:
        if (week.event == kStartOfBreak)
            return {UpdateFinalsTree, ResetSwitches, UpdateTeamManagement, VetAll, InjuryWeek};
        return {UpdateTeamManagement, InjuryWeek};
    case SeasonPhase::Off:
        if (r == 1) jobs.push_back(ResetSwitches);
        if (week.event == kChristmasWeek1) {
            jobs.insert(jobs.end(), {ProcessNewLists, CountCrazySeason, InjuryWeek});
        } else if (week.event == kChristmasWeek2) {
            // The Christmas weeks count injuries down in place of the team management that other
            // off-season weeks run.
            jobs.push_back(InjuryWeek);
        } else {
            jobs.push_back(UpdateTeamManagement);
        }
        return jobs;
    case SeasonPhase::Pre:
        // Round 1 has no cup results to draw from. Round 3 gives PreseasonDraw,
        // UpdatePreseasonTree, UpdateTeamManagement, CheckTribunal; round 5 gives GetPreWinner,
        // UpdateTeamManagement.
        if (r >= 2 && r <= 4) jobs.insert(jobs.end(), {PreseasonDraw, UpdatePreseasonTree});
        if (r == 1) jobs.push_back(ResetSwitches);
        if (r > 4) jobs.push_back(GetPreWinner);
        jobs.push_back(UpdateTeamManagement);
        // Round 5 holds no hearing, so charges from the cup final wait for round 1 of the season.
        if (r < 5) jobs.push_back(CheckTribunal);
        return jobs;
    case SeasonPhase::Season: {
        if (r == 1) jobs.insert(jobs.end(), {ResetSwitches, GenerateRooks});
        // The second split week gets no ladder, team management or tribunal; past round 1 its list
        // is empty.
        if (week.event == kSplitRoundWeek2) return jobs;
        jobs.push_back(StoreLadder);
        if (r > 1) jobs.push_back(CalcCoachRound);
        // Round 1 hears the charges of the pre-season final too.
        jobs.insert(jobs.end(), {UpdateTeamManagement, CheckTribunal});
        return jobs;
    }
    case SeasonPhase::Finals:
        // Round 5 still draws and also ends with the medal count; the winner's jobs start at round
        // 6. In round 1 the draw and the tree come before the switch reset.
        if (r <= 5) jobs.insert(jobs.end(), {FinalsDraw, UpdateFinalsTree});
        if (r == 1) jobs.insert(jobs.end(), {ResetSwitches, CalcCoach, SeasonAwards});
        if (r > 5) jobs.insert(jobs.end(), {FlagWinner, ClubChampions, CalcCoachFinal});
        jobs.insert(jobs.end(), {UpdateTeamManagement, CheckTribunal});
        if (r == 5) jobs.push_back(MedalCount);
        return jobs;
    case SeasonPhase::None: break;
    }
    return jobs;
}

bool jobInMemoryOnly(Job job) {
    switch (job) {
    case Job::ResetSwitches:
    case Job::CountCrazySeason: return true;
    // A new job lands here and counts as changing stored data, so the week's counter is written
    // after it.
    default: return false;
    }
}

bool jobMayShowWindow(Job job) {
    switch (job) {
    case Job::CheckTribunal:
    case Job::MedalCount:
    case Job::ClubChampions: return true;
    // A new job that opens a window must be added above, or callers are told that it shows none.
    default: return false;
    }
}

std::string_view jobName(Job job) {
    switch (job) {
    case Job::FinalsDraw: return "the draw of the finals";
    case Job::PreseasonDraw: return "the draw of the pre-season cup";
    case Job::UpdateFinalsTree: return "the finals tree";
    case Job::UpdatePreseasonTree: return "the pre-season tree";
    case Job::ResetSwitches: return "the simulation switches";
    case Job::UpdateTeamManagement: return "the weekly team management";
    case Job::VetAll: return "the veteran nominations";
    case Job::InjuryWeek: return "the injuries of the week";
    case Job::ProcessNewLists: return "the finalised lists";
    case Job::CountCrazySeason: return "the crazy sim count";
    case Job::GetPreWinner: return "the pre-season cup winner";
    case Job::GenerateRooks: return "the rookie crop";
    case Job::StoreLadder: return "the ladder";
    case Job::CalcCoachRound: return "the coach score of the round";
    case Job::CheckTribunal: return "the tribunal";
    case Job::CalcCoach: return "the coach score";
    case Job::SeasonAwards: return "the season awards";
    case Job::FlagWinner: return "the premiers";
    case Job::ClubChampions: return "the club champions";
    case Job::CalcCoachFinal: return "the final coach score";
    case Job::MedalCount: return "the medal count";
    case Job::Retirements: return "the retirements";
    }
    return "";
}

}  // namespace quendara

/*
 * Connects the reserves round and the team management to the week's task table. reservesWeek and
 * teamManagementWeek copy what the two steps need out of the context, and the registered lambdas
 * add the progress reports and the week's counter before running them. playerMoodCheck stands
 * apart: it reads the stores and the clubs' list files, counts moods for a developer button and
 * stores nothing.
 */
#include "career/round/WeekManagementTasks.h"

#include "career/records/CareerClubRecords.h"
#include "career/round/RoundRatings.h"
#include "data/records/RatingsTable.h"
#include "data/records/SettingsRecord.h"

#include <optional>

#include "career/week/WeekSetup.h"
#include "data/FileNames.h"
#include "data/NumberRules.h"
#include "data/db/Database.h"

namespace quendara {

namespace fs = std::filesystem;

ReservesWeek reservesWeek(const WeekContext& ctx) {
    const CareerState& st = ctx.state;
    ReservesWeek w;
    setSeasonWeek(w, st);
    w.store = ctx.store;
    w.finalsTeams = st.finalsTeams;
    w.simRestOfWeek = st.simRestOfWeek;
    // This is the number of all the career's clubs, also in the finals when fewer of them play.
    w.clubCount = static_cast<int>(st.teamNames.size());
    return w;
}

TeamManagementWeek teamManagementWeek(const WeekContext& ctx) {
    const CareerState& st = ctx.state;
    TeamManagementWeek w;
    setSeasonWeek(w, st);
    w.store = ctx.store;
    w.seasonLength = st.seasonLength;
    w.teamNames = st.teamNames;
    w.crazySim = st.crazySim;
    return w;
}

// Walks the Ratings rows club by club, finds each name in the club's list and counts the mood
// calcMood gives. A mood nobody has gets no entry in the map.
std::map<int, int> playerMoodCheck(const WeekContext& ctx) {
    const CareerState& st = ctx.state;
    std::map<int, int> moods;
    Database stats(ctx.store, weekCommitDb(st.careerRoot), OpenMode::ReadOnly);
    Database data(ctx.store, pathNoCase(st.careerFolder / kDataFolder, kSeasonDataDb), OpenMode::ReadOnly);
    const std::vector<std::string> ladder = ladderOrder(data);
    std::string club;
    std::shared_ptr<const TeamListFile> list;
    for (const roundratings::ClubAndName& row : roundratings::clubsAndNames(stats)) {
        // The list is loaded again only when the club changes. The test for a null list covers the
        // first row, whose club could equal the empty starting value.
        if (row.club != club || !list) {
            club = row.club;
            std::error_code ec;
            // With the error code, a path that cannot be examined counts as having no file instead
            // of throwing, and the club gets a new list.
            list = fs::exists(teamListPath(st.rosterPath, club), ec)
                       ? readSharedTeamList(ctx.store, st.rosterPath, club)
                       : std::make_shared<TeamListFile>(newTeamList());
        }
        const PlayerRecord* found = findListPlayer(*list, row.name);
        // Names missing from the list, empty records and players whose mood is kMoodWaiting are
        // left out of the count.
        if (!found || found->name.empty() || found->mood == kMoodWaiting) continue;
        const PlayerRecord& p = *found;
        // Positions count from 1. A club not on the ladder stands one past its end: 19 with 18
        // clubs listed.
        int position = static_cast<int>(ladder.size()) + 1;
        for (std::size_t i = 0; i < ladder.size(); ++i) {
            if (ladder[i] == club) position = static_cast<int>(i) + 1;
        }
        // The overall rating goes in as whole tenths, so 7.5 becomes 75.
        ++moods[calcMood(p.contract, p.pendingContract, cint(p.overall * 10.0), position, st.seasonPhase,
                         st.currentRound, st.seasonLength)];
    }
    return moods;
}

void addWeekManagementTasks(WeekTaskTable& taskTable, ClubDevelopmentFor develop) {
    // develop is captured by copy because the job runs long after this function has returned. It
    // is called anew for each run, with that run's context; when it is empty, options.develop
    // keeps its default.
    taskTable.jobs[Job::UpdateTeamManagement] = [develop](WeekContext& ctx) {
        TeamManagementOptions options;
        if (develop) options.develop = develop(ctx);
        options.progress = [&ctx](int percent) { ctx.observer.status("Generating Next Week", percent); };
        options.count = ctx.count;
        updateTeamManagement(teamManagementWeek(ctx), ctx.random, options);
    };
    // oncePerWeek keeps its default of true, so running the task again after the week's reserves
    // have committed plays nothing.
    taskTable.tasks[Task::Reserves].computer = [](WeekContext& ctx) {
        ReservesOptions options;
        options.progress = [&ctx](int percent) { ctx.observer.status("Simulating Reserve Games", percent); };
        options.count = ctx.count;
        playReserves(reservesWeek(ctx), ctx.random, options);
    };
    taskTable.developer[DeveloperButton::PlayerMood] = [](WeekContext& ctx) {
        const std::map<int, int> moods = playerMoodCheck(ctx);
        std::string text;
        // The map is sorted by mood number, which fixes the order of the lines.
        for (const auto& [mood, count] : moods) {
            text += std::string(moodText(mood)) + ": " + std::to_string(count) + "\n";
        }
        ctx.observer.message("Player Mood", text.empty() ? "No listed players." : text);
    };
    // The re-sign order of one club, the one the developer tries things on.
    taskTable.developer[DeveloperButton::ResignPriority] = [](WeekContext& ctx) {
        storeResignPriority(ctx.state.careerFolder, ctx.state.rosterPath, "Blues", ctx.settings.rookieListFactor);
    };
}

}  // namespace quendara

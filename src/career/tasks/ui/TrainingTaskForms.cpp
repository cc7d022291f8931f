#include "career/tasks/ui/TrainingTaskForms.h"

#include <algorithm>

#include "career/records/CareerClubRecords.h"
#include "career/week/TrainingTasks.h"
#include "development/ui/TrainingForm.h"

namespace quendara {

namespace {

TrainingGroupList readGroups(const std::filesystem::path& file) {
    const ClubRecord club = readClubRecord(file);
    TrainingGroupList groups;
    if (club.trainingGroupNames) groups.names = *club.trainingGroupNames;
    if (club.trainingGroupQueries) groups.queries = *club.trainingGroupQueries;
    groups.queries.resize(groups.names.size());
    return groups;
}

void writeGroups(const std::filesystem::path& file, const TrainingGroupList& groups) {
    ClubRecord club = readClubRecord(file);
    club.trainingGroupNames = groups.names;
    club.trainingGroupQueries = groups.queries;
    writeClubRecord(file, club);
}

}  // namespace

UserForm trainingScreen() {
    return [](WeekContext& ctx) {
        const TrainingWeek week = trainingWeekOf(ctx);
        const std::string& club = ctx.state.controlledTeam;
        // The screen opens exactly when the computer's pass left the club
        // to it, and not again once the club has trained this week.
        const bool known = std::find(week.teamNames.begin(), week.teamNames.end(), club) != week.teamNames.end();
        if (!known || !trainedOnScreen(week, club) || trainedThisWeek(week, club)) return true;
        TrainingFormContext c;
        c.week = week;
        c.club = club;
        c.random = &ctx.random;
        const std::filesystem::path record = clubRecordPath(ctx.state.rosterPath, club);
        c.loadGroups = [record] { return readGroups(record); };
        c.saveGroups = [record](const TrainingGroupList& g) { writeGroups(record, g); };
        TrainingForm form(std::move(c));
        form.exec();
        return form.trainingDone();
    };
}

WeekTaskTable withTrainingScreen(WeekTaskTable taskTable) {
    taskTable.tasks[Task::Training].user = trainingScreen();
    return taskTable;
}

}  // namespace quendara

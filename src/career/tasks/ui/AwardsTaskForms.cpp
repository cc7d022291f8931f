#include "career/tasks/ui/AwardsTaskForms.h"

#include <QApplication>

#include "career/records/SeasonRecord.h"
#include "career/season/MedalCount.h"
#include "career/season/ui/AwardsForm.h"
#include "career/season/ui/LadderAbbreviationsForm.h"
#include "career/season/ui/MedalCountForm.h"
#include "data/ui/QtWait.h"

namespace quendara {

MedalCountScreen medalCountScreen() {
    return [](WeekContext& ctx, MedalCount& count) {
        QtWait wait;
        MedalCountForm form(count, careerClubs(ctx.state), wait, QApplication::activeWindow());
        form.exec();
    };
}

UserForm awardsScreen() {
    return [](WeekContext& ctx) {
        const SeasonRecord record = readSeasonRecord(ctx.seasonRecordFile());
        AwardsForm(record, record.seasonNumber - 1, QApplication::activeWindow()).exec();
        return true;
    };
}

WeekTaskTable withAwardsScreens(WeekTaskTable taskTable) {
    addAwardsTasks(taskTable, medalCountScreen());
    taskTable.tasks[Task::Awards].user = awardsScreen();
    return taskTable;
}

void openLadderAbbreviations(QWidget* parent) { LadderAbbreviationsForm(parent).exec(); }

}  // namespace quendara

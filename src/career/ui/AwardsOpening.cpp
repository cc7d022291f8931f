#include "career/ui/AwardsOpening.h"

#include <QApplication>

#include "career/MedalCount.h"
#include "career/SeasonRecord.h"
#include "career/ui/AwardsForm.h"
#include "career/ui/LadderAbbreviationsForm.h"
#include "career/ui/MedalCountForm.h"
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

WeekPlugins withAwardsScreens(WeekPlugins plugins) {
    addAwardsPlugins(plugins, medalCountScreen());
    plugins.tasks[Task::Awards].user = awardsScreen();
    return plugins;
}

void openLadderAbbreviations(QWidget* parent) { LadderAbbreviationsForm(parent).exec(); }

}  // namespace quendara

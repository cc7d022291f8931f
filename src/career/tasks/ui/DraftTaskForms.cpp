#include "career/tasks/ui/DraftTaskForms.h"

#include <QApplication>

#include "career/tasks/DraftTasks.h"
#include "data/ui/Failure.h"
#include "market/ui/DraftForm.h"

namespace quendara {

namespace {

UserForm draftForm(DraftKind kind, const PlayerScreen& playerScreen) {
    return [kind, playerScreen](WeekContext& context) {
        try {
            const DraftSetup setup = draftSetup(context, kind, false);
            if (finishStoredDraft(setup)) return true;
            if (setup.userClub.empty()) {
                // No club of his own: the computer drafts for every club.
                runDraftFor(setup, context.random);
                return true;
            }
            DraftForm form(
                setup, context.random,
                [](const Draft& d) {
                    storeDraft(d);
                    return true;
                },
                qtPrompts(), QApplication::activeWindow());
            form.setPlayerScreen(playerScreen);
            context.observer.hideStatus();
            form.exec();
            return form.stored();
        } catch (const std::exception& e) {
            reportFailure(QApplication::activeWindow(), draftTitle(kind), e);
            return false;
        }
    };
}

}  // namespace

WeekTaskTable withDraftForms(WeekTaskTable taskTable, PlayerScreen playerScreen) {
    taskTable.tasks[Task::NationalDraft].user = draftForm(DraftKind::National, playerScreen);
    taskTable.tasks[Task::PreseasonDraft].user = draftForm(DraftKind::Preseason, playerScreen);
    taskTable.tasks[Task::RookieDraft].user = draftForm(DraftKind::Rookie, playerScreen);
    return taskTable;
}

}  // namespace quendara

#include "career/tasks/ui/ListTaskForms.h"

#include <QApplication>

#include "career/lists/Retirements.h"
#include "career/lists/ui/LeadershipForm.h"
#include "career/lists/ui/ListManagementForm.h"
#include "career/lists/ui/RetireForm.h"
#include "career/season/YearEnd.h"
#include "data/UserClub.h"
#include "data/ui/Prompts.h"

namespace quendara {

WeekTaskTable withListForms(WeekTaskTable taskTable, PlayerScreen playerScreen) {
    taskTable.jobs[Job::Retirements] = [playerScreen](WeekContext& ctx) {
        retirePlayers(ctx, [&playerScreen](WeekContext& c, const std::vector<Retiree>& retirees) {
            c.observer.hideStatus();
            RetireForm form(qtPrompts(), playerScreen, QApplication::activeWindow());
            form.showRetirees(retirees);
            form.exec();
        });
    };
    // The developer's look at the screen: the retirements last logged,
    // nothing calculated, nothing saved.
    taskTable.developer[DeveloperButton::ShowRetirements] = [playerScreen](WeekContext& ctx) {
        RetireForm form(qtPrompts(), playerScreen, QApplication::activeWindow());
        const std::vector<Retiree> logged = loggedRetirees(ctx.state);
        if (!logged.empty()) form.showRetirees(logged);
        form.exec();
    };
    // The year end runs the table's jobs: it takes the table with the screen.
    if (taskTable.yearEnd) taskTable = withYearEnd(std::move(taskTable));
    taskTable.tasks[Task::SelectLeadership].user = [](WeekContext& ctx) {
        // A coach without a club has no group to choose.
        const std::string& club = ctx.state.controlledTeam;
        if (!hasUserClub(club)) return true;
        LeadershipForm form(ctx.state, ctx.random, qtPrompts(), QApplication::activeWindow());
        ctx.observer.hideStatus();
        form.exec();
        return true;
    };
    return taskTable;
}

void openListManagement(CareerState& state, QWidget* parent) { ListManagementForm(state, qtPrompts(), parent).exec(); }

}  // namespace quendara

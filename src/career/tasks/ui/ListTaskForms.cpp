#include "career/tasks/ui/ListTaskForms.h"

#include <QApplication>
#include <QMessageBox>

#include "career/season/YearEnd.h"
#include "career/lists/ui/LeadershipForm.h"
#include "career/lists/ui/ListManagementForm.h"
#include "career/lists/Retirements.h"
#include "career/lists/ui/RetireForm.h"
#include "data/UserClub.h"

namespace quendara {

namespace {

void messageBox(QWidget* parent, const QString& title, const QString& text, bool warning) {
    if (warning) {
        QMessageBox::warning(parent, title, text);
    } else {
        QMessageBox::information(parent, title, text);
    }
}

bool askOkCancel(QWidget* parent, const QString& title, const QString& text) {
    return QMessageBox::question(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

}  // namespace

WeekTaskTable withListForms(WeekTaskTable taskTable, PlayerScreen playerScreen) {
    taskTable.jobs[Job::Retirements] = [playerScreen](WeekContext& ctx) {
        retirePlayers(ctx, [&playerScreen](WeekContext& c, const std::vector<Retiree>& retirees) {
            c.observer.hideStatus();
            RetireForm form(askOkCancel, playerScreen, QApplication::activeWindow());
            form.showRetirees(retirees);
            form.exec();
        });
    };
    // The developer's look at the screen: the retirements last logged,
    // nothing calculated, nothing saved.
    taskTable.developer[DeveloperButton::ShowRetirements] = [playerScreen](WeekContext& ctx) {
        RetireForm form(askOkCancel, playerScreen, QApplication::activeWindow());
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
        LeadershipForm form(ctx.state, ctx.random, messageBox, QApplication::activeWindow());
        ctx.observer.hideStatus();
        form.exec();
        return true;
    };
    return taskTable;
}

void openListManagement(CareerState& state, QWidget* parent) {
    ListFormDialogs dialogs;
    dialogs.message = messageBox;
    dialogs.askYesNo = [](QWidget* p, const QString& title, const QString& text) {
        return QMessageBox::question(p, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
               QMessageBox::Yes;
    };
    ListManagementForm(state, std::move(dialogs), parent).exec();
}

}  // namespace quendara

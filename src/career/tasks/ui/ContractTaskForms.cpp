#include "career/tasks/ui/ContractTaskForms.h"

#include <QApplication>
#include <QWidget>

#include "career/records/CareerClubRecords.h"
#include "career/tasks/ContractTasks.h"
#include "data/UserClub.h"
#include "data/records/SettingsRecord.h"
#include "market/ContractRollOver.h"
#include "market/ui/ContractForms.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

ContractGroupStore clubGroups(const fs::path& lists, const std::string& club) {
    const fs::path file = clubRecordPath(lists, club);
    ContractGroupStore store;
    store.load = [file] {
        const ClubRecord r = readClubRecord(file);
        ContractGroups g;
        if (r.contractGroupNames) g.names = *r.contractGroupNames;
        if (r.contractGroupQueries) g.queries = *r.contractGroupQueries;
        return g;
    };
    // The training groups and the rest of the record stay as they are.
    store.save = [file](const ContractGroups& g) {
        ClubRecord r = readClubRecord(file);
        r.contractGroupNames = g.names;
        r.contractGroupQueries = g.queries;
        writeClubRecord(file, r);
    };
    return store;
}

// The window the form opens over: the active one, else the portal, so that
// it never opens in a corner of the screen with nothing under it.
QWidget* ownerWindow() {
    if (QWidget* w = QApplication::activeWindow()) return w;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == "frmPreparation") return w;
    }
    return nullptr;
}

}  // namespace

WeekTaskTable withContractsForm(WeekTaskTable taskTable, PlayerScreen playerScreen) {
    taskTable.tasks[Task::PlayerContracts].user = [playerScreen](WeekContext& context) {
        const CareerState& s = context.state;
        if (!hasUserClub(s.controlledTeam)) return true;
        context.observer.hideStatus();
        ContractsForm form(contractWeek(context), s.weekDate, s.weekEvent == kLastSigningWeek && !s.crazySim,
                           clubGroups(s.rosterPath, s.controlledTeam), qtPrompts(), ownerWindow());
        form.setPlayerScreen(playerScreen);
        form.exec();
        return true;
    };
    return taskTable;
}

}  // namespace quendara

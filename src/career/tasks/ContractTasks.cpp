/*
 * Joins the contract market to the career week: state, settings and club record files are gathered
 * into a ContractWeek, and the computer's signings and the roll-over are hooked into the task
 * table. The computer's task builds the week, adds the commit callbacks, then hands both to
 * ai_contracts. Those callbacks share one key of year, week and step name, so a rerun tests the
 * same mark that the commit sets.
 */
#include "career/tasks/ContractTasks.h"

#include <algorithm>

#include "career/records/CareerClubRecords.h"
#include "career/week/WeekCommit.h"
#include "career/week/WeekSetup.h"
#include "data/records/SettingsRecord.h"
#include "market/ContractRollOver.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// Slot 0 is never searched, as the order counts from 1; the min keeps an empty list in range.
// Dropping "A" from {"", "A", "B"} leaves {"", "B"}.
void dropFromOrder(ClubRecord& record, const std::string& name) {
    if (!record.resignPriority) return;
    auto& order = *record.resignPriority;
    const auto it = std::find(order.begin() + std::min<std::size_t>(1, order.size()), order.end(), name);
    if (it != order.end()) order.erase(it);
}

// The computer clubs' turn commits once for the week (WeekCommit).
ContractTurn contractTurn(const WeekContext& context) {
    const CareerState& s = context.state;
    const WeekStepKey key{s.seasonYear, s.weekIndex, "contracts"};
    const fs::path root = s.careerRoot;
    const fs::path lists = s.rosterPath;
    ContractTurn turn;
    // A marked step still writes its listed files again, in case the career stopped between the
    // mark and the files.
    turn.done = [key, root](Database& stats) {
        if (!weekStepDone(stats, key)) return false;
        writeWeekFiles(stats, root);
        return true;
    };
    // The callbacks outlive this function, so they hold copies; the counter is a bare pointer and
    // must outlast them.
    StepCount* count = context.count;
    turn.list = [key, root, count](Database& stats, const std::vector<FileToWrite>& files) {
        markWeekStep(stats, key);
        listWeekFiles(stats, root, files, count);
    };
    turn.write = [root](Database& stats) { writeWeekFiles(stats, root); };
    // Returns the new content unwritten, so it can be listed with the turn's other files, unlike
    // dropFromPriority, which writes at once.
    turn.priorityWithout = [lists](const std::string& club, const std::vector<std::string>& names) {
        const fs::path file = clubRecordPath(lists, club);
        ClubRecord record = readClubRecord(file);
        for (const std::string& name : names) dropFromOrder(record, name);
        return FileToWrite{file, encodeClubRecord(record)};
    };
    return turn;
}

}  // namespace

ContractWeek contractWeek(const WeekContext& context) {
    const CareerState& s = context.state;
    ContractWeek w;
    setMarketCareer(w, s);
    w.gameFolder = context.gameRoot;
    w.store = &context.careerStore();
    w.simRestOfWeek = s.simRestOfWeek;
    w.week = {s.seasonPhase, s.seasonYear, context.settings.startYear, s.seasonLength, s.currentRound};
    // Needs the store set above.
    w.week.rolledOver = contractsRolledOver(s.careerFolder, s.seasonYear, w.store);
    w.salaryCap = context.settings.salaryCap;
    w.resignAcceptScale = context.settings.resignAcceptScale;
    w.rookieListFactor = context.settings.rookieListFactor;
    const fs::path lists = s.rosterPath;
    w.resignOrder = [lists](const std::string& club) {
        const ClubRecord record = readClubRecord(clubRecordPath(lists, club));
        // Without a stored order, the lone empty slot 0 keeps the list 1-based.
        return record.resignPriority ? *record.resignPriority : std::vector<std::string>{""};
    };
    w.dropFromPriority = [lists](const std::string& club, const std::string& name) {
        const fs::path file = clubRecordPath(lists, club);
        ClubRecord record = readClubRecord(file);
        dropFromOrder(record, name);
        writeClubRecord(file, record);
    };
    return w;
}

void addContractTasks(WeekTaskTable& taskTable) {
    taskTable.tasks[Task::PlayerContracts].computer = [](WeekContext& context) {
        ContractWeek week = contractWeek(context);
        week.turn = contractTurn(context);
        // Multiplying first keeps the whole-number percentage: club 3 of 16 gives 18.
        ai_contracts(week, context.random, [&](int club, int clubs) {
            context.observer.status("Simulating CPU Contracts", clubs > 0 ? 100 * club / clubs : 0);
        });
    };
    taskTable.contractRollOver = [](WeekContext& context) {
        advanceContracts(context.state.careerFolder, context.state.rosterPath, context.state.seasonYear, context.store);
    };
}

}  // namespace quendara

#pragma once

// The career portal's logic with no window: opening a career, moving it on
// week by week with the week's jobs, running the week's tasks with the
// step counter, and the driver that presses tasks for a simulation one at
// a time.
//
// Every task and job commits its writes before the next begins, and the
// season record says how far the week has come: the step of the tasks, and
// in `reservedInteger` the new week's jobs still to run (0 none pending,
// k > 0 pending with k - 1 done). A career killed at any point reopens and
// finishes what was pending, or offers the same task again.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "career/fixture/FixtureFile.h"
#include "career/week/WeekTaskTable.h"
#include "data/GameError.h"

namespace quendara {

struct SeasonRecord;
class CareerStore;
class DatabaseReuse;
class StepCount;

// A season record or fixture that is missing or damaged; names the file.
class CareerLoadError : public GameError {
public:
    using GameError::GameError;
};

// What a load of the career at `careerRoot` would refuse it for, found by
// the checks the load makes before it writes anything, run here without
// writing: the message naming the file, or nullopt for a career that opens.
std::optional<std::string> careerLoadRefusal(const std::filesystem::path& careerRoot);

// The clubs of a fixture round: 1..n home, n+1..2n away, index 0 unused.
std::vector<std::string> roundTeams(const FixtureRound* round);

// Every club still in the finals in finals week `round` (1-based list,
// index 0 unused): the clubs of this week and the weeks to come, and in the
// semi-final week the qualifying-final winners, who rest.
std::vector<std::string> finalsTeams(const FixtureFile& fixture, int round);

// The first place (1-based) of a club in the round's list; 0 when absent.
int teamPosition(const std::vector<std::string>& weekTeams, const std::string& club);

class CareerWeek {
public:
    CareerWeek(CareerState& state, std::filesystem::path gameRoot, Settings& settings, Random& random,
               WeekObserver& observer, WeekTaskTable taskTable = coreTasks());
    ~CareerWeek();
    CareerWeek(const CareerWeek&) = delete;
    CareerWeek& operator=(const CareerWeek&) = delete;

    // What the career keeps between its steps (kept connections, roster
    // lists, caches): handed to each step in its context.
    CareerStore& store() { return *store_; }

    // Opens the career state.careerName: checks its season record, fixture,
    // databases, rosters and records (CareerLoadError, nothing written),
    // finishes the jobs of the week still pending and copies the week into
    // the state. Returns what the player should be told, or "": the
    // settings loader's message when the settings could not be read (the
    // sound settings in memory are played on with) and a line for each
    // damaged line-up file made again.
    std::string open();

    // The week of the season record into the state, and the round's clubs.
    void startWeek();

    WeekKind week() const;
    const WeekTaskTable& taskTable() const { return taskTable_; }
    WeekTaskTable& taskTable() { return taskTable_; }

    // The step the user is at: the stored step, passing over the tasks not
    // in the game yet. A stored step past the week's tasks (a damaged
    // record) counts as the last task.
    int currentStep() const;

    // Jobs of the new week that have not all run (one failed): no task is
    // offered until they have. The text says which job waits.
    bool jobsPending() const { return pendingJob_ > 0; }
    std::string pendingText() const;
    // Runs the pending jobs again, from the one that failed, then the week.
    void runPendingJobsAgain();
    // What went wrong when open() ran the pending jobs; empty when they ran.
    const std::string& openError() const { return openError_; }
    // The task offered at that step, when there is one the user can do.
    std::optional<Task> offeredTask() const;
    bool available(Task task) const;

    // One task handler: the computer clubs' routine, the user's form unless
    // a simulation leaves it out, then the step counted. Advance moves on
    // to the next week.
    void runTask(Task task);

    // Moves on one calendar week (the year end after week 52) and runs the
    // new week's jobs.
    void generateWeek();

    // Starting and stopping a simulation. Ticking crazy sim restarts its
    // season count.
    void simulateRestOfWeek();
    void simulateEntirePhase();
    void setCrazySim(bool on);
    void stop();
    bool running() const { return state_.simRestOfWeek; }

    // A developer button of the portal; the step stays as it is.
    void runDeveloper(DeveloperButton button);

    // The year's contract roll-over as the "Last Week to Sign" week runs it
    // after its re-signings: the contracts move on, then every club's new
    // re-sign order.
    void rollOverContracts(WeekContext& ctx);

    // Plays on as crazy sim does, with no window and the computer doing the
    // user's tasks too, until the year end has run and the first week of
    // the next year has started with its jobs done. The simulation switches
    // are as they were before, the simulation stopped. Throws a GameError
    // naming the week where it could go no further.
    void playToNextYear();

    // One press of a running simulation. False when nothing runs or it has
    // to wait for the user (a Christmas week, a task left unfinished).
    bool turn();

private:
    bool press();
    WeekContext context();
    SeasonRecord readRecord() const;
    void writeStep(int step);
    void runPendingJobs();
    void runJob(Job job, StepCount* count);
    void countSteps(int step);
    bool userFormShown(Task task) const;
    // The computer's half and the user's form of a task; `counts` false
    // when the form was left unfinished.
    void runHalves(Task task, const TaskHalves& halves, WeekContext& ctx, StepCount& counted, bool& counts);
    // The contracts task of the last signing week: the roll-over follows it.
    bool rollsOver(Task task) const;
    void inform(std::string_view title, std::string_view text);
    void copyWeek(const SeasonRecord& record);

    CareerState& state_;
    std::filesystem::path gameRoot_;
    Settings& settings_;
    Random& random_;
    WeekObserver& observer_;
    WeekTaskTable taskTable_;
    // Before simReuse_, which ends first.
    std::unique_ptr<CareerStore> store_;
    // Held from one press of a simulation to the next: the databases'
    // connections stay open between the tasks it runs.
    std::shared_ptr<DatabaseReuse> simReuse_;
    // The stored count of the new week's jobs: 0 none pending, k > 0 the
    // k-th job (1-based) and those after it still to run.
    int pendingJob_ = 0;
    std::string openError_;
};

}  // namespace quendara

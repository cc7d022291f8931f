#pragma once

// The table through which the season's jobs and the week's tasks reach the
// code that does them. The portal's driver only looks things up here: the
// program fills its entries (a test, the few it needs) and the driver stays
// as it is.
//
// A task has two halves: `computer`, the computer clubs' routine (run with
// no window), and `user`, the user's own form (filled in by the portal).
// A task with neither has nothing to run: it is shown disabled and the
// week's step passes over it. A job without an entry is not called.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "career/CareerState.h"
#include "career/week/WeekTasks.h"

namespace quendara {

class CareerStore;
class CareerWeek;
class Random;
class StepCount;
struct Settings;

// What the portal shows while the week moves on; the driver runs with the
// silent one when there is no window.
class WeekObserver {
public:
    virtual ~WeekObserver() = default;
    // The loading frame with its message and progress (0..100).
    virtual void status(std::string_view, int) {}
    virtual void hideStatus() {}
    // An information box. Never called under crazy sim.
    virtual void message(std::string_view, std::string_view) {}
    // A simulation is about to pass the last week to re-sign the user's
    // players whose contracts end (names in list order). True: stop and
    // show the contracts form instead.
    virtual bool reviewLapsingContracts(const std::vector<std::string>&) { return false; }
    // The new week is stored and a window of its jobs may open next: what
    // the player sees behind it shows this week, not the last.
    virtual void weekReached() {}
};

struct WeekContext {
    CareerState& state;
    std::filesystem::path gameRoot;
    Settings& settings;
    Random& random;
    WeekObserver& observer;
    // The week's counter, when the driver lets this task or job store it
    // with its own batch (WeekCommit's StepCount); null otherwise.
    StepCount* count = nullptr;
    // The driver itself, for a developer button that moves the career on
    // through the week cycle; null for tasks and jobs.
    CareerWeek* week = nullptr;
    // What the career keeps between its steps (kept connections, roster
    // lists, caches): the driver's, handed on by the step.
    CareerStore* store = nullptr;

    // The career's store; a step given none fails here rather than read
    // and open without the career's kept lists and connections.
    CareerStore& careerStore() const;

    std::filesystem::path seasonRecordFile() const;
    std::filesystem::path fixtureFile() const;
    std::filesystem::path seasonDataDb() const;  // seasonData.mdb
};

using WeekCall = std::function<void(WeekContext&)>;

// Runs a step, which hands the context's store to all it reads and opens;
// throws a GameError when the context has no store.
void runStep(const WeekCall& call, WeekContext& context);

// The portal's developer buttons, by what they do.
enum class DeveloperButton {
    PlayerContracts,
    PlayerMood,
    PlayerReserves,
    GenerateRookies,  // a crop whose rows go into the database
    PlayerScouting,
    NationalDraft,
    ShowRetirements,
    TradeWeek,
    RookieDraft,
    PreseasonDraft,
    AdvanceContracts,
    SimToNextYear,
    DeleteJunk,
    ClubChampions,
    ResignPriority,
    EndProgram,
    CareerRookieCrop,  // the career's own crop, as the year's job makes it
    ShowImprovement,
    CheckLocks,
    SetDate,
    FindTestPlayer,
    ListCheck,
    CheckEmptyPlayers,
};
// The user's form of a task; false when he left it unfinished (the step
// then stays, and the task is offered again).
using UserForm = std::function<bool(WeekContext&)>;
bool runStep(const UserForm& form, WeekContext& context);

struct TaskHalves {
    WeekCall computer;
    UserForm user;
};

struct WeekTaskTable {
    std::map<Task, TaskHalves> tasks;
    std::map<Job, WeekCall> jobs;
    // Runs after the contracts task of the last signing week, before the
    // re-sign orders are rebuilt and the step is counted.
    WeekCall contractRollOver;
    // Everything between week 52 and week 1: it must leave the season
    // record of the new year at week 1. Until it is set, week 52 cannot be
    // advanced.
    WeekCall yearEnd;
    // Runs in the year end once the year's archives are written and checked
    // (`year` the one archived): what later screens read of them is made
    // then, so that none pays for it. Without it a screen makes it.
    std::function<void(WeekContext&, int year)> yearArchived;
    // The portal's developer buttons; a button without an entry stays
    // disabled. None of them counts a step.
    std::map<DeveloperButton, WeekCall> developer;

    bool hasTask(Task task) const;
    void runJob(Job job, WeekContext& context) const;
};

// What this part of the game does itself: the fixture draws, the injury
// countdown of every club (the injury weeks, and "Training" until clubs
// train), and the computer clubs' line-ups.
WeekTaskTable coreTasks();

// The injury countdown of every club of the career, the user's too: each
// club's roster file and Injury rows change in one step, once a week.
void countDownEveryClub(WeekContext& context);

}  // namespace quendara

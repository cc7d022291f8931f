// The week cycle with no window: a new career from the start of the
// pre-season to week 52, the step counter, the simulation driver and a
// career interrupted part way.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <memory>

#include "career/PortalFixtures.h"
#include "career/fixture/FixtureFile.h"
#include "career/week/WeekCommit.h"
#include "data/CareerStore.h"
#include "data/FileNames.h"
#include "data/GameError.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "development/generation/RookieCrop.h"
#include "support/KilledChild.h"
#include "support/TempDir.h"
#include "tables/GameTableAssets.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

// Runs CareerWeek with no window: a test stores a week and step, opens the career, presses tasks
// or lets turn() drive a simulation, and compares the log, the state and the record on disk.
// Recorders replace most jobs and tasks and add entries to one shared log. Interruptions come from
// an exception thrown in a step, a forked process that is killed, or a helper that kills at a
// given moment; the career is then opened again to show what had been stored. While a new week's
// jobs are outstanding, the record's reservedInteger is not 0 and no task is offered.
struct Killed : std::runtime_error {
    Killed() : std::runtime_error("killed") {}
};

class CareerWeekTest : public ::testing::Test {
protected:
    // calendar is read before any career is open, because the tests turn phases and events into
    // week numbers for their case tables first.
    CareerWeekTest() {
        built = test::copyPortalCareer(tmp.path());
        state.careerName = built.careerName;
        calendar = readSeasonRecord(recordFile()).calendar;
    }
    fs::path recordFile() const { return seasonRecordPath(built.careerRoot); }
    SeasonRecord record() const { return readSeasonRecord(recordFile()); }

    std::unique_ptr<CareerWeek> open(WeekTaskTable taskTable) {
        auto w = std::make_unique<CareerWeek>(state, tmp.path(), settings, random, observer, std::move(taskTable));
        w->open();
        return w;
    }
    // The week has to be on disk before open(), which starts from the stored week and step. Step 0
    // means none of the week's tasks is done.
    std::unique_ptr<CareerWeek> openAt(int week, WeekTaskTable taskTable, int step = 0) {
        test::setStoredWeek(built.careerRoot, week, step);
        return open(std::move(taskTable));
    }
    // The recorders, with the fixture draws and the injury weeks real.
    WeekTaskTable recording() {
        WeekTaskTable p = test::recordingTasks(log);
        const WeekTaskTable core = coreTasks();
        // A core job put over its recorder leaves no entry in log, which is why the run to week 52
        // takes these three out of the list it expects.
        for (Job j : {Job::FinalsDraw, Job::PreseasonDraw, Job::InjuryWeek}) p.jobs[j] = core.jobs.at(j);
        return p;
    }
    int weekOf(std::string_view event) const { return findEventWeek(calendar, event); }
    int firstWeekOf(std::string_view phase, int round = 1) const {
        for (int w = 1; w <= kCalendarWeeks; ++w) {
            const auto i = static_cast<std::size_t>(w);
            if (seasonPhaseName(calendar.weekPhases[i]) == phase && calendar.weekRounds[i] == round) return w;
        }
        return 0;
    }
    // Drives the simulation by hand until turn() has nothing more to do. The limit of 2000 lets a
    // run that does not stop end in failed checks instead of a hang.
    static int runUntilStopped(CareerWeek& w) {
        int turns = 0;
        while (w.turn() && ++turns < 2000) {}
        return turns;
    }
    std::vector<std::string> tasksLogged() const {
        std::vector<std::string> t;
        for (const std::string& e : log) {
            if (e.rfind("job:", 0) != 0) t.push_back(e);
        }
        return t;
    }

    test::TempDir tmp;
    Random random{11};
    Settings settings;
    CareerState state;
    test::RecordingObserver observer;
    BuiltCareer built;
    SeasonCalendar calendar;
    std::vector<std::string> log;
};

TEST_F(CareerWeekTest, ANewCareerOpensAtTheStartOfThePreseasonWithItsRound) {
    auto w = open(coreTasks());
    EXPECT_EQ(state.weekIndex, weekOf(kStartOfPreseason));
    EXPECT_EQ(state.taskStep, 0);
    EXPECT_EQ(state.seasonPhase, SeasonPhase::Pre);
    EXPECT_EQ(state.currentRound, 1);
    EXPECT_EQ(state.controlledTeam, "Cats");
    EXPECT_EQ(state.teamNames.size(), 20u);
    EXPECT_TRUE(state.teamNames.back().empty());
    EXPECT_EQ(w->offeredTask(), Task::Training);
    // Round 1 of the cup: every club once, home clubs then away clubs.
    const FixtureFile fixture = readFixtureFile(state.careerFolder / "schedule" / kScheduleDataFile);
    EXPECT_EQ(state.weekTeams, roundTeams(findRound(fixture.preseasonRounds, 1)));
    // Slot 0 holds no club, as in the finals lists further down, so 19 entries mean 18 clubs and a
    // club's position starts at 1.
    EXPECT_EQ(state.weekTeams.size(), 19u);
    EXPECT_GT(teamPosition(state.weekTeams, "Cats"), 0);
}

TEST_F(CareerWeekTest, TheStepPassesOverTasksNotInTheGameYet) {
    // stored is written to disk and step is what opening makes of it. In the first pre-season week
    // a stored 1 stays, since the line-up can be done, while a stored 2 becomes 3, past the games
    // that coreTasks() does not offer.
    struct Case {
        int week;
        int stored;
        int step;
        std::optional<Task> offered;
    };
    const Case cases[] = {
        // Training and the line-ups are here; the round's matches are not.
        {weekOf(kStartOfPreseason), 1, 1, Task::SelectLineup},
        {weekOf(kStartOfPreseason), 2, 3, Task::Advance},
        {firstWeekOf("Season", 4), 2, 6, Task::Advance},
        // The finals' week off counts its games step itself.
        {firstWeekOf("Finals", 1), 2, 2, Task::PlayWeeksGames},
        {firstWeekOf("Finals", 1), 3, 6, Task::Advance},
        {weekOf(kStartOfBreak), 0, 2, Task::Advance},
        {weekOf(kChristmasWeek1), 0, 0, Task::Advance},
    };
    for (const Case& c : cases) {
        auto w = openAt(c.week, coreTasks(), c.stored);
        EXPECT_EQ(w->currentStep(), c.step) << "week " << c.week << " step " << c.stored;
        EXPECT_EQ(w->offeredTask(), c.offered) << "week " << c.week << " step " << c.stored;
    }
}

TEST_F(CareerWeekTest, SimulatingTheRestOfAWeekPressesItsRemainingTasksThenStops) {
    using V = std::vector<std::string>;
    // c builds the log entry of a task done by the computer, f that of one opened as a form. The
    // week's games appear as a form even in a simulation.
    const auto c = [](Task t) { return test::taskEntry("computer", t); };
    const auto f = [](Task t) { return test::taskEntry("form", t); };
    struct Case {
        int week;
        int step;
        V presses;
    };
    // step is the number of tasks already done, so a Season week at step 4 has two of its six
    // left. The finals week off lists no games, because its games step is counted without opening
    // a match.
    const Case cases[] = {
        {firstWeekOf("Season", 3),
         0,
         {c(Task::Training), c(Task::SelectLineup), f(Task::PlayWeeksGames), c(Task::Reserves),
          c(Task::PlayerContracts), c(Task::ScoutPlayers)}},
        {firstWeekOf("Season", 3), 4, {c(Task::PlayerContracts), c(Task::ScoutPlayers)}},
        // The computer's leadership turn is only in the first Break week.
        {weekOf(kStartOfBreak) + 1, 0, {c(Task::PlayerContracts)}},
        // Trade week waits for the user even in a simulation.
        {weekOf(kTradeWeek), 1, {c(Task::PlayerContracts), f(Task::TradeWeek)}},
        {firstWeekOf("Pre", 5), 0, {c(Task::Training), c(Task::SelectLineup)}},
        {firstWeekOf("Finals", 1),
         0,
         {c(Task::Training), c(Task::SelectLineup), c(Task::Reserves), c(Task::PlayerContracts),
          c(Task::ScoutPlayers)}},
    };
    for (const Case& k : cases) {
        log.clear();
        auto w = openAt(k.week, recording(), k.step);
        w->simulateRestOfWeek();
        runUntilStopped(*w);
        EXPECT_EQ(tasksLogged(), k.presses) << "week " << k.week << " step " << k.step;
        // Advance was pressed and the next week waits for the user.
        EXPECT_EQ(state.weekIndex, k.week + 1);
        EXPECT_EQ(state.taskStep, 0);
        EXPECT_FALSE(w->running());
    }
    EXPECT_TRUE(observer.messages.empty());
}

TEST_F(CareerWeekTest, SimEntireOffSeasonHaltsInEachChristmasWeekUntilAdvanced) {
    auto w = openAt(weekOf(kTradeWeek), recording());
    w->simulateEntirePhase();
    runUntilStopped(*w);
    // The training is pressed, then Advance waits for the user.
    EXPECT_EQ(state.weekEvent, kChristmasWeek1);
    EXPECT_EQ(state.taskStep, 1);
    // The run is waiting, not over: turn() gave false while running() stays true, so after the
    // user's Advance it carries on with no second call to simulateEntirePhase().
    EXPECT_TRUE(w->running());
    EXPECT_EQ(w->offeredTask(), Task::Advance);

    w->runTask(Task::Advance);
    runUntilStopped(*w);
    EXPECT_EQ(state.weekEvent, kChristmasWeek2);
    EXPECT_EQ(state.taskStep, 1);

    w->runTask(Task::Advance);
    runUntilStopped(*w);
    // A phase run ends at the next phase's first week, step 0.
    EXPECT_EQ(state.seasonPhase, SeasonPhase::Pre);
    EXPECT_EQ(state.currentRound, 1);
    EXPECT_EQ(state.taskStep, 0);
    EXPECT_FALSE(w->running());
}

TEST_F(CareerWeekTest, SimEntireSeasonFromTheLastRoundStopsAtTheFinalsWeekOff) {
    auto w = openAt(firstWeekOf("Finals", 1) - 1, recording());
    w->simulateEntirePhase();
    runUntilStopped(*w);
    EXPECT_EQ(state.seasonPhase, SeasonPhase::Finals);
    EXPECT_EQ(state.currentRound, 1);
    EXPECT_EQ(state.taskStep, 0);
    EXPECT_FALSE(w->running());
    // The week off drew the first finals week from the ladder.
    const FixtureFile fixture = readFixtureFile(state.careerFolder / "schedule" / kScheduleDataFile);
    EXPECT_EQ(finalsTeams(fixture, 1).size(), 9u);
}

TEST_F(CareerWeekTest, CrazySimOpensNoFormAndTheThirtiethChristmasStopsIt) {
    auto w = openAt(weekOf(kTradeWeek), recording());
    w->setCrazySim(true);
    EXPECT_EQ(state.crazySimSeasons, 0);
    // Set after setCrazySim(true), which puts the count at 0. The first Christmas week then takes
    // 29 to 30, and that ends both the run and the crazy mode.
    state.crazySimSeasons = 29;
    w->simulateEntirePhase();
    runUntilStopped(*w);
    EXPECT_EQ(state.weekEvent, kChristmasWeek1);
    EXPECT_EQ(state.crazySimSeasons, 30);
    EXPECT_FALSE(state.crazySim);
    EXPECT_FALSE(state.simEntirePhase);
    EXPECT_FALSE(w->running());
    for (const std::string& e : tasksLogged()) EXPECT_EQ(e.rfind("form:", 0), std::string::npos) << e;
    // Trade week and the drafts ran for the computer instead.
    const auto logged = tasksLogged();
    for (Task t : {Task::TradeWeek, Task::NationalDraft, Task::PreseasonDraft, Task::RookieDraft}) {
        EXPECT_NE(std::find(logged.begin(), logged.end(), test::taskEntry("computer", t)), logged.end())
            << taskCaption(t);
    }
    EXPECT_TRUE(observer.messages.empty());

    // Ticking the box again starts the count afresh.
    w->setCrazySim(true);
    EXPECT_EQ(state.crazySimSeasons, 0);
}

TEST_F(CareerWeekTest, RunsFromTheStartOfThePreseasonToWeek52WithNoWindow) {
    auto w = open(recording());
    const int start = state.weekIndex;
    int runs = 0;
    while (state.weekIndex < kCalendarWeeks && ++runs < 20) {
        w->simulateEntirePhase();
        runUntilStopped(*w);
    }
    EXPECT_EQ(state.weekIndex, kCalendarWeeks);
    // Week 52 waits for the end of the year.
    EXPECT_FALSE(w->available(Task::Advance));
    EXPECT_FALSE(w->turn());
    // There is no week 53 to make, so asking for one is an error and not a silent stop.
    EXPECT_THROW(w->generateWeek(), GameError);
    EXPECT_EQ(record().weekIndex, kCalendarWeeks);

    // Every week ran the jobs of its kind, in order, once; the driver's own
    // and the real ones are not recorded.
    std::vector<std::string> expected;
    // Starts one week on, because the career was opened in week start and the simulations run jobs
    // for the weeks they advance into.
    for (int wk = start + 1; wk <= kCalendarWeeks; ++wk) {
        const auto i = static_cast<std::size_t>(wk);
        const WeekKind kind{calendar.weekPhases[i], calendar.weekEvents[i], calendar.weekRounds[i]};
        for (Job j : weekJobs(kind)) {
            if (j != Job::ResetSwitches && j != Job::CountCrazySeason && j != Job::FinalsDraw &&
                j != Job::PreseasonDraw && j != Job::InjuryWeek)
                expected.push_back(test::jobEntry(j));
        }
    }
    std::vector<std::string> jobs;
    for (const std::string& e : log) {
        if (e.rfind("job:", 0) == 0) jobs.push_back(e);
    }
    // weekJobs() gives the jobs in the order they run, so equal lists prove both the order and
    // that none ran twice.
    EXPECT_EQ(jobs, expected);
    EXPECT_EQ(record().reservedInteger, 0);
    // The finals draws filled the finals weeks from the ladder onwards.
    const FixtureFile fixture = readFixtureFile(state.careerFolder / "schedule" / kScheduleDataFile);
    EXPECT_EQ(roundTeams(findRound(fixture.finalsRounds, 2)).size(), 9u);
    EXPECT_FALSE(roundTeams(findRound(fixture.finalsRounds, 2))[1].empty());
}

TEST_F(CareerWeekTest, AKillDuringTheWeeksJobsIsFinishedOnReload) {
    WeekTaskTable taskTable = recording();
    bool killed = false;
    // Logs before it throws, so the log shows the job being started again. killed is captured by
    // reference and the table is copied into both careers, so the second run finds it true and
    // goes through.
    taskTable.jobs[Job::CheckTribunal] = [&](WeekContext&) {
        log.push_back(test::jobEntry(Job::CheckTribunal));
        if (!killed) {
            killed = true;
            throw Killed();
        }
    };
    auto w = open(taskTable);
    const int next = state.weekIndex + 1;
    EXPECT_THROW(w->runTask(Task::Advance), Killed);
    // The new week is on disk with its jobs still pending.
    EXPECT_EQ(record().weekIndex, next);
    EXPECT_EQ(record().taskStep, 0);
    EXPECT_GT(record().reservedInteger, 0);

    log.clear();
    CareerState fresh;
    // Only the name is passed on, so the rest of what the reopened career knows comes from disk.
    fresh.careerName = state.careerName;
    CareerWeek reopened(fresh, tmp.path(), settings, random, observer, taskTable);
    reopened.open();
    // The jobs done before the kill are not run again.
    EXPECT_EQ(log, (std::vector<std::string>{test::jobEntry(Job::CheckTribunal)}));
    EXPECT_EQ(record().reservedInteger, 0);
    EXPECT_EQ(fresh.weekIndex, next);
    EXPECT_EQ(reopened.offeredTask(), Task::Training);
}

// Each step works on the career's own store, handed to it in its context;
// a step given no store refuses before doing anything, rather than read and
// open without the career's kept lists and connections.
TEST_F(CareerWeekTest, StepsRunOnTheCareersStoreAndRefuseToRunWithoutOne) {
    std::vector<const CareerStore*> seen;
    const auto look = [&seen](WeekContext& ctx) { seen.push_back(&ctx.careerStore()); };
    WeekTaskTable taskTable = recording();
    taskTable.jobs[Job::CheckTribunal] = look;
    taskTable.tasks[Task::Training].computer = look;
    taskTable.developer[DeveloperButton::ShowImprovement] = look;
    auto w = open(taskTable);
    w->runTask(Task::Advance);
    w->runTask(Task::Training);
    w->runDeveloper(DeveloperButton::ShowImprovement);
    ASSERT_EQ(seen.size(), 3u);
    for (const CareerStore* given : seen) EXPECT_EQ(given, &w->store());

    seen.clear();
    // Built by hand, with no store in it. A job, a computer step and a user form are then tried in
    // turn, and each has to end in a GameError with no store noted in seen.
    WeekContext bare{state, tmp.path(), settings, random, observer};
    EXPECT_THROW(taskTable.runJob(Job::CheckTribunal, bare), GameError);
    EXPECT_THROW(runStep(taskTable.tasks[Task::Training].computer, bare), GameError);
    EXPECT_THROW(runStep(UserForm([&](WeekContext& ctx) {
                             look(ctx);
                             return true;
                         }),
                         bare),
                 GameError);
    EXPECT_THROW(bare.careerStore(), GameError);
    EXPECT_TRUE(seen.empty());
}

TEST_F(CareerWeekTest, AKillDuringATaskOffersTheSameTaskAgain) {
    WeekTaskTable taskTable = recording();
    taskTable.tasks[Task::Training].computer = [](WeekContext&) { throw Killed(); };
    auto w = open(taskTable);
    EXPECT_THROW(w->runTask(Task::Training), Killed);
    // The step is counted only after its task has returned, so an interrupted task leaves 0 on
    // disk and is offered again.
    EXPECT_EQ(record().taskStep, 0);
    auto again = open(recording());
    EXPECT_EQ(again->offeredTask(), Task::Training);
    again->runTask(Task::Training);
    EXPECT_EQ(record().taskStep, 1);
    EXPECT_EQ(again->offeredTask(), Task::SelectLineup);
}

// The same, with the process really killed part way (no unwinding, no
// destructors): once in a job of the new week, once in a task.
TEST_F(CareerWeekTest, AKilledProcessResumesAtTheStepItWasIn) {
    const int next = record().weekIndex + 1;
    // The order matters for next: the first child dies in the new week's jobs and the reopening
    // finishes them, so the second child starts in that same week and is killed in its first task.
    // Both passes therefore end at the same week and step 0.
    for (bool inJob : {true, false}) {
        SCOPED_TRACE(inJob ? "killed in a job" : "killed in a task");
        // The child has its own copy of memory but the same files, so the parent's log stays as it
        // was and only what the child stored can be seen.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            WeekTaskTable taskTable = recording();
            if (inJob) {
                taskTable.jobs[Job::CheckTribunal] = [](WeekContext&) { raise(SIGKILL); };
            } else {
                taskTable.tasks[Task::Training].computer = [](WeekContext&) { raise(SIGKILL); };
            }
            auto w = open(taskTable);
            w->runTask(inJob ? Task::Advance : Task::Training);
            // Reached only if the kill did not happen. _exit() skips the fixture's destructors,
            // which are the parent's to run, and an ordinary exit makes the WIFSIGNALED check
            // fail.
            _exit(3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        log.clear();
        CareerState fresh;
        fresh.careerName = state.careerName;
        CareerWeek reopened(fresh, tmp.path(), settings, random, observer, recording());
        reopened.open();
        EXPECT_EQ(fresh.weekIndex, next);
        EXPECT_EQ(record().reservedInteger, 0);
        EXPECT_EQ(record().taskStep, 0);
        EXPECT_EQ(reopened.offeredTask(), Task::Training);
        if (inJob) {
            // Only the job the kill cut short runs again.
            EXPECT_EQ(log, (std::vector<std::string>{test::jobEntry(Job::CheckTribunal)}));
        } else {
            // The jobs were done before this kill, and opening offers the interrupted task without
            // running it.
            EXPECT_TRUE(log.empty());
        }
    }
}

TEST_F(CareerWeekTest, TheLastSigningWeekCountsItsStepOnlyAfterTheRollOver) {
    WeekTaskTable taskTable = recording();
    // Throws after the signings and before the count, so step 1 stays stored and the task can be
    // pressed again.
    taskTable.contractRollOver = [](WeekContext&) { throw Killed(); };
    auto w = openAt(weekOf(kLastSigningWeek), taskTable, 1);
    EXPECT_THROW(w->runTask(Task::PlayerContracts), Killed);
    EXPECT_EQ(record().taskStep, 1);

    taskTable.contractRollOver = [this](WeekContext&) { log.push_back("roll-over"); };
    auto again = open(taskTable);
    again->runTask(Task::PlayerContracts);
    EXPECT_EQ(record().taskStep, 2);
    EXPECT_EQ(log.back(), "roll-over");
}

// Stopped after the roll-over committed and before the step was counted:
// the week's signings are not made again against the rolled contracts; the
// roll-over finishes and the step counts once.
TEST_F(CareerWeekTest, TheLastSigningWeekStoppedAfterItsRollOverSignsNobodyAgain) {
    WeekTaskTable taskTable = recording();
    taskTable.contractRollOver = [this](WeekContext&) { log.push_back("roll-over"); };
    auto w = openAt(weekOf(kLastSigningWeek), taskTable, 1);
    {
        Database stats(built.careerFolder / kDataFolder / kSeasonStatsDb);
        // Puts the career in the state such a stop would leave: a row with the current year says
        // that the roll-over has committed. The table is created if needed, since a career need
        // not have one before its first roll-over.
        stats.exec("CREATE TABLE IF NOT EXISTS ContractRollOver (Year INTEGER)");
        stats.exec("INSERT INTO ContractRollOver (Year) VALUES (?)", {record().year});
    }
    log.clear();
    w->runTask(Task::PlayerContracts);
    // The signings have no entry, while the roll-over is called once more to finish its work.
    EXPECT_EQ(log, (std::vector<std::string>{"roll-over"}));
    EXPECT_EQ(record().taskStep, 2);
}

TEST_F(CareerWeekTest, TheFinalsWeekOffCountsItsGamesWithoutAMatch) {
    auto w = openAt(firstWeekOf("Finals", 1), recording(), 2);
    w->runTask(Task::PlayWeeksGames);
    EXPECT_EQ(record().taskStep, 3);
    EXPECT_EQ(observer.messages, (std::vector<std::string>{"Season break: No games in week before the finals"}));
    // The games' form would have logged an entry; the message takes its place and the step still
    // goes from 2 to 3.
    EXPECT_EQ(std::count(log.begin(), log.end(), test::taskEntry("form", Task::PlayWeeksGames)), 0);
}

TEST_F(CareerWeekTest, AMissingOrDamagedFileIsNamedAndNothingIsWritten) {
    const fs::path fixtureFile = built.careerFolder / "schedule" / kScheduleDataFile;
    const fs::path hidden = fixtureFile.string() + ".away";
    fs::rename(fixtureFile, hidden);
    // Taken after the rename and before opening, so an equal time afterwards means the failed open
    // wrote nothing to the record.
    const auto before = fs::last_write_time(recordFile());
    try {
        open(coreTasks());
        // FAIL() returns from the test instead of throwing, so the handler below does not swallow
        // it.
        FAIL() << "opened without its fixture";
    } catch (const CareerLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("scheduleData.dat"), std::string::npos) << e.what();
    }
    EXPECT_EQ(fs::last_write_time(recordFile()), before);
    fs::rename(hidden, fixtureFile);

    fs::resize_file(recordFile(), 100);
    try {
        open(coreTasks());
        FAIL() << "opened a damaged season record";
    } catch (const CareerLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("SeasonData.dat"), std::string::npos) << e.what();
    }
    EXPECT_EQ(fs::file_size(recordFile()), 100u);
}

// Finals fixtures as the draws leave them, week by week.
FixtureFile finalsFixture(int drawnUpTo) {
    // Round 1 is the week off and gets no pairings; a higher drawnUpTo adds rounds on top of round
    // 2, which is always filled.
    FixtureFile f = emptyFixture(23, 9);
    auto set = [&](int round, int slot, const char* home, const char* away) {
        FixtureRound* r = findRound(f.finalsRounds, round);
        (*r->homeTeams)[static_cast<std::size_t>(slot)] = home;
        (*r->awayTeams)[static_cast<std::size_t>(slot)] = away;
    };
    // Elimination finals in slots 1 and 2, qualifying finals in 3 and 4.
    set(2, 1, "E6", "E7");
    set(2, 2, "E5", "E8");
    set(2, 3, "Q2", "Q3");
    set(2, 4, "Q1", "Q4");
    // E6 and E5 have won their finals and meet the beaten qualifiers Q3 and Q4; Q2 and Q1 have no
    // match in this round.
    if (drawnUpTo >= 3) {
        set(3, 1, "Q3", "E6");
        set(3, 2, "Q4", "E5");
    }
    // E6 beat Q3 and Q4 beat E5, and each meets one of the two clubs that rested.
    if (drawnUpTo >= 4) {
        set(4, 1, "Q2", "E6");
        set(4, 2, "Q1", "Q4");
    }
    if (drawnUpTo >= 5) set(5, 1, "Q1", "Q2");
    return f;
}

TEST(FinalsTeams, EveryClubNotYetKnockedOut) {
    using V = std::vector<std::string>;
    // Clubs come in slot order, home before away, after an empty slot 0. In round 3 the playing
    // four come first, then the resting Q2 and Q1 in the order of their round 2 slots, 3 and 4.
    const V eight = {"", "E6", "E7", "E5", "E8", "Q2", "Q3", "Q1", "Q4"};
    EXPECT_EQ(finalsTeams(finalsFixture(2), 1), eight);
    EXPECT_EQ(finalsTeams(finalsFixture(2), 2), eight);
    // The qualifying-final winners rest in the semi-final week.
    EXPECT_EQ(finalsTeams(finalsFixture(3), 3), (V{"", "Q3", "E6", "Q4", "E5", "Q2", "Q1"}));
    EXPECT_EQ(finalsTeams(finalsFixture(4), 4), (V{"", "Q2", "E6", "Q1", "Q4"}));
    EXPECT_EQ(finalsTeams(finalsFixture(5), 5), (V{"", "Q1", "Q2"}));
}

}  // namespace

namespace {

TEST_F(CareerWeekTest, AFailedJobHoldsTheWeekUntilItRunsAgainFromWhereItFailed) {
    WeekTaskTable taskTable = recording();
    bool fails = true;
    taskTable.jobs[Job::CheckTribunal] = [&](WeekContext&) {
        log.push_back(test::jobEntry(Job::CheckTribunal));
        if (fails) throw GameError("the report table lacks a kind");
    };
    auto w = open(taskTable);
    EXPECT_THROW(w->runTask(Task::Advance), GameError);
    EXPECT_TRUE(w->jobsPending());
    EXPECT_NE(w->pendingText().find("the tribunal"), std::string::npos) << w->pendingText();
    // While jobs are pending offeredTask() is empty, and the two runTask() calls below return
    // without an error and change nothing on disk.
    EXPECT_FALSE(w->offeredTask());
    const SeasonRecord held = record();
    w->runTask(Task::Advance);
    w->runTask(Task::Training);
    EXPECT_EQ(record(), held) << "no task and no Advance while the jobs wait";
    EXPECT_FALSE(w->turn());

    // A reload runs them again; a job that fails again leaves them pending
    // and says why.
    CareerState fresh;
    fresh.careerName = state.careerName;
    CareerWeek reopened(fresh, tmp.path(), settings, random, observer, taskTable);
    // A job that fails during open() does not make it throw, unlike a missing file: the career
    // opens, and openError() holds the job's own text.
    reopened.open();
    EXPECT_EQ(reopened.openError(), "the report table lacks a kind");
    EXPECT_TRUE(reopened.jobsPending());

    log.clear();
    fails = false;
    reopened.runPendingJobsAgain();
    EXPECT_EQ(log, (std::vector<std::string>{test::jobEntry(Job::CheckTribunal)})) << "the jobs before it ran once";
    EXPECT_FALSE(reopened.jobsPending());
    EXPECT_EQ(record().reservedInteger, 0);
    EXPECT_EQ(reopened.offeredTask(), Task::Training);
}

TEST_F(CareerWeekTest, AStepPastTheWeeksTasksOffersTheLastTaskAndSaysWhere) {
    // The first pre-season week offers Advance at step 3, so 7 is beyond its list; it is taken as
    // the last entry and the player is told.
    auto w = openAt(weekOf(kStartOfPreseason), coreTasks(), 7);
    ASSERT_EQ(observer.messages.size(), 1u);
    EXPECT_NE(observer.messages[0].find("task step 7"), std::string::npos) << observer.messages[0];
    EXPECT_NE(observer.messages[0].find(recordFile().string()), std::string::npos) << observer.messages[0];
    EXPECT_EQ(w->offeredTask(), Task::Advance);
}

}  // namespace

// A developer's rookie crop stopped between its rows' commit and its files:
// opening the career writes the files the rows belong with.
TEST_F(CareerWeekTest, ARookieCropStoppedAfterItsCommitGetsItsFilesOnOpen) {
    RookieCropRequest r;
    r.dataFolder = tmp.path() / "crop-tables";
    installGameTableFiles(r.dataFolder);
    r.rosterPath = built.careerRoot / kCurrentFolder / kListsFolder;
    r.seasonStatsDb = built.careerRoot / kCurrentFolder / kDataFolder / kSeasonStatsDb;
    r.historyDb = built.careerRoot / kHistoryFolder / kPlayerHistoryDb;
    r.seasonYear = record().year;
    r.addToDatabase = true;
    Random draws(3);
    const RookieCrop crop = makeRookieCrop(r, draws);
    ASSERT_TRUE(test::runKilledAt([&] { storeRookieCrop(r, crop); }, "committed:1").killed);
    const fs::path listFile = r.rosterPath / rookieClub / clubListFile(rookieClub);
    // Proves that the kill left the list file missing or old; had it been written already, the
    // last check would say nothing about opening.
    const bool stale = !fs::exists(listFile) || readFileBytes(listFile) != encodeTeamList(crop.list);
    EXPECT_TRUE(stale);

    open(coreTasks());
    EXPECT_EQ(readFileBytes(listFile), encodeTeamList(crop.list));
}

// Steps that store the week's counter with their own files (two of the new
// week's jobs, the second the last, and a task) killed at any moment of the
// advance and the week pressed on: reopened and pressed on again, each ran
// once and the counter says where the week is.
TEST_F(CareerWeekTest, StepsStoringTheCounterWithTheirFilesRunOnceWhereverAKillFalls) {
    const int week = firstWeekOf("Season", 2);
    const fs::path root = built.careerRoot;
    const auto counting = [root](std::string step) {
        return [root, step](WeekContext& ctx) {
            Database stats(weekCommitDb(root));
            const WeekStepKey key{ctx.state.seasonYear, ctx.state.weekIndex, step};
            // A marked step has committed its rows, so only its files can be missing: they are
            // written from the stored list and no second row goes into StepRuns.
            if (weekStepDone(stats, key)) {
                writeWeekFiles(stats, root);
                return;
            }
            // The run's row, the mark, the list of files and the week's counter go into one
            // transaction, so a kill leaves either none or all of them.
            Transaction t = stats.transaction();
            stats.exec("CREATE TABLE IF NOT EXISTS StepRuns (Step TEXT)");
            stats.exec("INSERT INTO StepRuns (Step) VALUES (?)", {step});
            markWeekStep(stats, key);
            listWeekFiles(stats, root, {{root / (step + ".txt"), {'r', 'a', 'n'}}}, ctx.count);
            t.commit();
            // Written after the commit: a kill before this line is made good from the list,
            // whereas files written earlier could exist for rows that were rolled back.
            writeWeekFiles(stats, root);
        };
    };
    const auto taskTable = [&] {
        WeekTaskTable p = recording();
        p.jobs[Job::UpdateTeamManagement] = counting("management");
        p.jobs[Job::CheckTribunal] = counting("tribunal");
        p.tasks[Task::Reserves].computer = counting("reserves");
        return p;
    };
    // From the week before (or wherever a kill left it) to the new week's Advance.
    const auto pressOn = [&](CareerState& s) {
        CareerWeek w(s, tmp.path(), settings, random, observer, taskTable());
        w.open();
        // A kill before the Advance was stored leaves the week before, and it is pressed again.
        // Otherwise open() has finished any outstanding jobs and this press is skipped, or the
        // career would go a week too far.
        if (s.weekIndex == week - 1) w.runTask(Task::Advance);
        w.simulateRestOfWeek();
        // Ends when Advance is on offer and before a turn can press it, so the career stays in
        // week; 50 turns bound a run that sticks.
        for (int turns = 0; turns < 50 && w.offeredTask() != Task::Advance; ++turns) w.turn();
    };
    const auto fresh = [&] {
        test::setStoredWeek(root, week - 1);
        CareerState s;
        s.careerName = state.careerName;
        return s;
    };
    const fs::path stats = weekCommitDb(root);
    const std::vector<std::uint8_t> clean = readFileBytes(stats);
    const auto reset = [&] {
        // The journal goes first: one left by a killed run would be played back by SQLite into the
        // restored database.
        fs::remove(fs::path(stats.string() + "-journal"));
        writeFileAtomic(stats, clean);
        for (const char* step : {"management", "tribunal", "reserves"}) fs::remove(root / (std::string(step) + ".txt"));
    };
    long all = 0;
    {
        reset();
        CareerState s = fresh();
        // One uninterrupted run counts the moments at which a kill can be placed.
        all = test::countMoments([&] { pressOn(s); });
    }
    ASSERT_GT(all, 0);
    // Goes one past the last moment, where no kill happens, so the same checks also cover a run
    // that ends by itself.
    for (long at = 1; at <= all + 1; ++at) {
        const std::string ms = "moment " + std::to_string(at);
        reset();
        CareerState s = fresh();
        const test::ChildRun run = test::runKilledAt([&] { pressOn(s); }, test::killAt("any", at));
        EXPECT_EQ(run.killed, at <= all) << ms;
        EXPECT_FALSE(run.failed) << ms;
        CareerState again;
        again.careerName = state.careerName;
        pressOn(again);
        Database db(stats, OpenMode::ReadOnly);
        for (const char* step : {"management", "tribunal", "reserves"}) {
            // 0 would mean a step lost with the kill, 2 a step done again after its commit.
            EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM StepRuns WHERE Step = ?", {std::string(step)}).toInt(), 1)
                << ms << ": " << step;
            EXPECT_EQ(readFileBytes(root / (std::string(step) + ".txt")), (std::vector<std::uint8_t>{'r', 'a', 'n'}))
                << ms << ": " << step;
        }
        const SeasonRecord r = record();
        EXPECT_EQ(r.weekIndex, week) << ms;
        EXPECT_EQ(r.reservedInteger, 0) << ms;
        EXPECT_EQ(again.weekIndex, week) << ms;
    }
}

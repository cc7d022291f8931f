#include "career/tasks/CareerWeek.h"

#include <algorithm>

#include "career/records/ArchiveChecks.h"
#include "career/records/CareerClubRecords.h"
#include "career/records/SeasonRecord.h"
#include "career/round/FullTime.h"
#include "career/start/CareerLineups.h"
#include "career/week/CareerFilesCheck.h"
#include "career/week/ClubRecordsCheck.h"
#include "career/week/SeasonResultsCheck.h"
#include "career/week/WeekCommit.h"
#include "data/CareerStore.h"
#include "data/FileNames.h"
#include "data/UserClub.h"
#include "data/db/Database.h"
#include "data/db/PendingFiles.h"
#include "data/files/CareerPaths.h"
#include "data/records/SettingsRecord.h"
#include "development/TrainingWeek.h"
#include "development/generation/RookieCrop.h"
#include "market/ContractRollOver.h"
#include "market/Scouting.h"
#include "market/TradeStore.h"

namespace quendara {

namespace fs = std::filesystem;

std::vector<std::string> roundTeams(const FixtureRound* round) {
    if (round == nullptr) return {""};
    const int n = round->slotCount();
    std::vector<std::string> teams(static_cast<std::size_t>(2 * n + 1));
    for (int i = 1; i <= n; ++i) {
        const auto s = static_cast<std::size_t>(i);
        if (round->homeTeams && s < round->homeTeams->size()) teams[s] = (*round->homeTeams)[s];
        if (round->awayTeams && s < round->awayTeams->size())
            teams[s + static_cast<std::size_t>(n)] = (*round->awayTeams)[s];
    }
    return teams;
}

namespace {

// Home and away clubs of a round, match by match, empty slots left out.
std::vector<std::string> clubsOf(const FixtureRound* round) {
    std::vector<std::string> clubs;
    if (round == nullptr) return clubs;
    for (int i = 1; i <= round->slotCount(); ++i) {
        const auto s = static_cast<std::size_t>(i);
        for (const auto* side : {&round->homeTeams, &round->awayTeams}) {
            if (*side && s < (*side)->size() && !(**side)[s].empty()) clubs.push_back((**side)[s]);
        }
    }
    return clubs;
}

int lastRound(const DynamicList<FixtureRound>& rounds) { return rounds ? static_cast<int>(rounds->size()) - 1 : 0; }

// The career's settings file, read into the settings in memory.
SettingsLoad loadCareerSettings(const fs::path& gameRoot, const SeasonRecord& record, Settings& settings) {
    // A settings file that cannot be read leaves the settings in memory as
    // they were, and the career plays on with them when sound ones were
    // read before; with none ever read there is nothing sound to play with.
    const std::string settingsName = record.settingsName.empty() ? "original" : record.settingsName;
    const SettingsLoad load = loadSettings(gameRoot, settingsName, settings);
    if (load.status != SettingsLoad::Loaded && !settings.readFromFile) {
        std::string file;
        try {
            file = settingsPath(gameRoot, settingsName).string();
        } catch (const GameError&) {
            file = settingsName;
        }
        const std::string why = load.status == SettingsLoad::Missing ? std::string(" is missing")
                                                                     : " cannot be used (" + load.message + ")";
        throw CareerLoadError("The career's settings file " + file + why +
                              ", and no sound settings were read before. Mend or restore it in the Settings Editor "
                              "before playing on.");
    }
    return load;
}

FixtureFile readCareerFixture(const fs::path& fixtureFile, const SeasonRecord& record) {
    FixtureFile fixture;
    try {
        fixture = readFixtureFile(fixtureFile);
    } catch (const GameError& e) {
        throw CareerLoadError(std::string("The fixture could not be read: ") + e.what());
    }
    for (int r = 1; r <= record.seasonLength; ++r) {
        if (findRound(fixture.seasonRounds, r) == nullptr) {
            throw CareerLoadError("The fixture " + fixtureFile.string() + " is damaged: it has no season round " +
                                  std::to_string(r) + ".");
        }
    }
    if (auto problem = checkFixturePairs(fixture, record, fixtureFile)) throw CareerLoadError(*problem);
    if (auto problem = checkFixtureRounds(fixture, record, fixtureFile)) throw CareerLoadError(*problem);
    return fixture;
}

// Every list of files a committed step left, checked whole before the
// first of them is written: a damaged one is named and nothing replaced.
// The season record as the lists that wait will leave it: the last row
// that replaces it, else the file as it is.
SeasonRecord recordAfterLists(const std::vector<std::vector<PendingRow>>& lists, const fs::path& recordFile,
                              const SeasonRecord& record) {
    const PendingRow* last = nullptr;
    for (const auto& rows : lists)
        for (const PendingRow& row : rows)
            if (row.file.lexically_normal() == recordFile.lexically_normal()) last = &row;
    if (last == nullptr || last->inPlace) return last == nullptr ? record : readSeasonRecord(recordFile);
    if (!last->staged.empty()) return readSeasonRecord(last->staged);
    return decodeSeasonRecord(std::span(reinterpret_cast<const std::uint8_t*>(last->bytes.data()), last->bytes.size()),
                              recordFile.string());
}

// The season's results against the season record, the steps marked done,
// the fixture and the player games, as the waiting lists will leave them.
void checkResultsAfterLists(const CareerPaths& paths, const FixtureFile& fixture, const SeasonRecord& after,
                            const FilesAfterLists& pending) {
    const fs::path& root = paths.root();
    const fs::path recordFile = paths.seasonRecordFile();
    // A record behind the results stored would play their rounds again.
    if (auto problem = blameLostList(checkSeasonRecordAgainstResults(after, root, recordFile), recordFile,
                                     paths.seasonDataDb(), pending))
        throw CareerLoadError(*problem);
    if (auto problem =
            blameLostList(checkRecordAgainstSteps(after, root, recordFile), recordFile, paths.seasonStatsDb(), pending))
        throw CareerLoadError(*problem);
    if (auto problem = checkResultTables(root)) throw CareerLoadError(*problem);
    if (auto problem = checkResultsAgainstFixture(fixture, after, root, paths.fixtureFile()))
        throw CareerLoadError(*problem);
    if (auto problem = checkPlayerGames(root, after)) throw CareerLoadError(*problem);
}

// True when a step cut short left work for the load to finish.
bool checkCutShortWork(const CareerPaths& paths, const fs::path& root, const fs::path& current,
                       const SeasonRecord& record, const FixtureFile& fixture, CareerStore* store) {
    const fs::path recordFile = paths.seasonRecordFile();
    SeasonRecord after;
    FilesAfterLists pending;
    bool waiting = false;
    try {
        const PendingBytesCheck sound = stagedBytesCheck(root, record);
        std::vector<std::vector<PendingRow>> lists;
        lists.push_back(checkPendingFullTime(root, sound));
        lists.push_back(checkWeekFiles(root, sound));
        after = recordAfterLists(lists, recordFile, record);
        lists.push_back(checkPendingTraining(paths.seasonDataDb(), paths.rosters(), sound));
        lists.push_back(checkPendingTrades(root, sound));
        lists.push_back(checkPendingRollOver(current, sound));
        lists.push_back(
            checkPendingRookieCrop(current / kListsFolder, pathNoCase(current / kDataFolder, kSeasonStatsDb), sound));
        pending = filesAfterLists(lists);
        for (const auto& rows : lists) waiting = waiting || !rows.empty();
        ScoutingWeek scouting;
        scouting.rosterPath = paths.rosters();
        scouting.seasonDataDb = paths.seasonDataDb();
        checkPendingScouting(scouting);
    } catch (const GameError& e) {
        throw CareerLoadError(std::string("The files of the last step cut short cannot be written: ") + e.what() +
                              ". Nothing was replaced.");
    }
    checkResultsAfterLists(paths, fixture, after, pending);
    // The files later weeks read, and the rosters, as the lists will leave
    // them. A week whose jobs or year end stopped part way may hold rosters
    // those jobs have yet to finish: they are checked once the jobs have run.
    if (auto problem = checkYearFiles(root, after, pending)) throw CareerLoadError(*problem);
    if (after.reservedInteger == 0) {
        if (auto problem = checkCareerRosters(root, after, pending, store)) throw CareerLoadError(*problem);
    }
    return waiting;
}

// What seasonStats.mdb holds that the season record or the stored results
// contradict; nothing when it agrees with both.
std::optional<std::string> statsAgainstRecordAndResults(const fs::path& root, const fs::path& statsFile,
                                                        const SeasonRecord& record) {
    try {
        Database stats(statsFile, OpenMode::ReadOnly);
        const std::optional<int> last = lastSteppedWeek(stats, record.year);
        if (last && (*last > record.weekIndex || (record.reservedInteger == 0 && *last < record.weekIndex - 1)))
            return "it marks a step of week " + std::to_string(*last) + " of " + std::to_string(record.year) +
                   " done, and " + std::string(kSeasonDataFile) + " stands at week " + std::to_string(record.weekIndex);
        if (checkPlayerGames(root, record))
            return "its players' games do not add up to the results stored in " + std::string(kSeasonDataDb);
    } catch (const GameError&) {
        // Unreadable here: the caller's message stands.
    }
    return std::nullopt;
}

// A check that weighs seasonStats.mdb against one partner file blames the
// partner. When the season record or the results disagree with
// seasonStats.mdb too, it is seasonStats.mdb that does not belong.
std::optional<std::string> blameOddStats(std::optional<std::string> problem, const CareerPaths& paths,
                                         const SeasonRecord& record) {
    if (!problem) return problem;
    const fs::path statsFile = pathNoCase(paths.current() / kDataFolder, kSeasonStatsDb);
    const std::string statsNamed = "The career's database " + statsFile.string();
    if (problem->starts_with(statsNamed)) return problem;
    const std::optional<std::string> odd = statsAgainstRecordAndResults(paths.root(), statsFile, record);
    if (!odd) return problem;
    return statsNamed + " is another career's or another week's copy: " + *odd +
           ". The other files disagree with it too: " + *problem;
}

// What a load reads before it writes anything, each checked; throws
// CareerLoadError naming the file. `workWaits` is set when a step cut short
// left files for the load to finish.
struct CheckedCareer {
    SeasonRecord record;
    FixtureFile fixture;
    bool workWaits = false;
};
CheckedCareer checkBeforeWriting(const CareerPaths& paths, ArchiveStamps& archivesChecked, CareerStore* store) {
    const fs::path& root = paths.root();
    const fs::path recordFile = paths.seasonRecordFile();
    CheckedCareer checked;
    try {
        checked.record = readSeasonRecord(recordFile);
    } catch (const GameError& e) {
        throw CareerLoadError(std::string("The season record could not be read: ") + e.what());
    }
    const SeasonRecord& record = checked.record;
    if (auto problem = checkSeasonRecordFields(record, recordFile)) throw CareerLoadError(*problem);
    if (auto problem = checkCareerDatabases(root)) throw CareerLoadError(*problem);
    if (auto problem = blameOddStats(checkSeasonTables(root, record), paths, record)) throw CareerLoadError(*problem);
    if (auto problem = checkCareerArchives(root, record, archivesChecked)) throw CareerLoadError(*problem);
    checked.fixture = readCareerFixture(paths.fixtureFile(), record);
    if (auto problem = blameOddStats(checkDraftPickFile(root, record), paths, record)) throw CareerLoadError(*problem);
    if (auto problem = checkLineupFiles(root, record)) throw CareerLoadError(*problem);
    checked.workWaits = checkCutShortWork(paths, root, paths.current(), record, checked.fixture, store);
    return checked;
}

// The records a load checks once the work cut short has been finished.
void checkCareerRecords(const fs::path& root, const SeasonRecord& record) {
    if (auto problem = checkCareerRecordFiles(root, record)) throw CareerLoadError(*problem);
    if (auto problem = checkClubRecordsAgainstCareer(root, record)) throw CareerLoadError(*problem);
    if (auto problem = checkCoachRecordAgainstResults(root, record)) throw CareerLoadError(*problem);
}

// Batches that committed before the program stopped, finished now (checked
// whole by checkBeforeWriting).
void finishCutShortWork(const CareerPaths& paths, const fs::path& root, const fs::path& current,
                        const fs::path& recordFile, SeasonRecord& record) {
    // A match whose results committed before the program stopped gets its
    // record files now; the season record then counts it.
    try {
        const bool matchFinished = finishPendingFullTime(root);
        // So do the files of a committed step of the week (a reserves round,
        // a team management...), the season record among them when the step
        // stored its count.
        if (finishWeekFiles(root) || matchFinished) record = readSeasonRecord(recordFile);
    } catch (const GameError& e) {
        throw CareerLoadError(std::string("The last match's results could not be finished: ") + e.what());
    }
    // Likewise a club's training or countdown that committed.
    try {
        finishPendingTraining(paths.seasonDataDb(), paths.rosters());
    } catch (const GameError& e) {
        throw CareerLoadError(std::string("The last training could not be finished: ") + e.what());
    }
    // And a trade week that was stored, or a contract roll-over.
    try {
        finishPendingTrades(root);
        finishPendingRollOver(current);
    } catch (const GameError& e) {
        throw CareerLoadError(std::string("The last trade week could not be finished: ") + e.what());
    }
    // And a developer's rookie crop whose rows committed.
    try {
        finishPendingRookieCrop(current / kListsFolder, pathNoCase(current / kDataFolder, kSeasonStatsDb));
    } catch (const GameError& e) {
        throw CareerLoadError(std::string("The last rookie crop could not be finished: ") + e.what());
    }
    // And the club records of a scouting week that committed.
    try {
        ScoutingWeek scouting;
        scouting.rosterPath = paths.rosters();
        scouting.seasonDataDb = paths.seasonDataDb();
        finishPendingScouting(scouting);
    } catch (const GameError& e) {
        throw CareerLoadError(std::string("The last scouting week could not be finished: ") + e.what());
    }
    // Every list has landed: what is still staged, a step left before its
    // commit.
    removeUnlistedPendingFiles(root);
}

}  // namespace

std::vector<std::string> finalsTeams(const FixtureFile& fixture, int round) {
    std::vector<std::string> teams{""};
    for (int r = std::max(round, 2); r <= lastRound(fixture.finalsRounds); ++r) {
        for (const std::string& club : clubsOf(findRound(fixture.finalsRounds, r))) teams.push_back(club);
    }
    // The qualifying-final winners (matches 3 and 4 of the first finals
    // week) sit out the semi-finals; the losers are drawn into them.
    if (round == 3) {
        const std::vector<std::string> semis = clubsOf(findRound(fixture.finalsRounds, 3));
        if (const FixtureRound* first = findRound(fixture.finalsRounds, 2)) {
            for (int slot = 3; slot <= std::min(4, first->slotCount()); ++slot) {
                const auto s = static_cast<std::size_t>(slot);
                for (const std::string& club : {(*first->homeTeams)[s], (*first->awayTeams)[s]}) {
                    if (!club.empty() && std::find(semis.begin(), semis.end(), club) == semis.end())
                        teams.push_back(club);
                }
            }
        }
    }
    return teams;
}

int teamPosition(const std::vector<std::string>& weekTeams, const std::string& club) {
    for (std::size_t i = 1; i < weekTeams.size(); ++i) {
        if (weekTeams[i] == club) return static_cast<int>(i);
    }
    return 0;
}

std::optional<std::string> careerLoadRefusal(const fs::path& careerRoot) {
    // A store of its own: no connection to the checked files outlives the
    // check.
    CareerStore store;
    const DatabaseReuse reuse(store);
    try {
        const CareerPaths paths(careerRoot);
        ArchiveStamps archivesChecked;
        const CheckedCareer checked = checkBeforeWriting(paths, archivesChecked, &store);
        // With work waiting, the records are told only once it has run.
        if (!checked.workWaits) checkCareerRecords(careerRoot, checked.record);
    } catch (const GameError& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

CareerWeek::CareerWeek(CareerState& state, fs::path gameRoot, Settings& settings, Random& random,
                       WeekObserver& observer, WeekTaskTable taskTable)
    : state_(state),
      gameRoot_(std::move(gameRoot)),
      settings_(settings),
      random_(random),
      observer_(observer),
      taskTable_(std::move(taskTable)),
      store_(std::make_unique<CareerStore>()) {}

CareerWeek::~CareerWeek() = default;

WeekContext CareerWeek::context() {
    WeekContext ctx{state_, gameRoot_, settings_, random_, observer_};
    ctx.store = store_.get();
    return ctx;
}

SeasonRecord CareerWeek::readRecord() const { return readSeasonRecord(seasonRecordPath(state_.careerRoot)); }

std::string CareerWeek::open() {
    const DatabaseReuse reuse(*store_);
    const CareerPaths paths(gameRoot_ / kSeasonFolder / pathFromName(state_.careerName));
    const fs::path& root = paths.root();
    const fs::path recordFile = paths.seasonRecordFile();
    const fs::path current = paths.current();
    ArchiveStamps archivesChecked;
    SeasonRecord record = checkBeforeWriting(paths, archivesChecked, store_.get()).record;
    const SettingsLoad load = loadCareerSettings(gameRoot_, record, settings_);

    finishCutShortWork(paths, root, current, recordFile, record);

    // The coach's and clubs' records and the rookie crop, now that any
    // batch that was cut short has been written.
    checkCareerRecords(root, record);

    state_.careerRoot = root;
    state_.careerFolder = current;
    state_.rosterPath = paths.rosters();
    // Rosters a week's stopped jobs have yet to finish are checked once the
    // jobs have run.
    const bool jobsPending = record.reservedInteger != 0;
    copyWeek(record);
    // A year end stopped part way is finished before anything is offered.
    if (record.weekIndex == kCalendarWeeks && record.reservedInteger < 0 && taskTable_.yearEnd) {
        WeekContext ctx = context();
        runStep(taskTable_.yearEnd, ctx);
        copyWeek(readRecord());
    }
    // A job that fails again leaves the week pending: the portal opens, says
    // so, and offers the jobs before any task.
    openError_.clear();
    try {
        runPendingJobs();
    } catch (const GameError& e) {
        openError_ = e.what();
    }
    if (jobsPending && openError_.empty()) {
        if (auto problem = checkCareerRosters(root, readRecord(), {}, store_.get())) throw CareerLoadError(*problem);
    }
    startWeek();
    // Damaged line-up files are picked or written again, and the player told.
    std::vector<std::string> notes;
    if (load.status != SettingsLoad::Loaded) notes.push_back(load.message);
    if (openError_.empty()) {
        LineupCheck lineups;
        lineups.rosterFolder = state_.rosterPath;
        lineups.store = store_.get();
        lineups.clubs = state_.teamNames;
        lineups.seasonPhase = state_.seasonPhase;
        lineups.currentRound = state_.currentRound;
        lineups.weekDate = state_.weekDate;
        lineups.seasonStatsDb = paths.seasonStatsDb();
        try {
            for (std::string& note : mendCareerLineups(lineups, random_)) notes.push_back(std::move(note));
        } catch (const GameError& e) {
            throw CareerLoadError(std::string("The clubs' line-ups could not be mended: ") + e.what());
        }
    }
    // Archives found sound are not checked in full again while unchanged;
    // kept only once nothing can refuse the load.
    keepArchiveStamps(paths.history(), archivesChecked);
    const std::vector<Task> tasks = weekTasks(week());
    if (!isChristmasWeek(week()) && state_.taskStep >= static_cast<int>(tasks.size())) {
        observer_.message("Quendara Career Portal", "The season record " + recordFile.string() + " holds task step " +
                                                        std::to_string(state_.taskStep) + ", past the " +
                                                        std::to_string(tasks.size()) +
                                                        " tasks of this week. The week's last task is offered.");
    }
    std::string said;
    for (const std::string& note : notes) said += (said.empty() ? "" : "\n\n") + note;
    return said;
}

std::string CareerWeek::pendingText() const {
    if (pendingJob_ <= 0) return {};
    const std::vector<Job> jobs = weekJobs(week());
    const auto i = static_cast<std::size_t>(pendingJob_ - 1);
    const std::string name = i < jobs.size() ? std::string(jobName(jobs[i])) : std::string("the week's jobs");
    return "The jobs of this week have not all run: " + name +
           (i + 1 < jobs.size() ? " and the jobs after it wait" : " waits") +
           ". They run again before any task of the week.";
}

void CareerWeek::runPendingJobsAgain() {
    runPendingJobs();
    startWeek();
}

void CareerWeek::copyWeek(const SeasonRecord& r) {
    const auto w = static_cast<std::size_t>(r.weekIndex);
    state_.weekIndex = r.weekIndex;
    state_.taskStep = r.taskStep;
    state_.seasonYear = r.year;
    state_.seasonNumber = r.seasonNumber;
    state_.currentRound = r.calendar.weekRounds[w];
    state_.weekEvent = r.calendar.weekEvents[w];
    state_.weekDate = r.calendar.weekDates[w];
    state_.seasonPhase = r.calendar.weekPhases[w];
    state_.matchNumber = r.matchesPlayed;
    state_.controlledTeam = r.controlledTeam;
    state_.quarterLength = r.quarterLength;
    state_.seasonLength = r.seasonLength;
    state_.userName = r.userName;
    state_.teamCount = r.teamCount;
    state_.settingsName = r.settingsName;
    pendingJob_ = r.reservedInteger > 0 ? r.reservedInteger : 0;
    state_.teamNames.clear();
    if (r.teamNames) {
        // The last entry stays empty, whatever the file holds there.
        state_.teamNames.assign(r.teamNames->begin(), r.teamNames->end());
        state_.teamNames.back().clear();
        state_.teamNames.front().clear();
    }
}

void CareerWeek::startWeek() {
    copyWeek(readRecord());
    const fs::path fixtureFile = CareerPaths(state_.careerRoot).fixtureFile();
    if (state_.seasonPhase == SeasonPhase::Break || state_.seasonPhase == SeasonPhase::Off) return;
    const FixtureFile fixture = readFixtureFile(fixtureFile);
    const int round = state_.currentRound;
    switch (state_.seasonPhase) {
    case SeasonPhase::Pre:
        state_.weekTeams =
            round >= 5 ? std::vector<std::string>{""} : roundTeams(findRound(fixture.preseasonRounds, round));
        break;
    case SeasonPhase::Season: state_.weekTeams = roundTeams(findRound(fixture.seasonRounds, round)); break;
    case SeasonPhase::Finals:
        state_.weekTeams =
            round == 1 ? std::vector<std::string>{""} : roundTeams(findRound(fixture.finalsRounds, round));
        state_.finalsTeams = finalsTeams(fixture, round);
        break;
    default: break;
    }
}

WeekKind CareerWeek::week() const { return WeekKind{state_.seasonPhase, state_.weekEvent, state_.currentRound}; }

bool CareerWeek::available(Task task) const {
    const WeekKind w = week();
    switch (task) {
    case Task::Advance: return state_.weekIndex < kCalendarWeeks || static_cast<bool>(taskTable_.yearEnd);
    case Task::PlayWeeksGames:
        if (w.phase == SeasonPhase::Finals && w.round == 1) return true;
        break;
    default: break;
    }
    return taskTable_.hasTask(task);
}

int CareerWeek::currentStep() const {
    const WeekKind w = week();
    const std::vector<Task> tasks = weekTasks(w);
    int step = state_.taskStep;
    if (isChristmasWeek(w)) return step;
    if (!tasks.empty()) step = std::min(step, static_cast<int>(tasks.size()) - 1);
    while (step >= 0 && step < static_cast<int>(tasks.size()) - 1 &&
           !available(tasks[static_cast<std::size_t>(step)])) {
        ++step;
    }
    return step;
}

std::optional<Task> CareerWeek::offeredTask() const {
    if (jobsPending()) return std::nullopt;
    const std::optional<Task> task = quendara::offeredTask(week(), currentStep());
    if (task && !available(*task)) return std::nullopt;
    return task;
}

void CareerWeek::writeStep(int step) {
    const fs::path file = seasonRecordPath(state_.careerRoot);
    SeasonRecord record = readSeasonRecord(file);
    record.taskStep = static_cast<std::int16_t>(step);
    writeSeasonRecord(file, record);
    state_.taskStep = step;
}

void CareerWeek::inform(std::string_view title, std::string_view text) {
    if (!state_.crazySim) observer_.message(title, text);
}

void CareerWeek::runPendingJobs() {
    const fs::path file = seasonRecordPath(state_.careerRoot);
    SeasonRecord record = readSeasonRecord(file);
    if (record.reservedInteger <= 0) return;
    copyWeek(record);
    startWeek();
    const std::vector<Job> jobs = weekJobs(week());
    const int count = static_cast<int>(jobs.size());
    bool allCounted = false;
    for (int i = record.reservedInteger - 1; i < count; ++i) {
        const Job job = jobs[static_cast<std::size_t>(i)];
        const bool last = i + 1 == count;
        pendingJob_ = i + 1;
        StepCount counted(
            file, [i, last](SeasonRecord& r) { r.reservedInteger = static_cast<std::int16_t>(last ? 0 : i + 2); });
        if (jobMayShowWindow(job)) observer_.weekReached();
        runJob(job, &counted);
        // The draws change this week's clubs.
        if (job == Job::FinalsDraw || job == Job::PreseasonDraw) startWeek();
        // Each write of the counter costs two flushes. A job that stored it
        // with its own files needs none, nor one that wrote nothing; after
        // the last job, the write below says all is done.
        if (counted.taken()) allCounted = last;
        if (counted.taken() || last || jobInMemoryOnly(job)) continue;
        record = readSeasonRecord(file);
        record.reservedInteger = static_cast<std::int16_t>(i + 2);
        writeSeasonRecord(file, record);
    }
    if (!allCounted) {
        record = readSeasonRecord(file);
        record.reservedInteger = 0;
        writeSeasonRecord(file, record);
    }
    pendingJob_ = 0;
}

void CareerWeek::runJob(Job job, StepCount* count) {
    const DatabaseReuse reuse(*store_);
    WeekContext ctx = context();
    ctx.count = count;
    switch (job) {
    case Job::ResetSwitches:
        state_.simRestOfWeek = state_.crazySim;
        state_.simEntirePhase = state_.crazySim;
        return;
    case Job::CountCrazySeason:
        if (state_.crazySim && ++state_.crazySimSeasons > 29) {
            state_.crazySim = false;
            state_.simEntirePhase = false;
            state_.simRestOfWeek = false;
        }
        return;
    case Job::InjuryWeek: observer_.status("Deducting Injuries for week", 0); break;
    case Job::ProcessNewLists: observer_.status("Processing Finalised Lists", 0); break;
    case Job::CalcCoach: observer_.status("Tabulating Coach Score", 10); break;
    case Job::SeasonAwards: observer_.status("Judging End of Season Awards", 10); break;
    case Job::GenerateRooks: observer_.status("Generating Next Week", 10); break;
    default: break;
    }
    taskTable_.runJob(job, ctx);
}

void CareerWeek::generateWeek() {
    observer_.status("Generating Next Week", 0);
    int next = state_.weekIndex + 1;
    if (next > kCalendarWeeks) {
        if (!taskTable_.yearEnd) throw GameError("The week has no year-end routine to run.");
        WeekContext ctx = context();
        runStep(taskTable_.yearEnd, ctx);
        next = 1;
    }
    const fs::path file = seasonRecordPath(state_.careerRoot);
    SeasonRecord record = readSeasonRecord(file);
    record.weekIndex = static_cast<std::int16_t>(next);
    record.taskStep = 0;
    record.matchesPlayed = 0;
    record.reservedInteger = 1;  // the new week's jobs are pending
    writeSeasonRecord(file, record);
    copyWeek(record);
    runPendingJobs();
    startWeek();
    observer_.status("Generating Next Week", 100);
    observer_.hideStatus();
}

namespace {

std::string_view computerMessage(Task task) {
    switch (task) {
    case Task::Training: return "Simulating CPU Training";
    case Task::PlayerContracts: return "Simulating CPU Contracts";
    case Task::SelectLeadership: return "Simulating CPU Leadership";
    case Task::SelectLineup: return "Simulating CPU Lineups";
    case Task::Reserves: return "Simulating Reserve Games";
    case Task::ScoutPlayers: return "Simulating CPU Scouting";
    default: return "";
    }
}

}  // namespace

bool CareerWeek::userFormShown(Task task) const {
    const bool sim = state_.simRestOfWeek;
    const bool eitherSim = sim || state_.crazySim;
    switch (task) {
    case Task::Training:
        if (state_.seasonPhase == SeasonPhase::Season) return !eitherSim;
        if (state_.seasonPhase == SeasonPhase::Finals)
            return !sim && teamPosition(state_.finalsTeams, state_.controlledTeam) > 0;
        return !sim;
    case Task::PlayerContracts: return state_.seasonPhase == SeasonPhase::Break ? !eitherSim : !sim;
    case Task::SelectLeadership: return !eitherSim;
    case Task::SelectLineup: {
        if (sim) return false;
        const int at = teamPosition(state_.weekTeams, state_.controlledTeam);
        return state_.seasonPhase == SeasonPhase::Season ? playsThisWeek(at, state_.weekEvent) : at > 0;
    }
    default: return !sim;
    }
}

void CareerWeek::runTask(Task task) {
    // Nothing of the week runs before its jobs have.
    if (!available(task) || jobsPending()) return;
    const DatabaseReuse reuse(*store_);
    WeekContext ctx = context();
    const auto found = taskTable_.tasks.find(task);
    const TaskHalves none;
    const TaskHalves& halves = found == taskTable_.tasks.end() ? none : found->second;
    if (task == Task::Awards) {
        if (halves.user) runStep(halves.user, ctx);
        return;
    }
    if (task == Task::Advance) {
        struct SimAdvance {
            CareerState& st;
            ~SimAdvance() {
                st.simAdvanced = false;
                st.simAdvancedWhole = false;
            }
        } advancing{state_};
        state_.simAdvanced = state_.simRestOfWeek;
        state_.simAdvancedWhole = state_.simRestOfWeek && state_.simEntirePhase;
        state_.simRestOfWeek = state_.simEntirePhase;
        generateWeek();
        return;
    }
    const int step = currentStep();
    StepCount counted(seasonRecordPath(state_.careerRoot),
                      [step](SeasonRecord& r) { r.taskStep = static_cast<std::int16_t>(step + 1); });
    bool counts = true;
    // Stopped after the roll-over committed: the signings of the week were
    // made before it, and made again against the rolled contracts they
    // would sign players a second time. Only what follows the roll-over is
    // finished.
    const bool rolledAlready =
        rollsOver(task) && contractsRolledOver(state_.careerFolder, state_.seasonYear, store_.get());
    if (!rolledAlready) runHalves(task, halves, ctx, counted, counts);
    if (!counts) return;
    // The step is counted only once the roll-over and the new re-sign
    // orders are on disk, so a kill in between redoes the lot.
    if (rollsOver(task)) rollOverContracts(ctx);
    if (counted.taken())
        state_.taskStep = step + 1;
    else
        writeStep(step + 1);
}

void CareerWeek::runHalves(Task task, const TaskHalves& halves, WeekContext& ctx, StepCount& counted, bool& counts) {
    switch (task) {
    case Task::PlayWeeksGames:
        if (state_.seasonPhase == SeasonPhase::Finals && state_.currentRound == 1) {
            if (!state_.simRestOfWeek) inform("Season break", "No games in week before the finals");
        } else if (halves.user) {
            counts = runStep(halves.user, ctx);
        } else {
            runStep(halves.computer, ctx);
        }
        break;
    case Task::TradeWeek:
    case Task::NationalDraft:
    case Task::PreseasonDraft:
    case Task::RookieDraft:
        // Only crazy sim runs these for the user; otherwise they wait
        // for him, even in a simulation.
        if (state_.crazySim || !halves.user) {
            if (halves.computer) runStep(halves.computer, ctx);
        } else {
            counts = runStep(halves.user, ctx);
        }
        break;
    default: {
        const bool computerTurn = task != Task::SelectLeadership || state_.weekEvent == kStartOfBreak;
        // With no form and no roll-over after it, the computer's half
        // may store the step's count with its own files.
        if (!userFormShown(task) && !rollsOver(task)) ctx.count = &counted;
        if (halves.computer && computerTurn) {
            observer_.status(computerMessage(task), 0);
            runStep(halves.computer, ctx);
            observer_.status(computerMessage(task), 100);
            observer_.hideStatus();
        }
        if (userFormShown(task)) {
            if (halves.user) counts = runStep(halves.user, ctx);
        } else if (!state_.simRestOfWeek) {
            if (task == Task::SelectLineup) {
                // The week off before the finals has no matches for anyone:
                // a finalist is not told he is out of them.
                const bool weekOff = state_.seasonPhase == SeasonPhase::Finals && state_.currentRound <= 1;
                inform("Select Lineup", weekOff ? "No matches are played this week: the finals begin next week."
                                        : state_.seasonPhase == SeasonPhase::Season ? "You are not playing this week"
                                                                                    : "You are not playing this round");
            } else if (task == Task::Training && state_.seasonPhase == SeasonPhase::Finals) {
                inform("Training", "You are not part of the finals so do not train");
            }
        }
        break;
    }
    }
}

bool CareerWeek::rollsOver(Task task) const {
    return task == Task::PlayerContracts && state_.seasonPhase == SeasonPhase::Off &&
           state_.weekEvent == kLastSigningWeek && static_cast<bool>(taskTable_.contractRollOver);
}

void CareerWeek::rollOverContracts(WeekContext& ctx) {
    observer_.status("Rolling over contracts for new season", 50);
    runStep(taskTable_.contractRollOver, ctx);
    for (std::size_t i = 1; i + 1 < state_.teamNames.size(); ++i) {
        if (!state_.teamNames[i].empty())
            storeResignPriority(state_.careerFolder, state_.rosterPath, state_.teamNames[i], settings_.rookieListFactor,
                                store_.get());
    }
    observer_.status("Rolling over contracts for new season", 100);
    observer_.hideStatus();
}

void CareerWeek::runDeveloper(DeveloperButton button) {
    const auto it = taskTable_.developer.find(button);
    if (it == taskTable_.developer.end() || !it->second) return;
    WeekContext ctx = context();
    ctx.week = this;
    runStep(it->second, ctx);
}

void CareerWeek::playToNextYear() {
    // The switches belong to the run of the program: put back whatever way
    // the play ends.
    struct Switches {
        CareerState& st;
        bool crazy = st.crazySim;
        int seasons = st.crazySimSeasons;
        ~Switches() {
            st.crazySim = crazy;
            st.crazySimSeasons = seasons;
            st.simRestOfWeek = false;
            st.simEntirePhase = false;
        }
    } keep{state_};
    const int year = state_.seasonYear;
    const auto onAgain = [this] {
        state_.crazySim = true;
        state_.crazySimSeasons = 0;
        state_.simRestOfWeek = true;
        state_.simEntirePhase = true;
    };
    onAgain();
    if (jobsPending()) runPendingJobsAgain();
    int stalls = 0;
    // A year is 52 weeks of at most a dozen presses each.
    for (int turns = 0; state_.seasonYear == year; ++turns) {
        const int week = state_.weekIndex;
        const std::string where = "week " + std::to_string(week) + " of " + std::to_string(year);
        if (turns > 52 * 40) {
            simReuse_.reset();
            throw GameError("The simulation to the next year went on too long; it stopped in " + where + ".");
        }
        if (!turn()) {
            if (state_.seasonYear != year) break;
            if (++stalls > 2) {
                throw GameError("The simulation to the next year stopped in " + where +
                                (jobsPending() ? ": " + pendingText() : ": no task of the week could be done."));
            }
            onAgain();
        } else {
            stalls = 0;
        }
        if (state_.weekIndex != week && state_.seasonYear == year)
            observer_.status("Simulating to the first week after the grand final",
                             state_.weekIndex * 100 / kCalendarWeeks);
    }
    simReuse_.reset();
    observer_.hideStatus();
}

void CareerWeek::simulateRestOfWeek() { state_.simRestOfWeek = true; }

void CareerWeek::simulateEntirePhase() {
    state_.simRestOfWeek = true;
    state_.simEntirePhase = true;
}

void CareerWeek::setCrazySim(bool on) {
    state_.crazySim = on;
    if (on) state_.crazySimSeasons = 0;
}

void CareerWeek::stop() {
    simReuse_.reset();
    state_.simRestOfWeek = false;
    state_.simEntirePhase = false;
}

bool CareerWeek::turn() {
    if (!simReuse_) simReuse_ = std::make_shared<DatabaseReuse>(*store_);
    const bool going = press();
    if (!going) simReuse_.reset();
    return going;
}

bool CareerWeek::press() {
    if (!state_.simRestOfWeek) return false;
    const WeekKind w = week();
    std::optional<Task> task;
    if (isChristmasWeek(w)) {
        // The training the week keeps is pressed first; Advance waits for
        // the user unless crazy sim runs.
        if (state_.taskStep == 0 && available(Task::Training)) {
            task = Task::Training;
        } else if (state_.crazySim && available(Task::Advance)) {
            task = Task::Advance;
        } else {
            return false;
        }
    } else {
        task = offeredTask();
    }
    if (!task) return false;
    if (rollsOver(*task) && !state_.crazySim && hasUserClub(state_.controlledTeam)) {
        // The user's players whose contracts end leave at the roll-over:
        // he sees who they are before the simulation signs nobody.
        const std::vector<std::string> lapsing =
            lapsingContracts(state_.careerFolder, state_.controlledTeam, state_.seasonYear);
        if (!lapsing.empty() && observer_.reviewLapsingContracts(lapsing)) {
            stop();
            runTask(*task);
            return false;
        }
    }
    const int stepBefore = state_.taskStep;
    const int weekBefore = state_.weekIndex;
    runTask(*task);
    // A task the user left unfinished would be pressed for ever.
    if (state_.taskStep == stepBefore && state_.weekIndex == weekBefore) return false;
    return state_.simRestOfWeek;
}

}  // namespace quendara

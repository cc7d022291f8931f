#pragma once

// A career built the way the new-career form builds it (the game's own
// calendar and fixture) on the small fixture list, and week tasks that only
// record what the week driver asks of them.

#include <filesystem>
#include <string>
#include <vector>

#include "CareerFixtures.h"
#include "career/records/SeasonRecord.h"
#include "career/start/CareerBuilder.h"
#include "career/tasks/CareerWeek.h"
#include "data/Random.h"
#include "data/records/SettingsRecord.h"
#include "data/records/TeamList.h"
#include "support/TempDir.h"

namespace quendara::test {

inline BuiltCareer buildPortalCareer(const std::filesystem::path& root, Random& random,
                                     const std::string& club = "Cats") {
    writeFixtureList(root, "league");
    // A game folder holds its settings file, as start-up installs it.
    std::filesystem::create_directories(root / kDataFolder);
    installFactorySettings(root);
    Settings settings;
    settings.startYear = 2020;
    NewCareer career;
    career.teamListName = "league";
    career.controlledTeam = club;
    SilentCareerBuild silent;
    return buildCareer(root, career, settings, random, silent);
}

// Building a career flushes many files; tests take a copy of one built once.
inline BuiltCareer copyPortalCareer(const std::filesystem::path& root) {
    static TempDir cache;
    static const BuiltCareer built = [] {
        Random random(7);
        return buildPortalCareer(cache.path(), random);
    }();
    std::filesystem::copy(cache.path(), root, std::filesystem::copy_options::recursive);
    BuiltCareer copy = built;
    copy.careerRoot = root / "season" / copy.careerName;
    copy.careerFolder = copy.careerRoot / "current";
    copy.rosterPath = copy.careerFolder / "lists";
    return copy;
}

// Moves the stored week of a career (the jobs of the week count as done).
// A week from the season on finds the rookie crop its first round makes, as
// the load asks; an empty one stands in where the jumped weeks made none.
inline void setStoredWeek(const std::filesystem::path& careerRoot, int week, int step = 0) {
    SeasonRecord r = readSeasonRecord(seasonRecordPath(careerRoot));
    r.weekIndex = static_cast<std::int16_t>(week);
    r.taskStep = static_cast<std::int16_t>(step);
    r.reservedInteger = 0;
    writeSeasonRecord(seasonRecordPath(careerRoot), r);
    const auto w = static_cast<std::size_t>(week);
    const SeasonPhase phase = w < r.calendar.weekPhases.size() ? r.calendar.weekPhases[w] : SeasonPhase::None;
    const std::filesystem::path lists = careerRoot / "current" / "lists";
    if ((phase == SeasonPhase::Season || phase == SeasonPhase::Finals || r.seasonNumber > 1) &&
        !std::filesystem::exists(teamListPath(lists, rookieClub))) {
        std::filesystem::create_directories(teamListPath(lists, rookieClub).parent_path());
        writeTeamList(nullptr, lists, rookieClub, newTeamList());
    }
}

inline std::string taskEntry(const char* half, Task t) { return std::string(half) + ":" + std::string(taskCaption(t)); }
inline std::string jobEntry(Job j) { return "job:" + std::to_string(static_cast<int>(j)); }

// Every task and job recorded in `log`; the user's forms count as done.
inline WeekTaskTable recordingTasks(std::vector<std::string>& log) {
    WeekTaskTable p;
    for (Task t : {Task::Training, Task::PlayerContracts, Task::SelectLeadership, Task::TradeWeek, Task::NationalDraft,
                   Task::PreseasonDraft, Task::RookieDraft, Task::SelectLineup, Task::PlayWeeksGames, Task::Reserves,
                   Task::ScoutPlayers, Task::Awards}) {
        p.tasks[t].computer = [&log, t](WeekContext&) { log.push_back(taskEntry("computer", t)); };
        p.tasks[t].user = [&log, t](WeekContext&) {
            log.push_back(taskEntry("form", t));
            return true;
        };
    }
    for (int j = 0; j <= static_cast<int>(Job::MedalCount); ++j) {
        const Job job = static_cast<Job>(j);
        p.jobs[job] = [&log, job](WeekContext&) { log.push_back(jobEntry(job)); };
    }
    return p;
}

// The messages a week shows.
class RecordingObserver : public WeekObserver {
public:
    void message(std::string_view title, std::string_view text) override {
        messages.push_back(std::string(title) + ": " + std::string(text));
    }
    std::vector<std::string> messages;
};

}  // namespace quendara::test

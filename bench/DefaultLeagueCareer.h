#pragma once

// A new career on the default league in a temporary game folder, made once
// per benchmark program and removed at its end.

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "career/CareerState.h"
#include "career/records/SeasonRecord.h"
#include "career/start/CareerBuilder.h"
#include "career/tasks/CareerWeek.h"
#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/Random.h"
#include "data/records/SettingsRecord.h"
#include "editors/factory/DefaultLeague.h"
#include "support/TempDir.h"

namespace quendara::bench {

struct DefaultLeagueCareer {
    test::TempDir dir;
    std::filesystem::path root = dir.path();
    BuiltCareer built;
    std::vector<std::string> teamNames;  // as the season record stores them

    DefaultLeagueCareer() {
        installDefaultLeague(GameFolder(root));
        // A career will not open without the settings file.
        installFactorySettings(root);
        Settings settings;
        settings.startYear = 2020;
        Random random(2020);
        SilentCareerBuild silent;
        NewCareer career;
        career.teamListName = std::string(kDefaultRosterList);
        built = buildCareer(root, career, settings, random, silent, standardSeasonMakers());
        teamNames = *readSeasonRecord(seasonRecordPath(built.careerRoot)).teamNames;
    }
    // The career a run left in `saved` (a game folder copied whole by
    // saveTo), copied to a temporary folder: the career played there takes
    // the built career's place, so that a copy plays on from where it
    // stopped.
    explicit DefaultLeagueCareer(const std::filesystem::path& saved) {
        namespace fs = std::filesystem;
        fs::copy(saved, root, fs::copy_options::recursive);
        const fs::path played = root / "season" / "week";
        for (const auto& e : fs::directory_iterator(root / "season")) {
            if (e.is_directory() && e.path() != played) built.careerRoot = e.path();
        }
        if (built.careerRoot.empty() || !fs::is_directory(played))
            throw std::runtime_error("no played career in " + saved.string());
        fs::remove_all(built.careerRoot);
        fs::rename(played, built.careerRoot);
        built.careerName = built.careerRoot.filename().string();
        teamNames = *readSeasonRecord(seasonRecordPath(built.careerRoot)).teamNames;
    }
    // The game folder as it stands, the played copy with it, into `to`.
    void saveTo(const std::filesystem::path& to) const {
        std::filesystem::copy(root, to, std::filesystem::copy_options::recursive);
    }
    DefaultLeagueCareer(const DefaultLeagueCareer&) = delete;
    DefaultLeagueCareer& operator=(const DefaultLeagueCareer&) = delete;

    // A fresh copy of the career to play one week on.
    std::filesystem::path copy() const {
        namespace fs = std::filesystem;
        const fs::path to = root / "season" / "week";
        fs::remove_all(to);
        fs::copy(built.careerRoot, to, fs::copy_options::recursive);
        return to;
    }
};

// A fresh copy of the career opened for a windowless run from a seed (11
// unless given), as the season benchmarks play it.
struct OpenedCopy {
    OpenedCopy(const DefaultLeagueCareer& league, WeekTaskTable taskTable, std::uint64_t seed = 11)
        : path(league.copy()),
          state(named(path)),
          random(seed),
          week(state, league.root, settings, random, silent, std::move(taskTable)) {
        week.open();
        firstYear = state.seasonYear;
        startWeek = state.weekIndex;
    }

    // Plays turns until the opening week comes round for the `season`-th
    // time, calling `afterTurn` after each; empty when done, else what
    // stopped it.
    std::string playSeason(int season, const std::function<void()>& afterTurn = {}) {
        for (int turns = 0; turns < 20000; ++turns) {
            if (state.seasonYear >= firstYear + season && state.weekIndex >= startWeek) return {};
            try {
                if (!week.turn()) week.simulateEntirePhase();
            } catch (const std::exception& e) {
                return "season " + std::to_string(season) + ", week " + std::to_string(state.weekIndex) + " of " +
                       std::to_string(state.seasonYear) + ": " + e.what();
            }
            if (afterTurn) afterTurn();
        }
        return "season " + std::to_string(season) + " did not finish";
    }

    std::filesystem::path path;
    CareerState state;
    Settings settings;
    Random random;
    WeekObserver silent;
    CareerWeek week;
    int firstYear = 0;
    int startWeek = 0;

private:
    static CareerState named(const std::filesystem::path& career) {
        CareerState s;
        s.careerName = career.filename().string();
        return s;
    }
};

}  // namespace quendara::bench

#pragma once

// A career pressed on one task at a time under crazy sim, the checker run
// after every step: each fault is named with the year, week and step where
// it was first found, once.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "app/SeasonCycleFixture.h"
#include "career/fixture/FixtureFile.h"
#include "career/records/SeasonRecord.h"
#include "career/week/CareerFilesCheck.h"
#include "career/week/ClubRecordsCheck.h"
#include "career/week/SeasonResultsCheck.h"
#include "data/CareerStore.h"
#include "data/files/CareerPaths.h"
#include "support/CareerInvariants.h"

namespace quendara::test {

// What a load of the career as it stands would refuse it for, its checks
// run without writing: a sound career is never refused.
inline std::vector<std::string> loadRefusals(const std::filesystem::path& careerRoot) {
    std::vector<std::string> found;
    const auto add = [&](const std::optional<std::string>& problem) {
        if (problem) found.push_back("the load refuses: " + *problem);
    };
    try {
        // As a load keeps its connections while it checks.
        CareerStore store;
        const DatabaseReuse reuse(store);
        const CareerPaths paths(careerRoot);
        const SeasonRecord record = readSeasonRecord(paths.seasonRecordFile());
        add(checkSeasonRecordFields(record, paths.seasonRecordFile()));
        add(checkCareerDatabases(careerRoot));
        add(checkSeasonTables(careerRoot, record));
        add(checkCareerArchives(careerRoot, record));
        const FixtureFile fixture = readFixtureFile(paths.fixtureFile());
        add(checkFixturePairs(fixture, record, paths.fixtureFile()));
        add(checkFixtureRounds(fixture, record, paths.fixtureFile()));
        add(checkSeasonRecordAgainstResults(record, careerRoot, paths.seasonRecordFile()));
        add(checkRecordAgainstSteps(record, careerRoot, paths.seasonRecordFile()));
        add(checkResultTables(careerRoot));
        add(checkResultsAgainstFixture(fixture, record, careerRoot, paths.fixtureFile()));
        add(checkPlayerGames(careerRoot, record));
        add(checkDraftPickFile(careerRoot, record));
        add(checkCareerRecordFiles(careerRoot, record));
        add(checkClubRecordsAgainstCareer(careerRoot, record));
        add(checkCoachRecordAgainstResults(careerRoot, record));
        add(checkYearFiles(careerRoot, record));
        add(checkLineupFiles(careerRoot, record));
        if (record.reservedInteger == 0) add(checkCareerRosters(careerRoot, record));
    } catch (const std::exception& e) {
        found.push_back(std::string("the load's checks fail: ") + e.what());
    }
    return found;
}

// Presses on until week `week` of `year`, checking after every step (the
// load's own checks too); a
// fault found is reported once, where it first showed, unless `excused`.
// Returns the number of steps checked.
inline int playChecked(CycleCareer& c, int year, int week,
                       const std::function<bool(const std::string&)>& excused = {}) {
    std::map<std::string, std::string> seen;  // fault -> where first found
    int steps = 0;
    const auto check = [&] {
        ++steps;
        const std::string where = std::to_string(c.state->seasonYear) + " week " + std::to_string(c.state->weekIndex) +
                                  " step " + std::to_string(c.state->taskStep);
        std::vector<std::string> faults = checkCareerInvariants(c.root);
        for (std::string& f : loadRefusals(c.root)) faults.push_back(std::move(f));
        for (const std::string& f : faults)
            if (!(excused && excused(f)) && seen.emplace(f, where).second) ADD_FAILURE() << where << ": " << f;
    };
    check();
    for (int turns = 0; turns < 20000; ++turns) {
        if (c.state->seasonYear > year || (c.state->seasonYear == year && c.state->weekIndex >= week)) return steps;
        try {
            if (!c.week->turn()) c.week->simulateEntirePhase();
        } catch (const CycleStop&) {
            ++c.reloads;
            c.open();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "week " << c.state->weekIndex << " of " << c.state->seasonYear << ": " << e.what();
            return steps;
        }
        check();
    }
    ADD_FAILURE() << "the career did not reach week " << week << " of " << year;
    return steps;
}

}  // namespace quendara::test

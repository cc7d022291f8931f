#pragma once

// A career pressed on one task at a time under crazy sim, the checker run
// after every step: each fault is named with the year, week and step where
// it was first found, once.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "app/SeasonCycleFixture.h"
#include "support/CareerInvariants.h"

namespace quendara::test {

// Presses on until week `week` of `year`, checking after every step; a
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
        for (const std::string& f : checkCareerInvariants(c.root))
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

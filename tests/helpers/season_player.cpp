// Plays a career under crazy sim from a fresh load, as the program would
// after a crash, until a given week: the small process the season kill test
// kills. A fork of the test itself would copy its whole memory each time.
//
//   season_player <game folder> <career> <year> <week> <seed>
//
// Exits 0 at the week, 1 on an error (its message on stderr).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "career/CareerState.h"
#include "career/CareerWeek.h"
#include "data/Random.h"
#include "data/SettingsRecord.h"
#include "support/OvalRounds.h"

using namespace quendara;

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: season_player <game folder> <career> <year> <week> <seed>\n");
        return 1;
    }
    try {
        const int year = std::atoi(argv[3]);
        const int week = std::atoi(argv[4]);
        Settings settings;
        Random random(std::strtoull(argv[5], nullptr, 10));
        WeekObserver silent;
        CareerState state;
        state.careerName = argv[2];
        CareerWeek career(state, argv[1], settings, random, silent, test::gamePluginsWithOvalRounds());
        career.open();
        career.setCrazySim(true);
        career.simulateEntirePhase();
        for (int turns = 0; turns < 20000; ++turns) {
            if (state.seasonYear > year || (state.seasonYear == year && state.weekIndex >= week)) return 0;
            if (!career.turn()) career.simulateEntirePhase();
        }
        std::fprintf(stderr, "the career did not reach week %d of %d\n", week, year);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return 1;
}

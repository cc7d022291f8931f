// Plays a career under crazy sim from a fresh load, as the program would
// after a crash, until a given week: the small process the season kill test
// kills. A fork of the test itself would copy its whole memory each time.
//
//   season_player <game folder> <career> <year> <week> <seed>
//                 [<aim year> <aim week> <step> <matches> <jobs> <year-end parts>]
//
// With an aim, the write moments (QUENDARA_KILL_AT) count only from when
// the career on the disk has reached it. The databases' flushes count as
// sync moments, so a kill may land inside a commit. QUENDARA_KILL_TRACE=1 prints the
// place and the moments counted after each task.
// Exits 0 at the week, 1 on an error (its message on stderr).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "career/CareerState.h"
#include "career/tasks/CareerWeek.h"
#include "data/GameFolder.h"
#include "data/Random.h"
#include "data/files/WriteMoments.h"
#include "data/records/SettingsRecord.h"
#include "support/CareerPlace.h"
#include "support/FaultyFiles.h"
#include "support/OvalRounds.h"

using namespace quendara;

int main(int argc, char** argv) {
    if (argc != 6 && argc != 12) {
        std::fprintf(stderr,
                     "usage: season_player <game folder> <career> <year> <week> <seed> [<aim year> <aim week> "
                     "<step> <matches> <jobs> <year-end parts>]\n");
        return 1;
    }
    try {
        test::installSyncMoments();
        const int year = std::atoi(argv[3]);
        const int week = std::atoi(argv[4]);
        Settings settings;
        Random random(std::strtoull(argv[5], nullptr, 10));
        WeekObserver silent;
        CareerState state;
        state.careerName = argv[2];
        CareerWeek career(state, argv[1], settings, random, silent, test::gameTasksWithOvalRounds());
        const std::filesystem::path root = GameFolder(argv[1]).career(state.careerName);
        const bool trace = std::getenv("QUENDARA_KILL_TRACE") != nullptr;
        if (argc == 12) {
            const test::StepAim aim{std::atoi(argv[6]), std::atoi(argv[7]),  std::atoi(argv[8]),
                                    std::atoi(argv[9]), std::atoi(argv[10]), std::atoi(argv[11])};
            setKillGate([aim, root] { return aim.reachedBy(test::placeOf(root)); });
        } else if (trace) {
            setKillGate([] { return true; });
        }
        const auto report = [&] {
            if (!trace) return;
            const auto [y, w, step, matches, jobs] = test::placeOf(root);
            std::fprintf(stderr, "at %d week %d step %d matches %d jobs %d: %ld moments (%ld commits)\n", y, w, step,
                         matches, jobs, writeMomentsCounted(), writeMomentsCounted(WriteMoment::Commit));
        };
        career.open();
        report();
        career.setCrazySim(true);
        career.simulateEntirePhase();
        for (int turns = 0; turns < 20000; ++turns) {
            if (state.seasonYear > year || (state.seasonYear == year && state.weekIndex >= week)) return 0;
            if (!career.turn()) career.simulateEntirePhase();
            report();
        }
        std::fprintf(stderr, "the career did not reach week %d of %d\n", week, year);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return 1;
}

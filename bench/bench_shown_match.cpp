// A shown match played through the match screen at the fastest speed
// (offscreen), next to the same clubs' hidden match.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <memory>

#include "match/engine/MatchEngine.h"
#include "match/screen/ui/GameForm.h"
#include "support/LeagueFixtures.h"
#include "support/MatchFixtures.h"

namespace {

using namespace quendara;

// Holds both loaded matches for the whole process. The benchmarks play copies, so hidden and shown
// stay at their starting point for each iteration.
struct Fixture {
    Settings config = test::factoryConfig();
    OvalOutline outline = test::ovalOutline();
    MatchState hidden;
    MatchState shown;

    Fixture() {
        // Must come before the QApplication is made, as Qt picks its platform plugin then.
        // QApplication also keeps referring to argc and argv, hence the statics.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_shown_match";
        static char* argv[] = {name, nullptr};
        // Kept to the end of the process: Qt must not be torn down among
        // the other statics.
        static auto* const app = new QApplication(argc, argv);
        (void)app;
        const auto folder = std::filesystem::temp_directory_path() / "quendara_bench_shown_match";
        // Clears what an interrupted run may have left. The folder is needed only until both
        // states are loaded, and goes again below.
        std::filesystem::remove_all(folder);
        test::writeLeague(folder, 2);
        test::loadLeagueMatch(hidden, config, folder, 0, 1, MatchStage::Season, SeasonPhase::Season);
        test::loadLeagueMatch(shown, config, folder, 0, 1, MatchStage::Practice, SeasonPhase::Season);
        std::filesystem::remove_all(folder);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_HiddenMatch(benchmark::State& st) {
    Fixture& f = fixture();
    // Seeds restart at 1 here and in BM_ShownMatchFastest, so the nth match of either run uses the
    // same seed.
    std::uint64_t seed = 1;
    for (auto _ : st) {
        MatchState s = f.hidden;
        Random random(seed++);
        NullObserver observer;
        MatchEngine engine(s, random, observer, f.config, f.outline);
        engine.setupGame();
        benchmark::DoNotOptimize(engine.playMatch());
    }
}
BENCHMARK(BM_HiddenMatch)->Unit(benchmark::kMillisecond);

void BM_ShownMatchFastest(benchmark::State& st) {
    Fixture& f = fixture();
    std::uint64_t seed = 1;
    for (auto _ : st) {
        MatchState s = f.shown;
        Random random(seed++);
        // The form is the engine's observer, so it has to exist before the engine, and is attached
        // to it afterwards. Making, showing and deleting it all fall inside the timing.
        auto* form = new GameForm;
        MatchEngine engine(s, random, *form, f.config, f.outline);
        form->attach(engine);
        form->setAutoStart(true);
        form->show();
        engine.setupGame();
        s.matchDelay = kSpeedKeys[5];
        benchmark::DoNotOptimize(form->playShownMatch());
        // Deleted by hand while the engine and the state are still in scope.
        delete form;
    }
}
BENCHMARK(BM_ShownMatchFastest)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Reads the career's record and opens the statistics window over the parent, at a chosen match if
 * a round is given; a GameError while reading is reported and no window opens.
 */
#include "career/round/ui/GameStatsOpening.h"

#include "career/round/CareerGameStats.h"
#include "data/ui/Failure.h"
#include "match/analysis/ui/GameStatsForm.h"

namespace quendara {

void openGameStats(const std::filesystem::path& careerRoot, int round, int match, QWidget* parent, bool away) {
    GameStatsCareer career;
    try {
        career = gameStatsCareer(careerRoot);
    } catch (const GameError& e) {
        reportFailure(parent, "Game Stats", e);
        return;
    }
    std::optional<GameStatsForm::Pick> pick;
    // Year and type come from the career's current week, so a caller can only name a round of that
    // phase. Without a round the pick stays empty.
    if (round > 0) {
        const GameStatsWeek week = gameStatsWeek(career);
        pick = GameStatsForm::Pick{week.year, week.type, round, match, away};
    }
    GameStatsForm::open(career, pick, parent);
}

}  // namespace quendara

#include "career/round/ui/GameStatsOpening.h"

#include <QMessageBox>

#include "career/round/CareerGameStats.h"
#include "data/ui/TextConv.h"
#include "match/analysis/ui/GameStatsForm.h"

namespace quendara {

void openGameStats(const std::filesystem::path& careerRoot, int round, int match, QWidget* parent, bool away) {
    GameStatsCareer career;
    try {
        career = gameStatsCareer(careerRoot);
    } catch (const GameError& e) {
        QMessageBox::information(parent, "Game Stats", toQString(e.what()));
        return;
    }
    std::optional<GameStatsForm::Pick> pick;
    if (round > 0) {
        const GameStatsWeek week = gameStatsWeek(career);
        pick = GameStatsForm::Pick{week.year, week.type, round, match, away};
    }
    GameStatsForm::open(career, pick, parent);
}

}  // namespace quendara

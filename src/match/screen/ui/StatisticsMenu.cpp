/*
 * Ties the game form's statistics entries to getters that are called at each choice, so a form
 * opens on the match attached at that moment. Without a match the entries do nothing; without a
 * log an empty one stands in.
 */
#include "match/screen/ui/StatisticsMenu.h"

#include "match/analysis/MatchEventLog.h"
#include "match/analysis/ui/GameAnalysisForm.h"
#include "match/screen/ui/GameForm.h"
#include "match/screen/ui/PlayerStatsForm.h"
#include "match/screen/ui/TeamStatsForm.h"

namespace quendara {

// The handlers hold their own copies of `source`, so the caller's may go after this call.
void connectStatistics(GameForm& form, StatisticsSource source) {
    auto logOf = [source]() -> const MatchEventLog& {
        // Static because a reference to it is handed out and must stay valid after the lambda
        // returns.
        static const MatchEventLog none;
        const MatchEventLog* log = source.log ? source.log() : nullptr;
        return log != nullptr ? *log : none;
    };
    QWidget* owner = &form;
    for (Side side : {Side::Team1, Side::Team2}) {
        form.connectMenu(side == Side::Team1 ? GameMenu::PlayerOne : GameMenu::PlayerTwo, [owner, source, logOf, side] {
            const MatchState* s = source.state();
            if (s == nullptr) return;
            PlayerStatsForm* stats = PlayerStatsForm::openPlayerStats(owner, *s, logOf(), side);
            if (stats != nullptr && source.clubVotes) {
                // Copied into the handler, which the player statistics form keeps.
                auto votes = source.clubVotes;
                stats->setClubVotes([stats, votes] { votes(stats); }, source.clubVotesReady);
            }
        });
    }
    form.connectMenu(GameMenu::Team, [owner, source] {
        if (const MatchState* s = source.state()) TeamStatsForm::openTeamStats(owner, *s);
    });
    form.connectMenu(GameMenu::GameAnalysis, [owner, source, logOf] {
        if (const MatchState* s = source.state()) GameAnalysisForm::openGameAnalysis(owner, *s, logOf());
    });
}

// Looks only among the form's direct children and does nothing if no player statistics form has
// been made.
void refreshClubVotes(GameForm& form) {
    if (auto* stats = form.findChild<PlayerStatsForm*>("Form5", Qt::FindDirectChildrenOnly)) stats->updateClubVotes();
}

}  // namespace quendara

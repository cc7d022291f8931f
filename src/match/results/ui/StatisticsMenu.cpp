/*
 * Fills a menu with four entries that open the statistics forms and the game analysis. The entries
 * hold no match: each handler keeps its own copy of the source's getters and calls them when the
 * entry is chosen, so a match loaded later is picked up without connecting again. Without a match
 * state, choosing an entry does nothing.
 */
#include "match/results/ui/StatisticsMenu.h"

#include <QMenu>

#include "data/ui/TextConv.h"
#include "match/results/MatchEventLog.h"
#include "match/results/ui/GameAnalysisForm.h"
#include "match/results/ui/PlayerStatsForm.h"
#include "match/results/ui/TeamStatsForm.h"

namespace quendara {

// source.state is called unchecked and must be set, while source.log may be left empty or return
// null.
void addStatisticsEntries(QMenu* menu, QWidget* owner, StatisticsSource source) {
    auto logOf = [source]() -> const MatchEventLog& {
        // Static, because logOf returns a reference that must outlive the call.
        static const MatchEventLog none;
        const MatchEventLog* log = source.log ? source.log() : nullptr;
        return log != nullptr ? *log : none;
    };
    QAction* one = menu->addAction("Player One");
    one->setObjectName("mnuPlayerOne");
    one->setShortcut(QKeySequence("Ctrl+A"));
    QAction* two = menu->addAction("Player Two");
    two->setObjectName("mnuPlayerTwo");
    two->setShortcut(QKeySequence("Ctrl+B"));
    QAction* team = menu->addAction("Team");
    team->setObjectName("mnuTeamStats");
    team->setShortcut(QKeySequence("Ctrl+T"));
    QAction* analysis = menu->addAction("Game Analysis");
    analysis->setObjectName("mnuGameAnalysis");
    analysis->setShortcut(QKeySequence("Ctrl+G"));
    for (QAction* a : {one, two, team, analysis}) a->setShortcutContext(Qt::WindowShortcut);

    // The player entries carry the clubs' names once a match is loaded.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [source, one, two] {
        const MatchState* s = source.state();
        const bool loaded = s != nullptr && !s->homeTeam().empty();
        one->setText(loaded ? toQString(s->homeTeam()) : QString("Player One"));
        two->setText(loaded ? toQString(s->awayTeam()) : QString("Player Two"));
    });
    for (Side side : {Side::Team1, Side::Team2}) {
        // The owner is the connection's context, so the handler is dropped when the owner is
        // destroyed.
        QObject::connect(side == Side::Team1 ? one : two, &QAction::triggered, owner, [owner, source, logOf, side] {
            if (const MatchState* s = source.state()) PlayerStatsForm::openPlayerStats(owner, *s, logOf(), side);
        });
    }
    QObject::connect(team, &QAction::triggered, owner, [owner, source] {
        if (const MatchState* s = source.state()) TeamStatsForm::openTeamStats(owner, *s);
    });
    QObject::connect(analysis, &QAction::triggered, owner, [owner, source, logOf] {
        if (const MatchState* s = source.state()) GameAnalysisForm::openGameAnalysis(owner, *s, logOf());
    });
}

}  // namespace quendara

#pragma once

// The user's coaching on the game form: left clicks pick and swap his
// players, right clicks open the player card (the strategy pop-up for a
// side he coaches, the statistics card otherwise), and the Strategy menu's
// auto-coach switches and whole-side resets.

#include <QObject>

#include "match/analysis/PlayerCard.h"
#include "match/coach/StrategyControls.h"
#include "match/screen/ui/FieldWidget.h"

class QFrame;

namespace quendara {

class GameForm;
class MatchEngine;
class PlayerCardWidget;
class PlayerPopUp;
class PlayerSearchPanel;

class CoachingControls : public QObject {
    Q_OBJECT
public:
    // Lives as long as the form; the engine must outlive it too.
    CoachingControls(GameForm& form, MatchEngine& engine, CardSources sources);

    PlayerPopUp* popUp() const { return popUp_; }
    // The statistics card (frmZoomIn) beside the pop-up.
    QFrame* statsCard() const { return zoom_; }
    const LineupPicks& picks() const { return picks_; }
    // The smart search over one side's line-up at a time, folded to its
    // header at first.
    PlayerSearchPanel* search() const { return search_; }

    void leftClick(Side side, int slot);
    void rightClick(Side side, int slot);

protected:
    bool eventFilter(QObject*, QEvent*) override;

private:
    void connectMenus();
    void showStatsCard(Side side, const std::string& name);
    void placeStatsCard();
    void refresh(Side side);
    void runSearch(int item);

    GameForm& form_;
    MatchEngine& engine_;
    CardSources sources_;
    LineupPicks picks_;
    QWidget* field_ = nullptr;
    PlayerPopUp* popUp_ = nullptr;
    QFrame* zoom_ = nullptr;
    PlayerCardWidget* card_ = nullptr;
    PlayerSearchPanel* search_ = nullptr;
    std::string cardName_;
    bool popUpPlaced_ = false;
    bool cardSized_ = false;
};

// Gives the form its coaching controls; the form owns them.
CoachingControls* addCoachingControls(GameForm& form, MatchEngine& engine, CardSources sources = {});

}  // namespace quendara

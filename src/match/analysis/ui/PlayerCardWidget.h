#pragma once

// One player card: name, positions, attributes and key mark on top, then
// either the ratings page or the statistics page (season averages or the
// last game). It reads through PlayerCard and never writes. The selection
// screen holds four of them, the game form one.

#include <QFrame>
#include <array>
#include <string>

#include "match/analysis/PlayerCard.h"

class QLabel;
class QStackedWidget;

namespace quendara {

class CardSwitch;

class PlayerCardWidget : public QFrame {
    Q_OBJECT
public:
    // `index` (0 to 3) names the card's controls, as lblOv_3 or lblRatings4;
    // `reservesLine` adds the "Last 3 Seconds Games" line of the selection
    // screen to the statistics page.
    PlayerCardWidget(int index, bool reservesLine, QWidget* parent = nullptr);

    int index() const { return index_; }
    void setSources(const CardSources& sources) { sources_ = sources; }

    // Fills the top lines and the ratings, then the statistics in the season
    // view or the last game. The page shown stays as the user chose it.
    void fill(const std::string& name, bool seasonView);
    // An empty slot: no name, every value "-".
    void showEmpty(const std::string& caption);
    // The 26 ratings to "-"; nothing else changes.
    void clearRatings();
    // The 14 figures to "-", their tips emptied.
    void clearStats();
    void setReservesLine(const std::string& line);

    void showRatings();
    void showStats();
    void showSeasonStats();
    void showGameByGame();

    const std::string& playerName() const { return name_; }
    bool ratingsShown() const { return ratingsShown_; }
    bool seasonView() const { return seasonView_; }

signals:
    // The user chose a view of the statistics: the season (true) or the
    // last game (false).
    void viewChosen(bool season);

private:
    // The reserves line of the statistics page: its caption and verdicts.
    QWidget* buildSecondsRow(const QString& suffix);
    void setStats(const CardStats& stats);
    void setNote();
    void markSwitches();

    int index_;
    CardSources sources_;
    std::string name_;
    bool ratingsShown_ = true;
    bool seasonView_ = false;
    std::string ratingsNote_, statsNote_;

    QLabel* nameLabel_ = nullptr;
    QLabel* positions_ = nullptr;
    QLabel* attributes_ = nullptr;
    QLabel* key_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* seconds_ = nullptr;
    QWidget* secondsRow_ = nullptr;
    QFrame* ratingsPage_ = nullptr;
    QFrame* statsPage_ = nullptr;
    QStackedWidget* faces_ = nullptr;
    CardSwitch* ratingsSwitch_ = nullptr;
    CardSwitch* statsSwitch_ = nullptr;
    CardSwitch* seasonSwitch_ = nullptr;
    CardSwitch* lastGameSwitch_ = nullptr;
    std::array<QLabel*, kCardRatings> ratings_{};
    std::array<QLabel*, kCardStats> stats_{};
};

}  // namespace quendara

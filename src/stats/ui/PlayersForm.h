#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

#include "data/ui/Prompts.h"
#include "stats/BrowserData.h"
#include "stats/BrowserOptions.h"
#include "stats/PlayersTable.h"

class QComboBox;
class QLabel;

namespace quendara::stats {

class FocusForm;
class ImageButton;
class StatsGrid;

// Form54, the browser's players table: one club's (or every) player in one
// season as totals, averages or ratings. A row opens the player screen.
class PlayersForm : public QWidget {
    Q_OBJECT
public:
    PlayersForm(BrowserData data, BrowserOptions& options, Prompts& prompts = qtPrompts(), QWidget* parent = nullptr);

    // What the screen's controls do.
    void go();
    void showView(PlayersView view);
    void chooseSeason(const QString& season);
    void chooseClub(const QString& club);
    void clickRow(int row);
    void showAbbreviations();
    // The player focus screen: made once, kept with its cards until the
    // browser closes.
    FocusForm* openFocus();

    PlayersView view() const { return view_; }
    int selSeason() const { return selSeason_; }
    const std::string& selTeam() const { return selTeam_; }
    StatsGrid* grid() const { return grid_; }
    const BrowserData& data() const { return data_; }

    // Opens the player screen for a row; replaced in tests.
    std::function<void(const std::string& club, int season, const std::string& player)> openPlayer;

private:
    void fillClubs();
    void load();

    BrowserData data_;
    BrowserOptions& options_;
    Prompts& prompts_;
    PlayersView view_ = PlayersView::Totals;
    int selSeason_ = kCurrentSeason;
    std::string selTeam_ = kAllPlayers;
    bool loading_ = false;

    QComboBox* cmbseason_;
    QComboBox* cmbTeam_;
    ImageButton* imgGo_;
    ImageButton* imgTotal_;
    ImageButton* imgAvg_;
    ImageButton* imgRat_;
    StatsGrid* grid_;
    QPointer<FocusForm> focus_;
};

}  // namespace quendara::stats

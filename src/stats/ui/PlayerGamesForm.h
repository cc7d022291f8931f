/*
 * Declares a dialog that presents one player in one of three views, with a separate mode for the
 * scouting view. Its callers build it on the stack, call loadmyData with a club, season and
 * player, and only then run it modally, so the selection is set before the first paint. The
 * selected player, loaded games and ratings history live in members, and the accessors hand out
 * references or pointers into them.
 */
#pragma once

#include <QDialog>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/ui/Prompts.h"
#include "stats/BrowserData.h"
#include "stats/BrowserOptions.h"
#include "stats/PlayerGames.h"
#include "stats/RatingsHistory.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QGroupBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;

namespace quendara::stats {

class ImageButton;
class StatsGrid;

// The season "All": the last real season.
inline constexpr int kAllSeasons = -1;

// Form55, the browser's player screen: one player's games, seasons and
// ratings history. Shown modally after loadmyData.
class PlayerGamesForm : public QDialog {
    Q_OBJECT
public:
    enum class View { GameByGame, SeasonBySeason, Scouting };
    enum class ScoutMode { Ratings, Rankings, Details };

    // The data is taken by value and kept as a member, but options and prompts are held by
    // reference, so both must outlive the dialog. Callers pass their own window as parent.
    PlayerGamesForm(BrowserData data, BrowserOptions& options, Prompts& prompts = qtPrompts(),
                    QWidget* parent = nullptr);

    // Prepares the screen for a player ("N/A" for the club's first) of a
    // club in a season (0 "Current", kAllSeasons), then loads him.
    void loadmyData(const std::string& club, int season, const std::string& player);

    // What the screen's controls do.
    void go();
    void chooseSeason(const QString& season);
    void chooseClub(const QString& club);
    void choosePlayer(const QString& player);
    void showView(View view);
    void showSeasonAverages(bool averages);
    void chooseScoutMode(ScoutMode mode);
    void toggleConfig();
    void saveConfig();

    View view() const { return view_; }
    // Like flags and history, this returns a reference into the dialog. Copy the value if it is
    // needed later, because the openers destroy the dialog as soon as its modal run ends.
    const std::string& selPlayer() const { return selPlayer_; }
    const PlayerFlags& flags() const { return games_.flags; }
    const RatingsHistory& history() const { return history_; }
    StatsGrid* gameGrid() const { return grid_; }
    StatsGrid* seasonGrid() const { return seasonGrid_; }
    StatsGrid* strip() const { return strip_; }
    QTableWidget* scoutTable() const { return scoutTable_; }

private:
    void nameWidgets();
    QMenuBar* buildMenu();
    // image1 is a reference to the caller's pointer, so the method can hand back a button besides
    // the row it returns.
    QHBoxLayout* buildTopRow(ImageButton*& image1);
    QPushButton* buildConfig();
    void buildSeasonPanel();
    void buildScouting();
    void fillClubs();
    void fillPlayers();
    void buildSeasonView();
    void drawScouting();
    void showDetails(const PlayerDetails& d);
    void reloadRatingsIfOtherPlayer();

    BrowserData data_;
    BrowserOptions& options_;
    Prompts& prompts_;
    std::string openTeam_;
    // Starts as the same text that loadmyData accepts for the club's first player.
    std::string openPlayer_ = "N/A";
    std::string selPlayer_;
    bool firstGo_ = true;
    bool loading_ = false;
    bool seasonAverages_ = false;
    View view_ = View::SeasonBySeason;
    ScoutMode scoutMode_ = ScoutMode::Ratings;
    PlayerGames games_;
    RatingsHistory history_;
    std::string detailsPlayer_;

    // The plain widget pointers from here on have no initialiser, so each is indeterminate until
    // assigned and must not be read earlier. Only the two label arrays start out as null pointers.
    QComboBox* cmbseason_;
    QComboBox* cmbTeam_;
    QComboBox* cmbPlayer_;
    ImageButton* imgGo_;
    QAction* mnuGame_;
    QAction* mnuSeason_;
    QAction* mnuScouting_;
    QStackedWidget* views_;
    StatsGrid* grid_;
    QGroupBox* frmSeasonbySeason_;
    ImageButton* imgTotal_;
    ImageButton* imgAvg_;
    StatsGrid* seasonGrid_;
    QGroupBox* frmScout_;
    QTableWidget* scoutTable_;
    QRadioButton* optRatings_;
    QRadioButton* optRankings_;
    QRadioButton* optDetails_;
    QGroupBox* frmPDetails_;
    QLabel* lblPPlayer_;
    QLabel* lblPHeight_;
    QLabel* lblPWeight_;
    QLabel* lblPAge_;
    QLabel* lblPDate_;
    std::array<QLabel*, 3> lblPos_{};
    QLabel* lblPKeyPos_;
    QLabel* lblPPType_;
    QLabel* lblPContract_;
    QLabel* lblPSalary_;
    // Six rows of ten labels, indexed row first: bars_[5][9] is the last.
    std::array<std::array<QLabel*, 10>, 6> bars_{};
    StatsGrid* strip_;
    QFrame* frmprogress_;
    QFrame* optionsFrame_;
    QGroupBox* frmConfig_;
    QCheckBox* chkSort_;
    QCheckBox* chkPreCareer_;
    QCheckBox* chkScouting_;
    QCheckBox* chkSeasonbySeason_;
    QComboBox* cmbYearsBack_;
};

}  // namespace quendara::stats

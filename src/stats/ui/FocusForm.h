#pragma once

#include <QFrame>
#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "data/ui/Prompts.h"
#include "stats/BrowserData.h"
#include "stats/BrowserOptions.h"
#include "stats/PlayerFocus.h"

class QComboBox;
class QStackedWidget;
class QTableWidget;

namespace quendara::stats {

class ImageButton;

// A page-turning arrow: blue, red under the mouse.
class ArrowLabel : public QLabel {
    Q_OBJECT
public:
    ArrowLabel(const QString& text, const QString& name);
    bool isRed() const { return red_; }
    void setRed(bool red);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool red_ = false;
};

// A card's name: the handle it is dragged by.
class DragLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void dragged(QPoint by);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool dragging_ = false;
    QPoint last_;
};

// One player's card: Player Info, Ratings and Career Stats pages.
class FocusCard : public QFrame {
    Q_OBJECT
public:
    enum Page { Info = 0, Ratings = 1, Career = 2 };

    FocusCard(int index, const std::vector<std::string>& seasons);

    void showPage(Page page);
    Page page() const;
    void showInfo(const FocusInfo& info);
    void showStats(const FocusStatsLabels& labels);
    FocusStatsLabels statsLabels() const;
    bool averages() const;
    void setAverages(bool averages);

    std::string name, team, season;  // as chosen when the card was added
    DragLabel* lblname;
    ArrowLabel* lblclose;
    QComboBox* cmbseason2;
    ImageButton* imgTotal;
    ImageButton* imgAvg;
    ImageButton* imgGame;
    QTableWidget* flexRatings;
    std::array<QLabel*, 10> infoValues{};
    std::array<QLabel*, kFocusStats> statValues{};
    std::array<ArrowLabel*, 6> arrows{};  // info <, >, ratings <, >, career <, >

private:
    void buildInfoPage(int index);
    void buildCareerPage(int index, const std::vector<std::string>& seasons);

    QStackedWidget* pages_;
};

// Form56, the player focus screen: up to nine players side by side.
class FocusForm : public QWidget {
    Q_OBJECT
public:
    FocusForm(BrowserData data, BrowserOptions& options, Prompts& prompts = qtPrompts(), QWidget* parent = nullptr);

    // What the screen's controls do.
    void chooseSeason(const QString& season);
    void chooseClub(const QString& club);
    void choosePlayer(const QString& player);
    void add();
    // The card taken, or -1 when all nine are in use.
    int addPlayer(const std::string& name, int season);
    void closeCard(int card);
    void turnPage(int card, bool forward);
    void refreshCard(int card);
    void chooseCardSeason(int card, const QString& season);
    void showTotals(int card, bool averages);
    void openGame(int card);

    FocusCard* card(int i) const { return cards_[static_cast<std::size_t>(i)]; }
    bool used(int i) const { return used_[static_cast<std::size_t>(i)]; }
    QComboBox* seasonList() const { return cmbseason_; }
    QComboBox* clubList() const { return cmbTeam_; }
    QComboBox* playerList() const { return cmbPlayer_; }

    // Opens the game-by-game screen; replaced in tests.
    std::function<void(const std::string& club, int season, const std::string& player)> openPlayer;
    // The players tab and the back button; the players table sets them.
    std::function<void()> showPlayers;
    std::function<void()> back;

private:
    void fillClubs();
    void fillPlayers();
    QPoint home(int card) const;

    BrowserData data_;
    BrowserOptions& options_;
    Prompts& prompts_;
    QComboBox* cmbseason_;
    QComboBox* cmbTeam_;
    QComboBox* cmbPlayer_;
    QWidget* left_;
    std::array<FocusCard*, kFocusCards> cards_{};
    std::array<bool, kFocusCards> used_{};
    QLabel* choose_ = nullptr;  // said while no card is shown
    QString emptyWhy_;          // why the player list is empty, when it is
};

}  // namespace quendara::stats

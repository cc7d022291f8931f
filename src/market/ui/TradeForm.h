#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "market/TradeSlots.h"
#include "market/TradeWeek.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QVBoxLayout;
class QFrame;

#include "data/ui/PlayerScreen.h"
#include "data/ui/Prompts.h"

namespace quendara {

// "Trade Week" (frmTrade): the user's side of the week. He browses his list
// and any other club's, flags his players, builds up to four trades a
// trading time, advances the clock, answers the offers made to him and ends
// the week, which stores every accepted trade. Closing before the end
// stores nothing.
class TradeForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSlots = TradeSlots::kSlots;

    // `week` is started (startTradeWeek): the form shows it and forwards
    // what the user does.
    TradeForm(std::unique_ptr<TradeWeek> week, double weekDate, Prompts& prompts, QWidget* parent = nullptr);
    ~TradeForm() override;

    TradeWeek& week() { return *week_; }
    // The selected player's game-by-game statistics, beside his panel.
    void setPlayerScreen(PlayerScreen open);
    bool stored() const { return week_->stored(); }

    // What the controls do, for tests.
    void chooseClub(int index);
    void selectPlayer(const std::string& name, const std::string& club);
    void addSelected();
    void addPick(int round, bool userGives);
    void removeItem(int slot, bool giveList, int row);
    void storeSlot(int slot);
    void clearSlot(int slot);
    // The next trading time; with nothing of the user's pending, offers to
    // run the rest of the week up to the next offer made to him.
    void advanceTime();
    void answerOffer(int frame, bool accept);
    void endWeek();
    void setCurrentSlot(int slot);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    bool nothingPending() const;
    void playTradingTime();
    // A trade's panel: the user's slot, or an offer made to him.
    struct TradePanel {
        QFrame* frame = nullptr;
        QListWidget* give = nullptr;  // what the user gives
        QListWidget* get = nullptr;   // what he gets
        QLabel* heading = nullptr;    // "They Get:", or "<club> Get:" once the club is known
        QLabel* team = nullptr;       // the other club, named by the heading; not shown
        QLabel* cap1 = nullptr;
        QLabel* cap2 = nullptr;
        QLabel* capCaption1 = nullptr;  // whose cap change each box is
        QLabel* capCaption2 = nullptr;
        QLabel* outcome = nullptr;    // an offer's answer, once given
        QPushButton* left = nullptr;  // a slot's "<" and ">"
        QPushButton* right = nullptr;
        QPushButton* confirm = nullptr;  // "Store Trade" or "Accept Trade"
        QPushButton* dismiss = nullptr;  // "Clear Trade" or "Reject Trade"
    };
    struct OfferView : TradePanel {
        QLabel* index = nullptr;
        std::size_t proposal = 0;
    };

    void build();
    QGroupBox* buildMyTeam();
    QWidget* buildPlayerPlace();
    QFrame* buildPlayerPanel();
    QGroupBox* buildDateBox();
    QGroupBox* buildOpposition();
    QVBoxLayout* buildTrades();
    void buildSlotPanels();
    TradePanel buildPanel(int slot, bool offer);
    QFrame* buildSummary();
    QFrame* buildLoading();
    void wireControls();
    void selectItem(const TradeSide& side, int row, const std::string& club);
    void loadGrid(QTableWidget* grid, const std::string& club);
    void refreshGrids();
    void showSlot(int slot);
    void showOffers(bool announce);
    void showSummary();
    void showLoading();
    void hideLoading();
    // The stored week's account in the summary's place; nothing more can be
    // traded.
    void showWeekEnded();
    void showSummaryPanel(int panel);
    void setTab(bool out);
    void warn(const QString& title, const QString& text);
    std::string selectedClubOfCombo() const;
    bool tryClose();

    std::unique_ptr<TradeWeek> week_;
    Prompts& prompts_;
    double weekDate_;
    std::unique_ptr<TradeSlots> slots_;
    std::array<TradePanel, kSlots> slotViews_;
    std::array<OfferView, kSlots> offerViews_;
    bool tradeClean_ = true;
    bool flagArmed_ = false;
    bool tabOut_ = true;
    bool closing_ = false;
    int oppIndex_ = 0;
    PlayerScreen playerScreen_;
    QPushButton* imgStats_ = nullptr;
    std::string selectedName_;
    std::string selectedClub_;
    std::int32_t selectedSalary_ = 0;
    int summaryPanel_ = 0;
    std::vector<std::size_t> summaryRows_;

    QTableWidget* flexMyTeam_ = nullptr;
    QTableWidget* flexOppTeam_ = nullptr;
    QComboBox* cmbTeam_ = nullptr;
    QComboBox* cmbFlag_ = nullptr;
    QComboBox* cmbTradeSlots_ = nullptr;
    QComboBox* cmbDraftRnd_ = nullptr;
    QComboBox* cmbDraftYear_ = nullptr;
    QRadioButton* optyourDraft_ = nullptr;
    QRadioButton* optTheirDraft_ = nullptr;
    QPushButton* cmdAdd_ = nullptr;
    QPushButton* cmdAddTrade_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
    QPushButton* lblTradesOut_ = nullptr;
    QPushButton* lblTradesIn_ = nullptr;
    QStackedWidget* slotStack_ = nullptr;
    QFrame* frmplayerSel_ = nullptr;
    QLabel* playerNote_ = nullptr;  // in the player panel's place until a player is clicked
    QLabel* lblLeft_ = nullptr;
    QLabel* lblLeftOpp_ = nullptr;
    QLabel* lblDay_ = nullptr;
    QLabel* lblTime_ = nullptr;
    QLabel* lblTradeNum_ = nullptr;
    QLabel* lblTradeTotal_ = nullptr;
    QPushButton* cmdPrev_ = nullptr;
    QPushButton* cmdNext_ = nullptr;
    QLabel* lblyouSum_ = nullptr;
    QLabel* lblYourTeam_ = nullptr;
    QLabel* lblStatusSum_ = nullptr;
    QListWidget* lsttheirTradeSum_ = nullptr;
    QListWidget* lstyourTradeSum_ = nullptr;
    QPlainTextEdit* txtTrades_ = nullptr;
    QFrame* framLoading_ = nullptr;
    QStackedWidget* clockOrProgress_ = nullptr;  // the day and time, or the progress
    QLabel* lblmessage_ = nullptr;
    QProgressBar* progLoader_ = nullptr;
    std::array<QLabel*, 13> panel_{};  // the selected player's labels
};

}  // namespace quendara

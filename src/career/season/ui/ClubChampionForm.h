#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "career/season/ClubChampionCount.h"
#include "data/ui/Prompts.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace quendara {

// "Club Champion" (Form70): the user's club's best-and-fairest count,
// revealed a round at a time with "Next Game"; after the last round the
// champion is named and stored. It cannot be closed before then.
class ClubChampionForm : public QDialog {
    Q_OBJECT
public:
    using Crown = std::function<void(const ChampionRanking&)>;
    // Opens on round 1 with its votes added.
    ClubChampionForm(ClubChampionCount& count, Crown crown, QWidget* parent = nullptr, Prompts& prompts = qtPrompts());

    void nextGame();
    // Counts every round left and names the champion.
    void runRest();
    void getRound(int round);
    bool championNamed() const { return named_; }
    QTableWidget* table() const { return flexMyData_; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setupTable();
    void getWinner();
    void sortOn(int column);
    bool refuseClose();

    ClubChampionCount& count_;
    Crown crown_;
    Prompts& prompts_;
    int countRound_ = 1;
    bool sortDescending_ = false;
    bool named_ = false;
    bool storeFailed_ = false;
    QLabel* lblRoundNumber_ = nullptr;
    std::array<QLabel*, kNominationSlots> lblbf_{};
    std::array<QLabel*, kNominationSlots> lblscore_{};
    QPushButton* cmdNext_ = nullptr;
    QPushButton* cmdRunRest_ = nullptr;
    QPushButton* close_ = nullptr;
    QTableWidget* flexMyData_ = nullptr;
    QGroupBox* frmClub_ = nullptr;
    QLabel* lblChamp_ = nullptr;
};

}  // namespace quendara

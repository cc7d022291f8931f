#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "career/season/MedalCount.h"
#include "data/ui/Prompts.h"

class QComboBox;
class QFont;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace quendara {

class Wait;

// "Vorlane Count" (Form22): the medal votes counted match by match, the
// leaders, a club's leaders and the ineligible players; the winner is named
// on Form41 and only then may the form be left.
class MedalCountForm : public QDialog {
    Q_OBJECT
public:
    // Opening counts round 1's first match.
    MedalCountForm(MedalCount& count, std::vector<std::string> clubs, Wait& wait, QWidget* parent = nullptr,
                   Prompts& prompts = qtPrompts());

    // The winner screen; by default Form41, modally.
    using WinnerScreen = std::function<void(const MedalWinners&)>;
    void setWinnerScreen(WinnerScreen screen) { winnerScreen_ = std::move(screen); }

    void nextGame();
    void simRound();
    // Counts every match left, then names the winner.
    void runRest();
    void chooseClub(const QString& club);
    bool winnerNamed() const { return named_; }
    // Named, or stopped by an error (the count is then finished without it).
    bool mayLeave() const { return named_ || failed_; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QGroupBox* buildVotesFrame(QFont& bold);
    QGroupBox* buildTeamFrame(const std::vector<std::string>& clubs, const QFont& bold);
    void showMatch(const MedalMatch& m);
    void afterMatch();
    void updateLeaders();
    void setCounting(bool on);
    void getWinner();
    void guarded(const std::function<void()>& action);
    // True, and says why, while the count has no winner.
    bool refuseClose();

    MedalCount& count_;
    Wait& wait_;
    Prompts& prompts_;
    WinnerScreen winnerScreen_;
    bool named_ = false;
    bool failed_ = false;
    // The league's longest name, so a club's list keeps one width.
    int nameTwips_ = 0;

    QLabel* lblRoundNumber_ = nullptr;
    QLabel* lblMatch_ = nullptr;
    std::array<QLabel*, 3> voteNames_{};
    std::array<QLabel*, 3> voteTotals_{};
    QPushButton* cmdNext_ = nullptr;
    QPushButton* cmdNextRnd_ = nullptr;
    QPushButton* cmdRunRest_ = nullptr;
    QRadioButton* optFast_ = nullptr;
    QRadioButton* optSlow_ = nullptr;
    QTableWidget* flexLeaders_ = nullptr;
    QComboBox* cmbTeam_ = nullptr;
    QTableWidget* teams_ = nullptr;
    QTableWidget* flexReported_ = nullptr;
    QPushButton* back_ = nullptr;
};

// "Vorlane Winner" (Form41): the medal's winner, or the tied winners.
class MedalWinnerForm : public QDialog {
    Q_OBJECT
public:
    // `passedOver`: ineligible players who polled more, said under the winners.
    explicit MedalWinnerForm(const std::vector<std::string>& winners, QWidget* parent = nullptr,
                             const std::vector<std::string>& passedOver = {});
};

}  // namespace quendara

#pragma once

// frmScouting, "Player Scouting": the user's club's board of the draft
// prospects, the details of one prospect as far as the club has seen him,
// and the three scouts to send this week.

#include <QDialog>
#include <array>
#include <functional>

#include "data/records/ClubRecordFile.h"
#include "data/records/TeamList.h"
#include "data/ui/Prompts.h"
#include "market/Scouting.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QGroupBox;

namespace quendara {

class Random;

class ScoutingForm : public QDialog {
    Q_OBJECT
public:
    // `weekDate` is the week's date (ages are taken two days on). Throws a
    // GameError when the crop or a club record cannot be read.
    ScoutingForm(ScoutingWeek week, double weekDate, Random& random, Prompts& prompts = qtPrompts(),
                 QWidget* parent = nullptr);

    // The prospect shown in the information frame.
    void loadDetails(const std::string& name);
    void sendScout(int scout);  // 0..2
    void acceptChoices();
    void autoScout();
    const std::array<std::string, 3>& choices() const { return choices_; }

private:
    void build();
    void displayRookieRanking();
    void lockIn();
    void setChoice(int scout, const std::string& name);

    ScoutingWeek week_;
    double day_;
    Random& random_;
    Prompts& prompts_;
    std::string club_;
    TeamListFile crop_;
    ClubRecord board_;
    std::vector<ClubRecord> others_;
    std::array<std::string, 3> choices_;
    std::string shown_;
    int shownVisits_ = 0;

    QTableWidget* grid_ = nullptr;
    std::array<QLabel*, 3> scoutLabels_{};
    std::array<QPushButton*, 3> scoutButtons_{};
    QPushButton* accept_ = nullptr;
    QPushButton* auto_ = nullptr;
    QGroupBox* info_ = nullptr;
    QLabel *player_ = nullptr, *location_ = nullptr, *height_ = nullptr, *weight_ = nullptr, *age_ = nullptr,
           *visits_ = nullptr, *keyPos_ = nullptr;
    std::array<QLabel*, 3> strengths_{}, weaknesses_{}, positions_{};
};

// Opens the form modally for the user's club; always true (closing it ends
// the task for the week, as the scouts' results show only next week).
bool openScoutingForm(const ScoutingWeek& week, double weekDate, Random& random, QWidget* parent = nullptr);

}  // namespace quendara

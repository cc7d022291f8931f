#pragma once

// Form1, "List Management": a club's current, rookie and long-term injury
// lists with their counts, and in the Break the veterans the club may
// nominate. Moves are for the user's own club; the rules and the storing
// live in ListManagement.h.

#include <QDialog>
#include <functional>

#include "career/lists/ListManagement.h"
#include "data/ui/Prompts.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace quendara {

class ListManagementForm : public QDialog {
    Q_OBJECT
public:
    ListManagementForm(CareerState& state, Prompts& prompts = qtPrompts(), QWidget* parent = nullptr);

    // Shows the lists of a club (what "&GO" and choosing a club do).
    void fillLists(const std::string& club);
    const ClubLists& lists() const { return lists_; }

private:
    QGroupBox* buildCurrent();
    QGroupBox* buildRookies();
    QGroupBox* buildInjured();
    QGroupBox* buildStatus();
    QGroupBox* buildVeterans();
    void selectCurrent();
    void selectInjured();
    void selectVeteran();
    // Shows a move's answer and, when it stored something, the lists again.
    void answer(const ListReply& reply);
    std::string selected(QListWidget* list) const;

    CareerState& state_;
    Prompts& prompts_;
    ClubLists lists_;

    QComboBox* cmbTeam_ = nullptr;
    QListWidget* lstCurrent_ = nullptr;
    QListWidget* lstRookie_ = nullptr;
    QListWidget* lstInjury_ = nullptr;
    QListWidget* lstVet_ = nullptr;
    QLabel* lblinjName_ = nullptr;
    QLabel* lblinjStatus_ = nullptr;
    QLabel* lblType_ = nullptr;
    QLabel* lbllistName_ = nullptr;
    QLabel* lblListStatus_ = nullptr;
    QLabel* lblListMin_ = nullptr;
    QLabel* lblcurrent_ = nullptr;
    QLabel* lblveteran_ = nullptr;
    QLabel* lblrookie_ = nullptr;
    QLabel* lblinjury_ = nullptr;
    QLabel* lbltotal_ = nullptr;
    QLabel* lblVets_ = nullptr;
    QGroupBox* framVet_ = nullptr;
    QPushButton* cmdAddInjury_ = nullptr;
    QPushButton* cmdAddRookie_ = nullptr;
    QPushButton* cmdPromoteRookie_ = nullptr;
    QPushButton* cmdAddFromInjury_ = nullptr;
    QPushButton* cmdVet1_ = nullptr;
    QPushButton* cmdVet2_ = nullptr;
};

}  // namespace quendara

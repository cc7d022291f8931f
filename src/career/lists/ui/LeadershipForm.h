#pragma once

// frmLeadership, "Leadership Group": the user picks his club's captain and
// one to three vice-captains from its contracted players, by hand or with
// "Auto Pick". What a save stores and the points it gives are Leadership.h's.

#include <QDialog>
#include <array>
#include <functional>

#include "career/lists/Leadership.h"
#include "data/ui/Prompts.h"

class QLabel;
class QTableWidget;

namespace quendara {

class LeadershipForm : public QDialog {
    Q_OBJECT
public:
    LeadershipForm(const CareerState& state, Random& random, Prompts& prompts = qtPrompts(), QWidget* parent = nullptr);

    void fillCaptainTable(const std::string& club);
    // A click on the table's name column picks the player.
    void pickRow(int row);
    // "C" (slot -1) and "VC1".."VC3" (slots 0..2).
    void appoint(int slot);
    void clearVice(int slot);
    void autoPick();
    void save();

    LeadershipGroup shownGroup() const;

private:
    void showGroup(const LeadershipGroup& group);

    const CareerState& state_;
    Random& random_;
    Prompts& prompts_;
    std::string club_;
    QTableWidget* flexLeaders_ = nullptr;
    QLabel* lblPlayerSel_ = nullptr;
    QLabel* lblCaptain_ = nullptr;
    std::array<QLabel*, 3> lblVCaptain_{};
    QLabel* lblCapTeam_ = nullptr;
};

}  // namespace quendara

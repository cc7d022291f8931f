/*
 * Declares the dialog and the state its handlers share. swaps_, shownSlot_ and teamSaved_ belong
 * together: a successful GO sets all three, ticks change the first and last, and Save uses the
 * folder to write the team back.
 */
#pragma once

// "Default Team Editor": swaps names between a club's default 22 and its
// reserves and saves the default line-up file.

#include <QDialog>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "data/ui/Prompts.h"
#include "editors/tables/DefaultTeamEditor.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace quendara {

class DefaultTeamForm : public QDialog {
    Q_OBJECT

public:
    explicit DefaultTeamForm(std::filesystem::path gameFolder, QWidget* parent = nullptr,
                             Prompts& prompts = qtPrompts());
    ~DefaultTeamForm() override;

    bool teamSaved() const { return teamSaved_; }
    const std::optional<DefaultTeamSwaps>& swaps() const { return swaps_; }

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void getTeamLists();
    void getTeams();
    void go();
    void showTeam();
    void positionClicked(int slot, bool ticked);
    void reserveClicked(int index, bool ticked);
    void save();
    void mainMenu();
    std::filesystem::path slotFolder() const;

    std::filesystem::path gameFolder_;
    Prompts& prompts_;
    // Empty until the first successful GO; handlers must test it before use.
    std::optional<DefaultTeamSwaps> swaps_;
    // The folder the team on show was loaded from, which may differ from the slot now selected.
    std::filesystem::path shownSlot_;
    bool listReady_ = false;
    bool teamSaved_ = true;

    QComboBox* cmbTeamlist_ = nullptr;
    QComboBox* cmbSeasonControl_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    // Indexed by line-up slot, as is moveCheck_, not by place on the form.
    std::vector<QLabel*> posy_;
    std::vector<QCheckBox*> moveCheck_;
    QWidget* picReserves_ = nullptr;
    QWidget* picRookies_ = nullptr;
    QGridLayout* reserveGrid_ = nullptr;
    // Runs parallel to resCheck_ and only grows, so it can be longer than the current team's
    // reserves.
    std::vector<QLabel*> ressie_;
    std::vector<QCheckBox*> resCheck_;
    QLabel* lblAvailable_ = nullptr;
    QLabel* lblRookies_ = nullptr;
};

}  // namespace quendara

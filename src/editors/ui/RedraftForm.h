#pragma once

// "ReDraft" (frmRedraft): names a new roster list, picks the list to take
// players from and a club to manage, then runs the draft: the user picks
// for his club, the computer for the rest. Open it modally.

#include <QDialog>
#include <filesystem>
#include <memory>

#include "data/ui/Prompts.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace quendara {

class PlayerCardWidget;
class Random;
class Redraft;

class RedraftForm : public QDialog {
    Q_OBJECT
public:
    // `startYear`: the settings' first year; ages are taken on 15 February
    // of it and the card shows the season before it.
    RedraftForm(std::filesystem::path gameFolder, int startYear, Random& random, QWidget* parent = nullptr,
                Prompts& prompts = qtPrompts());
    ~RedraftForm() override;

    // The draft, once started (for tests).
    const Redraft* draft() const { return draft_.get(); }

private:
    QPushButton* buildSettings();
    void buildAvailable();
    void buildStatusPanel();
    void getTeamLists();
    void setupDraft();
    void fillDraftStatus();
    void afterPick(bool poolEmpty, bool ended);
    void setButtons();
    void markPicks();
    void outputTable(int show);
    void showTeamList(int index);
    void humanPick();
    void autoPick();
    void forfeitPick();
    void runCpu(bool untilUser);
    void availCellEntered(int row, int column, int previousRow, int previousColumn);
    void swapView();
    void tell(const QString& title, const QString& text);
    void fail(const std::exception& e);

    std::filesystem::path gameFolder_;
    int startYear_;
    Random& random_;
    Prompts& prompts_;
    std::unique_ptr<Redraft> draft_;
    bool listsReady_ = false;

    QGroupBox* fraSettings_ = nullptr;
    QLineEdit* txtSeasonName_ = nullptr;
    QComboBox* cmbTeamlist_ = nullptr;
    QComboBox* cmbSeasonControl_ = nullptr;
    QGroupBox* fraTeamList_ = nullptr;
    QComboBox* cmbTeamList2_ = nullptr;
    QTableWidget* flexTeamList_ = nullptr;
    QGroupBox* fraAvail_ = nullptr;
    QComboBox* cmbShow_ = nullptr;
    QTableWidget* flexAvail_ = nullptr;
    QPushButton* cmdHumanPick_ = nullptr;
    QPushButton* cmdHumanAutoPick_ = nullptr;
    QPushButton* cmdForfeitPick_ = nullptr;
    QGroupBox* fraStatus_ = nullptr;
    QTableWidget* flexStatus_ = nullptr;
    QLabel* lblPickString_ = nullptr;
    QLabel* lblYourPick_ = nullptr;
    QPushButton* cmdRunCPU_ = nullptr;
    QPushButton* cmdRunCpuAll_ = nullptr;
    QGroupBox* fraAnalysis_ = nullptr;
    PlayerCardWidget* card_ = nullptr;
};

}  // namespace quendara

#pragma once

// The Training screen: the user gives each of his players an intensity and
// one or two categories, alone or by group, and runs the week's session.
// It cannot be closed before the session has run.

#include <QDialog>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "data/records/TeamList.h"
#include "data/ui/Prompts.h"
#include "development/TrainingGroups.h"
#include "development/TrainingWeek.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace quendara {

class Random;

struct TrainingFormContext {
    TrainingWeek week;
    std::string club;
    Random* random = nullptr;
    // The club record's training groups; the form never reads that file.
    std::function<TrainingGroupList()> loadGroups;
    std::function<void(const TrainingGroupList&)> saveGroups;
    Prompts* prompts = &qtPrompts();
};

class TrainingForm : public QDialog {
    Q_OBJECT
public:
    explicit TrainingForm(TrainingFormContext context, QWidget* parent = nullptr);

    bool trainingDone() const { return trainingDone_; }
    const TrainingFile& choices() const { return choices_; }
    const std::vector<std::string>& groupPlayers() const { return groupPlayers_; }

    // The same as clicking a name in the group grid.
    void showDetails(const std::string& name);

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void buildDetails();
    void buildGroupEditor(QPushButton*& add, QPushButton*& back);
    void wireButtons(QPushButton* go, QPushButton* create, QPushButton* remove, QPushButton* add, QPushButton* back);
    void inform(const QString& title, const QString& text);
    void showFailure(const std::exception& e);
    void loadGroups(int show);
    void showGroup();
    void colourGrid(QTableWidget* grid);
    void setTraining(const std::string& name, bool doIntensity, bool doPositions);
    void autoChoice(const std::string& name);
    void categoryTicked(QCheckBox* box, bool on);
    int tickCount() const;
    void startTraining();
    void saveGroup();
    void removeGroup();
    void changeGroups(const std::function<void(TrainingGroupList&)>& change);
    PlayerRecord rosterPlayer(const std::string& name) const;

    TrainingFormContext ctx_;
    bool trainingDone_ = false;
    bool openFailed_ = false;
    std::vector<std::string> clubPlayers_;
    std::vector<std::string> groupPlayers_;
    std::string selectedPlayer_;
    TrainingFile choices_;
    TeamListFile roster_;
    TrainingGroupList groups_;
    bool settingBoxes_ = false;

    QComboBox* cmbGroup_ = nullptr;
    QTableWidget* flexGroup_ = nullptr;
    QTableWidget* flexResult_ = nullptr;
    QGroupBox* framDetails_ = nullptr;
    QRadioButton* optLow_ = nullptr;
    QRadioButton* optMed_ = nullptr;
    QRadioButton* optHigh_ = nullptr;
    std::vector<QCheckBox*> boxes_;  // by category 0..9
    QLabel* lblInj_ = nullptr;
    QGroupBox* framCreate_ = nullptr;
    QListWidget* lstAdd_ = nullptr;
    QListWidget* lstGroup_ = nullptr;
    QLineEdit* txtGroupName_ = nullptr;
    QPushButton* cmdStart_ = nullptr;
    QLabel* hints_[2] = {nullptr, nullptr};
    QLabel* zoneKey_ = nullptr;
};

}  // namespace quendara

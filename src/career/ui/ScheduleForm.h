#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>
#include <vector>

#include "career/FixtureFile.h"
#include "career/ScheduleCreator.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace quendara {

class Random;

// "Schedule Creator" (frmSchedule): makes fixture files under the game
// folder's data/schedules/ (schedule<year>.dat is what a new career can
// start from). Works without a career; "Auto Generate" dates its matches
// from the calendar of `startYear`. Open it with
// ScheduleForm(gameFolder, startYear, random).exec().
class ScheduleForm : public QDialog {
    Q_OBJECT
public:
    ScheduleForm(const std::filesystem::path& gameFolder, int startYear, Random& random, QWidget* parent = nullptr);

    // What the form calls to show a message; tests replace it to read them.
    using MessageSink = std::function<void(const QString& text)>;
    void setMessageSink(MessageSink sink) { sink_ = std::move(sink); }

    int clubCount() const { return static_cast<int>(clubs_.size()); }
    int matchesPerRound() const { return matchesPerRound_; }
    const FixtureFile& fixture() const { return fixture_; }

    // The buttons' and lists' actions, as a click runs them.
    void fillRounds();
    void loadRound();
    void addRound();
    void createClick();
    void loadClick();
    void autoClick();
    void autoDatesClick();
    void autoGroundsClick();
    void importClick();

private:
    void getTeamLists();
    void getTeams();
    void addRow(int i);
    bool preseasonMode() const;
    std::filesystem::path scheduleFile() const;  // throws ScheduleError
    std::vector<ScheduleRow> rows() const;
    void showMessage(const QString& text);
    // Runs an action; a failure shows its message and changes nothing.
    void guarded(const std::function<void()>& action);

    std::filesystem::path gameFolder_;
    int startYear_;
    Random& random_;
    MessageSink sink_;
    FixtureFile fixture_;
    std::vector<std::string> clubs_;
    int matchesPerRound_ = 0;

    QComboBox* cmbTeamList_;
    QLineEdit* txtsaveName_;
    QLineEdit* txtRounds_;
    QComboBox* cmbRnd_;
    QRadioButton* optSeason_;
    QRadioButton* optPre_;
    QRadioButton* optNoBlock_;
    QRadioButton* optBlock_;
    QGroupBox* frmRndAdd_;
    QLabel* lblGroup_;
    std::vector<QComboBox*> cmbHomeTeam_, cmbAwayTeam_, cmbVenue_, cmbGroup_;
    std::vector<QLineEdit*> txtDate_;
};

}  // namespace quendara

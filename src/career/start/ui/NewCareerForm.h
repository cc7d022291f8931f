#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>

#include "career/start/CareerBuilder.h"
#include "data/ui/Prompts.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace quendara {

class Random;
class Wait;
struct Settings;

// Form60: the user names the career and the coach, picks the club, roster
// list, settings and options, and "Begin" builds the career.
class NewCareerForm : public QWidget {
    Q_OBJECT
public:
    // Told of the career once it is built, before the form closes.
    using Built = std::function<void(const BuiltCareer&)>;

    NewCareerForm(std::filesystem::path gameRoot, Settings& settings, Random& random, Wait& wait, Built built,
                  Prompts& prompts = qtPrompts(), CareerSeasonMakers makers = standardSeasonMakers(),
                  QWidget* parent = nullptr);

    // Suppresses the closing message when the computer runs the career.
    void setCrazySim(bool on) { crazySim_ = on; }

    void getTeamLists();
    void getSettings();

protected:
    // Not while the career is being built.
    void closeEvent(QCloseEvent* event) override;
    // Enter presses the button in hand, else "Begin", the default.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void begin();
    // The developer's "Test Schedule": the season files of the career named
    // on the form made again, after a question.
    void testSchedule();
    NewCareer chosen() const;
    void showBuilding(bool building);
    QGroupBox* buildCareerBox();
    QGroupBox* buildScheduleBox();
    QGroupBox* buildOptionsBox();
    void buildProgressFrame();

    std::filesystem::path gameRoot_;
    Settings& settings_;
    Random& random_;
    Wait& wait_;
    Built built_;
    Prompts& prompts_;
    CareerSeasonMakers makers_;
    bool crazySim_ = false;

    QLineEdit* txtSeasonName_ = nullptr;
    QLineEdit* txtUserName_ = nullptr;
    QComboBox* cmbSeasonControl_ = nullptr;
    QComboBox* cmbTeamlist_ = nullptr;
    QComboBox* cmbSettings_ = nullptr;
    QComboBox* cSeasonLength_ = nullptr;
    QComboBox* cSeasonQuarterLength_ = nullptr;
    QRadioButton* optBlockBustersSchedule_ = nullptr;
    QRadioButton* optRandomSchedule_ = nullptr;
    QCheckBox* chkStart_ = nullptr;
    QCheckBox* chkSwitch_ = nullptr;
    QCheckBox* chkPressConf_ = nullptr;
    QCheckBox* chkRedraft_ = nullptr;
    QCheckBox* chkSacked_ = nullptr;
    QPushButton* cmdBegin_ = nullptr;
    QPushButton* cmdMain_ = nullptr;
    QGroupBox* frmprogress_ = nullptr;
    QProgressBar* progressBar1_ = nullptr;
    QLabel* lblstatus_ = nullptr;
    QWidget* inputs_ = nullptr;
};

}  // namespace quendara

#pragma once

#include <QMessageBox>
#include <QWidget>
#include <filesystem>
#include <functional>

#include "career/start/CareerBuilder.h"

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
    // Shows a message box; tests read the messages instead.
    using Messenger =
        std::function<void(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon)>;
    // Told of the career once it is built, before the form closes.
    using Built = std::function<void(const BuiltCareer&)>;

    NewCareerForm(std::filesystem::path gameRoot, Settings& settings, Random& random, Wait& wait, Built built,
                  Messenger messenger = {}, CareerSeasonMakers makers = standardSeasonMakers(),
                  QWidget* parent = nullptr);

    // Suppresses the closing message when the computer runs the career.
    void setCrazySim(bool on) { crazySim_ = on; }
    // Asks Yes or No (true for Yes); tests answer instead.
    using Asker = std::function<bool(QWidget* parent, const QString& title, const QString& text)>;
    void setAsker(Asker asker) { asker_ = std::move(asker); }

    void getTeamLists();
    void getSettings();

protected:
    // Not while the career is being built.
    void closeEvent(QCloseEvent* event) override;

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
    Messenger messenger_;
    Asker asker_;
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

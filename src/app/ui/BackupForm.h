/*
 * Declares the modal dialog that pairs a chosen action with a chosen career and passes both to a
 * CareerBackup, with its messages going through Prompts.
 */
#pragma once

#include <QDialog>
#include <filesystem>

#include "app/CareerBackup.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quendara {

class Prompts;

// Keeps one backup per career and restores or deletes careers.
class BackupForm : public QDialog {
    Q_OBJECT
public:
    BackupForm(std::filesystem::path seasonFolder, DatabaseCopier copyDatabase, Prompts& dialogs,
               QWidget* parent = nullptr, CareerCheck checkCareer = loadCheck);

    void getCurrentCareers();

private:
    enum class Action { None, Backup, Restore, Delete };
    void chooseOption(Action action, const QString& caption);
    void runAction();
    void backup(const std::string& career);
    void restore(const std::string& career);
    void remove(const std::string& career);

    // Must stay declared before backup_: members are initialised in declaration order, and backup_
    // is built from this one.
    std::filesystem::path seasonFolder_;
    CareerBackup backup_;
    Prompts& dialogs_;
    // Stays None until an option is clicked; runAction then changes no career.
    Action action_ = Action::None;

    // Created in the constructor with Qt parents, which delete them; the form must not.
    QRadioButton* optBackup_ = nullptr;
    QRadioButton* optRestore_ = nullptr;
    QRadioButton* optDelete_ = nullptr;
    QGroupBox* fraCareer_ = nullptr;
    QComboBox* cmbSeasonSlot_ = nullptr;
    QLabel* lblcareers_ = nullptr;
    QPushButton* cmdGo_ = nullptr;
};

}  // namespace quendara

#pragma once

// "Quendara Import": builds a roster list's club files from its database
// (import) and a list's database from its player files (export).

#include <QDialog>
#include <filesystem>
#include <memory>
#include <string>

#include "data/ui/Prompts.h"
#include "data/ui/QtWait.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace quendara {

class RosterImportForm : public QDialog {
    Q_OBJECT

public:
    // gameFolder holds lists/. Without prompts the form uses Qt's dialogs.
    explicit RosterImportForm(std::filesystem::path gameFolder, QWidget* parent = nullptr,
                              Prompts& prompts = qtPrompts());
    ~RosterImportForm() override;

    // The list that stands chosen in every slot list when the form opens
    // (the settings' default list; the player and name editors' list).
    void setList(const std::string& aList);

    const std::string& importSlot() const { return importSlot_; }
    const std::filesystem::path& importDbPath() const { return importDbPath_; }
    const std::string& newSlotName() const { return newSlotName_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void formLoad();
    void getTeamLists();
    void importSlotChosen();
    void showImportFrame();
    void showExportFrame();
    void createImportSlot();
    void createExportSlot();
    void runImport();
    void runExport();
    std::optional<std::string> askNewSlotName();
    // The developer's button: a chosen player file's first name set.
    void editPlayerSeparately();
    void startWait();
    void endWait();
    std::filesystem::path lists() const;

    std::filesystem::path gameFolder_;
    Prompts& prompts_;
    QtWait wait_;
    bool loaded_ = false;
    bool listsFilling_ = false;

    std::string presetSlot_;
    std::string importSlot_;
    std::filesystem::path importDbPath_;
    std::string newSlotName_;

    QRadioButton* optImport_ = nullptr;
    QRadioButton* optExport_ = nullptr;
    QGroupBox* fraImport_ = nullptr;
    QGroupBox* fraExport_ = nullptr;
    QGroupBox* fraWait_ = nullptr;
    QComboBox* cmbTeamList2_ = nullptr;
    QComboBox* cmbTeamListFrom_ = nullptr;
    QComboBox* cmbTeamlist_ = nullptr;
    QLabel* lblImportSlot_ = nullptr;
    QLabel* lblImportDb_ = nullptr;
    QLabel* lblExportCreating_ = nullptr;
    QLabel* lblExportSlot_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cmdImport_ = nullptr;
    QPushButton* cmdExport_ = nullptr;
};

}  // namespace quendara

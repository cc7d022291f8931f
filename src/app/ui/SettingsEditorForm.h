#pragma once

#include <QDialog>
#include <array>
#include <filesystem>

#include "app/SettingsEditing.h"
#include "data/records/SettingsRecord.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTextEdit;

namespace quendara {

class Prompts;

// Views, changes, copies, deletes and restores the settings files. Nothing
// here changes the running game's settings; the menu re-reads them after.
class SettingsEditorForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kZones = 5;
    static constexpr int kGroups = 4;

    SettingsEditorForm(std::filesystem::path gameFolder, Prompts& dialogs, QWidget* parent = nullptr);

    void getSettings(const std::string& currentName);
    const AreaTable& workingTable() const { return working_; }

    // Closing asks first when the shown file has changes not saved.
    void done(int result) override;

private:
    QFrame* buildGeneralPage();
    QFrame* buildInGamePage();
    QFrame* buildTypesPage();
    enum class Page { General, InGame, PlayerTypes };
    void showPage(Page page);
    void loadSettings();
    bool saveSettings(const std::string& name);
    void saveAs();
    void deleteSetting();
    void restoreOriginal();
    void showPreset();
    void storeGridValue(int zone, int group);
    void reportTextChanged();
    void reportSliderChanged(int position);
    void goalTextChanged();
    void goalSliderChanged(int position);
    std::string selectedName() const;
    SettingsFields shownFields() const;
    bool changed() const;
    // Unsaved changes are saved, dropped or kept on show, as the player
    // answers; false when he keeps them (or their save failed).
    bool settledChanges();
    void settingsChosen();

    std::filesystem::path gameFolder_;
    Prompts& dialogs_;
    AreaTable working_{};
    bool filling_ = false;
    bool syncingSlider_ = false;
    // The file on show as loaded or last saved, to tell what changed.
    std::string shownName_;
    SettingsFields savedFields_;
    AreaTable savedTable_{};

    QComboBox* cmbSettings_ = nullptr;
    std::array<QPushButton*, 3> pageButtons_{};
    std::array<QFrame*, 3> pages_{};
    QLineEdit* txtDefaultList_ = nullptr;
    QLineEdit* txtStartYear_ = nullptr;
    QLineEdit* txtBrowserFirstYear_ = nullptr;
    QLineEdit* txtBrowserLastYear_ = nullptr;
    QLineEdit* txtReportTendency_ = nullptr;
    QLineEdit* txtGoalAccGround_ = nullptr;
    QLineEdit* txtGoalAccSetShot_ = nullptr;
    QLineEdit* txtMarkLongKick_ = nullptr;
    QLineEdit* txtMarkShortKick_ = nullptr;
    QSlider* sRepTend_ = nullptr;
    QSlider* sgoalAccuracy_ = nullptr;
    QLabel* lblRepTend_ = nullptr;
    QLabel* lblGoalAccuracy_ = nullptr;
    QTextEdit* txtHelp_ = nullptr;
    QComboBox* cmbAreaPresets_ = nullptr;
    // [zone 1..5 - 1][group 1..4 - 1]
    std::array<std::array<QComboBox*, kGroups>, kZones> grid_{};
    QPushButton* cmdDelete_ = nullptr;
    QPushButton* cmdRestore_ = nullptr;
};

}  // namespace quendara

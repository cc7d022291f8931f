#pragma once

// frmDEBUG, "Debug Xone": the developer's one-off repairs, each on the list
// chosen at the top (the default list preselected).

#include <QDialog>
#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/records/SettingsRecord.h"
#include "data/ui/Prompts.h"
#include "development/LevelUps.h"
#include "devtools/DebugJobs.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace quendara {

class Random;

class DebugForm : public QDialog {
    Q_OBJECT
public:
    DebugForm(const std::filesystem::path& gameFolder, const std::string& defaultList, Random& random,
              DevelopmentSettings settings = {}, QWidget* parent = nullptr, Prompts& prompts = qtPrompts());

    // The level-up summary after "Test Ratings".
    std::function<void(std::vector<LevelUp>)> showLevelUps;

    std::filesystem::path listFolder() const;

private:
    void fillNames();
    // Runs one button's job; its text (or "Done") goes to the status line and a box.
    void run(const std::function<QString()>& job);

    std::filesystem::path gameFolder_;
    Prompts& prompts_;
    debugtools::DebugJobs jobs_;
    QComboBox* cmbList_ = nullptr;
    QComboBox* cmbname_ = nullptr;
    QLineEdit* txtNum_ = nullptr;
    QLineEdit* txtGames_ = nullptr;
    std::optional<std::vector<LevelUp>> pendingLevelUps_;  // shown after "Done"
    QLabel* status_ = nullptr;
};

}  // namespace quendara

#pragma once

// frmPlayerFactory_generate: scripts from a roster list's unrated players,
// and the debut years of a list's players from the historical statistics.

#include <QWidget>
#include <filesystem>
#include <memory>

#include "data/ui/Prompts.h"

class QComboBox;

namespace quendara {

struct ScriptJobReport;

class ScriptGeneratorForm : public QWidget {
    Q_OBJECT

public:
    explicit ScriptGeneratorForm(std::filesystem::path gameFolder, QWidget* parent = nullptr,
                                 Prompts& prompts = qtPrompts());
    ~ScriptGeneratorForm() override;

private:
    void getRosters();
    void generateScript();
    void calcDebut();
    // The developer's jobs on the older scripts, in a folder the user picks.
    void copyTo2007();
    void updateGamesDebut();
    void reportJob(const QString& title, const ScriptJobReport& report);

    std::filesystem::path gameFolder_;
    Prompts& prompts_;
    QComboBox* cmbTeamlist_ = nullptr;
};

}  // namespace quendara

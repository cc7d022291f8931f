#pragma once

// frmPlayerFactory_team, the script creator: two pages of 25 script rows,
// each naming a model and the new player's details, saved and loaded as
// lists/templates/<name>.qzs.

#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>

#include "data/ui/Prompts.h"
#include "editors/factory/ScriptCreator.h"

class QComboBox;
class QLabel;
class QRadioButton;
class QScrollArea;

namespace quendara {

class PlayerFactory;
class Random;

class ScriptCreatorForm : public QWidget {
    Q_OBJECT

public:
    ScriptCreatorForm(std::filesystem::path gameFolder, Random& random, QWidget* parent = nullptr,
                      Prompts& prompts = qtPrompts());
    ~ScriptCreatorForm() override;

    const Script& script() const { return script_; }
    int currentPage() const { return currentPage_; }

protected:
    // Closing asks first when the script has rows typed or chosen since it
    // was made, loaded or saved.
    void closeEvent(QCloseEvent* event) override;

private:
    void fillForms();
    void getTeams(int row, bool resetVar);
    void getPlayers(int row, bool report);
    void sourceChosen(int row);
    void clubChosen(int row);
    void playerChosen(int row);
    void loadDetails(int row, bool isTemplate);
    ScriptCells readRow(int row) const;
    void putRow(int row, const ScriptCells& cells);
    void putDetails(int row, const ScriptCells& cells);
    ScriptPage readPage() const;
    void getPage();
    bool setPage();
    void newScript();
    void loadScript();
    // True when the script was written.
    bool saveScript();
    void nextPage();
    void rowOptions(int row);
    void teamAll();
    void playerAll();
    void showKey();
    void warn(const QString& title, const QString& text);
    QWidget* cell(int row, ScriptColumn column) const;
    // The script on show becomes what closing compares against.
    void rememberSaved();
    bool changed() const;
    // Unsaved rows are saved, dropped or kept, as the player answers;
    // false when he keeps them (or their save was refused).
    bool settledChanges();

    std::filesystem::path gameFolder_;
    Prompts& prompts_;
    std::unique_ptr<PlayerFactory> factory_;
    Script script_;
    // The script as made, loaded or last saved, and the page's cells as
    // last put on show.
    Script saved_;
    ScriptPage pageShown_;
    int currentPage_ = 1;
    std::vector<std::string> sources_;

    std::array<std::array<QWidget*, kScriptColumns>, kPageRows> cells_{};
    QScrollArea* scroll_ = nullptr;
    QLabel* lblStatus_ = nullptr;
    QRadioButton* optReplace_ = nullptr;
};

}  // namespace quendara

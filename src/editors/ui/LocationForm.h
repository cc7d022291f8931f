#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/ui/Prompts.h"
#include "editors/tables/LocationEditor.h"
#include "editors/ui/TypedChanges.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace quendara {

// "Location Editor" (frmPlayerLoc): the state and town tables of the game
// folder's data/ from which new players' home towns are drawn. "Import List"
// reads the towns of the roster list defaultList. Open it with
// LocationForm(gameFolder).exec().
class LocationForm : public QDialog {
    Q_OBJECT
public:
    explicit LocationForm(const std::filesystem::path& gameFolder, std::string defaultList = "default2020",
                          QWidget* parent = nullptr, Prompts& prompts = qtPrompts());

    void displayStates();
    void displayTowns(int statePosition);
    void lstStatesClick();
    void lstTownsClick();
    void cmdAddStateClick();
    void cmdEditStateClick();
    void cmdRemoveStateClick();
    void cmdAddTownClick();
    void cmdEditTownClick();
    void cmdRemoveTownClick();
    void cmdImportClick();

    int selectedTown() const { return selectedTown_; }
    // The state whose values the Edit State fields show, 1..n, 0 none.
    int shownState() const { return shownState_; }

    // Closing asks first when a frame holds typed changes not yet stored.
    void done(int result) override;

private:
    // One frame's typed change: the line the question shows, its check
    // and its write, each with the values typed when the question came.
    struct Pending {
        QString line;
        TypedFrame* frame;
        std::function<EditorOutcome()> check;
        std::function<EditorOutcome()> write;
    };
    std::vector<Pending> pendingChanges();
    bool settledOnClose();
    void tell(const EditorOutcome& message);
    EditorOutcome stateRefusal(const QWidget& frame, const QLineEdit* name, const QLineEdit* chance) const;
    EditorOutcome townRefusal(const QWidget& frame, const QLineEdit* name, const QLineEdit* chance) const;
    int selectedState() const;  // 1..n, 0 none
    void redisplayTowns();
    void showState(int statePosition);
    void showTown(int row);

    std::filesystem::path gameFolder_;
    std::string defaultList_;
    LocationEditor editor_;
    Prompts& prompts_;
    int selectedTown_ = 0;
    int shownState_ = 0;
    std::vector<int> townPositions_;  // town table position of each list row

    QListWidget* states_ = nullptr;
    QListWidget* towns_ = nullptr;
    QLineEdit* stateName_ = nullptr;
    QLineEdit* stateChance_ = nullptr;
    QLineEdit* stateNameE_ = nullptr;
    QLineEdit* stateChanceE_ = nullptr;
    QLineEdit* townName_ = nullptr;
    QLineEdit* townChance_ = nullptr;
    QComboBox* townState_ = nullptr;
    QLineEdit* townNameE_ = nullptr;
    QLineEdit* townChanceE_ = nullptr;
    QComboBox* townStateE_ = nullptr;
    QWidget* addStateBox_ = nullptr;
    QWidget* editStateBox_ = nullptr;
    QWidget* addTownBox_ = nullptr;
    QWidget* editTownBox_ = nullptr;
    TypedFrame addStateTyped_;
    TypedFrame editStateTyped_;
    TypedFrame addTownTyped_;
    TypedFrame editTownTyped_;
};

}  // namespace quendara

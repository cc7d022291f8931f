#pragma once

// "Player Editor": edits one player of a roster list at a time on three
// pages, with an auto-fill button beside almost every box and whole-player
// fills from a template.

#include <QDialog>
#include <filesystem>
#include <memory>
#include <optional>

#include "data/ui/Prompts.h"
#include "development/generation/NameDraws.h"
#include "development/generation/Templates.h"
#include "editors/players/PlayerEditor.h"
#include "editors/players/PlayerEditorFill.h"
#include "editors/ui/ImportOpener.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QStackedWidget;
class QVBoxLayout;

namespace quendara {

class Random;

class PlayerEditorForm : public QDialog {
    Q_OBJECT

public:
    // gameFolder holds lists/ and data/.
    PlayerEditorForm(std::filesystem::path gameFolder, Random& random, QWidget* parent = nullptr,
                     Prompts& prompts = qtPrompts(), ImportOpener openImport = {});
    ~PlayerEditorForm() override;

    // What the boxes hold now.
    PlayerSheet readSheet() const;
    bool playerOpen() const { return open_.has_value(); }

    // Closing asks first when the open player has changes not saved.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildChooser(QVBoxLayout* root);
    QVBoxLayout* buildTemplateSide();
    QWidget* buildPage(EditorPage page);
    void getTeamLists();
    void getTeams();
    void getPlayers();
    void getTemplates();
    void clubChosen();
    void playerChosen();
    // NEW chosen in the player list by the user.
    void newChosen();
    // No player open: the pages are hidden.
    void closePlayer();
    void openPlayer();
    void savePlayer();
    bool saveOpenPlayer();
    // The boxes differ from what was last loaded or saved.
    bool changed() const;
    // Unsaved changes are saved, dropped or kept, as the player answers;
    // false when he keeps them (or their save was refused).
    bool settledChanges();
    void rememberShown();
    void writeSheet(const PlayerSheet& sheet);
    void showPages(bool shown);
    void keepPlaceWhenHidden();
    void showSaved();
    void cyclePage(int step);
    void calcOverall();
    void fill(bool fillAll);
    void runButton(SheetField button);
    std::optional<FillContext> fillContext(bool needModel);
    void copyList();
    void deletePlayer();
    void deleteClub();
    std::filesystem::path lists() const;
    std::filesystem::path slotFolder() const;
    void inform(const QString& title, const QString& text, Prompts::Icon icon);

    std::filesystem::path gameFolder_;
    Random& random_;
    Prompts& prompts_;
    ImportOpener openImport_;
    int thisYear_;
    bool listsReady_ = false;
    std::optional<OpenPlayer> open_;
    PlayerSheet shown_;               // the boxes as last loaded or saved
    std::filesystem::path openSlot_;  // the list the open player belongs to
    std::optional<LocationTables> locations_;
    std::string locationsError_;  // why they could not be read
    std::optional<TemplateRecord> model_;
    std::string modelName_;

    QComboBox* cmbTeamlist_ = nullptr;
    QComboBox* cmbTeam_ = nullptr;
    QComboBox* cmbPlayer_ = nullptr;
    QLineEdit* txtTeam_ = nullptr;
    QLineEdit* txtPlayer_ = nullptr;
    QPushButton* cmdBegin_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QPushButton* cmdPrev_ = nullptr;
    QPushButton* cmdNext_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QLabel* pageCaption_ = nullptr;
    QLabel* lblOverall_ = nullptr;
    QComboBox* cmbTemplates_ = nullptr;
    QComboBox* cmbTargetYear_ = nullptr;
    std::vector<QSlider*> sliders_;
};

}  // namespace quendara

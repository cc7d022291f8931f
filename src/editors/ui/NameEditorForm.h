#pragma once

// "Team Name/Player Name Editor": renames and deletes clubs and players of
// a roster list.

#include <QDialog>
#include <filesystem>
#include <memory>
#include <string>

#include "data/ui/Prompts.h"
#include "editors/ui/ImportOpener.h"

class QComboBox;
class QLineEdit;

namespace quendara {

class NameEditorForm : public QDialog {
    Q_OBJECT

public:
    // gameFolder holds lists/. Without prompts the form uses Qt's boxes;
    // without an opener "&IMPORT" opens the roster import.
    explicit NameEditorForm(std::filesystem::path gameFolder, QWidget* parent = nullptr, Prompts& prompts = qtPrompts(),
                            ImportOpener openImport = {});
    ~NameEditorForm() override;

    // Closing asks first when a new name is typed and not saved.
    void done(int result) override;

private:
    bool settledOnClose();
    void getTeamLists();
    void getTeams();
    void getPlayers();
    void renameClub();
    // Renames the club after the checks, asking first when it would join
    // another; false when the user keeps them apart. Throws what the
    // checks or the write throw.
    bool renameClubTo(const std::string& oldName, const std::string& newName);
    void renamePlayer();
    void deletePlayer();
    void deleteClub();
    std::filesystem::path slotFolder() const;
    void inform(const QString& title, const QString& text, Prompts::Icon icon);

    std::filesystem::path gameFolder_;
    Prompts& prompts_;
    ImportOpener openImport_;
    bool listReady_ = false;

    QComboBox* cmbTeamlist_ = nullptr;
    QComboBox* cmbTeam_ = nullptr;
    QComboBox* cmbPlayer_ = nullptr;
    QLineEdit* txtTeam_ = nullptr;
    QLineEdit* txtPlayer_ = nullptr;
};

}  // namespace quendara

#pragma once

#include <filesystem>

#include "editors/tables/InjuryEditor.h"
#include "editors/ui/GameTableEditorForm.h"

class QCheckBox;
class QLineEdit;

namespace quendara {

// "Injury Editor" (frmInjury): lists the injury kinds of the game folder's
// data/injuries.dat and adds or edits one at a time; every change is
// written at once. Open it modally: InjuryForm(gameFolder).exec().
class InjuryForm : public GameTableEditorForm {
    Q_OBJECT
public:
    // prompts: also for the messages of the first display.
    explicit InjuryForm(const std::filesystem::path& gameFolder, QWidget* parent = nullptr,
                        Prompts& prompts = qtPrompts());

    void displayInjury() { display(); }
    void lstInjuryClick() { listClick(); }

private:
    Listing listing() const override;
    bool fillEditFields(int row) override;
    InjuryFields addFields() const;
    InjuryFields editFields() const;
    EditorOutcome checkAddFields() const override { return InjuryEditor::check(addFields()); }
    EditorOutcome checkEditFields() const override { return InjuryEditor::check(editFields()); }
    EditorOutcome addFromFields() override;
    EditorOutcome editFromFields(int row) override;
    EditorOutcome removeRow(int row) override { return editor_.remove(row); }

    InjuryEditor editor_;
    QLineEdit* name_ = nullptr;
    QLineEdit* days_ = nullptr;
    QLineEdit* chance_ = nullptr;
    QLineEdit* levels_ = nullptr;
    QCheckBox* sided_ = nullptr;
    QLineEdit* nameE_ = nullptr;
    QLineEdit* daysE_ = nullptr;
    QLineEdit* chanceE_ = nullptr;
    QLineEdit* levelsE_ = nullptr;
    QCheckBox* sidedE_ = nullptr;
};

}  // namespace quendara

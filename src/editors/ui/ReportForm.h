#pragma once

#include <filesystem>

#include "editors/tables/ReportEditor.h"
#include "editors/ui/GameTableEditorForm.h"

class QLineEdit;

namespace quendara {

// "Report Editor" (frmReport): lists the tribunal offences of the game
// folder's data/reports.dat and adds or edits one at a time; every change is
// written at once. Open it modally: ReportForm(gameFolder).exec().
class ReportForm : public GameTableEditorForm {
    Q_OBJECT
public:
    // prompts: also for the messages of the first display.
    explicit ReportForm(const std::filesystem::path& gameFolder, QWidget* parent = nullptr,
                        Prompts& prompts = qtPrompts());

    void displayReport() { display(); }
    void lstReportsClick() { listClick(); }

private:
    Listing listing() const override;
    bool fillEditFields(int row) override;
    ReportFields addFields() const;
    ReportFields editFields() const;
    EditorOutcome checkAddFields() const override { return ReportEditor::check(addFields()); }
    EditorOutcome checkEditFields() const override { return ReportEditor::check(editFields()); }
    EditorOutcome addFromFields() override;
    EditorOutcome editFromFields(int row) override;
    EditorOutcome removeRow(int row) override { return editor_.remove(row); }

    ReportEditor editor_;
    QLineEdit* name_ = nullptr;
    QLineEdit* weeks_ = nullptr;
    QLineEdit* chance_ = nullptr;
    QLineEdit* players_ = nullptr;
    QLineEdit* nameE_ = nullptr;
    QLineEdit* weeksE_ = nullptr;
    QLineEdit* chanceE_ = nullptr;
    QLineEdit* playersE_ = nullptr;
};

}  // namespace quendara

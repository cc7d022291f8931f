#pragma once

#include <QDialog>
#include <filesystem>

#include "editors/ReportEditor.h"
#include "editors/ui/EditorMessageBox.h"

class QLineEdit;
class QListWidget;

namespace quendara {

// "Report Editor" (frmReport): lists the tribunal offences of the game
// folder's data/reports.dat and adds or edits one at a time; every change is
// written at once. Open it modally: ReportForm(gameFolder).exec().
class ReportForm : public QDialog {
    Q_OBJECT
public:
    // sink: where messages go (default: message boxes), also those of
    // the first display.
    explicit ReportForm(const std::filesystem::path& gameFolder, QWidget* parent = nullptr,
                        MessageSink sink = {});

    void setMessageSink(MessageSink sink) { sink_ = std::move(sink); }

    void displayReport();
    void lstReportsClick();
    void cmdAddClick();
    void cmdEditClick();
    void cmdRemoveClick();

private:
    void tell(const EditorOutcome& message);
    ReportFields addFields() const;
    ReportFields editFields() const;

    ReportEditor editor_;
    MessageSink sink_;
    QListWidget* list_ = nullptr;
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

#pragma once

#include <QDialog>
#include <filesystem>

#include "editors/InjuryEditor.h"
#include "editors/ui/EditorMessageBox.h"

class QCheckBox;
class QLineEdit;
class QListWidget;

namespace quendara {

// "Injury Editor" (frmInjury): lists the injury kinds of the game folder's
// data/injuries.dat and adds or edits one at a time; every change is
// written at once. Open it modally: InjuryForm(gameFolder).exec().
class InjuryForm : public QDialog {
    Q_OBJECT
public:
    // sink: where messages go (default: message boxes), also those of
    // the first display.
    explicit InjuryForm(const std::filesystem::path& gameFolder, QWidget* parent = nullptr,
                        MessageSink sink = {});

    void setMessageSink(MessageSink sink) { sink_ = std::move(sink); }

    void displayInjury();
    void lstInjuryClick();
    void cmdAddClick();
    void cmdEditClick();
    void cmdRemoveClick();

private:
    void tell(const EditorOutcome& message);
    InjuryFields addFields() const;
    InjuryFields editFields() const;

    InjuryEditor editor_;
    MessageSink sink_;
    QListWidget* list_ = nullptr;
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

/*
 * Answers the roster list editors' questions with real message boxes, turning Qt's button codes
 * into the bool, Answer or optional the editors work with. The calls that ask wait until the
 * player has answered. It also supplies the callback that opens the roster import.
 */
#include "editors/ui/ListEditorPrompts.h"

#include "data/ui/Prompts.h"
#include "editors/ui/RosterImportForm.h"

namespace quendara {

void QtListEditorPrompts::inform(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon) {
    showMessage(parent, title, text, icon);
}

bool QtListEditorPrompts::askYesNo(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    // Only the Yes button gives true; however else the box is closed, the answer is No.
    return box.exec() == QMessageBox::Yes;
}

bool QtListEditorPrompts::confirm(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    return box.exec() == QMessageBox::Ok;
}

ListEditorPrompts::Answer QtListEditorPrompts::askYesNoCancel(QWidget* parent, const QString& title,
                                                              const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    parent);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Closing the box without choosing a button also ends here, so it never counts as a No.
    default: return Answer::Cancel;
    }
}

std::optional<QString> QtListEditorPrompts::askText(QWidget* parent, const QString& title, const QString& label,
                                                    const QString& proposed) {
    return askLine(parent, title, label, proposed);
}

ImportOpener rosterImportOpener(std::filesystem::path gameFolder) {
    // The folder is captured by value because the callback outlives this function's parameter.
    return [gameFolder](QWidget* parent, const std::string& slot) {
        RosterImportForm form(gameFolder, parent);
        form.setList(slot);
        form.exec();
    };
}

}  // namespace quendara

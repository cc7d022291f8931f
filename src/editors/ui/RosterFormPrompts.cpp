/*
 * Shows the roster list form's dialogs with Qt, each one blocking until the user answers.
 */
#include "editors/ui/RosterFormPrompts.h"

#include <QFileDialog>

#include "data/ui/Prompts.h"

namespace quendara {

std::optional<QString> QtRosterFormPrompts::askText(QWidget* parent, const QString& title, const QString& label) {
    return askLine(parent, title, label);
}

void QtRosterFormPrompts::inform(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon) {
    showMessage(parent, title, text, icon);
}

bool QtRosterFormPrompts::confirm(QWidget* parent, const QString& title, const QString& text) {
    // Closing the box or pressing Esc counts as Cancel, so only a press on OK gives true.
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    return box.exec() == QMessageBox::Ok;
}

QString QtRosterFormPrompts::chooseDatabase(QWidget* parent, const QString& startFolder) {
    // A cancelled chooser returns a null QString, which meets the interface's promise of an empty
    // path.
    return QFileDialog::getOpenFileName(parent, QString(), startFolder,
                                        QStringLiteral("Databases (*.mdb);;All files (*)"));
}

}  // namespace quendara

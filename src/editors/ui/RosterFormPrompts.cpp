#include "editors/ui/RosterFormPrompts.h"

#include <QFileDialog>
#include <QInputDialog>

namespace quendara {

std::optional<QString> QtRosterFormPrompts::askText(QWidget* parent, const QString& title, const QString& label) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, label, QLineEdit::Normal, QString(), &ok);
    if (!ok) {
        return std::nullopt;
    }
    return text;
}

void QtRosterFormPrompts::inform(QWidget* parent, const QString& title, const QString& text,
                                 QMessageBox::Icon icon) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtRosterFormPrompts::confirm(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    return box.exec() == QMessageBox::Ok;
}

QString QtRosterFormPrompts::chooseDatabase(QWidget* parent, const QString& startFolder) {
    return QFileDialog::getOpenFileName(parent, QString(), startFolder, QStringLiteral("Databases (*.mdb);;All files (*)"));
}

}  // namespace quendara

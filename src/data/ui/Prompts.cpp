#include "data/ui/Prompts.h"

#include <QInputDialog>

namespace quendara {

std::optional<QString> askLine(QWidget* parent, const QString& title, const QString& label, const QString& proposed) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, label, QLineEdit::Normal, proposed, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return text;
}

void showMessage(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace quendara

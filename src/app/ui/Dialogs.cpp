#include "app/ui/Dialogs.h"

#include <QDesktopServices>
#include <QInputDialog>
#include <QMessageBox>

namespace quendara {

void QtDialogs::message(QWidget* parent, const QString& title, const QString& text, Icon icon) {
    QMessageBox::Icon qIcon = QMessageBox::NoIcon;
    switch (icon) {
        case Icon::None: break;
        case Icon::Information: qIcon = QMessageBox::Information; break;
        case Icon::Warning: qIcon = QMessageBox::Warning; break;
        case Icon::Critical: qIcon = QMessageBox::Critical; break;
    }
    QMessageBox box(qIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtDialogs::askYesNo(QWidget* parent, const QString& title, const QString& text) {
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> QtDialogs::askText(QWidget* parent, const QString& title, const QString& label,
                                          const QString& proposed) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, label, QLineEdit::Normal, proposed, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return text;
}

bool QtDialogs::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

Dialogs& QtDialogs::instance() {
    static QtDialogs dialogs;
    return dialogs;
}

}  // namespace quendara

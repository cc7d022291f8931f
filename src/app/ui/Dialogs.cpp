/*
 * Implements the Dialogs interface with real Qt message boxes, a text input and the desktop's URL
 * handler, turning the interface's own types into Qt's and back.
 */
#include "app/ui/Dialogs.h"

#include "data/ui/Prompts.h"

#include <QDesktopServices>
#include <QMessageBox>

namespace quendara {

void QtDialogs::message(QWidget* parent, const QString& title, const QString& text, Icon icon) {
    // Icon::None keeps this starting value, which shows a box without a picture.
    QMessageBox::Icon qIcon = QMessageBox::NoIcon;
    switch (icon) {
    case Icon::None: break;
    case Icon::Information: qIcon = QMessageBox::Information; break;
    case Icon::Warning: qIcon = QMessageBox::Warning; break;
    case Icon::Critical: qIcon = QMessageBox::Critical; break;
    }
    showMessage(parent, title, text, qIcon);
}

bool QtDialogs::askYesNo(QWidget* parent, const QString& title, const QString& text) {
    // No is the default button, so pressing Enter at once declines, and a box closed without a
    // choice counts as No.
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

std::optional<QString> QtDialogs::askText(QWidget* parent, const QString& title, const QString& label,
                                          const QString& proposed) {
    return askLine(parent, title, label, proposed);
}

bool QtDialogs::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

}  // namespace quendara

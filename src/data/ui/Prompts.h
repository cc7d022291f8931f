#pragma once

// The one text prompt and message box the forms' dialog seams share.

#include <QMessageBox>
#include <QString>

#include <optional>

class QWidget;

namespace quendara {

// The typed text, or nothing when the user cancels.
std::optional<QString> askLine(QWidget* parent, const QString& title, const QString& label,
                               const QString& proposed = {});

void showMessage(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon);

}  // namespace quendara

#pragma once

// The one way a form makes its plain labels and buttons: the control's
// objectName is always the given control name, so tests find it with
// findChild. Parent may be null when a layout adopts the control.

#include <QAnyStringView>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace quendara::ui {

QLabel* label(QWidget* parent, QAnyStringView name, const QString& text = {});
QPushButton* button(QWidget* parent, QAnyStringView name, const QString& caption);

}  // namespace quendara::ui

#pragma once

// Small builders shared by the editor forms: controls carry their given
// names as objectName so that tests and the menu can find them.

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

namespace quendara::formparts {

inline QLineEdit* field(QGridLayout* grid, int row, const QString& caption, const char* name,
                        const QString& initial = {}) {
    auto* label = new QLabel(caption);
    auto* edit = new QLineEdit(initial);
    edit->setObjectName(name);
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

inline QPushButton* button(const QString& caption, const char* name) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

}  // namespace quendara::formparts

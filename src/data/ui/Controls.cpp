/*
 * Makes labels and push buttons with text, parent and object name set in one call; without a
 * parent, the caller must find them an owner.
 */
#include "data/ui/Controls.h"

#include <QLabel>
#include <QPushButton>

namespace quendara::ui {

QLabel* label(QWidget* parent, QAnyStringView name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QPushButton* button(QWidget* parent, QAnyStringView name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

}  // namespace quendara::ui

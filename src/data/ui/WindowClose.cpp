#include "data/ui/WindowClose.h"

#include <QBoxLayout>
#include <QDialog>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace quendara {

void closeOnEscape(QWidget* window) {
    if (qobject_cast<QDialog*>(window) != nullptr) {
        return;  // a dialog rejects on Esc, which closes it
    }
    if (window->findChild<QShortcut*>(QStringLiteral("closeOnEscape"), Qt::FindDirectChildrenOnly) != nullptr) {
        return;
    }
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setObjectName(QStringLiteral("closeOnEscape"));
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

QPushButton* closeButton(QWidget* window, const char* objectName) {
    auto* close = new QPushButton(QStringLiteral("Close"), window);
    close->setObjectName(QString::fromLatin1(objectName));
    close->setAutoDefault(false);
    QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
    closeOnEscape(window);
    return close;
}

QPushButton* addCloseRow(QWidget* window, QBoxLayout* column, const char* objectName) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    QPushButton* close = closeButton(window, objectName);
    row->addWidget(close);
    column->addLayout(row);
    return close;
}

}  // namespace quendara

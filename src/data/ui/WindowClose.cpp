#include "data/ui/WindowClose.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextDocument>
#include <QTextEdit>

namespace quendara {

namespace {

// The text box a text being typed lives in: a line edit, or the one inside
// a spin box or an editable drop-down.
QLineEdit* lineEditOf(QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit;
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) return spin->findChild<QLineEdit*>();
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->lineEdit();
    return nullptr;
}

// The drop-down (or other popup) open over `window`, if any.
QWidget* openPopupOf(QWidget* window) {
    QWidget* popup = QApplication::activePopupWidget();
    for (QWidget* w = popup; w != nullptr; w = w->parentWidget()) {
        if (w == window) return popup;
    }
    return nullptr;
}

// The window whose drop-down the Esc being pressed has closed. The popup
// takes the key first and closes, and then the window's shortcut may see
// the same press: it must not close the window as well. Kept from the
// press to its release.
class EscapeWatch final : public QObject {
public:
    static EscapeWatch& instance() {
        static EscapeWatch* watch = [] {
            auto* w = new EscapeWatch(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(w);
            return w;
        }();
        return *watch;
    }
    // True (once) when the press under way closed a popup of `window`.
    bool takeClosedPopup(QWidget* window) {
        if (closedFor_ == nullptr || closedFor_ != window || closedAt_ != lastPress_) return false;
        closedFor_ = nullptr;
        return true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride || type == QEvent::KeyRelease) &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (type == QEvent::KeyRelease) {
                closedFor_ = nullptr;
            } else if (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr) {
                // The window under the popup: its owner's.
                QWidget* owner = popup->parentWidget();
                closedFor_ = owner != nullptr ? owner->window() : nullptr;
                closedAt_ = key->timestamp();
            }
            if (type != QEvent::KeyRelease) lastPress_ = key->timestamp();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    using QObject::QObject;
    // A record left by a press whose release never came is stale at the
    // next press.
    quint64 closedAt_ = 0;
    quint64 lastPress_ = 0;
    QPointer<QWidget> closedFor_;
};

// A widget inside an item view's cells: the editor of a cell being edited.
bool inCellEditor(QWidget* w) {
    for (QWidget* p = w != nullptr ? w->parentWidget() : nullptr; p != nullptr; p = p->parentWidget()) {
        if (auto* view = qobject_cast<QAbstractItemView*>(p)) return w != view && view->viewport()->isAncestorOf(w);
    }
    return false;
}

// Esc closes what is open inside the window before the window: an open
// drop-down, a cell being edited, a text being typed (it stays as typed
// and the box is left). True when it closed one of them.
bool closeInnerFirst(QWidget* window) {
    if (EscapeWatch::instance().takeClosedPopup(window)) return true;
    if (QWidget* popup = openPopupOf(window)) {
        QWidget* owner = popup->parentWidget();
        while (owner != nullptr && qobject_cast<QComboBox*>(owner) == nullptr) owner = owner->parentWidget();
        if (auto* combo = qobject_cast<QComboBox*>(owner)) {
            combo->hidePopup();
        } else {
            popup->close();
        }
        return true;
    }
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != window) return false;
    if (inCellEditor(focus)) {
        // The cell's editor undoes the edit and closes on the Esc it takes.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(focus, &escape);
        if (escape.isAccepted()) return true;
    }
    QLineEdit* edit = lineEditOf(focus);
    if (edit != nullptr && edit->isModified() && !edit->isReadOnly()) {
        edit->setModified(false);
        focus->clearFocus();
        return true;
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(focus); text != nullptr && text->document()->isModified()) {
        text->document()->setModified(false);
        focus->clearFocus();
        return true;
    }
    if (auto* text = qobject_cast<QTextEdit*>(focus); text != nullptr && text->document()->isModified()) {
        text->document()->setModified(false);
        focus->clearFocus();
        return true;
    }
    return false;
}

// A dialog closes on the Esc its children leave; this lets what is open
// inside it take that Esc first.
class DialogEscape final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
            static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
            if (closeInnerFirst(static_cast<QWidget*>(watched))) return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void closeOnEscape(QWidget* window) {
    EscapeWatch::instance();
    if (qobject_cast<QDialog*>(window) != nullptr) {
        // A dialog rejects on Esc, which closes it.
        if (window->findChild<DialogEscape*>(QStringLiteral("closeOnEscape"), Qt::FindDirectChildrenOnly) == nullptr) {
            auto* filter = new DialogEscape(window);
            filter->setObjectName(QStringLiteral("closeOnEscape"));
            window->installEventFilter(filter);
        }
        return;
    }
    if (window->findChild<QShortcut*>(QStringLiteral("closeOnEscape"), Qt::FindDirectChildrenOnly) != nullptr) {
        return;
    }
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setObjectName(QStringLiteral("closeOnEscape"));
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, [window] {
        if (!closeInnerFirst(window)) window->close();
    });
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

bool closeOtherWindows(QWidget* except) {
    // Closing one may close or delete others: hold each weakly.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) windows.append(w);
    for (const QPointer<QWidget>& w : windows) {
        if (w == nullptr || w == except || !w->isVisible()) continue;
        if (!w->close()) return false;
    }
    return true;
}

}  // namespace quendara

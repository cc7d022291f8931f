#include "career/portal/ui/TaskInputGate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcutEvent>
#include <QWidget>

namespace quendara {

TaskInputGate::TaskInputGate(QWidget* box, std::function<void()> onEscape, QObject* parent)
    : QObject(parent), box_(box), onEscape_(std::move(onEscape)) {}

void TaskInputGate::pump() {
    struct Open {
        TaskInputGate& gate;
        explicit Open(TaskInputGate& g) : gate(g) {
            if (gate.depth_++ == 0) qApp->installEventFilter(&gate);
        }
        ~Open() {
            if (--gate.depth_ == 0) qApp->removeEventFilter(&gate);
        }
        Open(const Open&) = delete;
        Open& operator=(const Open&) = delete;
    } open(*this);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace {

// Esc as the widget with the keys gets it: a key, or a window's shortcut.
bool isEscape(const QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
    case QEvent::Shortcut: return static_cast<const QShortcutEvent*>(event)->key() == QKeySequence(Qt::Key_Escape);
    default: return false;
    }
}

}  // namespace

bool TaskInputGate::eventFilter(QObject* watched, QEvent* event) {
    // A window hands its input on to its widgets: the gate judges there.
    if (watched->isWindowType()) return false;
    if (isEscape(event)) {
        const auto* key = event->type() == QEvent::Shortcut ? nullptr : static_cast<const QKeyEvent*>(event);
        if (event->type() != QEvent::KeyRelease && (key == nullptr || !key->isAutoRepeat())) onEscape_();
        // A window the task opened over the portal (the match screen) has
        // its own Esc; no other window closes under a running task.
        return QApplication::activeModalWidget() == nullptr;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: return watched != box_;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease: return true;
    default: return false;
    }
}

}  // namespace quendara

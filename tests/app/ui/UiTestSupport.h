#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "support/ScriptedPrompts.h"

namespace quendara::test {

// A left click at a point of the widget.
inline void click(QWidget* w, QPointF at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
}

// A left click inside the widget.
inline void click(QWidget* w) { click(w, QPointF(w->width() / 2.0, w->height() / 2.0)); }

}  // namespace quendara::test

#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "support/ScriptedPrompts.h"
#include "support/WaitUntil.h"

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

// Lets the events in until every shown window stands on the screen in its
// frame. On a real display a window manager frames and places a new window
// in its own time: until then its place and frame are not known. The bound
// only ends a wait on a display that never frames windows (then frames are
// no longer waited for).
inline void settleWindows() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    if (QGuiApplication::platformName() == "offscreen") return;
    static bool framed = true;
    const auto allShown = [] {
        for (const QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            if (w->windowHandle() == nullptr || !w->windowHandle()->isExposed()) return false;
            const bool frameless = w->windowFlags().testFlag(Qt::FramelessWindowHint) ||
                                   w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip;
            if (frameless) continue;
            // Framed, and the widget knows the frame the window system gave.
            const QRect outer = w->windowHandle()->frameGeometry();
            if (framed && (outer == w->windowHandle()->geometry() || w->frameGeometry() != outer)) return false;
        }
        return true;
    };
    if (!waitUntil(allShown, 5000)) framed = false;
    // What the window system said up to the showing (a place, a frame).
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace quendara::test

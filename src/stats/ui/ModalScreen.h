#pragma once

#include <QDialog>

namespace quendara::stats {

// Runs a browser screen maximized and modal. The state is set before exec()
// shows it: a window already visible does not become modal, and the form
// behind would stay live under the screen's own event loop.
inline void execMaximized(QDialog& dialog) {
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.exec();
}

}  // namespace quendara::stats

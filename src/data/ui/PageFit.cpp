#include "data/ui/PageFit.h"

#include <algorithm>

#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace quendara {

void fitWindowToPage(QWidget* window) {
    // A window not shown yet is sized when it is shown, from its page then.
    if (!window->isVisible()) {
        return;
    }
    if (window->layout() != nullptr) {
        // Hidden and shown pages are only counted once the layout has run.
        window->layout()->activate();
    }
    window->adjustSize();
    const QScreen* screen = window->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    QPoint to = frame.topLeft();
    to.setX(std::max(area.left(), std::min(to.x(), area.right() + 1 - frame.width())));
    to.setY(std::max(area.top(), std::min(to.y(), area.bottom() + 1 - frame.height())));
    if (to != frame.topLeft()) {
        window->move(to);
    }
}

void keepRoomWhenHidden(QWidget* w) {
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}

void sizeWindowForScreen(QWidget* window, QSize wanted) {
    // Room for the title bar and borders a window manager adds.
    constexpr int kFrameWidth = 16;
    constexpr int kFrameHeight = 40;
    if (const QScreen* screen = window->screen()) {
        const QSize area = screen->availableGeometry().size();
        wanted = wanted.boundedTo(QSize(area.width() - kFrameWidth, area.height() - kFrameHeight));
    }
    window->resize(wanted);
}

}  // namespace quendara

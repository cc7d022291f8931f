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

}  // namespace quendara

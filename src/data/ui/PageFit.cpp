#include "data/ui/PageFit.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLayout>
#include <QListView>
#include <QStyle>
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

void holdSizeAcrossPages(QWidget* window, int pages, const std::function<void(int)>& showPage) {
    QSize most;
    for (int i = 0; i < pages; ++i) {
        showPage(i);
        if (window->layout() != nullptr) {
            window->layout()->invalidate();
            window->layout()->activate();
        }
        most = most.expandedTo(window->sizeHint()).expandedTo(window->minimumSizeHint());
    }
    if (const QScreen* screen = window->screen()) {
        // Room for the title bar and borders a window manager adds.
        most = most.boundedTo(screen->availableGeometry().size() - QSize(16, 40));
    }
    window->setMinimumSize(most);
    window->resize(most);
}

void centreInWorkArea(QWidget* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) return;
    if (window->layout() != nullptr) window->layout()->activate();
    if (!window->isVisible() && !window->testAttribute(Qt::WA_Resized)) window->adjustSize();
    const QRect area = screen->availableGeometry();
    // Before it is shown its frame is not known: room for a usual one.
    const QSize extra = window->isVisible() ? window->frameGeometry().size() - window->size() : QSize(16, 40);
    const QSize outer = window->size() + extra;
    const int x = area.left() + std::max(0, (area.width() - outer.width()) / 2);
    const int y = area.top() + std::max(0, (area.height() - outer.height()) / 2);
    window->move(x, y);
}

namespace {
void fitListToText(QListView* list, int textWidth) {
    const int wanted =
        textWidth + 2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) + 4;
    if (wanted > list->minimumWidth()) list->setMinimumWidth(wanted);
}
}  // namespace

void fitListToLines(QListView* list) { fitListToText(list, list->sizeHintForColumn(list->modelColumn())); }

void fitListToComingLines(QListView* list, const QStringList& lines) {
    const QFontMetrics metrics(list->font());
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    fitListToText(list, widest);
}

}  // namespace quendara

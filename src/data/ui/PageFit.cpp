#include "data/ui/PageFit.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLayout>
#include <QListView>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace quendara {

namespace {
// The size adjustSize() would give the window: its layout's wish, at most
// two thirds of the screen unless its layout needs more.
QSize adjustedSize(const QWidget* window, const QScreen& screen) {
    QSize s = window->sizeHint();
    Qt::Orientations grows = window->sizePolicy().expandingDirections();
    if (const QLayout* layout = window->layout()) {
        if (layout->hasHeightForWidth()) s.setHeight(layout->totalHeightForWidth(s.width()));
        grows = layout->expandingDirections();
    }
    if (grows & Qt::Horizontal) s.setWidth(std::max(s.width(), 200));
    if (grows & Qt::Vertical) s.setHeight(std::max(s.height(), 100));
    const QSize whole = screen.geometry().size();
    s = s.boundedTo(QSize(whole.width() * 2 / 3, whole.height() * 2 / 3));
    return s.expandedTo(window->minimumSize()).boundedTo(window->maximumSize());
}
}  // namespace

void fitWindowToPage(QWidget* window) {
    // A window not shown yet is sized when it is shown, from its page then.
    if (!window->isVisible()) {
        return;
    }
    if (window->layout() != nullptr) {
        // Hidden and shown pages are only counted once the layout has run.
        window->layout()->activate();
    }
    const QScreen* screen = window->screen();
    if (screen == nullptr) {
        window->adjustSize();
        return;
    }
    // The new size and the place that keeps it on the screen go to the
    // window manager in one request: sized first and moved after, the window
    // would stand past the edge until the move is answered, and a late answer
    // to the resize could put it back there.
    const QSize wanted = adjustedSize(window, *screen);
    const QRect area = screen->availableGeometry();
    const QMargins frame(window->geometry().left() - window->frameGeometry().left(),
                         window->geometry().top() - window->frameGeometry().top(),
                         window->frameGeometry().right() - window->geometry().right(),
                         window->frameGeometry().bottom() - window->geometry().bottom());
    const QSize outer = wanted.grownBy(frame);
    QPoint to = window->frameGeometry().topLeft();
    to.setX(std::max(area.left(), std::min(to.x(), area.right() + 1 - outer.width())));
    to.setY(std::max(area.top(), std::min(to.y(), area.bottom() + 1 - outer.height())));
    window->setGeometry(QRect(to + QPoint(frame.left(), frame.top()), wanted));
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

void keepTitleWhole(QWidget* window) {
    // The title bar's font is the window manager's: a bold face of the
    // game's font stands in for it, with room for the buttons and icon.
    constexpr int kTitleBarButtons = 130;
    QFont bold = window->font();
    bold.setBold(true);
    int need = std::max(window->minimumWidth(),
                        QFontMetrics(bold).horizontalAdvance(window->windowTitle()) + kTitleBarButtons);
    // An explicit least width stands in for the layout's: never less.
    if (window->layout() != nullptr) need = std::max(need, window->layout()->totalMinimumSize().width());
    window->setMinimumWidth(need);
}

}  // namespace quendara

#pragma once

#include <QSize>
#include <QStringList>
#include <functional>

class QListView;
class QWidget;

namespace quendara {

// For a window that shows one page of several: after the page shown has
// changed, the window takes that page's size (it neither keeps the size of
// a larger page seen before nor grows past it) and stays on its screen.
void fitWindowToPage(QWidget* window);

// For a window that keeps one size while the player works in it: the size
// wanted, or less where the screen's work area (less a window frame) is
// smaller. Its content scrolls or shares what room there is.
void sizeWindowForScreen(QWidget* window, QSize wanted);

// For a window that keeps one size on all its pages: before it is shown,
// each page is shown in turn (showPage(0) .. showPage(pages - 1)) and the
// window takes the size the largest wants, as its least size too. The page
// to open on is the caller's to show afterwards; switching pages then
// leaves the size alone.
void holdSizeAcrossPages(QWidget* window, int pages, const std::function<void(int)>& showPage);

// A window about to open, put in the middle of its screen's work area
// (frame and all), never left where the platform happens to put it.
void centreInWorkArea(QWidget* window);

// Hidden without giving its room away: the window around it keeps its size
// when it shows again.
void keepRoomWhenHidden(QWidget* w);

// At least as wide as its title bar needs to show the whole title beside
// the window manager's buttons. Called once the title and the layout are set.
void keepTitleWhole(QWidget* window);

// A list as wide as its longest line (and room for its scroll bar), so
// that no line hides behind the edge. Called again after lines are added.
void fitListToLines(QListView* list);

// The same for lines the list will hold later, so that the window around
// it does not widen when they come.
void fitListToComingLines(QListView* list, const QStringList& lines);

}  // namespace quendara

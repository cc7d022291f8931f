#pragma once

#include <QSize>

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

// Hidden without giving its room away: the window around it keeps its size
// when it shows again.
void keepRoomWhenHidden(QWidget* w);

}  // namespace quendara

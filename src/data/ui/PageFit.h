#pragma once

class QWidget;

namespace quendara {

// For a window that shows one page of several: after the page shown has
// changed, the window takes that page's size (it neither keeps the size of
// a larger page seen before nor grows past it) and stays on its screen.
void fitWindowToPage(QWidget* window);

}  // namespace quendara

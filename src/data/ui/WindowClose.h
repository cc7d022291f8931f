#pragma once

class QBoxLayout;
class QPushButton;
class QWidget;

namespace quendara {

// The game's one way to close a window: a "Close" button at the bottom
// right and the Esc key. A window that only hides when closed (a panel of
// the match, say) comes back as it was.

// The window closes on Esc. A dialog does so by itself; a plain window is
// given a shortcut. Either way Esc first closes what is open inside the
// window: an open drop-down, a cell being edited, or a text being typed
// (left as typed); the next Esc closes the window.
void closeOnEscape(QWidget* window);

// A "Close" button that closes `window`, with Esc as well.
QPushButton* closeButton(QWidget* window, const char* objectName = "cmdClose");

// The close button in its place: a row of its own at the foot of
// `column`, on the right.
QPushButton* addCloseRow(QWidget* window, QBoxLayout* column, const char* objectName = "cmdClose");

// Closes every other open window before the program ends. False when one
// keeps itself open (its changes asked about and Cancel chosen): the program
// must then go on.
bool closeOtherWindows(QWidget* except);

}  // namespace quendara

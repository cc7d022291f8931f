#pragma once

class QApplication;
class QPalette;
class QString;

namespace quendara {

// The game's one look, taken from the main menu: its grass green and the
// cream of its cards. Set once on the application, so that every form,
// dialog and message box reads as the same game; a form names palette roles
// (highlight, button, base) where it needs a colour, never colours of its own.
QPalette gamePalette();
QString gameStyleSheet();
void applyGameStyle(QApplication& app);

// Windows open centred again, as at start-up, wherever the last of their
// name stood.
void forgetWindowPlaces();

}  // namespace quendara

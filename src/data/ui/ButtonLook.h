#pragma once

class QString;
class QWidget;

namespace quendara {

// A button the game draws itself, in the look of every other button of the
// game: the cream face with a brown edge, grass green under the pointer and
// a deeper green while pressed, all from the palette's roles.
void paintGameButton(QWidget* button, const QString& caption, bool hovered, bool pressed);

}  // namespace quendara
